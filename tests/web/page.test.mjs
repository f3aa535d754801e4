// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a folder of static files: every file kept for offline use, installable on a
// home screen, each tab a game of its own, working with the network cut off after the first
// visit, and "Programm-Ende" in a tab that cannot close itself. Build the page first:
// bash scripts/web.sh build.
import assert from "node:assert/strict";
import fs from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import {
  answerRight,
  cells,
  launchBrowser,
  openGame,
  sharedByTests,
  shown,
  startServer,
  text,
  waitForTurn,
  webFolder,
} from "./harness.mjs";

const shared = sharedByTests();

// The two lines the build writes into the offline worker.
async function offlineList(folder) {
  const worker = await fs.readFile(path.join(folder, "sw.js"), "utf8");
  return {
    version: /^const VERSION = "(.*)";$/m.exec(worker)?.[1],
    files: JSON.parse(/^const FILES = (\[.*\]);$/m.exec(worker)?.[1] ?? "null"),
  };
}

// Waits until the offline worker controls the page and has every file in its cache.
async function waitForOfflineCopy(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.active?.state === "activated" && navigator.serviceWorker.controller !== null;
  });
}

test("the offline worker lists every file of the folder, under a version that is a hash of their contents", async () => {
  const listing = (await fs.readdir(webFolder, { recursive: true, withFileTypes: true }))
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(webFolder, path.join(entry.parentPath ?? entry.path, entry.name)))
    .filter((file) => file !== "sw.js");
  const { version, files } = await offlineList(webFolder);
  assert.deepEqual([...files].sort(), ["./", ...listing].sort());
  assert.match(version, /^[0-9a-f]{16}$/);
});

test("the manifest and the offline worker make the page installable on a home screen", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url);
  await waitForOfflineCopy(page);
  const session = await page.createCDPSession();
  const manifest = await session.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.name, "Mosaika II");
  assert.equal(parsed.display, "standalone");
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  assert.deepEqual(problems, []);
  await page.close();
});

test("a second tab is a second, independent game", async () => {
  const first = await openGame(shared.browser, shared.server.url, "takt=5");
  await first.page.keyboard.press("Enter");
  assert.equal(await waitForTurn(first.page), "question");
  await answerRight(first.page);
  await first.page.waitForFunction(() => document.getElementById("PunkteL").textContent === "3");
  const board = await cells(first.page);

  const second = await openGame(shared.browser, shared.server.url, "takt=5");
  assert.equal(await text(second.page, "PunkteL"), "0");
  assert.equal(await shown(second.page, "DokuM"), true);
  assert.deepEqual(await cells(second.page), []);
  await second.page.keyboard.press("Enter");
  assert.equal(await waitForTurn(second.page), "question");
  assert.equal((await cells(second.page)).length, 36);

  await first.page.bringToFront();
  assert.equal(await text(first.page, "PunkteL"), "3");
  assert.deepEqual(await cells(first.page), board);
  assert.equal(await waitForTurn(first.page), "start");
  assert.deepEqual([...first.problems, ...second.problems], []);
  await first.page.close();
  await second.page.close();
});

test("Programm-Ende ends the game, the page says so and offers a new game", async () => {
  const { page, problems } = await openGame(shared.browser, shared.server.url, "takt=5");
  await page.keyboard.press("Enter");
  assert.equal(await waitForTurn(page), "question");
  await page.click("#EndeP");
  await page.waitForFunction(() => document.documentElement.dataset.state === "ended");
  assert.equal(await shown(page, "SpielEnde"), true);
  assert.notEqual(await text(page, "SpielEndeText"), "");
  await page.click("#NeuesSpiel");
  await page.waitForFunction(() => document.documentElement.dataset.state === "running");
  assert.equal(await text(page, "PunkteL"), "0");
  assert.equal(await shown(page, "StartP"), true);
  assert.deepEqual(problems, []);
  await page.close();
});

test("after the first visit the game starts and plays with the network cut off", async () => {
  const own = await startServer();
  const offline = await launchBrowser();
  try {
    const first = await openGame(offline, own.url, "takt=5");
    await waitForOfflineCopy(first.page);
    await own.close();
    await first.page.setOfflineMode(true);

    const asked = own.requests.length;
    await first.page.reload();
    await first.page.waitForFunction(() => document.documentElement.dataset.state === "running");
    await first.page.keyboard.press("Enter");
    assert.equal(await waitForTurn(first.page), "question");
    assert.equal((await cells(first.page)).length, 36);
    await answerRight(first.page);
    await first.page.waitForFunction(() => document.getElementById("PunkteL").textContent === "3");
    assert.equal(own.requests.length, asked);
    assert.deepEqual(first.problems, []);
  } finally {
    await offline.close();
    await own.close();
  }
});

test("a new build replaces the offline copy: the old cache is gone, the new version is served", async () => {
  const folder = await fs.mkdtemp(path.join(os.tmpdir(), "mosaika-web-update-"));
  await fs.cp(webFolder, folder, { recursive: true });
  const own = await startServer({ folder });
  const updating = await launchBrowser();
  try {
    const { page, problems } = await openGame(updating, own.url);
    await waitForOfflineCopy(page);
    // The build's files; the settings file's copy is kept apart, through every build.
    const cacheNames = () => page.evaluate(async () => (await caches.keys()).filter((key) => key.startsWith("mosaika ")));
    const [oldCache] = await cacheNames();

    // What a new build does: a file changes, and with it the worker's version.
    const worker = path.join(folder, "sw.js");
    const { version } = await offlineList(folder);
    const styleName = /href="(style[^"]*\.css)"/.exec(await fs.readFile(path.join(folder, "index.html"), "utf8"))[1];
    await fs.appendFile(path.join(folder, styleName), "\n/* changed */\n");
    await fs.writeFile(worker, (await fs.readFile(worker, "utf8")).replace(version, "0123456789abcdef"));

    await page.reload();
    await page.waitForFunction(async () => {
      const builds = (await caches.keys()).filter((key) => key.startsWith("mosaika "));
      return builds.length === 1 && builds[0].endsWith(" 0123456789abcdef");
    });
    assert.notEqual((await cacheNames())[0], oldCache);
    await page.reload();
    const style = await page.evaluate((name) => fetch(name).then((response) => response.text()), styleName);
    assert.match(style, /changed/);
    assert.deepEqual(problems, []);
  } finally {
    await updating.close();
    await own.close();
    await fs.rm(folder, { recursive: true, force: true });
  }
});

test("a new build of one copy of the game leaves the offline copies of other folders whole", async () => {
  // A school's server with a copy for each class, and a trial copy inside one of them.
  const root = await fs.mkdtemp(path.join(os.tmpdir(), "mosaika-web-copies-"));
  const [updated, ...others] = ["klasse4", "klasse3", "klasse4/neu"];
  for (const copy of [updated, ...others]) await fs.cp(webFolder, path.join(root, copy), { recursive: true });
  const own = await startServer({ folder: root });
  const browser = await launchBrowser();
  try {
    const opened = {};
    for (const copy of [updated, ...others]) {
      opened[copy] = await openGame(browser, own.url + copy + "/");
      await waitForOfflineCopy(opened[copy].page);
    }
    const { page } = opened[updated];
    // The addresses each cache holds, by the cache's name.
    const cached = () =>
      page.evaluate(async () => {
        const all = {};
        for (const name of await caches.keys())
          all[name] = (await (await caches.open(name)).keys()).map((request) => request.url).sort();
        return all;
      });
    // A copy's cache is the one that holds its folder's own address.
    const cacheOf = (all, copy) => Object.keys(all).filter((name) => all[name].includes(`${own.url}${copy}/`));
    const before = await cached();
    for (const copy of [updated, ...others])
      assert.equal(cacheOf(before, copy).length, 1, `the offline copy of ${copy}/`);

    // A new build of one copy only.
    const worker = path.join(root, updated, "sw.js");
    const { version } = await offlineList(path.join(root, updated));
    await fs.writeFile(worker, (await fs.readFile(worker, "utf8")).replace(version, "0123456789abcdef"));
    // The tab opened first is behind the others: in front, its waits see every frame.
    await page.bringToFront();
    await page.reload();
    // Its new worker has removed its folder's old copy (which only it does, as it activates),
    // and its activation is over.
    const [oldCache] = cacheOf(before, updated);
    await page.waitForFunction(
      async (name) => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !(await caches.keys()).includes(name) && registration.active?.state === "activated";
      },
      {},
      oldCache
    );
    const after = await cached();
    assert.equal(cacheOf(after, updated).length, 1);
    for (const copy of others) {
      const [name] = cacheOf(before, copy);
      assert.ok(before[name].length > 10);
      assert.deepEqual(after[name], before[name], `the offline copy of ${copy}/`);
    }
    assert.deepEqual(Object.values(opened).flatMap(({ problems }) => problems), []);
  } finally {
    await browser.close();
    await own.close();
    await fs.rm(root, { recursive: true, force: true });
  }
});

// The check field keeps its colours for 400 ticks after the question: till then a tick only
// counts, and the game sleeps through them.
test("while a question waits, the game sleeps through the clock's ticks and the page stays as it is", async () => {
  // 400 ticks of 25 ms: ten seconds, of which the test watches four.
  const { page } = await openGame(shared.browser, shared.server.url, "takt=25");
  await page.keyboard.press("Enter");
  await waitForTurn(page);
  // The question's announcement settles over the next ticks; after it, all is quiet.
  await page.waitForFunction(() => document.getElementById("Ansage").textContent.startsWith("Wie groß"));
  await page.evaluate(() => {
    window.wakeUps = 0;
    const whenEvent = MosaikaPage.whenEvent;
    MosaikaPage.whenEvent = (...args) => {
      window.wakeUps += 1;
      return whenEvent(...args);
    };
    window.changes = [];
    new MutationObserver((records) => window.changes.push(...records.map((r) => `${r.target.id} ${r.attributeName ?? r.type}`)))
      .observe(document, { subtree: true, attributes: true, childList: true, characterData: true });
    window.ticksSeen = 0;
    setInterval(() => (window.ticksSeen += 1), 25);
  });
  await page.waitForFunction(() => window.ticksSeen >= 150);
  assert.deepEqual(await page.evaluate(() => window.changes), []);
  assert.equal(await page.evaluate(() => window.wakeUps), 0);
  // A key wakes it at once, with every tick that piled up.
  await page.keyboard.type("1");
  await page.waitForFunction(() => window.wakeUps > 0);
  await page.close();
});

// The game starts once its faces are in, so that the window is laid out once, in them, even
// when they come late; each face is fetched once, for the preload and the page alike. A face
// that cannot be had holds nothing up: the game starts in a stand-in.
test("the window is built in its own faces, each fetched once, and starts without them too", async () => {
  let page;
  const facesAtBuild = () => page.evaluate(() => window.facesAtBuild);
  // Each on a server of its own: an offline copy from an earlier visit would answer for the faces.
  const servers = [];
  const openWithFaces = async (answer) => {
    servers.push(await startServer());
    const game = await openGame(shared.browser, servers.at(-1).url, "", async (opened) => {
      await opened.evaluateOnNewDocument(() => {
        new MutationObserver((records, observer) => {
          if (!document.getElementById("MosaikaF")) return;
          window.facesAtBuild = [...document.fonts].map((face) => face.status);
          observer.disconnect();
        }).observe(document, { subtree: true, childList: true });
      });
      await opened.setRequestInterception(true);
      opened.on("request", (request) => (request.url().includes("/fonts/") ? answer(request) : request.continue()));
    });
    page = game.page;
    return game.problems;
  };

  // A slow network: every face a second late.
  let problems = await openWithFaces((request) => setTimeout(() => request.continue(), 1000));
  const faces = await facesAtBuild();
  assert.ok(faces.length > 0);
  assert.deepEqual(faces.filter((status) => status !== "loaded"), []);
  // What the page itself fetched; the offline worker fetches every file once more for its copy.
  const fetched = await page.evaluate(() =>
    performance.getEntriesByType("resource").map((entry) => entry.name).filter((url) => url.includes("/fonts/"))
  );
  assert.equal(fetched.length, faces.length);
  assert.equal(new Set(fetched).size, faces.length);
  assert.deepEqual(problems, []);
  await page.close();

  problems = await openWithFaces((request) => request.abort());
  assert.equal(await shown(page, "StartP"), true);
  assert.deepEqual([...new Set(await facesAtBuild())], ["error"]);
  assert.deepEqual(problems.filter((line) => !line.includes("/fonts/")), []);
  await page.close();
  for (const own of servers) await own.close();
});
