// SPDX-License-Identifier: GPL-3.0-or-later
// The report page: the records a teacher picks or drops here, a folder, downloaded files or
// the archive itself, are read in this browser by the game's own report code (bericht.js),
// and its page is shown as the desktop writes it. Nothing is sent anywhere.
"use strict";

(() => {
  const element = (id) => document.getElementById(id);

  // Texts handed to the module, and the text it hands back, which the page frees.
  function call(module, exported, ...args) {
    const copies = args.map((argument) => {
      const size = module.lengthBytesUTF8(argument) + 1;
      const copy = module._malloc(size);
      module.stringToUTF8(argument, copy, size);
      return copy;
    });
    const result = exported(...copies);
    copies.forEach((copy) => module._free(copy));
    const text = module.UTF8ToString(result);
    module._free(result);
    return text;
  }

  function removeTree(fs, path) {
    if (!fs.analyzePath(path).exists) return;
    if (!fs.isDir(fs.stat(path).mode)) return fs.unlink(path);
    for (const name of fs.readdir(path)) {
      if (name !== "." && name !== "..") removeTree(fs, `${path}/${name}`);
    }
    fs.rmdir(path);
  }

  // A path's parts, none of which leads out of the folder it is in.
  const partsOf = (path) => path.split(/[/\\]/).filter((part) => part !== "" && part !== "." && part !== "..");
  const kindOf = (name) => (/\.csv$/i.test(name) ? "csv" : /\.zip$/i.test(name) ? "zip" : null);
  // What the system keeps beside the teacher's files, unseen: ".DS_Store", an archive's "__MACOSX".
  const hidden = (parts) => parts.includes("__MACOSX") || (parts.at(-1).startsWith(".") && !kindOf(parts.at(-1)));

  // What the teacher chose, each file with its path from the level of the choice and the
  // way to open it: [{ parts, open }].
  const picked = (files) =>
    [...files].map((file) => ({ parts: partsOf(file.webkitRelativePath || file.name), open: async () => file }));

  // Dropped folders are walked. The items must be taken while the drop is handled.
  function dropped(transfer) {
    const items = [...transfer.items].filter((item) => item.kind === "file");
    const taken = items.map((item) => item.webkitGetAsEntry?.() ?? item.getAsFile());
    return async () => {
      const found = [];
      const walk = async (entry) => {
        if (entry instanceof File) found.push({ parts: partsOf(entry.name), open: async () => entry });
        else if (entry.isFile)
          found.push({ parts: partsOf(entry.fullPath), open: () => new Promise((done, fail) => entry.file(done, fail)) });
        else if (entry.isDirectory) {
          const reader = entry.createReader();
          for (;;) {
            const batch = await new Promise((done, fail) => reader.readEntries(done, fail));
            if (batch.length === 0) break;
            for (const inner of batch) await walk(inner);
          }
        }
      };
      for (const entry of taken.filter(Boolean)) await walk(entry);
      return found;
    };
  }

  // The chosen files read, archives unpacked where they lie (into a folder of the archive's
  // name): the records as [{ parts, bytes, time }], and every other file met with the key
  // of the reason it is not read, [{ parts, why }].
  async function gather(chosen) {
    const records = [];
    const notRead = [];
    for (const { parts, open } of chosen) {
      if (hidden(parts)) continue;
      const kind = kindOf(parts.at(-1));
      if (!kind) {
        notRead.push({ parts, why: "keine" });
        continue;
      }
      let file;
      let buffer;
      try {
        file = await open();
        buffer = await file.arrayBuffer();
      } catch {
        // Picked one by one, then moved, renamed or deleted: the browser holds only the name.
        notRead.push({ parts, why: "fehlt" });
        continue;
      }
      if (kind === "csv") {
        records.push({ parts, bytes: new Uint8Array(buffer), time: file.lastModified });
        continue;
      }
      let entries;
      try {
        entries = MosaikaZip.entries(buffer);
      } catch {
        notRead.push({ parts, why: "archiv" });
        continue;
      }
      for (const entry of entries) {
        const at = [...parts, ...partsOf(entry.name)];
        if (at.length === parts.length || hidden(at)) continue;
        if (kindOf(at.at(-1)) !== "csv") notRead.push({ parts: at, why: "keine" });
        else if (!entry.readable) notRead.push({ parts: at, why: "gepackt" });
        else {
          try {
            records.push({ parts: at, bytes: await entry.read(), time: entry.time.getTime() });
          } catch {
            notRead.push({ parts: at, why: "beschaedigt" });
          }
        }
      }
    }
    return { records, notRead };
  }

  // Writes the records into the module's memory, each at its place in the chosen folder,
  // and reports on that folder. A choice of one folder (or one archive) is reported under
  // its name, anything else as a folder of its own.
  function report(module, { records, notRead }, folderName) {
    const all = [...records, ...notRead];
    const one = all.length > 0 && all.every(({ parts }) => parts.length > 1 && parts[0] === all[0].parts[0]);
    const folder = one ? all[0].parts[0] : folderName;
    const placed = (parts) => (one ? parts : [folderName, ...parts]);
    const root = "/auswahl";
    const fs = module.FS;
    // The last report's folder goes, and the module's working folder with it.
    fs.chdir("/");
    removeTree(fs, root);
    // Two files of one path (dropped from a search's results) are both kept, the second in a
    // folder of its own: the report counts a game once and names its other copy.
    const taken = new Set();
    for (const { parts, bytes, time } of records) {
      let at = placed(parts);
      for (let n = 2; taken.has(at.join("/")); n++) at = [...at.slice(0, -1), String(n), at.at(-1)];
      taken.add(at.join("/"));
      const path = [root, ...at].join("/");
      fs.mkdirTree([root, ...at.slice(0, -1)].join("/"));
      fs.writeFile(path, bytes);
      fs.utime(path, time, time);
    }
    fs.mkdirTree(`${root}/${folder}`);
    // Relative to the root, so that the page names the folder as the teacher picked it.
    fs.chdir(root);
    const lines = notRead.map(({ parts, why }) => `${why}\t${placed(parts).join("/").replace(/[\t\n]/g, " ")}`);
    return call(module, module._berichtHtml, folder, lines.join("\n"));
  }

  function show(html) {
    const page = element("Bericht");
    page.srcdoc = html;
    page.hidden = false;
    const save = element("Speichern");
    if (save.href) URL.revokeObjectURL(save.href);
    save.href = URL.createObjectURL(new Blob([html], { type: "text/html" }));
    save.hidden = false;
  }

  MosaikaBericht().then((module) => {
    const asked = new URLSearchParams(location.search).get("sprache");
    const languages = [asked, ...(navigator.languages ?? [navigator.language])].filter(Boolean);
    const [lang, title, hint, folderText, filesText, saveText, folderName, dropText, failedText] = call(
      module,
      module._berichtSeite,
      languages.join(",")
    ).split("\n");
    document.documentElement.lang = lang;
    document.title = title;
    element("Titel").textContent = title;
    element("Hinweis").textContent = hint;
    element("Ziehen").textContent = dropText;
    element("OrdnerText").textContent = folderText;
    element("DateienText").textContent = filesText;
    element("Speichern").textContent = saveText;
    element("Bericht").title = title;

    // One choice after the other: a second one, made while the first is read, waits for it.
    let reading = Promise.resolve();
    const take = (choose) => {
      reading = reading.then(async () => {
        document.documentElement.dataset.state = "reading";
        const failed = element("Fehler");
        failed.hidden = true;
        try {
          // Shown once the report's page has loaded.
          show(report(module, await gather(await choose()), folderName));
        } catch (error) {
          failed.textContent = failedText.replace("%1", error?.message || String(error));
          failed.hidden = false;
          document.documentElement.dataset.state = "shown";
        }
      });
    };

    for (const id of ["Ordner", "Dateien"]) {
      const input = element(id);
      input.disabled = false;
      input.addEventListener("change", () => {
        const files = [...input.files];
        // Emptied, so that the same folder or files picked again, say after new records were
        // copied in, are read again: the browser tells of a choice only when it changed.
        input.value = "";
        if (files.length > 0) take(async () => picked(files));
      });
    }
    // Files are dropped anywhere on the page, the report shown included.
    const carriesFiles = (event) => event.dataTransfer?.types.includes("Files");
    const takeDrops = (where) => {
      for (const type of ["dragenter", "dragover"]) {
        where.addEventListener(type, (event) => {
          if (!carriesFiles(event)) return;
          event.preventDefault();
          event.dataTransfer.dropEffect = "copy";
        });
      }
      where.addEventListener("drop", (event) => {
        if (!carriesFiles(event)) return;
        event.preventDefault();
        take(dropped(event.dataTransfer));
      });
    };
    takeDrops(document);
    element("Bericht").addEventListener("load", (event) => {
      document.documentElement.dataset.state = "shown";
      if (event.target.contentDocument) takeDrops(event.target.contentDocument);
    });
    document.documentElement.dataset.state = "ready";
  });
})();
