// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition against a bare reference page, in one run of Debian's headless
// Chromium: what the page transfers (gzip-compressed, the faces as they are), the time from
// navigation until the start panel stands with its fonts, and the renderer's processor time
// while a question waits. The reference is a page that loads the same fonts as the game's
// style sheet, runs the same 100 ms timer and has a focused input. It prints; it never fails
// on a figure.
//   node bench/web_bench.mjs [SECONDS]   (default 20: each wait is measured for this long)
import fs from "node:fs/promises";
import path from "node:path";
import zlib from "node:zlib";
import { launchBrowser, startServer, waitForTurn, webFolder } from "../tests/web/harness.mjs";

const seconds = Number(process.argv[2] ?? 20);
const starts = 7;
const rounds = 5;
const settle = 5;

// The reference page: every face the game's style sheet declares, each used by a line of
// text, a focused input, and a timer of 100 ms.
async function referencePage() {
  const index = await fs.readFile(path.join(webFolder, "index.html"), "utf8");
  const style = await fs.readFile(path.join(webFolder, /href="(style[^"]*\.css)"/.exec(index)[1]), "utf8");
  const faces = style.match(/@font-face\s*{[^}]*}/g) ?? [];
  const lines = faces.map((face) => {
    const family = /font-family:\s*([^;]+);/.exec(face)[1];
    const weight = /font-weight:\s*([^;]+);/.exec(face)?.[1] ?? "normal";
    const slant = /font-style:\s*([^;]+);/.exec(face)?.[1] ?? "normal";
    return `<p style='font: ${slant} ${weight} 16px ${family}'>Mosaika II: Zähler und Nenner</p>`;
  });
  return `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Reference</title><link rel="icon" href="data:,">
<style>${faces.join("\n")}</style></head>
<body>${lines.join("\n")}
<input id="Eingabe" aria-label="Eingabe">
<script>
let ticks = 0;
setInterval(() => { ticks += 1; }, 100);
document.getElementById("Eingabe").focus();
document.documentElement.dataset.state = "running";
</script></body></html>`;
}

// Installed before each page loads: notes the time (from the start of navigation) of the
// first frame at which `ready` holds and every font the page uses has loaded.
function noteShown(ready) {
  const check = () => {
    if (!ready()) return requestAnimationFrame(check);
    void document.body.offsetHeight; // lays the page out, which asks for its fonts
    document.fonts.ready.then(() => requestAnimationFrame(() => (window.shownAt = performance.now())));
  };
  requestAnimationFrame(check);
}

const pages = {
  game: {
    url: "",
    ready: () => document.documentElement.dataset.state === "running" && document.getElementById("StartP")?.checkVisibility(),
  },
  reference: { url: "reference.html", ready: () => document.documentElement.dataset.state === "running" },
};

const gzipSize = (body) => zlib.gzipSync(body, { level: 6 }).length;

// Every file the page asked for, as a server that compresses would send it: the faces, WOFF2,
// are compressed already.
async function transferred(server, extra) {
  const files = [...new Set(server.requests)];
  let bytes = 0;
  for (const file of files) {
    const body = file in extra ? extra[file] : await fs.readFile(path.join(webFolder, file)).catch(() => ""); // not found: an empty answer
    bytes += file.endsWith(".woff2") ? body.length : gzipSize(body);
  }
  return bytes;
}

// Opens the page in a fresh profile (empty cache), as a first visit.
async function visit(browser, server, which) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(`(${noteShown})(${pages[which].ready})`);
  await page.goto(server.url + pages[which].url);
  await page.waitForFunction(() => window.shownAt !== undefined, { timeout: 60000 });
  return { context, page, shownAt: await page.evaluate(() => window.shownAt) };
}

// Processor time of the browser's renderer processes, in seconds, and the page's own task time.
async function cpu(browserSession, pageSession) {
  const { processInfo } = await browserSession.send("SystemInfo.getProcessInfo");
  const { metrics } = await pageSession.send("Performance.getMetrics");
  return {
    renderer: processInfo.filter((p) => p.type === "renderer").reduce((sum, p) => sum + p.cpuTime, 0),
    task: metrics.find((m) => m.name === "TaskDuration").value,
  };
}

async function waitingCost(browser, server, which) {
  const { context, page } = await visit(browser, server, which);
  if (which === "game") {
    await page.keyboard.press("Enter");
    await waitForTurn(page);
  }
  // The browser's own start-up work in its other renderers settles within a few seconds.
  await new Promise((resolve) => setTimeout(resolve, settle * 1000));
  const browserSession = await browser.target().createCDPSession();
  const pageSession = await page.createCDPSession();
  await pageSession.send("Performance.enable");
  const before = await cpu(browserSession, pageSession);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const after = await cpu(browserSession, pageSession);
  await context.close();
  return { renderer: after.renderer - before.renderer, task: after.task - before.task };
}

const extra = { "/reference.html": await referencePage() };
const server = await startServer({ extra });
const browser = await launchBrowser();
const version = await browser.version();
const rows = [];
const row = (measure, game, reference, ratio, goal, pass) =>
  rows.push([measure, version, game, reference, ratio.toFixed(2), goal, pass ? "pass" : "fail"]);
try {
  const bytes = {};
  for (const which of ["game", "reference"]) {
    server.requests.length = 0;
    const { context } = await visit(browser, server, which);
    await new Promise((resolve) => setTimeout(resolve, 2000)); // what loads after the first frame
    bytes[which] = await transferred(server, extra);
    await context.close();
  }
  const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
  row("Transferred, gzip-compressed, faces as they are (first visit)", kib(bytes.game), kib(bytes.reference),
    bytes.game / bytes.reference, "≤ 1 MiB", bytes.game <= 1024 * 1024);

  const fastest = {};
  for (const which of ["game", "reference"]) {
    const times = [];
    for (let i = 0; i < starts; i++) {
      const { context, shownAt } = await visit(browser, server, which);
      times.push(shownAt);
      await context.close();
    }
    fastest[which] = Math.min(...times);
  }
  row(`Navigation to the start panel shown, fonts loaded (fastest of ${starts})`, `${fastest.game.toFixed(0)} ms`,
    `${fastest.reference.toFixed(0)} ms`, fastest.game / fastest.reference, "≤ 1.5 × reference",
    fastest.game <= 1.5 * fastest.reference);

  // The two pages take turns, so that what the browser does in the background at one moment
  // weighs on both alike; each page's median round counts.
  const costs = { game: [], reference: [] };
  for (let i = 0; i < rounds; i++) {
    for (const which of ["game", "reference"]) costs[which].push(await waitingCost(browser, server, which));
  }
  const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const [game, reference] = ["game", "reference"].map((which) => ({
    renderer: median(costs[which].map((cost) => cost.renderer)),
    task: median(costs[which].map((cost) => cost.task)),
  }));
  row(`Renderer processor time while a question waits ${seconds} s (median of ${rounds})`, `${game.renderer.toFixed(3)} s`,
    `${reference.renderer.toFixed(3)} s`, game.renderer / reference.renderer, "≤ 1.1 × reference",
    game.renderer <= 1.1 * reference.renderer);
  row(`Main-thread task time while a question waits ${seconds} s (median of ${rounds})`, `${game.task.toFixed(3)} s`,
    `${reference.task.toFixed(3)} s`, game.task / reference.task, "≤ 1.1 × reference", game.task <= 1.1 * reference.task);
} finally {
  await browser.close();
  await server.close();
}

console.log("| Measure | Browser | Game | Reference | Ratio | Goal | Result |");
console.log("|---|---|---|---|---|---|---|");
for (const cells of rows) console.log(`| ${cells.join(" | ")} |`);
