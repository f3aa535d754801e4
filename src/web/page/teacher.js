// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's panel, on any address, by the teacher's keys, a long press on the title or
// the teacher's bookmark: every game's file kept in this browser taken out as one archive
// (on a tablet, through its share sheet where it has one), cleared after asking, the report
// page, the end of a locked game, and what the teacher should know of the settings and the
// record. While it is open, the game under it takes neither the focus nor a tap.
"use strict";

const MosaikaTeacher = (() => {
  let panel = null;
  let before = null;
  let covered = [];

  function button(text, action) {
    const el = document.createElement("button");
    el.type = "button";
    el.textContent = text;
    el.addEventListener("click", action);
    return el;
  }

  function close() {
    if (panel) panel.remove();
    panel = null;
    for (const el of covered) el.inert = false;
    covered = [];
    if (before) before.focus({ preventScroll: true });
  }

  function save(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The archive is named by this device and the day, so that a teacher's downloads from
  // several tablets and weeks stand side by side; each file carries the moment of its last
  // line, the time its line begins with, as a desktop's file carries its last write.
  function archiveOf(files) {
    const dated = files.map((file) => {
      const [, ...at] = [...file.text.matchAll(/^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)/gm)].at(-1) ?? [];
      return { ...file, time: at.length ? new Date(at[0], at[1] - 1, at[2], at[3], at[4], at[5]) : new Date() };
    });
    const now = new Date();
    const day = [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((n) => String(n).padStart(2, "0"));
    return new File([MosaikaZip.archive(dated)], `mosaika-protokolle_${MosaikaRecord.device()}_${day.join("-")}.zip`, {
      type: "application/zip",
    });
  }

  function download(files) {
    const archive = archiveOf(files);
    save(archive, archive.name);
  }

  // The game as a package for the learning platform, with the class's settings of the moment.
  async function downloadPackage(texts, where) {
    try {
      save(await MosaikaPackage.make(MosaikaTeacher.classSettings), "mosaika-lernpaket.zip");
    } catch {
      const failed = document.createElement("p");
      failed.setAttribute("role", "alert");
      failed.textContent = texts.packageFailed;
      where.after(failed);
    }
  }

  // A tablet hands the archive to its share sheet, where the browser shares files.
  function sharesFiles() {
    if (!matchMedia("(pointer: coarse)").matches || !navigator.canShare) return false;
    return navigator.canShare({ files: [new File([""], "probe.zip", { type: "application/zip" })] });
  }

  async function share(files) {
    const archive = archiveOf(files);
    try {
      await navigator.share({ files: [archive] });
    } catch (error) {
      // Closed by the teacher: nothing to do. Refused: the downloads have it instead.
      if (error.name !== "AbortError") save(archive, archive.name);
    }
  }

  // texts: the panel's words in the game's language; end: ends the locked game, or null;
  // notes: what the teacher should know, one line each.
  async function open(texts, end, notes = []) {
    if (panel) return;
    panel = document.createElement("div");
    before = document.activeElement;
    const files = await MosaikaRecord.files().catch(() => []);
    panel.id = "Lehrer";
    panel.setAttribute("role", "dialog");
    panel.setAttribute("aria-modal", "true");
    panel.setAttribute("aria-labelledby", "LehrerTitel");
    const title = document.createElement("h2");
    title.id = "LehrerTitel";
    title.textContent = texts.title;
    const count = document.createElement("p");
    count.id = "LehrerAnzahl";
    count.textContent = texts.count.replace("%1", String(files.length));
    const actions = document.createElement("p");
    const sharing = sharesFiles();
    const take = button(sharing ? texts.share : texts.download, () => (sharing ? share(files) : download(files)));
    const question = document.createElement("p");
    question.hidden = true;
    const clear = button(texts.clear, () => {
      question.hidden = false;
      question.querySelector("button").focus();
    });
    take.disabled = clear.disabled = files.length === 0;
    const report = document.createElement("a");
    report.href = "bericht.html";
    report.target = "_blank";
    report.textContent = texts.report;
    actions.append(take, clear, report);
    // The game as a package for the school's learning platform, with the class's settings;
    // inside a platform there is one already.
    if (!MosaikaPlatform.found) actions.append(button(texts.package, () => downloadPackage(texts, actions)));
    if (end)
      actions.append(
        button(texts.end, () => {
          close();
          end();
        })
      );
    actions.append(button(texts.close, close));
    question.append(
      texts.ask + " ",
      button(texts.yes, async () => {
        await MosaikaRecord.clear().catch(() => {});
        files.length = 0;
        count.textContent = texts.count.replace("%1", "0");
        question.hidden = true;
        take.disabled = clear.disabled = true;
        actions.querySelector("button:not([disabled])").focus();
      }),
      button(texts.no, () => {
        question.hidden = true;
        clear.focus();
      })
    );
    panel.append(title, count);
    if (matchMedia("(pointer: coarse)").matches) {
      const way = document.createElement("p");
      way.id = "LehrerWeg";
      way.textContent = sharing ? texts.byShare : texts.byDownload;
      panel.append(way);
    }
    panel.append(actions, question);
    if (notes.length) {
      const heading = document.createElement("h3");
      heading.textContent = texts.notes;
      const list = document.createElement("ul");
      list.id = "LehrerHinweise";
      for (const note of notes) list.appendChild(document.createElement("li")).textContent = note;
      panel.append(heading, list);
    }
    panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") close();
    });
    // Everything else inert: Tab goes round the panel's controls, a tap reaches nothing under it.
    covered = [...document.body.children].filter((el) => !el.inert);
    for (const el of covered) el.inert = true;
    document.body.appendChild(panel);
    panel.querySelector("button:not([disabled])").focus();
  }

  // The class's settings as a settings file, which the package takes along.
  return { open, classSettings: "" };
})();
