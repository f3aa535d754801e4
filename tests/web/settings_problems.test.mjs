// SPDX-License-Identifier: GPL-3.0-or-later
// Problems with the school's settings are the teacher's business: the children's board is
// never covered (one short line over the title, which a tap closes; the list, in the file's
// order, in the teacher's panel), a file larger than any real one is refused in one line, and
// a server's failure is not "no file": the copy of the last start holds, or without one the
// game is locked and keeps its record, and the teacher is told.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
  answerRight,
  launchBrowser,
  openGame,
  shown,
  startServer,
  teachersKeys,
  text,
  waitForTurn,
} from "./harness.mjs";

let browser;
const servers = [];
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  for (const server of servers) await server.close();
});

async function serverWith(files) {
  const server = await startServer({ extra: files });
  servers.push(server);
  return server;
}

const locked = async (page) => (await page.$("#SperreP")) !== null;
const line = (page) => page.$eval("#Adresse", (el) => (el.hidden ? "" : el.textContent));

const teachersPanel = async (page) => {
  await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  return page.$$eval("#LehrerHinweise li", (all) => all.map((li) => li.textContent));
};

// What a failed request for the settings file says in the console, as a browser reports any.
const besidesTheFile = (problems) => problems.filter((problem) => !/mosaika\.conf/.test(problem));

test("settings problems stay off the board: one short line over the title, closed by a tap; the panel lists them in the file's order", async () => {
  const file = Buffer.concat([
    Buffer.from("# Klasse 5b\nKiosk ja\nFarbe=rot\nStartniveau=9\nMuster="),
    Buffer.from([0xff]),
    Buffer.from("\nRuhezeit=5\nZoom und so\nSprache=fr\nVollbild=vielleicht\nVorlesen=ja\n"),
  ]);
  const server = await serverWith({ "/mosaika.conf": { status: 200, body: file } });
  const { page, problems } = await openGame(browser, server.url, "takt=5");
  assert.equal(await line(page), "Nicht alles gilt, wie es dasteht: 9 Hinweise, aufgelistet unter ?einstellungen.");
  const bottom = await page.$eval("#Adresse", (el) => el.getBoundingClientRect().bottom);
  const top = await page.$eval("#SpielfeldP", (el) => el.getBoundingClientRect().top);
  assert.ok(bottom <= top, `the line, to ${bottom}, over the board, from ${top}`);
  await page.click("#Adresse");
  assert.equal(await line(page), "");
  const listed = await teachersPanel(page);
  assert.deepEqual(
    listed.map((note) => note.split(" ")[0]),
    [2, 3, 4, 5, 6, 7, 8, 9].map((number) => `mosaika.conf:${number}:`).concat("Im")
  );
  assert.equal(listed.at(-1), "Im Browser ohne Wirkung: Vorlesen.");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a settings file larger than any real one is refused in one line, and the game starts as without it", async () => {
  const huge = "Startniveau=3\n" + "Farbe=rot\n".repeat(500000);
  const server = await serverWith({ "/mosaika.conf": huge });
  const { page, problems } = await openGame(browser, server.url, "takt=5");
  assert.equal(
    await line(page),
    "mosaika.conf: Die Datei ist größer als 64 KiB, größer als jede echte Einstellungsdatei; keine ihrer Einstellungen gilt."
  );
  assert.equal(await text(page, "PunkteL"), "0");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a server's failure keeps the settings of the last start and says so; only not found means there is no file", async () => {
  const files = { "/mosaika.conf": "Kiosk=ja\nStartniveau=2\n" };
  const server = await serverWith(files);
  const offline = await launchBrowser();
  try {
    const { page, problems } = await openGame(offline, server.url, "takt=5");
    assert.equal(await shown(page, "SperreP"), true);
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.ready;
      return registration.active?.state === "activated" && navigator.serviceWorker.controller !== null;
    });
    const restart = async () => {
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.state === "running");
      return { locked: await locked(page), points: await text(page, "PunkteL"), line: await line(page) };
    };
    // Through the offline copy from now on, which keeps the file.
    assert.deepEqual(await restart(), { locked: true, points: "25", line: "" });
    files["/mosaika.conf"] = { status: 503 };
    assert.deepEqual(await restart(), {
      locked: true,
      points: "25",
      line: "mosaika.conf: Der Server antwortet mit einem Fehler (503); es gelten die Einstellungen vom letzten Start.",
    });
    files["/mosaika.conf"] = { status: 500 };
    assert.equal((await restart()).locked, true, "the copy is kept through every failure");
    files["/mosaika.conf"] = { status: 404 };
    assert.deepEqual(await restart(), { locked: false, points: "0", line: "" });
    // The server's last word now is that there is none, and a failure keeps that too.
    files["/mosaika.conf"] = { status: 503 };
    assert.deepEqual(await restart(), { locked: false, points: "0", line: "" });
    assert.deepEqual(besidesTheFile(problems), []);
  } finally {
    await offline.close();
  }
});

test("without a copy, a failed request locks the game and keeps its record, and the teacher is told", async () => {
  for (const [failure, why] of [
    [(request) => request.respond({ status: 503, body: "" }), "Der Server antwortet mit einem Fehler (503)"],
    [(request) => request.abort("internetdisconnected"), "Der Server ist nicht zu erreichen"],
  ]) {
    // A server of its own, which no offline copy serves yet: the tab sees the request fail.
    const server = await serverWith({});
    const { page, problems } = await openGame(browser, server.url, "takt=5", async (page) => {
      await page.setRequestInterception(true);
      page.on("request", (request) => (/\/mosaika\.conf$/.test(request.url()) ? failure(request) : request.continue()));
    });
    assert.equal(await locked(page), true, await line(page));
    // The first of the teacher's lines: a browser that does not promise to keep the record says so after it.
    assert.equal(
      (await line(page)).split("\n")[0],
      `mosaika.conf: ${why}, und kein früherer Stand ist gespeichert: zur Sicherheit ist das Spiel gesperrt und führt ein Protokoll.`
    );
    const kept = (await page.evaluate(() => MosaikaRecord.files())).length;
    await page.keyboard.press("Enter");
    assert.equal(await waitForTurn(page), "question");
    await answerRight(page);
    assert.equal((await page.evaluate(() => MosaikaRecord.files())).length, kept + 1);
    assert.deepEqual(besidesTheFile(problems), []);
    await page.close();
  }
});
