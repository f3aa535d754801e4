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

// One archive of files, stored as they are (no compression): what every system opens.
const MosaikaZip = (() => {
  const table = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });

  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = table[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  function dosTime(date) {
    return {
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
      day: ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
    };
  }

  // files: [{ name, text }] or [{ name, bytes }]; returns the archive's bytes.
  function archive(files, date = new Date()) {
    const encoder = new TextEncoder();
    const { time, day } = dosTime(date);
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const file of files) {
      const name = encoder.encode(file.name);
      const data = file.bytes ?? encoder.encode(file.text);
      const crc = crc32(data);
      // Version, flags (names in UTF-8), method 0, time, date, crc, sizes, name length.
      const fields = (head) => [
        [head, 4], [20, 2], [0x0800, 2], [0, 2], [time, 2], [day, 2], [crc, 4],
        [data.length, 4], [data.length, 4], [name.length, 2], [0, 2],
      ];
      const local = record([...fields(0x04034b50)]);
      parts.push(local, name, data);
      const central = record([
        [0x02014b50, 4], [20, 2], ...fields(0).slice(1), [0, 2], [0, 2], [0, 2], [0, 4], [offset, 4],
      ]);
      directory.push(central, name);
      offset += local.length + name.length + data.length;
    }
    const size = directory.reduce((sum, part) => sum + part.length, 0);
    const end = record([
      [0x06054b50, 4], [0, 2], [0, 2], [files.length, 2], [files.length, 2], [size, 4], [offset, 4], [0, 2],
    ]);
    return new Blob([...parts, ...directory, end], { type: "application/zip" });
  }

  // Little-endian fields of 2 and 4 bytes.
  function record(fields) {
    const bytes = new Uint8Array(fields.reduce((sum, [, width]) => sum + width, 0));
    const view = new DataView(bytes.buffer);
    let at = 0;
    for (const [value, width] of fields) {
      if (width === 2) view.setUint16(at, value, true);
      else view.setUint32(at, value, true);
      at += width;
    }
    return bytes;
  }

  return { archive, crc32 };
})();
