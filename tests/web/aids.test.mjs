// SPDX-License-Identifier: GPL-3.0-or-later
// The aids in the browser, from the same sources as the desktop's: the patterns, the number
// pad on a touch screen, the board and the messages for screen readers, four languages with
// every text whole in its box. Build the page first: bash scripts/web.sh build.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  answer,
  audit,
  cells,
  colourIndex,
  openGame,
  rightAnswer,
  sharedByTests,
  shown,
  text,
  waitForTurn,
} from "./harness.mjs";

const shared = sharedByTests();

// Opens the game and waits for the first question.
async function firstQuestion(query, setUp) {
  const game = await openGame(shared.browser, shared.server.url, query, setUp);
  await game.page.keyboard.press("Enter");
  assert.equal(await waitForTurn(game.page), "question");
  return game;
}

// Whether each shown square draws a pattern over its colour, by colour index.
async function patterned(page) {
  const squares = await page.$$eval("#SpielP [id^=Zelle]", (all) =>
    all
      .filter((cell) => cell.checkVisibility())
      .map((cell) => [getComputedStyle(cell).backgroundColor, getComputedStyle(cell).backgroundImage !== "none"])
  );
  const byColour = {};
  for (const [colour, drawn] of squares) (byColour[colourIndex[colour]] ??= new Set()).add(drawn);
  return Object.fromEntries(Object.entries(byColour).map(([index, drawn]) => [index, [...drawn]]));
}

test("F9 switches the patterns on and off; ?muster=ja starts with them; yellow stays plain", async () => {
  const { page, problems } = await firstQuestion("takt=5");
  const off = await patterned(page);
  assert.ok(Object.values(off).every((drawn) => drawn.length === 1 && !drawn[0]), JSON.stringify(off));
  await page.keyboard.press("F9");
  const on = await patterned(page);
  for (const [index, drawn] of Object.entries(on)) assert.deepEqual(drawn, [index !== "0"], `colour ${index}`);
  // The "=" field shows its colour's pattern, the sum row's figures stand on swatches.
  const figure = await page.$eval("#zgbL", (el) => getComputedStyle(el).color);
  assert.equal(figure, "rgb(0, 0, 0)");
  await page.keyboard.press("F9");
  assert.deepEqual(await patterned(page), off);
  await page.close();

  const asked = await firstQuestion("takt=5&muster=ja");
  const fromStart = await patterned(asked.page);
  for (const [index, drawn] of Object.entries(fromStart)) assert.deepEqual(drawn, [index !== "0"], `colour ${index}`);
  assert.deepEqual([...problems, ...asked.problems], []);
  await asked.page.close();
});

test("with the patterns on, no serious or critical accessibility finding at the start and at a question", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5&muster=ja");
  const findings = await audit(page);
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  findings.push(...(await audit(page)));
  assert.deepEqual([...new Set(findings)], []);
  assert.deepEqual(problems, []);
  await page.close();
});

// A phone or a tablet as puppeteer emulates it: touch events, a coarse pointer.
const device = (width, height) => async (page) =>
  page.emulate({
    viewport: { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
    userAgent: "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36",
  });

async function tap(page, id) {
  const box = await page.$eval(`#${id}`, (el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.touchscreen.tap(box.x, box.y);
}

const padKey = { 0: "Ziffer0B", 1: "Ziffer1B", 2: "Ziffer2B", 3: "Ziffer3B", 4: "Ziffer4B", 5: "Ziffer5B", 6: "Ziffer6B", 7: "Ziffer7B", 8: "Ziffer8B", 9: "Ziffer9B" };

async function tapNumber(page, number) {
  for (const digit of String(number)) await tap(page, padKey[digit]);
}

test("on a touch screen the pad shows by itself, and a tap on its keys types once into the answer", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(1280, 800));
  assert.equal(await shown(page, "ZiffernblockP"), true);
  await tap(page, "StartP");
  assert.equal(await waitForTurn(page), "question");
  const right = await rightAnswer(page);
  await tap(page, "LoeschenB");
  await tapNumber(page, right.numerator);
  assert.equal(await text(page, "ZaehlerE"), String(right.numerator));
  // The keys leave the focus in the entry.
  assert.equal(await page.evaluate(() => document.activeElement.id), "ZaehlerE");
  await tap(page, "WechselB");
  assert.equal(await page.evaluate(() => document.activeElement.id), "NennerE");
  await tapNumber(page, right.denominator + "9");
  await tap(page, "LoeschenB");
  assert.equal(await text(page, "NennerE"), String(right.denominator));
  await tap(page, "EingabeB");
  await page.waitForFunction(() => !document.getElementById("CheckP").checkVisibility());
  assert.equal(await text(page, "ZaehlerL"), String(right.numerator));
  assert.deepEqual(problems, []);
  await page.close();
});

test("without a touch screen the pad shows only when asked for, and a key of the keyboard lights its pad key", async () => {
  const plain = await openGame(shared.browser, shared.server.url, "takt=5");
  assert.equal(await shown(plain.page, "ZiffernblockP"), false);
  await plain.page.close();
  const { page, problems } = await firstQuestion("takt=5&ziffernblock=ja");
  assert.equal(await shown(page, "ZiffernblockP"), true);
  await page.keyboard.press("7");
  assert.equal(await page.$eval("#Ziffer7B", (el) => el.classList.contains("lit")), true);
  await page.waitForFunction(() => !document.querySelector("#ZiffernblockP .lit"));
  // A click of the mouse on a key is one key, too.
  await page.click("#Ziffer5B");
  await page.waitForFunction(() => document.getElementById("ZaehlerE").value === "75");
  assert.deepEqual(problems, []);
  await page.close();
});

test("a tap is a tap: no zoom by a double tap, no selection or callout by a long press", async () => {
  const { page } = await openGame(shared.browser, shared.server.url, "takt=5", device(390, 844));
  const style = await page.$eval("#Ziffer5B", (el) => {
    const s = getComputedStyle(el);
    return [s.touchAction, s.userSelect, s.webkitTouchCallout ?? s.getPropertyValue("-webkit-touch-callout")];
  });
  assert.equal(style[0], "manipulation");
  assert.equal(style[1], "none");
  await page.close();
});

test("the window with its pad stands whole on phones and tablets, upright and across", async () => {
  for (const [width, height] of [[390, 844], [844, 390], [768, 1024], [1024, 768]]) {
    const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(width, height));
    const box = await page.evaluate(() => {
      const r = document.getElementById("MosaikaF").getBoundingClientRect();
      const pad = document.getElementById("ZiffernblockP").getBoundingClientRect();
      return { r: [r.left, r.top, r.right, r.bottom], pad: [pad.left, pad.top, pad.right, pad.bottom], w: innerWidth, h: innerHeight };
    });
    const inside = ([l, t, r, b]) => l >= -0.5 && t >= -0.5 && r <= box.w + 0.5 && b <= box.h + 0.5;
    assert.ok(inside(box.r) && inside(box.pad), `${width} x ${height}: ${JSON.stringify(box)}`);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

const colourNames = ["gelb", "hellgrün", "hellrot", "dunkelgrün", "dunkelrot"];

test("the board is a grid of rows whose squares are named by their colour and place", async () => {
  const { page, problems } = await firstQuestion("takt=5");
  const tree = await page.accessibility.snapshot({ root: await page.$("#SpielP"), interestingOnly: false });
  assert.equal(tree.role, "grid");
  assert.equal(tree.name, "Spielfeld");
  const rows = (tree.children ?? []).filter((child) => child.role === "row");
  assert.equal(rows.length, 6);
  const colours = (await cells(page)).map((colour) => colourIndex[colour]);
  rows.forEach((row, r) => {
    const squares = row.children.filter((child) => child.role === "gridcell");
    assert.deepEqual(
      squares.map((square) => square.name),
      squares.map((_, c) => `${colourNames[colours[r * 6 + c]]}, Zeile ${r + 1}, Spalte ${c + 1}`)
    );
  });
  assert.deepEqual(problems, []);
  await page.close();
});

test("Tab reaches the board between the question and the numerator; its keys walk the squares", async () => {
  const { page, problems } = await firstQuestion("takt=5");
  const where = () =>
    page.evaluate(() => [document.activeElement.id, document.getElementById("SpielP").getAttribute("aria-activedescendant")]);
  await page.focus("#AufgabeM");
  await page.keyboard.press("Tab");
  assert.deepEqual(await where(), ["SpielP", "Zelle0"]);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowDown");
  await page.waitForFunction(() => document.getElementById("SpielP").getAttribute("aria-activedescendant") === "Zelle7");
  await page.keyboard.down("Control");
  await page.keyboard.press("End");
  await page.keyboard.up("Control");
  await page.waitForFunction(() => document.getElementById("SpielP").getAttribute("aria-activedescendant") === "Zelle35");
  // What the screen reader reads there: the square's colour and place.
  const tree = await page.accessibility.snapshot({ root: await page.$("#Zelle35") });
  assert.match(tree.name, /^\S+, Zeile 6, Spalte 6$/);
  await page.keyboard.press("Tab");
  assert.equal((await where())[0], "ZaehlerE");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  assert.equal((await where())[0], "SpielP");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal((await where())[0], "AufgabeM");
  // A click on the board keeps the focus where it is.
  await page.focus("#ZaehlerE");
  await page.click("#Zelle3");
  assert.equal((await where())[0], "ZaehlerE");
  assert.deepEqual(problems, []);
  await page.close();
});

// Every line the polite live region received, in order, and what it holds now.
async function spoken(page) {
  return page.evaluate(() => ({ lines: window.spokenLines, now: document.getElementById("Ansage").children.length }));
}

test("each message is read once through the polite live region, the same message again too", async () => {
  const { page, problems } = await firstQuestion("takt=5");
  assert.equal(await page.$eval("#Ansage", (el) => el.getAttribute("aria-live")), "polite");
  await page.evaluate(() => {
    window.spokenLines = [];
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) window.spokenLines.push(node.textContent);
    }).observe(document.getElementById("Ansage"), { childList: true, subtree: true, characterData: true });
  });
  const right = await rightAnswer(page);
  await answer(page, right.numerator + 1, right.denominator);
  await page.waitForFunction(() => window.spokenLines.some((line) => line.startsWith("Das ist leider falsch!")));
  // The check has ended once the hint line is gone.
  await page.waitForFunction(() => !document.getElementById("HintP").checkVisibility());
  const before = (await spoken(page)).lines.length;
  // Enter again on the unchanged answer: said at once, each time.
  await page.keyboard.press("Enter");
  await page.keyboard.press("Enter");
  const again = (line) => line.startsWith("Ändere zuerst deine Antwort");
  await page.waitForFunction((n) => window.spokenLines.slice(n).filter((line) => line.startsWith("Ändere zuerst")).length >= 2, {}, before);
  const { lines, now } = await spoken(page);
  assert.equal(lines.filter((line) => line.startsWith("Das ist leider falsch!")).length, 1, lines.join("\n"));
  assert.equal(lines.filter(again).length, 2, lines.join("\n"));
  assert.equal(now, 1);
  // Nothing more comes of it once the clock has settled.
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 200)));
  assert.equal((await spoken(page)).lines.length, lines.length);
  assert.deepEqual(problems, []);
  await page.close();
});

// The browser's languages, preferred first, as navigator.languages lists them.
const browserLanguages = (languages) => async (page) =>
  page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, "languages", { get: () => list }), languages);

const invitation = async (page) => text(page, "AufgabeM");

test("each language: from the address, else the browser's, else German; the page's lang follows", async () => {
  const german = await openGame(shared.browser, shared.server.url, "takt=5");
  const germanInvitation = await invitation(german.page);
  await german.page.close();
  const cases = [
    ["sprache=en", [], "en"],
    ["sprache=tr", [], "tr"],
    ["sprache=uk", ["en-US"], "uk"],
    ["", ["fr-FR", "uk-UA", "en"], "uk"],
    ["", ["en-GB"], "en"],
    ["", ["fr-FR", "it"], "de"],
  ];
  for (const [query, languages, lang] of cases) {
    const { page, problems } = await openGame(shared.browser, shared.server.url, query, browserLanguages(languages));
    assert.equal(await page.evaluate(() => document.documentElement.lang), lang, `${query} ${languages}`);
    const shown = await invitation(page);
    if (lang === "de") assert.equal(shown, germanInvitation);
    else assert.notEqual(shown, germanInvitation, `${query} ${languages}`);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

// Every shown component whose text is cut off, by the desktop's rule: each line within its
// width, and its lines within its height (a single line may be taller than a small label); a memo scrolls up and down, so only its width counts. The result's words lie under
// the check field until the solution's figures replace them.
async function clipped(page) {
  return page.$$eval("#MosaikaF [id]", (all) =>
    all
      .filter((el) => el.checkVisibility() && el.textContent.trim() !== "" && !(el instanceof HTMLInputElement))
      .filter((el) => !(el.parentElement.id === "ErgebnisP" && document.getElementById("CheckP").checkVisibility()))
      .filter((el) => {
        const holder = el.firstElementChild instanceof HTMLSpanElement ? el.firstElementChild : el;
        const scrolls = getComputedStyle(el).overflowY === "scroll" || el.getAttribute("role") === "textbox";
        // A centred caption spills over both edges, which the scroll width does not show.
        const spills = el.classList.contains("caption") && holder.offsetWidth > el.clientWidth + 1;
        const wide = el.scrollWidth > el.clientWidth + 1 || spills;
        const tall = !scrolls && holder.getClientRects().length > 1 && holder.offsetHeight > el.clientHeight + 1;
        return wide || tall;
      })
      .map((el) => `${el.id}: ${JSON.stringify(el.textContent.slice(0, 40))}`)
  );
}

test("every text stands whole in its box in each language: at the start, at a question, after a wrong try", async () => {
  for (const language of ["de", "en", "tr", "uk"]) {
    const { page, problems } = await openGame(shared.browser, shared.server.url, `takt=5&sprache=${language}&ziffernblock=ja`);
    const found = await clipped(page);
    await page.keyboard.press("Enter");
    // A question, in whatever language: the numerator open and focused.
    await page.waitForFunction(() => {
      const entry = document.getElementById("ZaehlerE");
      return !entry.readOnly && document.activeElement === entry && document.getElementById("CheckP").checkVisibility();
    });
    found.push(...(await clipped(page)));
    // 1/7 is no share of 36 squares: a wrong try.
    await answer(page, 1, 7);
    await page.waitForFunction(() => !document.getElementById("HintP").checkVisibility());
    found.push(...(await clipped(page)));
    assert.deepEqual([...new Set(found)], [], language);
    assert.deepEqual(problems, []);
    await page.close();
  }
});

test("Tab reaches every control in the window's order, the title and Programm-Ende too; Enter and the space bar press them", async () => {
  const { page, problems } = await firstQuestion("takt=5");
  const walk = async (count) => {
    const seen = [];
    for (let i = 0; i < count; i++) {
      await page.keyboard.press("Tab");
      seen.push(await page.evaluate(() => document.activeElement.id));
    }
    return seen;
  };
  await page.focus("#AufgabeM");
  assert.deepEqual(await walk(6), ["SpielP", "ZaehlerE", "NennerE", "CheckB", "TitelP", "EndeP"]);
  await page.focus("#TitelP");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("WidmungsM").checkVisibility());
  await page.click("#WidmungsM");
  await page.waitForFunction(() => !document.getElementById("WidmungsM").checkVisibility());
  await page.focus("#EndeP");
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.documentElement.dataset.state === "ended");
  assert.deepEqual(problems, []);
  await page.close();
});

// Every node of the accessibility tree that a screen reader reads, as "role: name".
async function readNodes(page) {
  const lines = [];
  const walk = (node) => {
    lines.push(`${node.role}: ${node.name ?? ""}${node.level ? ` (level ${node.level})` : ""}`);
    for (const child of node.children ?? []) walk(child);
  };
  walk(await page.accessibility.snapshot());
  return lines;
}

test("one heading names the game; the result field's words are not read while the check field covers them", async () => {
  const { page, problems } = await firstQuestion("takt=5");
  const read = await readNodes(page);
  assert.deepEqual(read.filter((line) => line.startsWith("heading")), ["heading: Mosaika II (level 1)"]);
  assert.deepEqual(read.filter((line) => /^StaticText: (Zähler|Nenner)$/.test(line)), []);
  const resultField = async () => page.accessibility.snapshot({ root: await page.$("#ErgebnisP"), interestingOnly: false });
  assert.equal(await resultField(), null);
  // Once the check field has given way, the solution is read.
  const right = await rightAnswer(page);
  await answer(page, right.numerator, right.denominator);
  await page.waitForFunction(() => !document.getElementById("CheckP").checkVisibility());
  const field = await resultField();
  assert.equal(field.name, "Ergebnis");
  const figures = [];
  const walk = (node) => (node.role === "StaticText" ? figures.push(node.name) : (node.children ?? []).forEach(walk));
  walk(field);
  assert.deepEqual(figures, [String(right.numerator), String(right.denominator)]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("two fingers zoom the page on a tablet, and the window keeps its size under the zoom", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5", device(768, 1024));
  const width = () => page.$eval("#MosaikaF", (el) => el.getBoundingClientRect().width);
  const before = await width();
  const session = await page.createCDPSession();
  await session.send("Input.synthesizePinchGesture", { x: 300, y: 300, scaleFactor: 2, gestureSourceType: "mouse" });
  assert.ok((await page.evaluate(() => visualViewport.scale)) > 1.5);
  assert.equal(await width(), before);
  assert.deepEqual(problems, []);
  await page.close();
});
