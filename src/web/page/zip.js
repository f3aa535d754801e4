// SPDX-License-Identifier: GPL-3.0-or-later
// Archives of record files: written for the teacher's download, stored as they are (no
// compression), with names and dates as Info-ZIP writes them, which every common unpacker
// reads; read by the report page, stored or deflated, as any unpacker writes them.
"use strict";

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

  // The local time of day and the day, to two seconds, in the fields' MS-DOS form.
  function dosTime(date) {
    return {
      time: (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1),
      day: ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate(),
    };
  }

  function fromDosTime(time, day) {
    return new Date(1980 + (day >> 9), ((day >> 5) & 15) - 1, day & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2);
  }

  // Made on Unix, format version 2.0: unpackers then take the UTF-8 flag's names as UTF-8
  // and the files' modes from the high half of the external attributes (a plain file,
  // rw-r--r--).
  const madeBy = (3 << 8) | 20;
  const plainFile = (0o100644 << 16) >>> 0;
  const utf8Names = 0x0800;

  // files: [{ name, text or bytes, time }], time the file's last change (a Date); a file may
  // come `deflated` too (raw deflate of its bytes), to be stored so. Returns the archive.
  function archive(files) {
    const encoder = new TextEncoder();
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const file of files) {
      const name = encoder.encode(file.name);
      const data = file.bytes ?? encoder.encode(file.text);
      const stored = file.deflated ?? data;
      const crc = crc32(data);
      const { time, day } = dosTime(file.time);
      // Version needed, flags, method (0 stored, 8 deflated), time, date, crc, sizes, name and
      // extra lengths.
      const fields = [
        [20, 2], [utf8Names, 2], [file.deflated ? 8 : 0, 2], [time, 2], [day, 2], [crc, 4],
        [stored.length, 4], [data.length, 4], [name.length, 2], [0, 2],
      ];
      const local = record([[0x04034b50, 4], ...fields]);
      parts.push(local, name, stored);
      // Then comment length, disk, internal and external attributes, the local header's place.
      const central = record([
        [0x02014b50, 4], [madeBy, 2], ...fields, [0, 2], [0, 2], [0, 2], [plainFile, 4], [offset, 4],
      ]);
      directory.push(central, name);
      offset += local.length + name.length + stored.length;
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

  // Names without the UTF-8 flag are UTF-8 where they are valid as such (as many unpackers
  // write them), else in the code page the format was made with (IBM 437).
  const ibm437 = "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
  const utf8 = new TextDecoder("utf-8", { fatal: true });

  function nameOf(bytes, flags) {
    try {
      return utf8.decode(bytes);
    } catch {
      if (flags & utf8Names) return new TextDecoder().decode(bytes);
      return String.fromCharCode(...bytes).replace(/[\x80-\xff]/g, (c) => ibm437[c.charCodeAt(0) - 0x80]);
    }
  }

  // The files in an archive's bytes: [{ name, time, readable, read }], read() giving the
  // file's bytes; readable is false where the file is encrypted or packed in a way this
  // does not read, and read() fails where its bytes are damaged. Throws where the bytes are
  // no archive this reads.
  function entries(buffer) {
    const bytes = new Uint8Array(buffer);
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const need = (at, length) => {
      if (at < 0 || at + length > bytes.length) throw new Error("cut off");
    };
    // The directory's end: its last record, before a comment of at most 64 KiB.
    let end = bytes.length - 22;
    while (end >= Math.max(0, bytes.length - 22 - 0xffff) && view.getUint32(end, true) !== 0x06054b50) end--;
    if (end < 0 || end < bytes.length - 22 - 0xffff) throw new Error("no directory");
    const count = view.getUint16(end + 10, true);
    let at = view.getUint32(end + 16, true);
    const found = [];
    for (let k = 0; k < count; k++) {
      need(at, 46);
      if (view.getUint32(at, true) !== 0x02014b50) throw new Error("damaged directory");
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const time = fromDosTime(view.getUint16(at + 12, true), view.getUint16(at + 14, true));
      const crc = view.getUint32(at + 16, true);
      const packed = view.getUint32(at + 20, true);
      const size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const local = view.getUint32(at + 42, true);
      need(at + 46, nameLength);
      const name = nameOf(bytes.subarray(at + 46, at + 46 + nameLength), flags);
      at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      if (name.endsWith("/")) continue;
      // Encrypted, or sizes beyond 4 GiB kept elsewhere (Zip64): nothing a record needs.
      const readable = (flags & 1) === 0 && (method === 0 || method === 8) && packed !== 0xffffffff;
      const read = async () => {
        need(local, 30);
        if (view.getUint32(local, true) !== 0x04034b50) throw new Error("damaged");
        const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
        need(start, packed);
        const data = bytes.subarray(start, start + packed);
        const plain =
          method === 0
            ? data
            : new Uint8Array(
                await new Response(new Blob([data]).stream().pipeThrough(new DecompressionStream("deflate-raw"))).arrayBuffer()
              );
        if (plain.length !== size || crc32(plain) !== crc) throw new Error("damaged");
        return plain;
      };
      found.push({ name, time, readable, read });
    }
    return found;
  }

  return { archive, entries };
})();
