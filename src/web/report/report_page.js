// SPDX-License-Identifier: GPL-3.0-or-later
// The report page: the records a teacher picks, a folder or downloaded files, are read in this
// browser by the game's own report code (bericht.js), and its page is shown as the desktop
// writes it. Nothing is sent anywhere.
"use strict";

(() => {
  const element = (id) => document.getElementById(id);

  // A text handed to the module, and the text it hands back, which the page frees.
  function call(module, exported, argument) {
    const size = module.lengthBytesUTF8(argument) + 1;
    const copy = module._malloc(size);
    module.stringToUTF8(argument, copy, size);
    const result = exported(copy);
    module._free(copy);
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

  // Writes the picked files into the module's memory, each at its place in the picked folder
  // (files picked one by one into a folder of their own), and reports on that folder. Only
  // record files are read: the report reads nothing else.
  async function report(module, files, folderName) {
    const root = "/auswahl";
    removeTree(module.FS, root);
    let folder = null;
    for (const file of files) {
      if (!/\.csv$/i.test(file.name)) continue;
      const parts = (file.webkitRelativePath || `${folderName}/${file.name}`)
        .split("/")
        .filter((part) => part !== "" && part !== "." && part !== "..");
      folder ??= parts[0];
      module.FS.mkdirTree([root, ...parts.slice(0, -1)].join("/"));
      module.FS.writeFile([root, ...parts].join("/"), new Uint8Array(await file.arrayBuffer()));
    }
    module.FS.mkdirTree(`${root}/${folder ?? folderName}`);
    // Relative to the root, so that the page names the folder as the teacher picked it.
    module.FS.chdir(root);
    return call(module, module._berichtHtml, folder ?? folderName);
  }

  function show(html) {
    const page = element("Bericht");
    page.srcdoc = html;
    page.hidden = false;
    const save = element("Speichern");
    if (save.href) URL.revokeObjectURL(save.href);
    save.href = URL.createObjectURL(new Blob([html], { type: "text/html" }));
    save.hidden = false;
    document.documentElement.dataset.state = "shown";
  }

  MosaikaBericht().then((module) => {
    const asked = new URLSearchParams(location.search).get("sprache");
    const languages = [asked, ...(navigator.languages ?? [navigator.language])].filter(Boolean);
    const [lang, title, hint, folderText, filesText, saveText, folderName] = call(
      module,
      module._berichtSeite,
      languages.join(",")
    ).split("\n");
    document.documentElement.lang = lang;
    document.title = title;
    element("Titel").textContent = title;
    element("Hinweis").textContent = hint;
    element("OrdnerText").textContent = folderText;
    element("DateienText").textContent = filesText;
    element("Speichern").textContent = saveText;
    element("Bericht").title = title;
    for (const id of ["Ordner", "Dateien"]) {
      const input = element(id);
      input.disabled = false;
      input.addEventListener("change", async () => {
        if (input.files.length === 0) return;
        show(await report(module, input.files, folderName));
        input.value = "";
      });
    }
    document.documentElement.dataset.state = "ready";
  });
})();
