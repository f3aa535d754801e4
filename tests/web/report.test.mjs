// SPDX-License-Identifier: GPL-3.0-or-later
// The report page: a folder of records picked in the browser gives the very page the
// desktop's --html writes for it, made by the same report code. Build the page first (bash
// scripts/web.sh build) and the desktop's program (bash scripts/setup.sh), or name it in
// MOSAIKA.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { test } from "node:test";
import { desktopProgram as desktop, sharedByTests, withoutDesktop as skip } from "./harness.mjs";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const fixtures = path.join(root, "tests/fixtures");

const shared = sharedByTests("mosaika-report-");

// The moment a page was made is the one line that may differ.
const withoutMoment = (html) => html.replace(/<p class="made">[^<]*<\/p>/, '<p class="made"></p>');

// The desktop's page for a folder of tests/fixtures, named relative to it as the browser
// names a picked folder, in the language given and without any settings of the machine's.
async function desktopPage(folder, sprache) {
  const page = path.join(shared.scratch, `${folder}-${sprache}.html`);
  await fs.mkdir(path.join(shared.scratch, "config"), { recursive: true });
  await promisify(execFile)(desktop, ["--sprache", sprache, "--auswertung", folder, "--html", page], {
    cwd: fixtures,
    env: { ...process.env, XDG_CONFIG_HOME: path.join(shared.scratch, "config"), XDG_CONFIG_DIRS: shared.scratch },
  });
  return fs.readFile(page, "utf8");
}

// The report page, a folder picked as a teacher picks it, and the page it shows.
async function browserPage(folder, sprache) {
  const page = await shared.browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));
  await page.goto(`${shared.server.url}bericht.html?sprache=${sprache}`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "ready");
  const input = await page.$("#Ordner");
  await input.uploadFile(path.join(fixtures, folder));
  await page.waitForFunction(() => document.documentElement.dataset.state === "shown");
  const shown = await page.$eval("#Bericht", (frame) => frame.srcdoc);
  const lang = await page.$eval("html", (html) => html.lang);
  await page.close();
  assert.deepEqual(problems, []);
  return { shown, lang };
}

for (const [folder, sprache] of [
  ["records", "de"],
  ["records", "uk"],
  ["mistakes", "de"],
]) {
  test(`the page's report on ${folder} in ${sprache} is the desktop's`, { skip }, async () => {
    const { shown, lang } = await browserPage(folder, sprache);
    assert.equal(lang, sprache);
    assert.match(shown, /<section class="child">/);
    assert.equal(withoutMoment(shown), withoutMoment(await desktopPage(folder, sprache)));
  });
}

test("files picked one by one are reported as a folder of their own", async () => {
  const page = await shared.browser.newPage();
  await page.goto(`${shared.server.url}bericht.html?sprache=de`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "ready");
  const files = ["pc01/anna_pc01_2026-03-02_08-15-00_1201.csv", "pc02/anna_pc02_2026-03-03_09-00-00_2210.csv"];
  await (await page.$("#Dateien")).uploadFile(...files.map((file) => path.join(fixtures, "records", file)));
  await page.waitForFunction(() => document.documentElement.dataset.state === "shown");
  const shown = await page.$eval("#Bericht", (frame) => frame.srcdoc);
  assert.match(shown, /<p>Ordner: Aufzeichnungen<\/p>/);
  assert.match(shown, /Kinder: 1 · Spiele: 2 · Fragen: 7 · Aufzeichnungen: 2/);
  assert.match(shown, /Aufzeichnungen\/anna_pc02_2026-03-03_09-00-00_2210\.csv, Zeile 5: abgeschnitten/);
  // The page can be kept as the desktop's page is.
  assert.equal(await page.$eval("#Speichern", (link) => link.download), "auswertung.html");
  await page.close();
});

test("no serious or critical accessibility finding on the page, before and after a report", async () => {
  const page = await shared.browser.newPage();
  await page.goto(`${shared.server.url}bericht.html`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "ready");
  await page.addScriptTag({ path: axePath });
  const findings = async () =>
    (await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }))).violations
      .filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  assert.deepEqual(await findings(), []);
  await (await page.$("#Ordner")).uploadFile(path.join(fixtures, "records"));
  await page.waitForFunction(() => document.documentElement.dataset.state === "shown");
  assert.deepEqual(await findings(), []);
  await page.close();
});
