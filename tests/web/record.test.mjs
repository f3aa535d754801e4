// SPDX-License-Identifier: GPL-3.0-or-later
// The class record in the browser: each game's lines kept in the browser's storage in the
// desktop's format, taken out through the teacher's panel as one archive that the desktop's
// report reads back whole, cleared after asking, and a browser that keeps nothing said once.
// Needs the desktop program (build/mosaika, or MOSAIKA) for the report.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { promisify } from "node:util";
import {
  answer,
  answerRight,
  desktopProgram as desktop,
  openGame,
  rightAnswer,
  sharedByTests,
  text,
  waitForTurn,
  withoutDesktop as skip,
} from "./harness.mjs";


const shared = sharedByTests("mosaika-record-");

// Two boards of level 1: the first answered wrong, then right; the second right at once.
async function playTwoQuestions(page) {
  assert.equal(await waitForTurn(page), "start");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  const right = await rightAnswer(page);
  await answer(page, right.numerator + 1, right.denominator);
  await page.waitForFunction(() => document.getElementById("MeldungL").textContent !== "");
  await answerRight(page, {}, right);
  // The next board starts as the first did.
  assert.equal(await waitForTurn(page), "start");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  await answerRight(page);
}

const teachersKeys = async (page) => {
  for (const key of ["Control", "Alt", "Shift"]) await page.keyboard.down(key);
  await page.keyboard.press("KeyE");
  for (const key of ["Shift", "Alt", "Control"]) await page.keyboard.up(key);
};

const clickText = (page, selector, wanted) =>
  page.evaluate(
    (selector, wanted) => [...document.querySelectorAll(selector)].find((el) => el.textContent === wanted).click(),
    selector,
    wanted
  );

test("a game's record, downloaded through the teacher's panel, reads back whole in the desktop's report", { skip }, async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "protokoll=ja&name=Lena");
  await playTwoQuestions(page);

  await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  assert.equal(await page.$eval("#LehrerTitel", (el) => el.textContent), "Protokolle in diesem Browser");
  assert.equal(await page.$eval("#LehrerAnzahl", (el) => el.textContent), "Gespeicherte Spiele: 1");
  // No game to end: the page is not locked, and Programm-Ende is there.
  assert.equal(await page.$$eval("#Lehrer button", (all) => all.some((b) => b.textContent === "Spiel beenden")), false);

  const downloads = path.join(shared.scratch, "downloads");
  await fs.mkdir(downloads);
  const session = await shared.browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
  const done = new Promise((resolve) =>
    session.on("Browser.downloadProgress", (event) => event.state === "completed" && resolve())
  );
  await clickText(page, "#Lehrer button", "Alle herunterladen");
  await done;
  const archive = path.join(downloads, "mosaika-protokolle.zip");
  const records = path.join(shared.scratch, "records");
  await promisify(execFile)("python3", ["-m", "zipfile", "-e", archive, records]);
  const [file] = await fs.readdir(records);
  assert.match(file, /^Lena_browser-[0-9a-f]{8}_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_\d+\.csv$/);
  const lines = (await fs.readFile(path.join(records, file), "utf8")).split("\r\n");
  assert.equal(lines.at(-1), "", "every line is whole");
  assert.equal(lines.length, 4, "the header and one line per question");
  assert.ok(lines[0].startsWith("\uFEFF"), "the byte order mark the desktop writes");

  const { stdout } = await promisify(execFile)(desktop, ["--sprache", "de", "--auswertung", records], {
    env: { ...process.env, XDG_CONFIG_HOME: path.join(shared.scratch, "config"), XDG_CONFIG_DIRS: shared.scratch },
  });
  assert.match(stdout, /Kinder: 1 · Spiele: 1 · Fragen: 2 · Aufzeichnungen: 1/);
  assert.match(stdout, /Beim ersten Versuch richtig: 50 % \(1 von 2\)/);
  assert.doesNotMatch(stdout, /übersprungen/);
  assert.match(stdout, /^Lena \(Rechner: browser-[0-9a-f]{8}\)$/m);

  // Cleared only after asking.
  await clickText(page, "#Lehrer button", "Alle löschen …");
  await clickText(page, "#Lehrer button", "Nein");
  assert.equal((await page.evaluate(() => MosaikaRecord.files())).length, 1);
  await clickText(page, "#Lehrer button", "Alle löschen …");
  await clickText(page, "#Lehrer button", "Ja, löschen");
  await page.waitForFunction(() => document.getElementById("LehrerAnzahl").textContent === "Gespeicherte Spiele: 0");
  assert.deepEqual(await page.evaluate(() => MosaikaRecord.files()), []);
  await page.keyboard.press("Escape");
  assert.equal(await page.$("#Lehrer"), null);
  assert.deepEqual(problems, []);
  await page.close();
});

test("locked for the class, the teacher's panel also ends the game", async () => {
  const { page } = await openGame(shared.browser, shared.server.url, "protokoll=ja&kiosk=ja");
  await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  await clickText(page, "#Lehrer button", "Spiel beenden");
  await page.waitForFunction(() => document.documentElement.dataset.state === "ended");
  await page.close();
});

test("a browser that keeps no record: the game goes on and says so once", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "protokoll=ja", (page) =>
    page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException("The user denied permission to access the database.", "SecurityError");
      };
    })
  );
  await playTwoQuestions(page);
  const line =
    "Dieser Browser lässt kein Protokoll speichern (ein privates Fenster oder eine Einstellung); das Spiel geht ohne Protokoll weiter.";
  assert.equal(await text(page, "Adresse"), line);
  assert.equal(await page.$eval("#Adresse", (el) => el.hidden), false);
  assert.deepEqual(problems, []);
  await page.close();
});
