// SPDX-License-Identifier: GPL-3.0-or-later
// The report page: a folder of records picked in the browser gives the very page the
// desktop's --html writes for it, made by the same report code; archives, files and dropped
// folders are read too, every file not counted is named, a game collected twice counts once,
// and a choice made again is read again. Build the page first (bash
// scripts/web.sh build) and the desktop's program (bash scripts/setup.sh), or name it in
// MOSAIKA.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { test } from "node:test";
import { audit, desktopProgram as desktop, sharedByTests, withoutDesktop as skip } from "./harness.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const fixtures = path.join(root, "tests/fixtures");

const shared = sharedByTests("mosaika-report-");

// The moment a page was made is the one line that may differ.
const withoutMoment = (html) => html.replace(/<p class="made">[^<]*<\/p>/, '<p class="made"></p>');

// The desktop's page for a folder of tests/fixtures, named relative to it as the browser
// names a picked folder, in the language given and without any settings of the machine's.
async function desktopPage(folder, sprache) {
  const page = path.join(shared.scratch, `${folder}-${sprache}.html`);
  await fs.mkdir(path.join(shared.scratch, "config"), { recursive: true });
  await promisify(execFile)(desktop, ["--sprache", sprache, "--auswertung", folder, "--html", page], {
    cwd: fixtures,
    env: { ...process.env, XDG_CONFIG_HOME: path.join(shared.scratch, "config"), XDG_CONFIG_DIRS: shared.scratch },
  });
  return fs.readFile(page, "utf8");
}

// The report page, a folder picked as a teacher picks it, and the page it shows.
async function browserPage(folder, sprache) {
  const page = await shared.browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));
  await page.goto(`${shared.server.url}bericht.html?sprache=${sprache}`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "ready");
  const input = await page.$("#Ordner");
  await input.uploadFile(path.join(fixtures, folder));
  await page.waitForFunction(() => document.documentElement.dataset.state === "shown");
  const shown = await page.$eval("#Bericht", (frame) => frame.srcdoc);
  const lang = await page.$eval("html", (html) => html.lang);
  await page.close();
  assert.deepEqual(problems, []);
  return { shown, lang };
}

for (const [folder, sprache] of [
  ["records", "de"],
  ["records", "uk"],
  ["mistakes", "de"],
]) {
  test(`the page's report on ${folder} in ${sprache} is the desktop's`, { skip }, async () => {
    const { shown, lang } = await browserPage(folder, sprache);
    assert.equal(lang, sprache);
    assert.match(shown, /<section class="child">/);
    assert.equal(withoutMoment(shown), withoutMoment(await desktopPage(folder, sprache)));
  });
}

test("files picked one by one are reported as a folder of their own", async () => {
  const page = await shared.browser.newPage();
  await page.goto(`${shared.server.url}bericht.html?sprache=de`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "ready");
  const files = ["pc01/anna_pc01_2026-03-02_08-15-00_1201.csv", "pc02/anna_pc02_2026-03-03_09-00-00_2210.csv"];
  await (await page.$("#Dateien")).uploadFile(...files.map((file) => path.join(fixtures, "records", file)));
  await page.waitForFunction(() => document.documentElement.dataset.state === "shown");
  const shown = await page.$eval("#Bericht", (frame) => frame.srcdoc);
  assert.match(shown, /<p>Ordner: Aufzeichnungen<\/p>/);
  assert.match(shown, /Kinder: 1 · Spiele: 2 · Fragen: 7 · Aufzeichnungen: 2/);
  assert.match(shown, /Aufzeichnungen\/anna_pc02_2026-03-03_09-00-00_2210\.csv, Zeile 5: abgeschnitten/);
  // The page can be kept as the desktop's page is.
  assert.equal(await page.$eval("#Speichern", (link) => link.download), "auswertung.html");
  await page.close();
});

// The report page, ready for a choice, and every script error it meets.
async function reportPage() {
  const page = await shared.browser.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(`${shared.server.url}bericht.html?sprache=de`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "ready");
  return { page, problems };
}

// Waits for the report that follows a choice, different from the one shown before it.
async function nextReport(page, before = "") {
  await page.waitForFunction(
    (before) => document.documentElement.dataset.state === "shown" && document.getElementById("Bericht").srcdoc !== before,
    {},
    before
  );
  return page.$eval("#Bericht", (frame) => frame.srcdoc);
}

// An archive written by Python's zipfile, as unpackers and other systems write them: entries
// stored or deflated, and where asked, damaged after writing or marked as encrypted.
async function archive(name, entries) {
  const script = `
import json, sys, zipfile
target, entries = sys.argv[1], json.loads(sys.argv[2])
with zipfile.ZipFile(target, "w") as z:
    for e in entries:
        info = zipfile.ZipInfo(e["name"], (2026, 3, 9, 12, 0, 0))
        info.compress_type = zipfile.ZIP_DEFLATED if e.get("deflated") else zipfile.ZIP_STORED
        z.writestr(info, open(e["from"], "rb").read() if "from" in e else e["text"].encode())
    offsets = {i.filename: i.header_offset for i in z.infolist()}
data = bytearray(open(target, "rb").read())
central = [at for at in range(len(data)) if data[at:at + 4] == b"PK\\x01\\x02"]
for e in entries:
    local = offsets[e["name"]]
    word = lambda at: int.from_bytes(data[at:at + 2], "little")
    if e.get("damaged"):
        data[local + 30 + word(local + 26) + word(local + 28)] ^= 0x5A
    if e.get("encrypted"):
        data[local + 6] |= 1
        for at in central:
            if data[at + 46:at + 46 + word(at + 28)] == e["name"].encode():
                data[at + 8] |= 1
open(target, "wb").write(data)
`;
  const target = path.join(shared.scratch, name);
  await promisify(execFile)("python3", ["-c", script, target, JSON.stringify(entries)]);
  return target;
}

const record = (file) => path.join(fixtures, "records", file);
const anna1 = "anna_pc01_2026-03-02_08-15-00_1201.csv";
const anna2 = "anna_pc02_2026-03-03_09-00-00_2210.csv";
const ben = "ben_pc01_2026-03-03_10-00-00_1305.csv";

// The names the report lists, each with its reason, as the report's text says them.
const listed = (html) => [...html.matchAll(/<li>([^<]*)<\/li>/g)].map(([, item]) => item);

test("an archive picked is read, stored or deflated, and each file it does not count is named with the reason", async () => {
  const { page, problems } = await reportPage();
  const zip = await archive("klasse.zip", [
    { name: `pc01/${anna1}`, from: record(`pc01/${anna1}`), deflated: true },
    { name: `pc01/${ben}`, from: record(`pc01/${ben}`) },
    { name: `pc02/${anna2}`, from: record(`pc02/${anna2}`), deflated: true },
    { name: "klassenliste.csv", from: record("klassenliste.csv") },
    { name: "notizen.txt", text: "Montag: Brüche" },
    { name: "pc03/cem_pc03_2026-03-04_08-00-00_1.csv", from: record(`pc01/${ben}`), damaged: true },
    { name: "pc03/dana_pc03_2026-03-04_08-00-00_2.csv", from: record(`pc01/${ben}`), deflated: true, damaged: true },
    { name: "pc03/emil_pc03_2026-03-04_08-00-00_3.csv", from: record(`pc01/${ben}`), encrypted: true },
  ]);
  await (await page.$("#Dateien")).uploadFile(zip);
  const shown = await nextReport(page);
  assert.match(shown, /<p>Ordner: klasse\.zip<\/p>/);
  assert.match(shown, /Kinder: 2 · Spiele: 3 · Fragen: 16 · Aufzeichnungen: 3/);
  assert.deepEqual(listed(shown).slice(0, 6), [
    "klasse.zip/pc03/cem_pc03_2026-03-04_08-00-00_1.csv: im Archiv beschädigt",
    "klasse.zip/pc03/dana_pc03_2026-03-04_08-00-00_2.csv: im Archiv beschädigt",
    "klasse.zip/pc03/emil_pc03_2026-03-04_08-00-00_3.csv: im Archiv verschlüsselt oder auf eine Art gepackt, die diese Seite nicht entpackt",
    `klasse.zip/pc02/${anna2}, Zeile 5: abgeschnitten`,
    "klasse.zip/klassenliste.csv: keine Aufzeichnung des Spiels",
    "klasse.zip/notizen.txt: keine Aufzeichnung des Spiels",
  ]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("files picked one by one that are gone by the time they are read are named, and the rest is reported", async () => {
  const { page, problems } = await reportPage();
  const gone = path.join(shared.scratch, "weg_pc09_2026-03-05_08-00-00_9.csv");
  // As the browser hands over a file that was moved after it was picked: its name alone.
  const session = await page.createCDPSession();
  const { result } = await session.send("Runtime.evaluate", { expression: 'document.getElementById("Dateien")' });
  await session.send("DOM.setFileInputFiles", {
    objectId: result.objectId,
    files: [record(`pc01/${ben}`), gone, path.join(fixtures, "../CMakeLists.txt")],
  });
  const shown = await nextReport(page);
  assert.match(shown, /Kinder: 1 · Spiele: 1 · Fragen: 9 · Aufzeichnungen: 1/);
  assert.deepEqual(listed(shown), [
    "Aufzeichnungen/weg_pc09_2026-03-05_08-00-00_9.csv: nicht lesbar; inzwischen verschoben, umbenannt oder gelöscht?",
    "Aufzeichnungen/CMakeLists.txt: keine Aufzeichnung des Spiels",
  ]);
  assert.deepEqual(problems, []);
  await page.close();
});

test("archives and folders dropped on the page count each game once, however often it was collected", async () => {
  const { page, problems } = await reportPage();
  // Two weeks' archives of one tablet: the second holds the first week's games again, one grown since.
  const grown = path.join(shared.scratch, ben);
  const lines = (await fs.readFile(record(`pc01/${ben}`), "utf8")).split("\r\n");
  await fs.writeFile(grown, lines.slice(0, 5).join("\r\n") + "\r\n");
  const week1 = await archive("woche1.zip", [
    { name: anna1, from: record(`pc01/${anna1}`), deflated: true },
    { name: ben, from: grown },
  ]);
  const week2 = await archive("woche2.zip", [
    { name: anna1, from: record(`pc01/${anna1}`), deflated: true },
    { name: ben, from: record(`pc01/${ben}`), deflated: true },
  ]);
  // And the first week's files unpacked into a folder of their own, dated as in the archive.
  const unpacked = path.join(shared.scratch, "woche1");
  await fs.mkdir(unpacked);
  await fs.copyFile(record(`pc01/${anna1}`), path.join(unpacked, anna1));
  const written = new Date(2026, 2, 9, 12, 0, 0);
  await fs.utimes(path.join(unpacked, anna1), written, written);
  const dropOn = async (selector, files) => {
    const { x, y } = await page.$eval(selector, (el) => el.getBoundingClientRect().toJSON());
    const at = { x: x + 10, y: y + 10 };
    const data = { items: [], files, dragOperationsMask: 1 };
    await page.mouse.dragEnter(at, data);
    await page.mouse.dragOver(at, data);
    await page.mouse.drop(at, data);
  };
  await dropOn("header", [week1, week2, unpacked]);
  const shown = await nextReport(page);
  assert.match(shown, /<p>Ordner: Aufzeichnungen<\/p>/);
  assert.match(shown, /Kinder: 2 · Spiele: 2 · Fragen: 13 · Aufzeichnungen: 2/);
  assert.deepEqual(listed(shown).slice(0, 3), [
    `Aufzeichnungen/woche1/${anna1}: dasselbe Spiel wie Aufzeichnungen/woche2.zip/${anna1}`,
    `Aufzeichnungen/woche1.zip/${anna1}: dasselbe Spiel wie Aufzeichnungen/woche2.zip/${anna1}`,
    `Aufzeichnungen/woche1.zip/${ben}: dasselbe Spiel wie Aufzeichnungen/woche2.zip/${ben}`,
  ]);
  // The games of one class, not a class per week.
  assert.doesNotMatch(shown, /Klasse „/);
  // Dropped on the report shown, a file gives its own.
  await dropOn("#Bericht", [record(`pc01/${ben}`)]);
  assert.match(await nextReport(page, shown), /Kinder: 1 · Spiele: 1 · Fragen: 9 · Aufzeichnungen: 1/);
  assert.deepEqual(problems, []);
  await page.close();
});

test("the same folder or files picked again, after new records were copied in, give the new report", async () => {
  const { page, problems } = await reportPage();
  const folder = path.join(shared.scratch, "klasse");
  await fs.cp(path.join(fixtures, "records"), folder, { recursive: true });
  const input = await page.$("#Ordner");
  await input.uploadFile(folder);
  const first = await nextReport(page);
  assert.match(first, /Fragen: 16 · Aufzeichnungen: 3/);
  // Ben's game went on: his file, the same file, has one line more.
  const bens = path.join(folder, "pc01", ben);
  const text = await fs.readFile(bens, "utf8");
  await fs.appendFile(bens, text.split("\r\n").at(-2) + "\r\n");
  await input.uploadFile(folder);
  const second = await nextReport(page, first);
  assert.match(second, /Fragen: 17 · Aufzeichnungen: 3/);
  // And the same file picked alone, twice, with one more line in between.
  const files = await page.$("#Dateien");
  await files.uploadFile(bens);
  const third = await nextReport(page, second);
  assert.match(third, /Fragen: 10 · Aufzeichnungen: 1/);
  await fs.appendFile(bens, text.split("\r\n").at(-2) + "\r\n");
  await files.uploadFile(bens);
  assert.match(await nextReport(page, third), /Fragen: 11 · Aufzeichnungen: 1/);
  assert.deepEqual(problems, []);
  await page.close();
});

test("no serious or critical accessibility finding on the page, before and after a report, and with files skipped", async () => {
  const { page } = await reportPage();
  assert.deepEqual(await audit(page), []);
  await (await page.$("#Ordner")).uploadFile(path.join(fixtures, "records"));
  const shown = await nextReport(page);
  assert.deepEqual(await audit(page), []);
  const zip = await archive("a11y.zip", [
    { name: anna1, from: record(`pc01/${anna1}`) },
    { name: "kaputt.csv", from: record(`pc01/${ben}`), damaged: true },
    { name: "bild.png", text: "" },
  ]);
  await (await page.$("#Dateien")).uploadFile(zip);
  assert.match(await nextReport(page, shown), /Nicht lesbar, fehlt in der Auswertung: 1/);
  assert.deepEqual(await audit(page), []);
  await page.close();
});
