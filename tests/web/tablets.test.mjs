// SPDX-License-Identifier: GPL-3.0-or-later
// The page on the screens a class has: tablets upright and across, a Chromebook, a laptop, a
// whiteboard and a phone; the device's keyboard kept away while the number pad stands; the
// focus where the child typed, whatever else a click or a tap touches. Build the page first:
// bash scripts/web.sh build.
import assert from "node:assert/strict";
import { test } from "node:test";
import { audit, openGame, play, rightAnswer, sharedByTests, text, waitForTurn } from "./harness.mjs";

const shared = sharedByTests();

// A device as puppeteer emulates it: with touch a tablet or a phone (a coarse pointer, the
// pad shown), without touch a computer with a mouse.
const device = (width, height, touch = true) => async (page) =>
  page.emulate({
    viewport: { width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: 1 },
    userAgent: touch
      ? "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36"
      : "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Safari/537.36",
  });

async function tap(page, id) {
  const box = await page.$eval(`#${id}`, (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.touchscreen.tap(box.x, box.y);
}

async function tapNumber(page, number) {
  for (const digit of String(number)) await tap(page, `Ziffer${digit}B`);
}

const active = (page) => page.evaluate(() => document.activeElement?.id);

// What a child sees of the window on this screen, in CSS pixels.
function measure(page) {
  return page.evaluate(() => {
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const root = document.getElementById("MosaikaF");
    const question = document.getElementById("AufgabeM");
    const scale = root.getBoundingClientRect().width / root.offsetWidth;
    const pad = document.getElementById("ZiffernblockP");
    const notice = document.getElementById("ZuKlein");
    return {
      screen: { width: innerWidth, height: innerHeight },
      scrolls: document.documentElement.scrollWidth > innerWidth || document.documentElement.scrollHeight > innerHeight,
      window: box("MosaikaF"),
      pad: pad.checkVisibility() ? box("ZiffernblockP") : null,
      keys: pad.checkVisibility() ? [...pad.children].map((key) => [key.id, box(key.id)]) : [],
      questionPx: parseFloat(getComputedStyle(question).fontSize) * scale,
      notice: notice?.checkVisibility() ? notice.textContent : null,
    };
  });
}

// The screens of a class: the tablets upright and across, a Chromebook, a laptop, a
// whiteboard, a learning platform's frame, a narrow tablet held upright and a phone, each
// language's word where the game cannot be read.
const screens = [
  { width: 1024, height: 768, touch: true },
  { width: 768, height: 1024, touch: true },
  { width: 768, height: 1024, touch: false },
  { width: 1280, height: 800, touch: true },
  { width: 1280, height: 800, touch: false },
  { width: 1366, height: 768, touch: false },
  { width: 3840, height: 2160, touch: true },
  { width: 650, height: 660, touch: false },
  { width: 480, height: 800, touch: true, notice: /^Der Bildschirm ist zu schmal für das Spiel\. Drehe das Gerät/ },
  { width: 360, height: 640, touch: true, notice: /^Der Bildschirm ist zu klein für das Spiel\. Spiele bitte an einem Tablet/ },
  { width: 640, height: 360, touch: true, notice: /^Der Bildschirm ist zu klein/ },
  { width: 360, height: 640, touch: true, language: "en", notice: /^The screen is too small for the game\./ },
  { width: 360, height: 640, touch: true, language: "tr", notice: /^Ekran oyun için çok küçük\./ },
  { width: 360, height: 640, touch: true, language: "uk", notice: /^Екран замалий для гри\./ },
];

test("every screen of a class shows the whole window, readable and with keys for fingers, or says what to do", async () => {
  for (const screen of screens) {
    const name = `${screen.width} x ${screen.height}${screen.touch ? " touch" : ""} ${screen.language ?? ""}`;
    const query = "takt=5" + (screen.language ? `&sprache=${screen.language}` : "");
    const { page, problems } = await openGame(shared.browser, shared.server.url, query, device(screen.width, screen.height, screen.touch));
    const seen = await measure(page);
    assert.equal(seen.scrolls, false, name);
    const inside = (r) => r.left >= -0.5 && r.top >= -0.5 && r.right <= seen.screen.width + 0.5 && r.bottom <= seen.screen.height + 0.5;
    assert.ok(inside(seen.window), `${name}: ${JSON.stringify(seen.window)}`);
    if (screen.notice) {
      assert.match(seen.notice ?? "", screen.notice, name);
    } else {
      assert.equal(seen.notice, null, name);
      assert.ok(seen.questionPx >= 10, `${name}: the question in ${seen.questionPx} px`);
      assert.equal(seen.pad !== null, screen.touch, name);
      for (const [key, box] of seen.keys) assert.ok(box.width >= 40 && box.height >= 40, `${name}: ${key} ${box.width} x ${box.height}`);
      if (seen.pad) assert.ok(inside(seen.pad), `${name}: the pad at ${JSON.stringify(seen.pad)}`);
      // Upright, the pad stands under the window, which takes the screen's width.
      if (seen.pad && screen.height > screen.width) {
        assert.ok(Math.abs(seen.window.width - screen.width) < 1, `${name}: the window ${seen.window.width} px wide`);
        assert.ok(seen.pad.top >= seen.window.top + seen.window.height * 0.55, `${name}: the pad at ${seen.pad.top}`);
      }
    }
    assert.deepEqual(problems, [], name);
    await page.close();
  }
});

test("a tablet turned upright and back lays the game out anew, the word on a phone gives way to the game across", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(1024, 768));
  const across = await measure(page);
  await device(768, 1024)(page);
  // The pad goes under the window.
  await page.waitForFunction(() => {
    const window = document.getElementById("MosaikaF").getBoundingClientRect();
    return document.getElementById("ZiffernblockP").getBoundingClientRect().top > window.top + window.height / 2;
  });
  const upright = await measure(page);
  assert.ok(Math.abs(upright.window.width - 768) < 1, JSON.stringify(upright));
  await device(1024, 768)(page);
  await page.waitForFunction((width) => document.getElementById("MosaikaF").getBoundingClientRect().width === width, {}, across.window.width);
  await device(480, 800)(page);
  await page.waitForFunction(() => document.getElementById("ZuKlein").checkVisibility());
  await device(800, 480)(page);
  await page.waitForFunction(() => !document.getElementById("ZuKlein").checkVisibility());
  assert.deepEqual(problems, []);
  await page.close();
});

// Where each focus of an answer entry came from: the event being handled when it came, and
// whether the browser's own default of that event (its focus, which brings the device's
// keyboard) was stopped.
function watchFocus(page) {
  return page.evaluate(() => {
    window.focusLog = [];
    let current = null;
    for (const type of ["pointerdown", "mousedown", "click"])
      addEventListener(type, (event) => (current = event), true);
    addEventListener("pointerdown", (event) => window.focusLog.push(`pointerdown ${event.target.closest("[id]").id} ${event.defaultPrevented ? "stopped" : "default"}`));
    addEventListener(
      "focusin",
      (event) => window.focusLog.push(`focus ${event.target.id} in ${current?.type ?? "none"}, keyboard ${event.target.inputMode}`),
      true
    );
  });
}

test("while the pad stands, no focus of an entry brings the device's keyboard; a physical keyboard still types", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(1024, 768));
  const entries = () =>
    page.$$eval("#ZaehlerE, #NennerE", (all) => all.map((entry) => [entry.id, entry.inputMode, entry.readOnly]));
  assert.deepEqual(await entries(), [["ZaehlerE", "none", true], ["NennerE", "none", true]]);
  await tap(page, "StartP");
  assert.equal(await waitForTurn(page), "question");
  // The game's own focus: in the numerator, no keyboard.
  assert.equal(await active(page), "ZaehlerE");
  assert.deepEqual(await entries(), [["ZaehlerE", "none", false], ["NennerE", "none", false]]);

  // A tap on an entry: the browser's focus is stopped, the page's own brings no keyboard.
  await watchFocus(page);
  await tap(page, "NennerE");
  assert.equal(await active(page), "NennerE");
  assert.deepEqual(await page.evaluate(() => window.focusLog), ["focus NennerE in pointerdown, keyboard none", "pointerdown NennerE stopped"]);
  await page.keyboard.type("1");
  await tapNumber(page, 2);
  assert.equal(await text(page, "NennerE"), "12");
  await tap(page, "ZaehlerE");
  await tapNumber(page, 3);
  await page.keyboard.type("4");
  assert.equal(await text(page, "ZaehlerE"), "34");
  assert.deepEqual(problems, []);
  await page.close();

  // A computer without a touch screen keeps the entries' numeric keyboard for its users.
  const plain = await openGame(shared.browser, shared.server.url, "takt=5", device(1280, 800, false));
  assert.deepEqual(await plain.page.$$eval("#ZaehlerE, #NennerE", (all) => all.map((entry) => entry.inputMode)), ["numeric", "numeric"]);
  // The first touch on a touch screen beside a mouse brings the pad, and keeps the keyboard away.
  await watchFocus(plain.page);
  await tap(plain.page, "StartP");
  assert.equal(await waitForTurn(plain.page), "question");
  // The game focuses the numerator within the tap, before the pad stands.
  assert.deepEqual(await plain.page.evaluate(() => window.focusLog), ["pointerdown StartP stopped", "focus ZaehlerE in click, keyboard none"]);
  await plain.page.waitForFunction(() => document.getElementById("ZiffernblockP").checkVisibility());
  assert.deepEqual(await plain.page.$$eval("#ZaehlerE, #NennerE", (all) => all.map((entry) => entry.inputMode)), ["none", "none"]);
  assert.deepEqual(plain.problems, []);
  await plain.page.close();
});

test("a click on a label, a panel or the check field leaves the focus in the entry; typing goes on there", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(1280, 800, false));
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  await page.keyboard.type("1");
  for (const id of ["ZaehlerEingabeL", "PunkteP", "ArbeitsP", "SpielP", "TitelP"]) {
    await page.click(`#${id}`);
    assert.equal(await active(page), "ZaehlerE", id);
  }
  // The dedication the title opened closes at a click; the focus stays.
  await page.click("#WidmungsM");
  assert.equal(await active(page), "ZaehlerE");
  await page.keyboard.type("2");
  assert.equal(await text(page, "ZaehlerE"), "12");
  // 12 over 7 is never a share: a wrong try, and the denominator keeps the focus.
  await page.keyboard.press("Tab");
  await page.keyboard.type("7");
  await page.click("#CheckP");
  await page.waitForFunction(() => document.getElementById("CheckP").firstElementChild.textContent !== "?");
  assert.equal(await active(page), "NennerE");
  await page.keyboard.type("1");
  assert.equal(await text(page, "NennerE"), "71");
  assert.deepEqual(problems, []);
  await page.close();
});

test("after a tap on the check field the pad adds to the entry last typed into", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(1024, 768));
  await tap(page, "StartP");
  assert.equal(await waitForTurn(page), "question");
  const right = await rightAnswer(page);
  // Over 3, a numerator other than the right one is wrong.
  await tapNumber(page, right.numerator === 1 && right.denominator === 3 ? 2 : 1);
  await tap(page, "WechselB");
  await tapNumber(page, 3);
  await tap(page, "CheckP");
  await page.waitForFunction(() => document.getElementById("CheckP").firstElementChild.textContent !== "?");
  assert.equal(await active(page), "NennerE");
  await tapNumber(page, 6);
  await page.waitForFunction(() => document.getElementById("NennerE").value.length > 1);
  assert.equal(await text(page, "NennerE"), "36");
  assert.deepEqual(problems, []);
  await page.close();
});

test("on an upright tablet, no serious or critical accessibility finding at the start, at a question and mid-board", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(768, 1024));
  const findings = await audit(page);
  await tap(page, "StartP");
  assert.equal(await waitForTurn(page), "question");
  findings.push(...(await audit(page)));
  // Mid-board: a share in the sum row, the board's next question open.
  await play(page, (turn) => turn === "continue");
  await tap(page, "WeiterP");
  assert.equal(await waitForTurn(page), "question");
  findings.push(...(await audit(page)));
  assert.deepEqual([...new Set(findings)], []);
  assert.deepEqual(problems, []);
  await page.close();
});
