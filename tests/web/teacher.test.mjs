// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's panel on any device and any address: the title held on a tablet (a tap is
// the title's as ever), the teacher's bookmark ?lehrer, the teacher's keys; what this browser
// keeps, listed whatever the address says; on a tablet, one line on how the archive reaches
// the teacher's computer, through the share sheet where there is one; the focus kept in the
// panel while it is open, and nothing serious for axe-core there.
import assert from "node:assert/strict";
import { test } from "node:test";
import { answerRight, audit, openGame, sharedByTests, shown, teachersKeys, waitForTurn } from "./harness.mjs";

const shared = sharedByTests();

// A tablet as puppeteer emulates it: touch events, a coarse pointer.
const tablet = async (page) =>
  page.emulate({
    viewport: { width: 1024, height: 768, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    userAgent: "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Safari/537.36",
  });

// One game's record kept in this browser: a question answered with the record on.
async function keepOneGame() {
  const { page } = await openGame(shared.browser, shared.server.url, "takt=5&protokoll=ja&name=Lena");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  await answerRight(page);
  await page.evaluate(() => MosaikaRecord.files());
  await page.close();
}

const middleOf = (page, selector) =>
  page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });

// The hold that opens the panel, 30 of the game's ticks, at takt=5. A wait of as long in the
// page, begun after a tap, ends after any hold that the tap may have left running.
const holdMs = 30 * 5;
const afterAnyHold = async (page) => {
  await page.evaluate((ms) => new Promise((resolve) => setTimeout(resolve, ms)), holdMs);
  await page.evaluate(() => MosaikaRecord.files());
};

const panelText = (page, id) => page.$eval(`#${id}`, (el) => el.textContent);
const panelButtons = (page) => page.$$eval("#Lehrer button", (all) => all.map((b) => b.textContent));

test("on a tablet, the title held opens the teacher's panel on a plain address, with what the browser keeps; a tap stays the title's", async () => {
  await keepOneGame();
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", tablet);
  const title = await middleOf(page, "#TitelP");
  // A tap shows the dedication, as ever, and opens nothing.
  await page.touchscreen.tap(title.x, title.y);
  await page.waitForFunction(() => document.getElementById("WidmungsM").checkVisibility());
  await page.touchscreen.tap(title.x, title.y);
  await page.waitForFunction(() => !document.getElementById("WidmungsM").checkVisibility());
  await afterAnyHold(page);
  assert.equal(await page.$("#Lehrer"), null);

  const finger = await page.touchscreen.touchStart(title.x, title.y);
  await page.waitForSelector("#Lehrer");
  await finger.end();
  assert.equal(await panelText(page, "LehrerAnzahl"), "Gespeicherte Spiele: 1");
  assert.equal(
    await panelText(page, "LehrerWeg"),
    "„Alle herunterladen“ legt das Archiv in die Downloads des Geräts; von dort kommt es per Kabel, E-Mail oder Cloud an Ihren Rechner."
  );
  assert.equal((await panelButtons(page))[0], "Alle herunterladen");
  // The hold's end is no click on the title.
  assert.equal(await shown(page, "WidmungsM"), false);
  const close = await page.$$eval("#Lehrer button", (all) => all.findIndex((b) => b.textContent === "Schließen"));
  const closeAt = await middleOf(page, `#Lehrer button:nth-of-type(${close + 1})`);
  await page.touchscreen.tap(closeAt.x, closeAt.y);
  assert.equal(await page.$("#Lehrer"), null);
  assert.deepEqual(problems, []);
  await page.close();
});

test("on a tablet that shares files, the archive goes to the share sheet", async () => {
  await keepOneGame();
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", async (page) => {
    await tablet(page);
    await page.evaluateOnNewDocument(() => {
      navigator.canShare = (data) => data.files?.every((file) => file instanceof File) ?? false;
      navigator.share = async (data) => {
        const [file] = data.files;
        const bytes = new Uint8Array(await file.arrayBuffer());
        window.shared = { count: data.files.length, name: file.name, type: file.type, start: String.fromCharCode(...bytes.slice(0, 2)) };
      };
    });
  });
  const finger = await page.touchscreen.touchStart(...Object.values(await middleOf(page, "#TitelP")));
  await page.waitForSelector("#Lehrer");
  await finger.end();
  assert.equal(
    await panelText(page, "LehrerWeg"),
    "„Alle teilen …“ schickt das Archiv über das Teilen-Menü des Geräts an Ihren Rechner: per E-Mail, AirDrop, Nearby Share oder in eine Cloud."
  );
  const share = await middleOf(page, "#Lehrer button");
  assert.equal((await panelButtons(page))[0], "Alle teilen …");
  await page.touchscreen.tap(share.x, share.y);
  const sent = await (await page.waitForFunction(() => window.shared)).jsonValue();
  assert.equal(sent.count, 1);
  assert.match(sent.name, /\.zip$/);
  assert.equal(sent.type, "application/zip");
  assert.equal(sent.start, "PK");
  assert.deepEqual(problems, []);
  await page.close();
});

test("the teacher's bookmark ?lehrer opens the panel at the start, and the keys open it on any address", async () => {
  await keepOneGame();
  const bookmarked = await openGame(shared.browser, shared.server.url, "lehrer&takt=5");
  await bookmarked.page.waitForSelector("#Lehrer");
  assert.match(await panelText(bookmarked.page, "LehrerAnzahl"), /^Gespeicherte Spiele: [1-9]/);
  // Without a touch screen, no line on the way of the archive; the downloads are plain.
  assert.equal(await bookmarked.page.$("#LehrerWeg"), null);
  assert.deepEqual(bookmarked.problems, []);
  await bookmarked.page.close();

  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5");
  await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  assert.match(await panelText(page, "LehrerAnzahl"), /^Gespeicherte Spiele: [1-9]/);
  // Not locked: nothing to end there, Programm-Ende is the child's.
  assert.equal((await panelButtons(page)).includes("Spiel beenden"), false);
  await page.keyboard.press("Escape");
  assert.equal(await page.$("#Lehrer"), null);
  assert.deepEqual(problems, []);
  await page.close();
});

test("the open panel keeps the focus: Tab and Shift+Tab go round its controls, the game takes none; axe finds nothing serious", async () => {
  await keepOneGame();
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5&kiosk=ja&startniveau=9");
  await teachersKeys(page);
  await page.waitForSelector("#Lehrer");
  const focused = () => page.evaluate(() => document.activeElement.closest("#Lehrer") && document.activeElement.textContent);
  const controls = await page.$$eval("#Lehrer button:not([disabled]), #Lehrer a[href]", (all) =>
    all.filter((el) => el.checkVisibility()).map((el) => el.textContent)
  );
  assert.ok(controls.length >= 4, controls.join(", "));
  assert.equal(await focused(), controls[0]);
  const walked = [];
  for (let k = 0; k < controls.length; k++) {
    await page.keyboard.press("Tab");
    walked.push(await focused());
  }
  assert.deepEqual(walked, [...controls.slice(1), controls[0]]);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await focused(), controls.at(-1));
  // The game under the panel takes neither the focus nor a click.
  assert.equal(await page.$eval("#Fenster", (el) => el.inert), true);
  assert.deepEqual(await page.$$eval("#LehrerHinweise li", (all) => all.map((li) => li.textContent.slice(0, 14))), [
    "?startniveau: ",
  ]);
  assert.deepEqual(await audit(page), []);
  await page.keyboard.press("Escape");
  assert.equal(await page.$eval("#Fenster", (el) => el.inert), false);
  assert.deepEqual(problems, []);
  await page.close();
});
