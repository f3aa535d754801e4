// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests and the browser benchmark share: a plain static server for a folder,
// Debian's Chromium driven through puppeteer-core (never a downloaded browser), and the moves
// of a child at the page: read what the window shows, start, type an answer, continue.
import fs from "node:fs/promises";
import http from "node:http";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const webFolder = path.resolve(here, "../../build/web");

// The desktop program, for tests that compare the page with it or feed it what the page
// made. Without it such a test is skipped, but in CI, where a missing program is a fault.
export const desktopProgram = process.env.MOSAIKA ?? path.resolve(here, "../../build/mosaika");
export const withoutDesktop =
  (await fs.access(desktopProgram).then(
    () => true,
    () => false
  )) || process.env.CI
    ? false
    : `no desktop program at ${desktopProgram}`;

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ttf": "font/ttf",
  ".woff2": "font/woff2",
};

// Serves the files of `folder` as any static web server would, and `extra` files (path to
// their text, typed by their extension, or to an answer { status, body }) from memory, which the caller may change between
// requests; each with the Cache-Control header `cacheControl` gives for its path. `ownTypes`
// replaces the types of some extensions, as a learning platform's file handler does; with
// `session` ("name=value") every request without that cookie is refused. `requests` lists
// every path asked for, in order.
export async function startServer({
  folder = webFolder,
  extra = {},
  cacheControl = () => "no-cache",
  ownTypes = {},
  session = null,
} = {}) {
  const root = path.resolve(folder);
  const requests = [];
  const typeOf = (name) => ownTypes[path.extname(name)] ?? types[path.extname(name)] ?? "application/octet-stream";
  const server = http.createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://host").pathname);
    if (name.endsWith("/")) name += "index.html";
    requests.push(name);
    const send = (status, type, body) => {
      response.writeHead(status, { "Content-Type": type, "Cache-Control": cacheControl(name) });
      response.end(body);
    };
    if (session && !(request.headers.cookie ?? "").split(/;\s*/).includes(session))
      return send(403, "text/plain", "no session");
    if (name in extra) {
      const page = extra[name];
      if (typeof page === "string" || page instanceof Buffer) return send(200, typeOf(name), page);
      return send(page.status, "text/plain; charset=utf-8", page.body ?? "");
    }
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) return send(403, "text/plain", "forbidden");
    try {
      send(200, typeOf(file), await fs.readFile(file));
    } catch {
      send(404, "text/plain", "not found");
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

// What the tests of a file share: the server of the page, one browser and, named by its
// prefix, a scratch folder; started before the first test, closed and removed after the last.
export function sharedByTests(scratchPrefix) {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launchBrowser();
    if (scratchPrefix) shared.scratch = await fs.mkdtemp(path.join(os.tmpdir(), scratchPrefix));
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
    if (shared.scratch) await fs.rm(shared.scratch, { recursive: true, force: true });
  });
  return shared;
}

// Headless, offline but for the loopback, German, with a fresh profile that is removed on close.
export async function launchBrowser() {
  const profile = await fs.mkdtemp(path.join(os.tmpdir(), "mosaika-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      // The game speaks the browser's language: the tests read German, as a German classroom's browser has it.
      "--lang=de-DE",
      "--accept-lang=de-DE,de",
      `--user-data-dir=${profile}`,
    ],
    defaultViewport: { width: 1024, height: 768 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await fs.rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the game in a new tab and collects what goes wrong there: script errors, console
// errors and failed requests. `setUp` prepares the tab before the page loads (a device to
// emulate, the browser's languages).
export async function openGame(browser, base, query = "", setUp = async () => {}) {
  const page = await browser.newPage();
  await setUp(page);
  const problems = watchProblems(page);
  await page.goto(base + (query ? "?" + query : ""));
  await page.waitForFunction(() => document.documentElement.dataset.state === "running");
  return { page, problems };
}

// What goes wrong in a tab, in any of its frames, from now on: script errors, console errors
// and failed requests, one line each.
export function watchProblems(page) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    // Most schools put no settings file next to the page: the page asks for it and finds none.
    if (/\/mosaika\.conf$/.test(message.location()?.url ?? "") && message.text().includes("404")) return;
    if (message.type() === "error") problems.push(`console error: ${message.text()} ${message.location()?.url ?? ""}`);
  });
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()} ${request.failure()?.errorText}`));
  return problems;
}

// The teacher's keys, Ctrl+Alt+Shift+E.
export async function teachersKeys(page) {
  for (const key of ["Control", "Alt", "Shift"]) await page.keyboard.down(key);
  await page.keyboard.press("KeyE");
  for (const key of ["Shift", "Alt", "Control"]) await page.keyboard.up(key);
}

// Clicks the element of `selector` whose text is `wanted`.
export function clickText(page, selector, wanted) {
  return page.evaluate(
    (selector, wanted) => [...document.querySelectorAll(selector)].find((el) => el.textContent === wanted).click(),
    selector,
    wanted
  );
}

// The file that `action` makes the browser download, saved into `folder`; gives its path.
export async function downloadInto(browser, folder, action) {
  await fs.mkdir(folder, { recursive: true });
  const session = await browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder, eventsEnabled: true });
  const done = new Promise((resolve) =>
    session.on("Browser.downloadProgress", (event) => event.state === "completed" && resolve())
  );
  await action();
  await done;
  await session.detach();
  const [file] = await fs.readdir(folder);
  return path.join(folder, file);
}

// Some texts keep the colours the game prescribes, as on the desktop, and fall short of the
// contrast the audit asks for: the check field's blue caption on its purple field (whose
// button carries its name for screen readers) and the sum row's numerators, each in the
// colour of its squares.
const prescribedColours = new Set(["#Check1L", "#Check2L", "#zgbL", "#zhgnL", "#zhrtL", "#zdgnL"]);
const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");

// The serious and critical findings of axe-core on the page as it stands, one line each,
// but for the prescribed colours.
export async function audit(page) {
  await page.addScriptTag({ path: axePath });
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  return result.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => ({
      ...v,
      nodes: v.nodes.filter((n) => v.id !== "color-contrast" || !prescribedColours.has(n.target[0].split(" ")[0])),
    }))
    .filter((v) => v.nodes.length > 0)
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

// --- Reading the window, as a child sees it ------------------------------------------------

export const colourIndex = {
  "rgb(255, 255, 0)": 0,
  "rgb(0, 255, 0)": 1,
  "rgb(255, 0, 0)": 2,
  "rgb(0, 102, 0)": 3,
  "rgb(102, 0, 0)": 4,
};

// The colour names as the questions write them in capitals, with the indices they count.
const askedColours = {
  GELB: [0],
  HELLGRÜN: [1],
  HELLROT: [2],
  DUNKELGRÜN: [3],
  DUNKELROT: [4],
  GRÜN: [1, 3],
  ROT: [2, 4],
};

// A component's own text: an entry's value, or the text a panel shows besides the
// components laid on it (the first child holds it).
export function text(page, id) {
  return page.$eval(`#${id}`, (el) => {
    if (el instanceof HTMLInputElement) return el.value;
    return (el.firstElementChild instanceof HTMLSpanElement ? el.firstElementChild : el).textContent;
  });
}

export function shown(page, id) {
  return page.$eval(`#${id}`, (el) => el.checkVisibility());
}

// The board's squares: each shown cell's colour, as the page paints it.
export function cells(page) {
  return page.$$eval("#SpielP [id^=Zelle]", (all) =>
    all.filter((cell) => cell.checkVisibility()).map((cell) => getComputedStyle(cell).backgroundColor)
  );
}

// Where the game stands, once it waits for the child: "question" (a question open, the check
// field shown), "continue", "start", "victory", "ended".
export async function waitForTurn(page, timeout = 60000) {
  const handle = await page.waitForFunction(
    () => {
      const el = (id) => document.getElementById(id);
      if (document.documentElement.dataset.state === "ended") return "ended";
      if (el("HymneP").checkVisibility()) return "victory";
      if (!el("CheckB").disabled && el("CheckP").checkVisibility() && !el("ZaehlerE").readOnly)
        return document.activeElement === el("ZaehlerE") && el("AufgabeM").textContent.startsWith("Wie groß")
          ? "question"
          : null;
      if (!el("WeiterB").disabled) return "continue";
      if (!el("StartB").disabled) return "start";
      return null;
    },
    { polling: "raf", timeout }
  );
  return handle.jsonValue();
}

const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));

// The right answer to the open question, counted from the board: the asked colour's squares
// over all squares, fully reduced (0 over all squares where the colour has none).
export async function rightAnswer(page) {
  const question = await text(page, "AufgabeM");
  const name = /^Wie groß ist (?:der Anteil der|die SUMME der Anteile aller) (\S+?)en an allen/.exec(question)?.[1];
  const asked = askedColours[name];
  if (!asked) throw new Error(`no colour asked in: ${question}`);
  const colours = (await cells(page)).map((colour) => colourIndex[colour]);
  const count = colours.filter((index) => asked.includes(index)).length;
  const divisor = count === 0 ? 1 : gcd(count, colours.length);
  return { numerator: count / divisor, denominator: colours.length / divisor, count, total: colours.length };
}

// Types a fraction as a child does: over what the numerator holds, then over what the
// denominator holds, then Enter or a click on the question mark.
export async function answer(page, numerator, denominator, { click = false } = {}) {
  await page.click("#ZaehlerE", { clickCount: 3 });
  await page.keyboard.type(String(numerator));
  await page.click("#NennerE", { clickCount: 3 });
  await page.keyboard.type(String(denominator));
  if (click) await page.click("#CheckP");
  else await page.keyboard.press("Enter");
}

// Answers the open question right (counted from the board unless given) and waits until the
// check field has given way to the result.
export async function answerRight(page, options, right) {
  right ??= await rightAnswer(page);
  await answer(page, right.numerator, right.denominator, options);
  await page.waitForFunction(() => !document.getElementById("CheckP").checkVisibility());
  return right;
}

// Plays right answers, continuing and starting as needed, until `done` (called at each turn
// with the turn and the page) says so or the victory is shown. Returns the last turn.
export async function play(page, done = () => false) {
  for (;;) {
    const turn = await waitForTurn(page);
    if ((await done(turn, page)) || turn === "victory" || turn === "ended") return turn;
    if (turn === "question") await answerRight(page);
    else await page.keyboard.press("Enter");
    // The turn just taken must be over before the next is looked for.
    await page.waitForFunction(
      (was) =>
        was === "question" ||
        document.getElementById(was === "start" ? "StartB" : "WeiterB").disabled ||
        document.getElementById("HymneP").checkVisibility(),
      {},
      turn
    );
  }
}
