// SPDX-License-Identifier: GPL-3.0-or-later
// The class record in the browser: the game hands over each finished question's line, in the
// desktop's CSV format, and it is kept in the browser's storage (IndexedDB), one entry per
// line, so that a tab closed in the middle of a write loses at most that line and never
// leaves half of one. The teacher's panel takes the files out as one archive. Whatever may
// lose the record is told once: a browser that keeps nothing, a full store, the site's data
// cleared during a game, and a browser that does not promise to keep it.
"use strict";

const MosaikaRecord = (() => {
  // Each copy of the game on a server (/5a/, /5b/) keeps a record of its own, named by its folder.
  const database = "mosaika-protokoll " + location.pathname.replace(/[^/]*$/, "");
  // The name every copy shared before: its lines move to the first copy that opens.
  const shared = "mosaika-protokoll";
  const store = "zeilen";
  let opening = null;
  let connection = null;
  let failed = false;
  const told = new Set();
  let onProblem = () => {};
  // Writes in the order the game made them, one after the other.
  let writing = Promise.resolve();
  // Each game's header line, and the files with lines in the store: a file whose lines were
  // cleared since (by the teacher, or with the site's data) starts again with its header.
  const headers = new Map();
  const stored = new Set();

  function request(req) {
    return new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }

  function done(tx) {
    return new Promise((resolve, reject) => {
      tx.oncomplete = resolve;
      tx.onabort = () => reject(tx.error);
      tx.onerror = () => reject(tx.error);
    });
  }

  function tell(kind) {
    if (told.has(kind)) return;
    told.add(kind);
    onProblem(kind);
  }

  // The database of that name; null when there is none and none is to be made.
  function openNamed(name, create) {
    return new Promise((resolve, reject) => {
      const req = indexedDB.open(name);
      req.onupgradeneeded = () => {
        if (create) req.result.createObjectStore(store, { autoIncrement: true });
        else req.transaction.abort();
      };
      req.onsuccess = () => resolve(req.result);
      req.onerror = (event) => {
        if (create || req.error?.name !== "AbortError") return reject(req.error);
        event.preventDefault();
        resolve(null);
      };
      req.onblocked = () => reject(new Error("blocked"));
    });
  }

  // The lines kept under the shared name move here, each under a key made of its old key and
  // itself: moved again after a move broken off, a line falls on its own key, never twice,
  // and never on a line of this copy's own, whose keys are numbers. Only the lines moved
  // leave the shared store: a tab of an older build may still be writing there.
  async function moveShared(old, db) {
    const lines = old.transaction(store, "readonly").objectStore(store);
    const [keys, values] = await Promise.all([request(lines.getAllKeys()), request(lines.getAll())]);
    if (keys.length) {
      const moving = db.transaction(store, "readwrite");
      keys.forEach((key, k) => moving.objectStore(store).put(values[k], [key, values[k].file, values[k].text]));
      await done(moving);
      const moved = old.transaction(store, "readwrite");
      for (const key of keys) moved.objectStore(store).delete(key);
      await done(moved);
    }
  }

  async function connect(create) {
    const old = await openNamed(shared, false);
    const db = await openNamed(database, create || old !== null);
    if (old) {
      if (old.objectStoreNames.contains(store)) await moveShared(old, db);
      old.close();
    }
    if (db) db.onclose = () => lost(db);
    connection = db;
    return db;
  }

  // This copy's database; null when it has none and `create` is false (the panel of a page
  // that keeps no record makes none, and looks again next time).
  async function open(create) {
    opening ??= connect(create);
    const db = await opening;
    if (db) return db;
    opening = create ? connect(true) : null;
    return opening;
  }

  // The browser closed the store under the game: the site's data was cleared.
  function lost(db) {
    if (db !== connection) return;
    connection = opening = null;
    stored.clear();
    tell("cleared");
  }

  async function transaction(mode, work, create = true) {
    let db = await open(create);
    if (!db) return undefined;
    let tx;
    try {
      tx = db.transaction(store, mode);
    } catch (error) {
      if (error.name !== "InvalidStateError") throw error;
      lost(db);
      db = await open(create);
      if (!db) return undefined;
      tx = db.transaction(store, mode);
    }
    const result = work(tx.objectStore(store));
    await done(tx);
    return result;
  }

  // A failure is told once: the game goes on without its record.
  function fail(error) {
    if (failed) return;
    failed = true;
    tell(error && error.name === "QuotaExceededError" ? "full" : "blocked");
  }

  // The game keeps its record: the store is opened at once, so that a browser that keeps
  // nothing is told before the first line, and the browser is asked to keep it for good.
  async function keep() {
    try {
      await open(true);
    } catch (error) {
      fail(error);
      return;
    }
    const storage = navigator.storage;
    const lasting = storage?.persist && ((await storage.persisted()) || (await storage.persist().catch(() => false)));
    if (!lasting) tell("refused");
  }

  // `text` is whole lines: the first line of a game comes with the file's header.
  function append(file, text) {
    if (failed) return writing;
    if (!headers.has(file)) headers.set(file, text.slice(0, text.indexOf("\n") + 1));
    writing = writing
      .then(() =>
        transaction("readwrite", (lines) => {
          const header = headers.get(file);
          lines.add({ file, text: stored.has(file) || text.startsWith(header) ? text : header + text });
          stored.add(file);
        })
      )
      .catch(fail);
    return writing;
  }

  // Every file, its lines in the order they were written.
  async function files() {
    await writing;
    const entries = (await transaction("readonly", (lines) => request(lines.getAll()), false)) ?? [];
    const byName = new Map();
    for (const { file, text } of entries) byName.set(file, (byName.get(file) || "") + text);
    return [...byName].map(([name, text]) => ({ name, text }));
  }

  async function clear() {
    await writing;
    await transaction("readwrite", (lines) => lines.clear(), false);
    stored.clear();
  }

  // This browser on this device, as the record names the machine: made once, then kept.
  function device() {
    const key = "mosaika-geraet";
    try {
      let name = localStorage.getItem(key);
      if (!name) {
        name = "browser-" + crypto.getRandomValues(new Uint32Array(1))[0].toString(16).padStart(8, "0");
        localStorage.setItem(key, name);
      }
      return name;
    } catch {
      return "browser";
    }
  }

  return {
    device,
    keep,
    append,
    files,
    clear,
    whenProblem: (tell) => {
      onProblem = tell;
    },
  };
})();
