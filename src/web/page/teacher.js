// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's panel, opened by the teacher's keys when the page keeps the class record:
// every game's file kept in this browser taken out as one archive, cleared after asking,
// the report page, and the end of a locked game.
"use strict";

const MosaikaTeacher = (() => {
  let panel = null;
  let before = null;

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
  function download(files) {
    const dated = files.map((file) => {
      const [, ...at] = [...file.text.matchAll(/^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)/gm)].at(-1) ?? [];
      return { ...file, time: at.length ? new Date(at[0], at[1] - 1, at[2], at[3], at[4], at[5]) : new Date() };
    });
    const now = new Date();
    const day = [now.getFullYear(), now.getMonth() + 1, now.getDate()].map((n) => String(n).padStart(2, "0"));
    save(MosaikaZip.archive(dated), `mosaika-protokolle_${MosaikaRecord.device()}_${day.join("-")}.zip`);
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

  // texts: the panel's words in the game's language; end: ends the locked game, or null.
  async function open(texts, end) {
    if (panel) return;
    before = document.activeElement;
    const files = await MosaikaRecord.files().catch(() => []);
    panel = document.createElement("div");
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
    const take = button(texts.download, () => download(files));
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
    panel.append(title, count, actions, question);
    panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") close();
    });
    document.body.appendChild(panel);
    panel.querySelector("button:not([disabled])").focus();
  }

  // The class's settings as a settings file, which the package takes along.
  return { open, classSettings: "" };
})();
