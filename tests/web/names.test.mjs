// SPDX-License-Identifier: GPL-3.0-or-later
// New builds reach the class: every file of the folder but the few a browser must ask the
// server for again (the pages, the offline worker, the manifest, the icons) is named after
// its content, so that a browser may keep it for good and never runs an old script against
// a new module. Build the page first: bash scripts/web.sh build.
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { launchBrowser, openGame, startServer, webFolder } from "./harness.mjs";

const fixedNames = new Set(["index.html", "bericht.html", "sw.js", "manifest.webmanifest", "imsmanifest.xml"]);
const hasFixedName = (file) => fixedNames.has(file) || file.startsWith("icons/");
const contentName = /^(.+)\.([0-9a-f]{8})(\.[a-z0-9]+)$/;
const hashOf = (body) => crypto.createHash("sha256").update(body).digest("hex").slice(0, 8);

async function filesOf(folder) {
  return (await fs.readdir(folder, { recursive: true, withFileTypes: true }))
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name)));
}

// The files each file of the folder names: the pages' scripts, styles, preloads and icons,
// the style's faces and the loaders' modules.
async function references(folder) {
  const named = new Map();
  for (const file of await filesOf(folder)) {
    const body = await fs.readFile(path.join(folder, file), "utf8");
    const found =
      file.endsWith(".html") ? [...body.matchAll(/\s(?:src|href)="([^"]+)"/g)]
      : file.endsWith(".css") ? [...body.matchAll(/url\("([^"]+)"\)/g)]
      : file.endsWith(".js") && file !== "sw.js" ? [...body.matchAll(/"([^"/]+\.wasm)"/g)]
      : [];
    named.set(file, found.map((match) => match[1]));
  }
  return named;
}

test("every file but the pages, the worker, the manifest and the icons is named after its content, and named where it is used", async () => {
  const files = await filesOf(webFolder);
  const hashed = files.filter((file) => !hasFixedName(file));
  assert.ok(hashed.length >= 10, `only ${hashed.join(", ")}`);
  for (const file of hashed) {
    const parts = contentName.exec(file);
    assert.ok(parts, `${file} carries no hash in its name`);
    assert.equal(parts[2], hashOf(await fs.readFile(path.join(webFolder, file))), `${file} is not named after its content`);
  }
  const named = await references(webFolder);
  const used = new Set([...named.values()].flat());
  // Every name a file uses is a file of this build, and every named file is used.
  assert.deepEqual([...used].filter((file) => !files.includes(file)), []);
  assert.deepEqual(hashed.filter((file) => !used.has(file)), []);
  // Each page asks for its own loader, and each loader for its own module.
  for (const [name, page] of [["mosaika", "index.html"], ["bericht", "bericht.html"]]) {
    const loader = hashed.find((file) => new RegExp(`^${name}\\.[0-9a-f]{8}\\.js$`).test(file));
    const module = hashed.find((file) => new RegExp(`^${name}\\.[0-9a-f]{8}\\.wasm$`).test(file));
    assert.ok(named.get(page).includes(loader), `${page} does not load ${loader}`);
    assert.deepEqual(named.get(loader), [module]);
  }
});

// A tablet on plain HTTP, where a page has no offline worker, and a server that lets the
// browser keep every file but the fixed ones for a year: once the folder is replaced by a
// new build, the next start runs the new build's script, and takes what did not change
// from the browser's cache.
test("a browser that keeps the files for a year starts a new build with the new build's own files", async () => {
  const folder = await fs.mkdtemp(path.join(os.tmpdir(), "mosaika-web-names-"));
  await fs.cp(webFolder, folder, { recursive: true });
  const server = await startServer({
    folder,
    cacheControl: (name) => (name === "/" || hasFixedName(name.slice(1)) ? "no-cache" : "max-age=31536000, immutable"),
  });
  const browser = await launchBrowser();
  // What a page served over plain HTTP sees: no offline worker.
  const plainHttp = (page) => page.evaluateOnNewDocument(() => delete Navigator.prototype.serviceWorker);
  try {
    const first = await openGame(browser, server.url, "", plainHttp);
    assert.equal(await first.page.evaluate(() => document.documentElement.dataset.build), undefined);
    await first.page.close();

    // The new build: the page's script has changed, and is named after its new content.
    const index = path.join(folder, "index.html");
    const old = /src="(page[^"]*\.js)"/.exec(await fs.readFile(index, "utf8"))[1];
    const body = (await fs.readFile(path.join(folder, old), "utf8")) + '\ndocument.documentElement.dataset.build = "new";\n';
    const renamed = old.replace(/\.[0-9a-f]{8}\.js$/, `.${hashOf(body)}.js`);
    await fs.rm(path.join(folder, old));
    await fs.writeFile(path.join(folder, renamed), body);
    await fs.writeFile(index, (await fs.readFile(index, "utf8")).replaceAll(`"${old}"`, `"${renamed}"`));

    server.requests.length = 0;
    const second = await openGame(browser, server.url, "", plainHttp);
    assert.equal(await second.page.evaluate(() => document.documentElement.dataset.build), "new");
    assert.ok(server.requests.includes("/" + renamed), server.requests.join(" "));
    // The module, unchanged, came from the browser's cache.
    assert.deepEqual(server.requests.filter((name) => name.endsWith(".wasm")), []);
    assert.deepEqual([...first.problems, ...second.problems], []);
    await second.page.close();
  } finally {
    await browser.close();
    await server.close();
    await fs.rm(folder, { recursive: true, force: true });
  }
});
