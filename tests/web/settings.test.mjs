// SPDX-License-Identifier: GPL-3.0-or-later
// The class settings in the browser: the keys of the settings file in the page's address and
// in a mosaika.conf next to the page, whose Gesperrt= holds against the address; a value not
// allowed named in one line with the default kept; ?einstellungen; the classroom lock, which
// only the teacher's keys end. Build the page first: bash scripts/web.sh build.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { answerRight, cells, launchBrowser, openGame, shown, startServer, text, waitForTurn } from "./harness.mjs";

let server;
let fixedServer;
let browser;

before(async () => {
  server = await startServer();
  // The school's IT fixes the start level at 2.
  fixedServer = await startServer({
    extra: { "/mosaika.conf": "# Klasse 5b\nGesperrt=Startniveau\nstartniveau = 2 ; Bruchrechnung\nKiosk=nein\n" },
  });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
  await fixedServer?.close();
});

const problemLine = (page) => page.$eval("#Adresse", (el) => (el.hidden ? "" : el.textContent));

test("?startniveau=3 starts at level 3 with the desktop's start score, and its first board scores as there", async () => {
  const { page, problems } = await openGame(browser, server.url, "startniveau=3&takt=5");
  assert.equal(await text(page, "PunkteL"), "75");
  assert.equal(await text(page, "MeldungL"), "Niveau: Durchblicker(innen)");
  assert.equal(await problemLine(page), "");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  assert.equal((await cells(page)).length, 36);
  await answerRight(page);
  // The level's points for a board of 36 squares, and 2 for reducing fully.
  await page.waitForFunction(() => document.getElementById("PunkteL").textContent === "80");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a value not allowed is named in one line, and the default holds", async () => {
  const { page, problems } = await openGame(browser, server.url, "startniveau=9&Ruhezeit=600&takt=5");
  assert.equal(
    await problemLine(page),
    "?startniveau: Startniveau=9 geht nicht, erlaubt ist eine ganze Zahl von 1 bis 6; es gilt die Vorgabe Startniveau=1."
  );
  assert.equal(await text(page, "PunkteL"), "0");
  assert.equal(await text(page, "MeldungL"), "Level:");
  assert.deepEqual(problems, []);
  await page.close();
});

test("mosaika.conf next to the page fixes Startniveau=2 against ?startniveau=4, and says so", async () => {
  const { page, problems } = await openGame(browser, fixedServer.url, "startniveau=4&takt=5");
  assert.equal(await text(page, "PunkteL"), "25");
  assert.equal(await text(page, "MeldungL"), "Niveau: Fortgeschrittene");
  assert.equal(
    await problemLine(page),
    "?startniveau: Startniveau bleibt bei Startniveau=2, so wie mosaika.conf es festlegt."
  );
  assert.deepEqual(problems, []);
  await page.close();
});

test("the offline copy takes mosaika.conf afresh from the server at each start, and keeps it for a start without network", async () => {
  const files = { "/mosaika.conf": "Startniveau=2\n" };
  const own = await startServer({ extra: files });
  const offline = await launchBrowser();
  try {
    const { page, problems } = await openGame(offline, own.url, "takt=5");
    assert.equal(await text(page, "PunkteL"), "25");
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.ready;
      return registration.active?.state === "activated" && navigator.serviceWorker.controller !== null;
    });
    const reloaded = async () => {
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.state === "running");
      return text(page, "PunkteL");
    };
    files["/mosaika.conf"] = "Startniveau=3\n";
    assert.equal(await reloaded(), "75");
    await own.close();
    await page.setOfflineMode(true);
    assert.equal(await reloaded(), "75");
    assert.deepEqual(problems, []);
  } finally {
    await offline.close();
    await own.close();
  }
});

test("?einstellungen lists every setting with where it came from, over the game until a tap", async () => {
  const { page, problems } = await openGame(browser, fixedServer.url, "einstellungen&ruhezeit=600&zoom=2&takt=5");
  const rows = (await page.$eval("#Einstellungen", (el) => el.textContent)).split("\n").map((row) => row.replace(/ +/g, " "));
  assert.equal(rows[0], "Datei des Systems: mosaika.conf");
  for (const row of [
    "Startniveau=2 aus mosaika.conf, dort festgelegt",
    "Ruhezeit=600 Option ?ruhezeit",
    "Kiosk=nein aus mosaika.conf",
    "Muster=nein Vorgabe",
    "Gesperrt=Startniveau aus mosaika.conf",
    "Nicht alles gilt, wie es dasteht:",
    "Im Browser ohne Wirkung: Zoom.",
  ])
    assert.ok(rows.includes(row), `${row} in:\n${rows.join("\n")}`);
  assert.equal(rows.filter((row) => /^[A-Za-z]+=/.test(row)).length, 14);
  await page.click("#Einstellungen");
  assert.equal(await page.$("#Einstellungen"), null);
  assert.equal(await text(page, "PunkteL"), "25");
  assert.deepEqual(problems, []);
  await page.close();
});

test("locked for the class: no Programm-Ende, full screen at the first tap, only the teacher's panel ends the game", async () => {
  const { page, problems } = await openGame(browser, server.url, "kiosk&takt=5");
  assert.equal(await shown(page, "EndeP"), false);
  assert.equal(await shown(page, "SperreP"), true);
  assert.match(await text(page, "AufgabeM"), /^Spiel starten:/);
  await page.click("#SperreP");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  assert.equal(await page.evaluate(() => document.fullscreenElement === document.documentElement), true);
  // Neither the place of Programm-Ende nor the keys without one of the four end the game.
  await page.click("#SperreP");
  await page.keyboard.down("Control");
  await page.keyboard.down("Shift");
  await page.keyboard.press("KeyE");
  await page.keyboard.up("Shift");
  assert.equal(await page.evaluate(() => document.documentElement.dataset.state), "running");
  await page.keyboard.down("Alt");
  await page.keyboard.down("Shift");
  await page.keyboard.press("KeyE");
  for (const key of ["Shift", "Alt", "Control"]) await page.keyboard.up(key);
  await page.waitForSelector("#Lehrer");
  await page.evaluate(() => [...document.querySelectorAll("#Lehrer button")].find((b) => b.textContent === "Spiel beenden").click());
  await page.waitForFunction(() => document.documentElement.dataset.state === "ended");
  assert.equal(await shown(page, "SpielEnde"), true);
  assert.deepEqual(problems, []);
  await page.close();
});

test("without the lock, the teacher's keys end nothing and Programm-Ende is there", async () => {
  const { page, problems } = await openGame(browser, server.url, "takt=5");
  assert.equal(await shown(page, "EndeP"), true);
  assert.equal(await page.$("#SperreP"), null);
  for (const key of ["Control", "Alt", "Shift"]) await page.keyboard.down(key);
  await page.keyboard.press("KeyE");
  for (const key of ["Control", "Alt", "Shift"]) await page.keyboard.up(key);
  await page.waitForSelector("#Lehrer");
  assert.equal(await page.$$eval("#Lehrer button", (all) => all.some((b) => b.textContent === "Spiel beenden")), false);
  await page.keyboard.press("Escape");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  assert.deepEqual(problems, []);
  await page.close();
});
