// SPDX-License-Identifier: GPL-3.0-or-later
// The class record in the browser: the game hands over each finished question's line, in the
// desktop's CSV format, and it is kept in the browser's storage (IndexedDB), one entry per
// line, so that a tab closed in the middle of a write loses at most that line and never
// leaves half of one. The teacher's panel takes the files out as one archive.
"use strict";

const MosaikaRecord = (() => {
  const database = "mosaika-protokoll";
  const store = "zeilen";
  let opening = null;
  let failed = false;
  let onProblem = () => {};
  // Writes in the order the game made them, one after the other.
  let writing = Promise.resolve();

  function request(req) {
    return new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }

  function open() {
    if (opening) return opening;
    opening = new Promise((resolve, reject) => {
      const req = indexedDB.open(database, 1);
      req.onupgradeneeded = () => req.result.createObjectStore(store, { autoIncrement: true });
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
      req.onblocked = () => reject(new Error("blocked"));
    });
    return opening;
  }

  async function transaction(mode, work) {
    const db = await open();
    const tx = db.transaction(store, mode);
    const result = work(tx.objectStore(store));
    await new Promise((resolve, reject) => {
      tx.oncomplete = resolve;
      tx.onabort = () => reject(tx.error);
      tx.onerror = () => reject(tx.error);
    });
    return result;
  }

  // A failure is told once: the game goes on without its record.
  function fail(error) {
    if (failed) return;
    failed = true;
    onProblem(error && error.name === "QuotaExceededError" ? "full" : "blocked");
  }

  // `text` is whole lines: the first line of a game comes with the file's header.
  function append(file, text) {
    if (failed) return writing;
    writing = writing
      .then(() => transaction("readwrite", (lines) => lines.add({ file, text })))
      .catch(fail);
    return writing;
  }

  // Every file, its lines in the order they were written.
  async function files() {
    await writing;
    const entries = await transaction("readonly", (lines) => request(lines.getAll()));
    const byName = new Map();
    for (const { file, text } of entries) byName.set(file, (byName.get(file) || "") + text);
    return [...byName].map(([name, text]) => ({ name, text }));
  }

  async function clear() {
    await writing;
    await transaction("readwrite", (lines) => lines.clear());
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
    append,
    files,
    clear,
    whenProblem: (tell) => {
      onProblem = tell;
    },
  };
})();
