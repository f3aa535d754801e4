// SPDX-License-Identifier: GPL-3.0-or-later
// The page's faces hold only the letters of the game's languages, and every letter and sign
// of its texts in the four languages that the whole face holds: a text never falls back to
// another face. Build the page first: bash scripts/web.sh build.
import assert from "node:assert/strict";
import fs from "node:fs/promises";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";
import { webFolder } from "./harness.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
// Where Debian keeps the whole faces the build takes (fonts-liberation2, fonts-dejavu-core).
const systemFaces = "/usr/share/fonts/truetype";

// The characters a cmap table maps to a glyph (formats 4 and 12, the ones these faces use).
function mappedCharacters(cmap) {
  const found = new Set();
  const records = [];
  for (let i = 0; i < cmap.readUInt16BE(2); i++) {
    const at = 4 + 8 * i;
    records.push({ platform: cmap.readUInt16BE(at), encoding: cmap.readUInt16BE(at + 2), offset: cmap.readUInt32BE(at + 4) });
  }
  for (const { platform, encoding, offset } of records) {
    if (platform !== 3 || (encoding !== 1 && encoding !== 10)) continue;
    const format = cmap.readUInt16BE(offset);
    if (format === 12) {
      const groups = cmap.readUInt32BE(offset + 12);
      for (let g = 0; g < groups; g++) {
        const at = offset + 16 + 12 * g;
        for (let c = cmap.readUInt32BE(at); c <= cmap.readUInt32BE(at + 4); c++) found.add(c);
      }
    } else if (format === 4) {
      const segments = cmap.readUInt16BE(offset + 6) / 2;
      const ends = offset + 14;
      const starts = ends + 2 * segments + 2;
      const deltas = starts + 2 * segments;
      const rangeOffsets = deltas + 2 * segments;
      for (let s = 0; s < segments; s++) {
        const rangeOffset = cmap.readUInt16BE(rangeOffsets + 2 * s);
        for (let c = cmap.readUInt16BE(starts + 2 * s); c <= cmap.readUInt16BE(ends + 2 * s) && c !== 0xffff; c++) {
          const glyph =
            rangeOffset === 0
              ? c
              : cmap.readUInt16BE(rangeOffsets + 2 * s + rangeOffset + 2 * (c - cmap.readUInt16BE(starts + 2 * s)));
          if (rangeOffset === 0 || glyph !== 0) found.add(c);
        }
      }
    }
  }
  return found;
}

// The cmap table of a TrueType file.
function trueTypeCmap(file) {
  for (let i = 0; i < file.readUInt16BE(4); i++) {
    const at = 12 + 16 * i;
    if (file.toString("latin1", at, at + 4) === "cmap") return file.subarray(file.readUInt32BE(at + 8));
  }
  throw new Error("no cmap");
}

// The cmap table of a WOFF2 file: the tables, in the order of its directory, make one
// Brotli stream; only glyf and loca are stored transformed.
function woff2Cmap(file) {
  assert.equal(file.toString("latin1", 0, 4), "wOF2");
  let at = 48;
  const base128 = () => {
    let value = 0;
    for (;;) {
      const byte = file[at++];
      value = value * 128 + (byte & 0x7f);
      if (!(byte & 0x80)) return value;
    }
  };
  const tables = [];
  for (let i = 0; i < file.readUInt16BE(12); i++) {
    const flags = file[at++];
    let tag = { 0: "cmap", 10: "glyf", 11: "loca" }[flags & 0x3f] ?? "";
    if ((flags & 0x3f) === 63) {
      tag = file.toString("latin1", at, at + 4);
      at += 4;
    }
    const version = flags >> 6;
    const length = base128();
    const transformed = tag === "glyf" || tag === "loca" ? version !== 3 : version !== 0;
    tables.push({ tag, length: transformed ? base128() : length });
  }
  const stream = zlib.brotliDecompressSync(file.subarray(at, at + file.readUInt32BE(20)));
  let offset = 0;
  for (const { tag, length } of tables) {
    if (tag === "cmap") return stream.subarray(offset, offset + length);
    offset += length;
  }
  throw new Error("no cmap");
}

test("each face holds every letter and sign of the texts in the four languages that its whole face holds", async () => {
  const sources = [
    ...(await fs.readdir(path.join(root, "translations"))).filter((f) => f.endsWith(".ts")).map((f) => `translations/${f}`),
    // The archive reader's table of an old code page is no text of the page's.
    ...(await fs.readdir(path.join(root, "src/web/page")))
      .filter((f) => f.endsWith(".js") && f !== "zip.js")
      .map((f) => `src/web/page/${f}`),
  ];
  const used = new Set();
  for (const source of sources) {
    for (const character of await fs.readFile(path.join(root, source), "utf8")) used.add(character.codePointAt(0));
  }
  assert.ok(used.has(0x0457) && used.has(0x011f), "no Ukrainian or Turkish texts found");

  const faces = (await fs.readdir(path.join(webFolder, "fonts"))).filter((f) => f.endsWith(".woff2"));
  assert.equal(faces.length, 7);
  for (const face of faces) {
    const name = face.split(".")[0];
    const folder = name.startsWith("DejaVu") ? "dejavu" : "liberation2";
    const whole = mappedCharacters(trueTypeCmap(await fs.readFile(path.join(systemFaces, folder, `${name}.ttf`))));
    const part = mappedCharacters(woff2Cmap(await fs.readFile(path.join(webFolder, "fonts", face))));
    const missing = [...used].filter((c) => whole.has(c) && !part.has(c));
    assert.deepEqual(missing.map((c) => String.fromCodePoint(c)), [], `${face} lacks letters the texts use`);
  }
});
