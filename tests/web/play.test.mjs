// SPDX-License-Identifier: GPL-3.0-or-later
// The page played in headless Chromium as a child plays it, with a short tick: a level-1
// board, a wrong try, a level change, the victory, the clock's answer for an idle child, and
// an accessibility audit. Build the page first: bash scripts/web.sh build.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  answer,
  answerRight,
  audit,
  cells,
  colourIndex,
  openGame,
  play,
  rightAnswer,
  sharedByTests,
  shown,
  text,
  waitForTurn,
} from "./harness.mjs";

const praises = [
  "Jawohl! Der Bruch bringt`s!",
  "Der Bruch ist optimal! Weiter so!",
  "Der Bruch ist goldrichtig! Super!",
  "Bärenstark! Besser geht`s nicht!",
];
const lightColours = { 1: ["HELLGRÜN", "hellgrün"], 2: ["HELLROT", "hellrot"] };

const shared = sharedByTests();
let game; // one game played through the tests below, in order

// Every text the task memo and the level line have shown, in order.
function keepTexts(page) {
  return page.evaluate(() => {
    window.shownTexts = [];
    for (const id of ["AufgabeM", "MeldungL"]) {
      const el = document.getElementById(id);
      new MutationObserver(() => window.shownTexts.push(el.textContent)).observe(el, {
        childList: true,
        characterData: true,
        subtree: true,
      });
    }
  });
}

// Waits until a component's own text (see harness.mjs, text) is the one expected.
const waitForText = (page, id, expected, timeout = 30000) =>
  page.waitForFunction(
    (id, expected) => {
      const el = document.getElementById(id);
      return (el.firstElementChild instanceof HTMLSpanElement ? el.firstElementChild : el).textContent === expected;
    },
    { timeout },
    id,
    expected
  );

test("the start panel waits over the documentation", async () => {
  game = await openGame(shared.browser, shared.server.url, "takt=5");
  await keepTexts(game.page);
  const { page } = game;
  assert.equal(await shown(page, "StartP"), true);
  assert.equal(await text(page, "StartP"), "Starten (neues Spielfeld)");
  assert.equal(await shown(page, "DokuM"), true);
  assert.match(await text(page, "AufgabeM"), /^Spiel starten:/);
  assert.equal(await text(page, "PunkteL"), "0");
  assert.deepEqual(await cells(page), []);
});

test("a level-1 board: 36 squares in yellow and one light colour, the exact question, a right reduced answer earns 3 points and praise", async () => {
  const { page } = game;
  await page.click("#StartP");
  assert.equal(await waitForTurn(page), "question");
  assert.equal(await shown(page, "DokuM"), false);

  const colours = (await cells(page)).map((colour) => colourIndex[colour]);
  assert.equal(colours.length, 36);
  const second = colours.find((index) => index !== 0);
  assert.ok(second === 1 || second === 2, `second colour ${second}`);
  assert.ok(colours.every((index) => index === 0 || index === second), `colours ${colours}`);

  const [NAME, name] = lightColours[second];
  assert.equal(
    await text(page, "AufgabeM"),
    `Wie groß ist der Anteil der ${NAME}en an allen farbigen Quadraten?     ` +
      `Bitte gib die Anzahl der ${name}en Quadrate als Zähler und die Anzahl aller Quadrate als Nenner ein!`
  );

  const right = await answerRight(page, { click: true });
  assert.equal(right.total, 36);
  await waitForText(page, "PunkteL", "3");
  await waitForText(page, "MeldungL", "Niveau: Anfänger(innen)");
  const praise = await text(page, "AufgabeM");
  if (right.numerator === right.count) assert.equal(praise, praises[0]);
  else assert.ok(praises.slice(1).includes(praise), praise);
  assert.equal(await text(page, "ZaehlerL"), String(right.numerator));
  assert.equal(await text(page, "NennerL"), String(right.denominator));
  assert.equal(await waitForTurn(page), "start");
});

test("the next board answered wrong leaves 2 of the 3 points, with the exact message, and the question open", async () => {
  const { page } = game;
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  const right = await rightAnswer(page);
  const NAME = lightColours[(await cells(page)).map((colour) => colourIndex[colour]).find((index) => index !== 0)][0];

  await answer(page, right.numerator + 1, right.denominator);
  await waitForText(page, "PunkteL", "2");
  assert.equal(
    await text(page, "AufgabeM"),
    `Das ist leider falsch!  Bitte korrigiere deine Eingabe!  Gesucht ist der Anteil der ${NAME}en an allen farbigen Quadraten!`
  );
  assert.equal(await text(page, "CheckP"), "No!");

  // The question stays open: typing again re-arms the check, and the right answer counts.
  await answerRight(page, {}, right);
  await waitForText(page, "PunkteL", "5");
});

test("right answers up to 20 points reach the level Fortgeschrittene, announced on the way", async () => {
  const { page } = game;
  await play(page, async () => (await text(page, "MeldungL")) === "Niveau: Fortgeschrittene");
  assert.ok(Number(await text(page, "PunkteL")) >= 20);
  const seen = await page.evaluate(() => window.shownTexts);
  assert.ok(seen.includes("Wow!!! Du hast das nächsthöhere Niveau erreicht!"));
});

test("right answers lead through all six levels to the victory panel", { timeout: 15 * 60000 }, async () => {
  const { page } = game;
  assert.equal(await play(page), "victory");
  assert.match(await text(page, "HymneM"), /Herzlichen Glückwunsch!\s+Du hast mich geschafft -\s+ich gebe auf!!!/);
  assert.ok(Number(await text(page, "PunkteL")) >= 1000);
  const levels = new Set((await page.evaluate(() => window.shownTexts)).filter((t) => t.startsWith("Niveau: ")));
  assert.deepEqual(
    [...levels],
    ["Anfänger(innen)", "Fortgeschrittene", "Durchblicker(innen)", "Fachleute", "Spitzenkräfte", "absolute Gurus", "für wen bloß?"].map(
      (name) => "Niveau: " + name
    )
  );
});

test("the whole game ran without a script error, a console error or a failed request", () => {
  assert.deepEqual(game.problems, []);
});

test("no serious or critical accessibility finding at the start, at a question, mid-board and at the victory", async () => {
  const findings = [];
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5");
  findings.push(...(await audit(page)));
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  findings.push(...(await audit(page)));
  // Mid-board: a share in the sum row, the board's next question open.
  await play(page, (turn) => turn === "continue");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  findings.push(...(await audit(page)));
  findings.push(...(await audit(game.page)));
  assert.deepEqual([...new Set(findings)], []);
  assert.deepEqual(problems, []);
  await page.close();
});

test("an idle child: the clock answers 0 over 1, shows the solution and the score falls to 0", { timeout: 5 * 60000 }, async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=1");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  await answerRight(page);
  await waitForText(page, "PunkteL", "3");
  assert.equal(await waitForTurn(page), "start");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  const right = await rightAnswer(page);
  const NAME = lightColours[(await cells(page)).map((colour) => colourIndex[colour]).find((index) => index !== 0)][0];

  // 1801 ticks without a move.
  await waitForText(
    page,
    "AufgabeM",
    `Fällt dir GAR NICHTS ein? -      Ich zeige dir jetzt das richtige Ergebnis für den Anteil der ${NAME}en an allen farbigen Quadraten!`,
    4 * 60000
  );
  assert.equal(await text(page, "ZaehlerE"), "0");
  assert.equal(await text(page, "NennerE"), "1");
  assert.equal(await shown(page, "CheckP"), false);
  assert.equal(await text(page, "ZaehlerL"), String(right.numerator));
  assert.equal(await text(page, "NennerL"), String(right.denominator));
  await waitForText(page, "PunkteL", "0");
  assert.deepEqual(problems, []);
  await page.close();
});
