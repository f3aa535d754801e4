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
  clickText,
  desktopProgram as desktop,
  downloadInto,
  openGame,
  rightAnswer,
  sharedByTests,
  startServer,
  teachersKeys,
  text,
  waitForTurn,
  webFolder,
  withoutDesktop as skip,
} from "./harness.mjs";

const shared = sharedByTests("mosaika-record-");

// A board of level 1 started and its question answered right.
async function playOneQuestion(page) {
  assert.equal(await waitForTurn(page), "start");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  await answerRight(page);
}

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

// Takes this browser's records out through the teacher's panel (opened where it is not), into
// a folder of its own; gives the archive's path.
async function download(page, folder) {
  if (!(await page.$("#Lehrer"))) await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  return downloadInto(shared.browser, path.join(shared.scratch, folder), () =>
    clickText(page, "#Lehrer button", "Alle herunterladen")
  );
}

test("a game's record, downloaded through the teacher's panel, reads back whole in the desktop's report", { skip }, async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "protokoll=ja&name=Lena");
  await playTwoQuestions(page);

  await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  assert.equal(await page.$eval("#LehrerTitel", (el) => el.textContent), "Protokolle in diesem Browser");
  assert.equal(await page.$eval("#LehrerAnzahl", (el) => el.textContent), "Gespeicherte Spiele: 1");
  // No game to end: the page is not locked, and Programm-Ende is there.
  assert.equal(await page.$$eval("#Lehrer button", (all) => all.some((b) => b.textContent === "Spiel beenden")), false);

  const archive = await download(page, "downloads");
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

test("the archive is named by device and day; Debian's unzip and Python read its names and its files' times", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "protokoll=ja");
  // Each file's time is its last line's: a day unlike its month, an hour unlike its minute.
  const files = [
    { name: "Jürgen_Özdemir_browser-1a2b3c4d_2026-03-02_08-15-00_7.csv", last: "2026-03-02T09:47:12+01:00", at: [2026, 3, 2, 9, 47, 12] },
    { name: "Олена_browser-1a2b3c4d_2026-11-23_14-00-00_8.csv", last: "2026-11-23T14:05:58+02:00", at: [2026, 11, 23, 14, 5, 58] },
  ].map((file) => ({ ...file, text: `\uFEFFZeit;Benutzer\r\n2026-01-01T00:00:00Z;x\r\n${file.last};x\r\n` }));
  await page.evaluate(async (files) => {
    for (const { name, text } of files) await MosaikaRecord.append(name, text);
  }, files);
  const archive = await download(page, "names-and-times");
  const device = await page.evaluate(() => MosaikaRecord.device());
  const now = new Date();
  const today = [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((n) => String(n).padStart(2, "0")).join("-");
  assert.equal(path.basename(archive), `mosaika-protokolle_${device}_${today}.zip`);

  const run = (program, args) =>
    promisify(execFile)(program, args, { env: { ...process.env, LC_ALL: "C.UTF-8" } }).then(({ stdout }) => stdout);
  const two = (n) => String(n).padStart(2, "0");
  // unzip's listing: the day, the time to the minute, the name.
  const listed = (await run("unzip", ["-l", archive])).split("\n").flatMap((line) => {
    const found = /^\s*\d+\s+(\d{4}-\d\d-\d\d \d\d:\d\d)\s+(.+)$/.exec(line);
    return found ? [found.slice(1)] : [];
  });
  assert.deepEqual(
    listed,
    files.map(({ name, at: [y, m, d, h, min] }) => [`${y}-${two(m)}-${two(d)} ${two(h)}:${two(min)}`, name])
  );
  const unpacked = path.join(shared.scratch, "unpacked");
  await run("unzip", ["-q", archive, "-d", unpacked]);
  assert.deepEqual((await fs.readdir(unpacked)).sort(), files.map(({ name }) => name).sort());
  for (const { name, text, at } of files) {
    const file = path.join(unpacked, name);
    assert.equal(await fs.readFile(file, "utf8"), text);
    const { mtime, mode } = await fs.stat(file);
    const local = [mtime.getFullYear(), mtime.getMonth() + 1, mtime.getDate(), mtime.getHours(), mtime.getMinutes(), mtime.getSeconds()];
    assert.deepEqual(local, at, name);
    assert.equal(mode & 0o777, 0o644, "a plain file everyone may read");
  }
  const python = "import json, sys, zipfile\nprint(json.dumps([[i.filename, i.date_time] for i in zipfile.ZipFile(sys.argv[1]).infolist()]))";
  assert.deepEqual(JSON.parse(await run("python3", ["-c", python, archive])), files.map(({ name, at }) => [name, at]));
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

// What the page tells the teacher, one line each.
const toldLines = (page) => page.$eval("#Adresse", (el) => (el.hidden ? [] : el.textContent.split("\n")));
const told = {
  blocked: "Dieser Browser lässt kein Protokoll speichern (ein privates Fenster oder eine Einstellung); das Spiel geht ohne Protokoll weiter.",
  full: "Der Speicher dieses Browsers ist voll; das Protokoll wird nicht weitergeschrieben.",
  cleared: "Die Daten dieser Seite wurden während des Spiels gelöscht, mit den Protokollen bis dahin; das Protokoll geht von hier an weiter.",
  refused: "Der Browser sagt nicht zu, das Protokoll dauerhaft zu behalten (ein privates Fenster löscht es beim Schließen); bitte bald einsammeln.",
};

test("recording, the page asks the browser to keep the record for good: one that promises says nothing, one that does not (a private window too) is told once", async () => {
  // A browser that keeps the page's storage for good once asked (as one does for an app on the home screen).
  const kept = await openGame(shared.browser, shared.server.url, "protokoll=ja&takt=5", (page) =>
    page.evaluateOnNewDocument(() => {
      StorageManager.prototype.persisted = async () => window.asked === true;
      StorageManager.prototype.persist = async () => (window.asked = true);
    })
  );
  await playOneQuestion(kept.page);
  assert.equal(await kept.page.evaluate(() => window.asked), true);
  assert.deepEqual(await toldLines(kept.page), []);
  assert.deepEqual(kept.problems, []);
  await kept.page.close();

  const privateWindow = await shared.browser.createBrowserContext();
  const { page, problems } = await openGame(privateWindow, shared.server.url, "protokoll=ja&takt=5");
  await playTwoQuestions(page);
  assert.deepEqual(await toldLines(page), [told.refused]);
  assert.equal((await page.evaluate(() => MosaikaRecord.files())).length, 1);
  assert.deepEqual(problems, []);
  await privateWindow.close();
});

test("the site's data cleared during a game is told once, and the rest of the game is kept, its file whole", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "protokoll=ja&takt=5&name=Mia");
  await playOneQuestion(page);
  const session = await page.createCDPSession();
  await session.send("Storage.clearDataForOrigin", { origin: shared.server.url.slice(0, -1), storageTypes: "indexeddb" });
  await playOneQuestion(page);
  await playOneQuestion(page);
  const lines = await toldLines(page);
  assert.equal(lines.filter((line) => line === told.cleared).length, 1, lines.join("\n"));
  assert.equal(lines.includes(told.blocked), false);
  const mine = (await page.evaluate(() => MosaikaRecord.files())).filter((file) => file.name.startsWith("Mia_"));
  assert.equal(mine.length, 1);
  const rows = mine[0].text.split("\r\n");
  assert.ok(rows[0].startsWith("\uFEFF"), "the header first");
  assert.equal(rows.length, 4, "the header and the two lines after the clearing");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a full store is told once, as full, and the game goes on", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "protokoll=ja&takt=5", (page) =>
    page.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.add = () => {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      };
    })
  );
  await playTwoQuestions(page);
  const lines = await toldLines(page);
  assert.equal(lines.filter((line) => line === told.full).length, 1, lines.join("\n"));
  assert.equal(lines.includes(told.blocked), false);
  assert.deepEqual(problems, []);
  await page.close();
});

test("each copy of the game on a server keeps its own record; the record every copy shared before moves to the first that opens", async () => {
  const site = path.join(shared.scratch, "site");
  await fs.mkdir(site);
  for (const copy of ["5a", "5b"]) await fs.symlink(webFolder, path.join(site, copy));
  const server = await startServer({ folder: site });
  try {
    // A record kept under the name all copies shared before.
    const before = await shared.browser.newPage();
    await before.goto(server.url + "5a/nichts");
    await before.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const req = indexedDB.open("mosaika-protokoll", 1);
          req.onupgradeneeded = () => req.result.createObjectStore("zeilen", { autoIncrement: true });
          req.onsuccess = () => {
            const tx = req.result.transaction("zeilen", "readwrite");
            tx.objectStore("zeilen").add({ file: "Alt_browser-1_2026-12-01_08-00-00_1.csv", text: "\uFEFFKopf\r\nZeile\r\n" });
            tx.oncomplete = () => resolve(req.result.close());
          };
          req.onerror = () => reject(req.error);
        })
    );
    await before.close();

    const count = async (copy, query) => {
      const { page, problems } = await openGame(shared.browser, server.url + copy + "/", query);
      await teachersKeys(page);
      await page.waitForSelector("#Lehrer");
      return { page, problems, count: await page.$eval("#LehrerAnzahl", (el) => el.textContent) };
    };
    const a = await count("5a", "takt=5");
    assert.equal(a.count, "Gespeicherte Spiele: 1");
    // Moved, not copied: the shared store keeps no line of it.
    const left = await a.page.evaluate(
      () =>
        new Promise((resolve) => {
          indexedDB.open("mosaika-protokoll").onsuccess = (event) => {
            const db = event.target.result;
            db.transaction("zeilen").objectStore("zeilen").count().onsuccess = (counted) => resolve(counted.target.result);
          };
        })
    );
    assert.equal(left, 0);
    await a.page.close();

    const recorded = await openGame(shared.browser, server.url + "5b/", "takt=5&protokoll=ja&name=Ben");
    await playOneQuestion(recorded.page);
    await recorded.page.close();
    const b = await count("5b", "takt=5");
    assert.equal(b.count, "Gespeicherte Spiele: 1");
    await clickText(b.page, "#Lehrer button", "Alle löschen …");
    await clickText(b.page, "#Lehrer button", "Ja, löschen");
    await b.page.waitForFunction(() => document.getElementById("LehrerAnzahl").textContent === "Gespeicherte Spiele: 0");
    await b.page.close();

    const again = await count("5a", "takt=5");
    assert.equal(again.count, "Gespeicherte Spiele: 1");
    assert.deepEqual([...a.problems, ...recorded.problems, ...b.problems, ...again.problems], []);
    await again.page.close();
  } finally {
    await server.close();
  }
});
