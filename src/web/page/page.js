// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's window: one element per component of the layout, built from the layout the
// game hands over, drawn as the game sets it, and every click, key and tick queued for the
// game, which takes them one by one (mosaika.js, compiled from the same sources as the
// desktop's game). Nothing of the game's rules or texts lives here.
"use strict";

const MosaikaPage = (() => {
  const parts = new Map();
  const queue = [];
  let wake = null;
  let ticksQueued = 0;
  let quietTicks = 0;
  let clock = null;
  let layout = null;
  const gridRows = [];
  // The answer entry the number pad types into: the focused one, else the one focused last.
  let lastEntry = "ZaehlerE";
  let padShown = false;
  let litKey = null;
  // What befell the record, for the teacher's panel, each line once.
  const recordNotes = [];
  let rows = new Map(); // each component's row of the layout, by name

  const css = (rgb) => "#" + (rgb >>> 0).toString(16).padStart(6, "0");

  // Events for the game: queued, and the game woken when it waits for one. Ticks that the
  // game said would only count pile up without waking it.
  function post(event) {
    queue.push(event);
    if (event === "tick") ticksQueued += 1;
    if (wake && (event !== "tick" || ticksQueued > quietTicks)) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  function takeEvent() {
    if (!queue.length) return null;
    const event = queue.shift();
    if (event === "tick") ticksQueued -= 1;
    return event;
  }

  function whenEvent(resume, quiet) {
    quietTicks = quiet;
    if (queue.length > ticksQueued || ticksQueued > quietTicks) resume();
    else wake = resume;
  }

  function elementFor(row) {
    switch (row.kind) {
      case "entry": {
        const input = document.createElement("input");
        input.type = "text";
        input.inputMode = "numeric";
        input.autocomplete = "off";
        if (row.maxLength > 0) input.maxLength = row.maxLength;
        input.readOnly = row.readOnly;
        input.addEventListener("input", () => post("typed " + row.name));
        input.addEventListener("focus", () => (lastEntry = row.name));
        // A finger on an entry brings the focus without the device's keyboard, which the pad
        // replaces (see keepKeyboardAway): the tap's own focus would summon it. The caret
        // stands at the end, where the pad adds its digits.
        input.addEventListener("pointerdown", (event) => {
          if (event.pointerType === "mouse") return;
          event.preventDefault();
          input.focus({ preventScroll: true });
          input.setSelectionRange(input.value.length, input.value.length);
        });
        return input;
      }
      case "button": {
        const button = document.createElement("button");
        button.type = "button";
        return button;
      }
      default:
        return document.createElement("div");
    }
  }

  // Where a component's own text goes: its first child, before the components laid on it.
  function withTextHolder(el) {
    if (!(el instanceof HTMLInputElement)) {
      el.textHolder = document.createElement("span");
      el.appendChild(el.textHolder);
    }
    return el;
  }

  function applyFont(el, font) {
    el.style.fontFamily = `"${font.face}", sans-serif`;
    el.style.fontSize = font.px + "px";
    el.style.fontWeight = String(font.weight);
    el.style.fontStyle = font.italic ? "italic" : "normal";
    el.style.color = css(font.colour);
    el.fontColour = font.colour;
  }

  function setText(name, text) {
    const el = parts.get(name);
    if (el instanceof HTMLInputElement) {
      el.value = text;
      return;
    }
    el.shownText = text;
    // A component's own name as its text is the layout's placeholder, which other components
    // cover or its own size clips; a button with a name of its own lies under the panel that
    // shows it. Nobody sees their texts, nobody should hear them. A panel's text has an
    // element of its own, so that the components on the panel stay.
    const seen = !(text === name || (el instanceof HTMLButtonElement && el.hasAttribute("aria-label")));
    el.textHolder.textContent = seen ? text : "";
    if (el.classList.contains("caption")) fitCaption(el);
  }

  // A panel's caption too wide or too tall for it is drawn smaller, a pixel at a time, until
  // it stands whole, as on the desktop.
  function fitCaption(el) {
    const holder = el.textHolder;
    holder.style.fontSize = "";
    if (el.hidden) return;
    let px = parseFloat(getComputedStyle(holder).fontSize);
    while (px > 1 && (holder.offsetWidth > el.clientWidth || holder.offsetHeight > el.clientHeight)) {
      px -= 1;
      holder.style.fontSize = px + "px";
    }
  }

  function isEnabled(el) {
    return !(el.disabled || el.getAttribute("aria-disabled") === "true");
  }

  // A control of the window that Enter presses when it has the focus: a button, or a panel
  // that acts as one.
  function pressable(el) {
    if (!el || parts.get(el.id) !== el || !isEnabled(el)) return false;
    return el instanceof HTMLButtonElement || el.getAttribute("role") === "button";
  }

  // What a click or a tap gives the focus, as on the desktop: the entries, the buttons and
  // the memos that stay open; on a label or a panel the focus stays where it was, so that
  // typing and the pad go on into the entry.
  function takesFocusOnClick(el) {
    if (el instanceof HTMLInputElement || el instanceof HTMLButtonElement) return true;
    const row = el && rows.get(el.id);
    return !!row && row.kind === "memo" && !row.closesOnClick;
  }

  // What the keyboard reaches, in the desktop's order: depth first, siblings by their order.
  function tabChain(parent) {
    const children = layout.parts.filter((row) => (row.parent || null) === parent && row.tabOrder >= 0);
    children.sort((a, b) => a.tabOrder - b.tabOrder);
    return children.flatMap((row) => [row, ...tabChain(row.name)]);
  }

  function build(given) {
    layout = given;
    rows = new Map(layout.parts.map((row) => [row.name, row]));
    document.documentElement.lang = layout.language;
    const root = document.createElement("div");
    root.id = "MosaikaF";
    root.style.width = layout.width + "px";
    root.style.height = layout.height + "px";
    root.style.backgroundColor = css(layout.colour);
    applyFont(root, layout.font);
    parts.set("MosaikaF", root);
    const chain = tabChain(null).map((row) => row.name);

    layout.parts.forEach((row, index) => {
      const el = withTextHolder(elementFor(row));
      el.id = row.name;
      setBounds(el, row);
      // Later components lie above earlier ones, whatever their place in the keyboard's order.
      el.style.zIndex = String(index + 1);
      el.classList.add(row.align);
      if (row.bevel) el.classList.add("bevel");
      if (row.scrollBar) el.classList.add("scroll");
      if (row.colour !== undefined) setColour(row.name, "background", row.colour, el);
      if (row.font) applyFont(el, row.font);
      parts.set(row.name, el);
      present(row, chain.includes(row.name));
      setText(row.name, row.text);
      el.hidden = !row.visible;
      setFlag(row.name, "enabled", row.enabled);
    });
    for (const name of Object.keys(layout.covers)) cover(name, !parts.get(name).hidden);
    // Children in the keyboard's order first, so that Tab walks them as on the desktop.
    const ordered = [...layout.parts].sort((a, b) => {
      const ia = chain.indexOf(a.name);
      const ib = chain.indexOf(b.name);
      return (ia < 0 ? Infinity : ia) - (ib < 0 ? Infinity : ib);
    });
    for (const row of ordered) (row.parent ? parts.get(row.parent) : root).appendChild(parts.get(row.name));
    root.addEventListener("pointerdown", (event) => {
      if (!takesFocusOnClick(event.target.closest("[id]"))) event.preventDefault();
    });
    for (const name of layout.clickable) {
      const el = parts.get(name);
      el.addEventListener("click", (event) => {
        event.stopPropagation();
        if (isEnabled(el)) post("click " + name);
      });
    }
    document.getElementById("Fenster").appendChild(root);
    document.getElementById("SpielEndeText").textContent = layout.texts.ended;
    const again = document.getElementById("NeuesSpiel");
    again.textContent = layout.texts.newGame;
    again.addEventListener("click", () => location.reload());
    buildPatterns(root);
    buildSmallScreenNotice();
    buildPad(root);
    fit();
    addEventListener("resize", fit);
    clock = setInterval(() => post("tick"), layout.tick);
    const line = document.getElementById("Adresse");
    line.addEventListener("click", () => (line.hidden = true));
    if (layout.problemsLine) tellTeacher(layout.problemsLine);
    applySettings();
    document.documentElement.dataset.state = "running";
  }

  // What the class settings ask of the page itself; the game's own rules have them already.
  function applySettings() {
    if (layout.kiosk) lockForClass();
    listenForTeacher();
    if (layout.protokoll) keepRecord();
    if (layout.vollbild) fullScreenOnTap(layout.kiosk);
    document.documentElement.classList.toggle("ohne-mauszeiger", layout.ohneMauszeiger);
    if (layout.einstellungen) showSettings(layout.einstellungen);
    MosaikaTeacher.classSettings = layout.klassenEinstellungen;
    MosaikaPlatform.whenTrouble(() => tellPlatformTrouble(layout.texts.platform.notSaved));
    if (layout.lehrer) openTeachersPanel();
  }

  // The learning platform does not take the results: said once, above the game, which goes on.
  function tellPlatformTrouble(text) {
    const line = document.getElementById("Plattform");
    line.textContent = text;
    line.hidden = false;
    line.addEventListener("click", () => (line.hidden = true), { once: true });
  }

  // What the teacher should know, in a short line each over the title, away from the board,
  // until a tap closes them; a line that comes later opens them again with it alone.
  function tellTeacher(text) {
    const line = document.getElementById("Adresse");
    line.textContent = line.hidden || !line.textContent ? text : line.textContent + "\n" + text;
    line.hidden = false;
  }

  // The classroom lock: "Programm-Ende" gives way to an empty panel, which keeps covering what
  // lies under it, and only the teacher's keys end the game.
  function lockForClass() {
    const end = parts.get("EndeP");
    const cover = document.createElement("div");
    cover.id = "SperreP";
    cover.className = end.className;
    cover.style.cssText = end.style.cssText;
    cover.setAttribute("role", "presentation");
    end.before(cover);
    end.hidden = true;
  }

  // The teacher's panel, with the record this browser keeps, whatever the address says, what
  // the teacher should know, and, locked for the class, the end of the game.
  function openTeachersPanel() {
    if (document.documentElement.dataset.state === "ended") return;
    const notes = [...layout.problems, ...recordNotes];
    MosaikaTeacher.open(layout.texts.teacher, layout.kiosk ? endByTeacher : null, notes);
  }

  // The teacher's ways into the panel from any moment of the game: the teacher's keys, and on
  // a touch screen the title held for a while, which no child's tap does by chance. The
  // press's end is no click on the title: the panel has made the game inert by then.
  function listenForTeacher() {
    addEventListener(
      "keydown",
      (event) => {
        const teachers = (event.ctrlKey || event.metaKey) && event.altKey && event.shiftKey && event.code === "KeyE";
        if (!teachers || event.repeat || document.documentElement.dataset.state !== "running") return;
        event.preventDefault();
        event.stopPropagation();
        openTeachersPanel();
      },
      true
    );
    const title = parts.get("TitelP");
    let hold = null;
    const letGo = () => clearTimeout(hold);
    title.addEventListener("pointerdown", (event) => {
      letGo();
      if (event.isPrimary) hold = setTimeout(openTeachersPanel, layout.teacherHold);
    });
    for (const end of ["pointerup", "pointercancel", "pointerleave"]) title.addEventListener(end, letGo);
    // A long press opens no menu of the browser's, which would break off the hold.
    title.addEventListener("contextmenu", (event) => event.preventDefault());
  }

  function endByTeacher() {
    post("close");
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  }

  // Whatever may lose the record (a browser that keeps nothing, a full store, the site's data
  // cleared, no promise to keep it) is told once, in the teacher's line and panel; the game goes on.
  function keepRecord() {
    MosaikaRecord.whenProblem((kind) => {
      const line = layout.texts.record[kind];
      recordNotes.push(line);
      tellTeacher(line);
    });
    MosaikaRecord.keep();
  }

  // A page may fill the screen only when the user does something: at the first tap or key,
  // and, locked, at each one after the child has left the full screen.
  function fullScreenOnTap(always) {
    const ask = () => {
      if (!always) {
        removeEventListener("pointerdown", ask, true);
        removeEventListener("keydown", ask, true);
      }
      const root = document.documentElement;
      const request = root.requestFullscreen || root.webkitRequestFullscreen;
      if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
      if (document.documentElement.dataset.state !== "running") return;
      Promise.resolve(request.call(root)).catch(() => {});
    };
    addEventListener("pointerdown", ask, true);
    addEventListener("keydown", ask, true);
  }

  // ?einstellungen: every setting and where it came from, over the game until a tap.
  function showSettings(shownText) {
    const list = document.createElement("pre");
    list.id = "Einstellungen";
    list.setAttribute("role", "status");
    list.textContent = shownText;
    list.addEventListener("click", () => list.remove());
    document.body.appendChild(list);
  }

  // Each component as the desktop presents it to screen readers: its name, its description
  // and the kind of control it acts as; a panel drawn over the button that presents it is
  // left out, its children in its place.
  function present(row, tabbed) {
    const el = parts.get(row.name);
    const a11y = row.accessible || { name: "", description: "", kind: "text" };
    const roles = { button: "button", group: "group", alert: "alert" };
    if (row.kind === "memo") {
      el.setAttribute("role", "textbox");
      el.setAttribute("aria-readonly", "true");
      el.setAttribute("aria-multiline", "true");
      el.tabIndex = tabbed ? 0 : -1;
    } else if (a11y.kind === "unpresented") {
      el.setAttribute("role", "presentation");
    } else if (roles[a11y.kind] && !(el instanceof HTMLButtonElement)) {
      el.setAttribute("role", roles[a11y.kind]);
    }
    // A panel that acts as a button and holds other texts is named by what it shows.
    const holds = layout.parts.some((child) => child.parent === row.name);
    const named = row.kind !== "label" || (roles[a11y.kind] && !(a11y.kind === "button" && holds));
    // A panel that acts as a button and has no button under it to take the focus takes it
    // itself, in the keyboard's order.
    if (tabbed && row.kind === "label" && a11y.kind === "button" && layout.clickable.includes(row.name)) el.tabIndex = 0;
    if (a11y.name && named) el.setAttribute("aria-label", a11y.name);
    if (a11y.description && named) el.setAttribute("aria-description", a11y.description);
  }

  // How the window and the pad share a screen of the given size: the pad beside the window,
  // or under it (as far from the window as from the screen's edge), whichever shows the
  // window larger; under it, the pad may shrink to `smallestPad` of the window's scale, so
  // that an upright tablet's window takes its width.
  // `scale` is the window's, `padScale` the pad's within the window.
  const smallestPad = 0.6;

  function arrangement(screenWidth, screenHeight) {
    const { width, height, pad } = layout;
    const fitting = (w, h) => Math.min(screenWidth / w, screenHeight / h);
    if (!padShown) return { scale: fitting(width, height), under: false, padScale: 1 };
    const beside = fitting(width + pad.growth, height);
    const gap = pad.growth - pad.w;
    const under = fitting(width, height + 2 * gap + pad.h * smallestPad);
    if (beside >= under) return { scale: beside, under: false, padScale: 1 };
    return { scale: under, under: true, padScale: Math.min(1, (screenHeight / under - height - 2 * gap) / pad.h) };
  }

  // Whether the question can be read at this scale.
  function readableAt(scale) {
    return rows.get(layout.readable.part).font.px * scale >= layout.readable.px;
  }

  // The whole window scaled to the browser's, keeping its proportions, centred; on a screen
  // too small to read it, a word on what to do instead. The layout viewport's size, not the
  // visual one: a pinch zoom enlarges the game rather than shrinking it back.
  function fit() {
    const [screenWidth, screenHeight] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
    const { scale, under, padScale } = arrangement(screenWidth, screenHeight);
    const root = parts.get("MosaikaF");
    const padLayout = layout.pad;
    const pad = document.getElementById("ZiffernblockP");
    const gap = padLayout.growth - padLayout.w;
    let [width, height] = [layout.width, layout.height];
    if (under) {
      const [w, h] = [padLayout.w * padScale, padLayout.h * padScale];
      setBounds(pad, { x: (width - w) / 2, y: height + gap, w: padLayout.w, h: padLayout.h });
      pad.style.transform = `scale(${padScale})`;
      height += 2 * gap + h;
    } else {
      setBounds(pad, padLayout);
      pad.style.transform = "";
      if (padShown) width += padLayout.growth;
    }
    root.style.width = width + "px";
    root.style.height = height + "px";
    const left = (screenWidth - width * scale) / 2;
    const top = (screenHeight - height * scale) / 2;
    root.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;

    const notice = document.getElementById("ZuKlein");
    notice.hidden = readableAt(scale);
    if (!notice.hidden) {
      const turned = arrangement(screenHeight, screenWidth).scale;
      notice.textContent = readableAt(turned) ? layout.texts.screen.turn : layout.texts.screen.larger;
    }
  }

  // The word in place of the game on a screen too small for it (see fit).
  function buildSmallScreenNotice() {
    const notice = document.createElement("p");
    notice.id = "ZuKlein";
    notice.setAttribute("role", "alert");
    notice.hidden = true;
    document.body.appendChild(notice);
  }

  function setFlag(name, flag, on) {
    const el = parts.get(name);
    switch (flag) {
      case "shown":
        el.hidden = !on;
        cover(name, on);
        break;
      case "enabled":
        if (el instanceof HTMLButtonElement || el instanceof HTMLInputElement) el.disabled = !on;
        else if (on) el.removeAttribute("aria-disabled");
        else el.setAttribute("aria-disabled", "true");
        break;
      case "readOnly":
        el.readOnly = on;
        break;
      case "default":
        el.classList.toggle("default", on);
        break;
      case "bold":
        el.style.fontWeight = on ? "bold" : "normal";
        break;
      case "bevel":
        el.classList.toggle("bevel", on);
        break;
    }
  }

  // What a shown panel covers is not read to screen readers either (see layout.covers).
  function cover(name, on) {
    const covered = layout.covers[name];
    if (!covered) return;
    if (on) parts.get(covered).setAttribute("aria-hidden", "true");
    else parts.get(covered).removeAttribute("aria-hidden");
  }

  function flag(name, which) {
    const el = parts.get(name);
    switch (which) {
      case "shown":
        return !el.hidden;
      case "enabled":
        return isEnabled(el);
      case "default":
        return el.classList.contains("default");
      case "focus":
        return document.activeElement === el;
      case "readOnly":
        return el.readOnly;
    }
    return false;
  }

  function setColour(name, role, rgb, el = parts.get(name)) {
    if (role === "background") {
      el.style.backgroundColor = css(rgb);
      el.backgroundColour = rgb;
      if (el.classList.contains("patterned")) showPattern(el);
    } else {
      el.style.color = css(rgb);
      el.fontColour = rgb;
    }
  }

  function colour(name, role) {
    const el = parts.get(name);
    return (role === "background" ? el.backgroundColour : el.fontColour) || 0;
  }

  function stack(name, top) {
    const el = parts.get(name);
    const levels = [...el.parentElement.children].map((child) => Number(child.style.zIndex) || 0);
    el.style.zIndex = String(top ? Math.max(...levels) + 1 : Math.min(...levels) - 1);
  }

  function focus(name, select) {
    const el = parts.get(name);
    el.focus({ preventScroll: true });
    if (select && el instanceof HTMLInputElement) el.select();
  }

  // The board is a grid, one control for the keyboard that its keys walk square by square;
  // a click on it keeps the focus where it is, as on any panel.
  function createCells(count) {
    const board = parts.get(layout.board.name);
    board.setAttribute("role", "grid");
    board.tabIndex = -1;
    board.addEventListener("keydown", (event) => {
      if (!layout.board.keys.includes(event.key)) return;
      event.preventDefault();
      post(`cursor ${event.key} ${event.ctrlKey ? 1 : 0}`);
    });
    for (let k = 0; k < count; k++) {
      const cell = document.createElement("div");
      cell.id = "Zelle" + k;
      cell.hidden = true;
      cell.backgroundColour = 0;
      cell.setAttribute("role", "gridcell");
      cell.classList.add("patterned");
      cell.addEventListener("click", (event) => {
        event.stopPropagation();
        post("click " + cell.id);
      });
      parts.set(cell.id, cell);
      board.appendChild(cell);
    }
  }

  // A square of the board: named by its colour and place, in the grid's row for its place.
  function cell(k, row, column, name) {
    const el = parts.get("Zelle" + k);
    el.setAttribute("aria-label", name);
    while (gridRows.length <= row) {
      const line = document.createElement("div");
      line.className = "row";
      line.setAttribute("role", "row");
      parts.get(layout.board.name).appendChild(line);
      gridRows.push(line);
    }
    // The squares come row by row, each to the end of its row.
    gridRows[row].appendChild(el);
  }

  // The square under the board's cursor: what a screen reader reads while the board has the focus.
  function cursor(k) {
    const board = parts.get(layout.board.name);
    const at = parts.get("Zelle" + k);
    board.querySelector(".cursor")?.classList.remove("cursor");
    at.classList.add("cursor");
    board.setAttribute("aria-activedescendant", at.id);
  }

  // Tab reaches the board between the question and the numerator, as on the desktop.
  function tabAroundBoard(event) {
    const { name, after, before } = layout.board;
    const from = document.activeElement?.id;
    const to =
      from === name ? (event.shiftKey ? after : before) : from === (event.shiftKey ? before : after) ? name : null;
    if (!to) return false;
    event.preventDefault();
    focus(to, to === before);
    return true;
  }

  function boardBuilt(rows) {
    gridRows.forEach((line, index) => (line.hidden = index >= rows));
  }

  // An element at its place and size in the window, as the layout gives them.
  function setBounds(el, { x, y, w, h }) {
    Object.assign(el.style, { left: x + "px", top: y + "px", width: w + "px", height: h + "px" });
  }

  function place(name, x, y, w, h) {
    setBounds(parts.get(name), { x, y, w, h });
  }

  // --- Patterns: each colour's pattern over it, on the squares, the "=" field and the sum row.

  // A tile of the pattern, repeated over the area from its top left corner: rows at 45
  // degrees, the given spacing apart along a horizontal line, either striped or dotted. The
  // dots stand a whole fraction of the tile apart, so that the tiles meet seamlessly.
  function patternTile(pattern, geometry) {
    if (pattern.motif === "plain") return null;
    const size = geometry.rowSpacing;
    const ink = css(pattern.ink);
    const rising = pattern.slant === "rising";
    const along = (c, y) => (rising ? c - y : c + y); // x of row c at height y
    const shapes = [];
    for (let c = -size; c <= 2 * size; c += size) {
      if (pattern.motif === "stripes") {
        const [y0, y1] = [-geometry.stripeWidth, size + geometry.stripeWidth];
        shapes.push(`<line x1='${along(c, y0)}' y1='${y0}' x2='${along(c, y1)}' y2='${y1}' stroke='${ink}' stroke-width='${geometry.stripeWidth}'/>`);
      } else {
        const step = size / Math.round(size / (geometry.dotStep / Math.SQRT2));
        for (let y = -size; y <= 2 * size; y += step)
          shapes.push(`<circle cx='${along(c, y)}' cy='${y}' r='${geometry.dotRadius}' fill='${ink}'/>`);
      }
    }
    const svg = `<svg xmlns='http://www.w3.org/2000/svg' width='${size}' height='${size}'>${shapes.join("")}</svg>`;
    return `url("data:image/svg+xml,${encodeURIComponent(svg)}")`;
  }

  const tiles = new Map(); // background colour -> its pattern's tile

  function showPattern(el) {
    el.style.setProperty("--muster", tiles.get(el.backgroundColour) || "none");
  }

  function buildPatterns(root) {
    const patterns = layout.patterns;
    for (const colour of patterns.colours) tiles.set(colour.colour, patternTile(colour, patterns));
    for (const name of patterns.own) {
      const el = parts.get(name);
      el.classList.add("patterned");
      showPattern(el);
      // A part laid on another continues its pattern.
      const row = layout.parts.find((r) => r.name === name);
      if (row.parent && patterns.own.includes(row.parent)) el.style.backgroundPosition = `${-row.x}px ${-row.y}px`;
    }
    for (const name of patterns.halo) parts.get(name).classList.add("halo");
    for (const summand of patterns.summands) {
      for (const name of summand.parts) {
        const el = parts.get(name);
        el.classList.add("swatch");
        el.style.setProperty("--swatch", css(summand.colour));
        el.style.setProperty("--muster", tiles.get(summand.colour) || "none");
      }
    }
    root.classList.toggle("muster", layout.muster);
  }

  // --- The number pad: beside the window on a touch screen, or when asked for.

  function buildPad(root) {
    const padLayout = layout.pad;
    const pad = document.createElement("div");
    pad.id = "ZiffernblockP";
    pad.setAttribute("role", "group");
    pad.setAttribute("aria-label", padLayout.name);
    setBounds(pad, padLayout);
    pad.hidden = true;
    padLayout.keys.forEach((key, index) => {
      const button = withTextHolder(document.createElement("button"));
      button.type = "button";
      button.id = key.name;
      button.className = key.role === "digit" ? "caption digit" : "caption word";
      button.tabIndex = -1;
      button.setAttribute("aria-label", key.accessible);
      button.textHolder.textContent = key.caption;
      setBounds(button, key);
      // A tap leaves the focus in the answer entry.
      button.addEventListener("pointerdown", (event) => event.preventDefault());
      button.addEventListener("click", (event) => {
        event.stopPropagation();
        light(index);
        post(`pad ${index} ${lastEntry}`);
      });
      pad.appendChild(button);
    });
    root.appendChild(pad);
    const coarse = matchMedia("(pointer: coarse)");
    if (layout.ziffernblock || coarse.matches) showPad();
    coarse.addEventListener("change", () => coarse.matches && showPad());
    // The first touch shows it too, once the tap has done its click; the device's keyboard
    // stays away from that tap on.
    let touched = false;
    addEventListener(
      "pointerdown",
      (event) => {
        if (touched || event.pointerType !== "touch") return;
        touched = true;
        keepKeyboardAway();
      },
      true
    );
    addEventListener("click", () => touched && setTimeout(showPad), true);
  }

  // While the pad stands, no focus of an entry, the game's or a tap's, summons the device's
  // keyboard over the board; a physical keyboard still types into the entries.
  function keepKeyboardAway() {
    for (const row of layout.parts) if (row.kind === "entry") parts.get(row.name).inputMode = "none";
  }

  function showPad() {
    if (padShown) return;
    padShown = true;
    keepKeyboardAway();
    const pad = document.getElementById("ZiffernblockP");
    pad.hidden = false;
    for (const button of pad.children) fitCaption(button);
    fit();
  }

  function light(index) {
    const keys = document.getElementById("ZiffernblockP").children;
    if (litKey) litKey.classList.remove("lit");
    litKey = keys[index];
    litKey.classList.add("lit");
    clearTimeout(light.timer);
    light.timer = setTimeout(() => litKey && (litKey.classList.remove("lit"), (litKey = null)), layout.pad.light);
  }

  // Types into the entry as the keyboard does: a digit replaces the selection, within the
  // entry's length; no text deletes the last character.
  function type(name, text) {
    const input = parts.get(name);
    if (input.readOnly) return;
    const end = input.value.length;
    if (text === "") {
      if (end === 0) return;
      input.setRangeText("", end - 1, end, "end");
    } else {
      const [from, to] = [input.selectionStart ?? end, input.selectionEnd ?? end];
      if (input.maxLength > 0 && end - (to - from) + text.length > input.maxLength) return;
      input.setRangeText(text, from, to, "end");
    }
    input.dispatchEvent(new Event("input"));
  }

  // Enter where no button has the focus is the game's to decide; a focused button presses itself.
  function pressEnter() {
    const focused = document.activeElement;
    if (pressable(focused)) focused.click();
    else post("enter");
  }

  addEventListener("keydown", (event) => {
    if (document.documentElement.dataset.state !== "running") return;
    if (event.key === layout.patterns.key) {
      event.preventDefault();
      parts.get("MosaikaF").classList.toggle("muster");
      return;
    }
    if (event.key === "Tab" && tabAroundBoard(event)) return;
    // A panel that acts as a button is pressed by Enter and the space bar, as a button is.
    if ((event.key === "Enter" || event.key === " ") && !(event.target instanceof HTMLButtonElement) && pressable(event.target)) {
      event.preventDefault();
      event.target.click();
      return;
    }
    const key = layout.pad.keys.findIndex((k) => k.keyboard === event.key);
    if (key >= 0 && padShown) light(key);
    if (event.key !== "Enter" || event.target instanceof HTMLButtonElement) return;
    event.preventDefault();
    post("enter");
  });

  return {
    build,
    setText,
    text: (name) => {
      const el = parts.get(name);
      return el instanceof HTMLInputElement ? el.value : el.shownText || "";
    },
    setFlag,
    flag,
    setColour,
    colour,
    stack,
    focus,
    createCells,
    cell,
    cursor,
    boardBuilt,
    place,
    type,
    pressEnter,
    stopClock: () => clearInterval(clock),
    // Each message a new line of the polite live region, replacing the one before: read
    // once, and read again when the same text comes again.
    announce: (text) => {
      const line = document.createElement("p");
      line.textContent = text;
      document.getElementById("Ansage").replaceChildren(line);
    },
    // Inside a learning platform the visit ends with the game: a new one is the platform's
    // to start, from its own page.
    endGame: () => {
      clearInterval(clock);
      document.documentElement.dataset.state = "ended";
      document.getElementById("SpielEnde").hidden = false;
      const again = document.getElementById("NeuesSpiel");
      again.hidden = MosaikaPlatform.found;
      again.focus();
    },
    takeEvent,
    whenEvent,
  };
})();

// What the game waits for before it starts, asked for now, beside the module.
// The faces: the window is laid out once, in them, not first in a stand-in and then again.
const facesLoaded = Promise.all([...document.fonts].map((face) => face.load().catch(() => null)));

// The school's settings file, asked for by the page's head (index.html): its text (null:
// there is none) and why the server's could not be had (null: it could).
const MosaikaSettingsFile = { text: null, failure: null };

function awaitFiles() {
  Module.addRunDependency("files");
  Promise.all([MosaikaSettingsFileRead, facesLoaded]).then(([file]) => {
    Object.assign(MosaikaSettingsFile, file);
    Module.removeRunDependency("files");
  });
}

// The module compiled while it arrives where the server says it is one; a server that says
// otherwise (a learning platform's file handler sends it as application/octet-stream) gets
// it compiled from its bytes, from the same one request.
function instantiateWasm(imports, done) {
  const file = "mosaika.wasm";
  fetch(file, { credentials: "same-origin" })
    .then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return (response.headers.get("Content-Type") || "").split(";")[0].trim() === "application/wasm"
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
    })
    .then((result) => done(result.instance, result.module))
    .catch((error) => console.error("Mosaika II: the game's module could not be loaded:", error));
  return {};
}

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  preRun: [awaitFiles],
  instantiateWasm,
};
