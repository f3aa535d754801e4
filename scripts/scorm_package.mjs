// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's folder as a package for a learning platform, made by the same script
// the teacher's panel uses in the page (src/web/page/package.js), so that both packages are
// alike.
//   node scripts/scorm_package.mjs manifest FOLDER    writes FOLDER/imsmanifest.xml
//   node scripts/scorm_package.mjs zip FOLDER ZIP     writes the package
import fs from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const page = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../src/web/page");

// The page's scripts, run as the page runs them: MosaikaPackage, which writes with MosaikaZip.
async function pageScripts() {
  const context = vm.createContext({ TextEncoder, TextDecoder, Blob, Response, CompressionStream });
  for (const script of ["zip.js", "package.js"])
    vm.runInContext(await fs.readFile(path.join(page, script), "utf8"), context, { filename: script });
  return vm.runInContext("MosaikaPackage", context);
}

// Every file below the folder, by its path inside it, in a fixed order.
async function filesIn(folder) {
  const entries = await fs.readdir(folder, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(folder, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join("/"))
    .sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}

const [what, folder, zip] = process.argv.slice(2);
const scorm = await pageScripts();
const names = await filesIn(folder);
if (what === "manifest") {
  await fs.writeFile(path.join(folder, scorm.ManifestName), scorm.manifest(names));
} else if (what === "zip" && zip) {
  const files = await Promise.all(
    names.map(async (name) => ({ name, bytes: new Uint8Array(await fs.readFile(path.join(folder, name))) }))
  );
  const archive = await scorm.pack(files, null);
  await fs.writeFile(zip, new Uint8Array(await archive.arrayBuffer()));
} else {
  console.error("usage: node scripts/scorm_package.mjs manifest FOLDER | zip FOLDER ZIP");
  process.exit(2);
}
