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
  let clock = null;
  let layout = null;

  const css = (rgb) => "#" + (rgb >>> 0).toString(16).padStart(6, "0");

  // Events for the game: queued, and the game woken when it waits for one.
  function post(event) {
    queue.push(event);
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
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

  // What the keyboard reaches, in the desktop's order: depth first, siblings by their order.
  function tabChain(parent) {
    const children = layout.parts.filter((row) => (row.parent || null) === parent && row.tabOrder >= 0);
    children.sort((a, b) => a.tabOrder - b.tabOrder);
    return children.flatMap((row) => [row, ...tabChain(row.name)]);
  }

  function build(given) {
    layout = given;
    document.documentElement.lang = layout.language;
    const root = document.createElement("div");
    root.id = "MosaikaF";
    root.style.width = layout.width + "px";
    root.style.height = layout.height + "px";
    root.style.background = css(layout.colour);
    applyFont(root, layout.font);
    parts.set("MosaikaF", root);
    const chain = tabChain(null).map((row) => row.name);

    layout.parts.forEach((row, index) => {
      const el = withTextHolder(elementFor(row));
      el.id = row.name;
      el.style.left = row.x + "px";
      el.style.top = row.y + "px";
      el.style.width = row.w + "px";
      el.style.height = row.h + "px";
      // Later components lie above earlier ones, whatever their place in the keyboard's order.
      el.style.zIndex = String(index + 1);
      el.classList.add(row.align);
      if (row.bevel) el.classList.add("bevel");
      if (row.scrollBar) el.classList.add("scroll");
      if (row.colour !== undefined) {
        el.style.background = css(row.colour);
        el.backgroundColour = row.colour;
      }
      if (row.font) applyFont(el, row.font);
      parts.set(row.name, el);
      present(row, chain.includes(row.name));
      setText(row.name, row.text);
      el.hidden = !row.visible;
      setFlag(row.name, "enabled", row.enabled);
    });
    // Children in the keyboard's order first, so that Tab walks them as on the desktop.
    const ordered = [...layout.parts].sort((a, b) => {
      const ia = chain.indexOf(a.name);
      const ib = chain.indexOf(b.name);
      return (ia < 0 ? Infinity : ia) - (ib < 0 ? Infinity : ib);
    });
    for (const row of ordered) (row.parent ? parts.get(row.parent) : root).appendChild(parts.get(row.name));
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
    fit();
    addEventListener("resize", fit);
    clock = setInterval(() => post("tick"), layout.tick);
    const problems = document.getElementById("Adresse");
    problems.textContent = layout.problems.join("\n");
    problems.hidden = layout.problems.length === 0;
    applySettings();
    document.documentElement.dataset.state = "running";
  }

  // What the class settings ask of the page itself; the game's own rules have them already.
  function applySettings() {
    if (layout.kiosk) lockForClass();
    if (layout.vollbild) fullScreenOnTap(layout.kiosk);
    document.documentElement.classList.toggle("ohne-mauszeiger", layout.ohneMauszeiger);
    if (layout.einstellungen) showSettings(layout.einstellungen);
  }

  // The classroom lock: "Programm-Ende" gives way to an empty panel, which keeps covering what
  // lies under it, and only the teacher's keys end the game, from any moment of it.
  function lockForClass() {
    const end = parts.get("EndeP");
    const cover = document.createElement("div");
    cover.id = "SperreP";
    cover.className = end.className;
    cover.style.cssText = end.style.cssText;
    cover.setAttribute("role", "presentation");
    end.before(cover);
    end.hidden = true;
    addEventListener(
      "keydown",
      (event) => {
        const teachers = (event.ctrlKey || event.metaKey) && event.altKey && event.shiftKey && event.code === "KeyE";
        if (!teachers || event.repeat || document.documentElement.dataset.state !== "running") return;
        event.preventDefault();
        event.stopPropagation();
        post("close");
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      },
      true
    );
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
    if (a11y.name && named) el.setAttribute("aria-label", a11y.name);
    if (a11y.description && named) el.setAttribute("aria-description", a11y.description);
  }

  // The whole window scaled to the browser's, keeping its proportions, centred.
  function fit() {
    const root = parts.get("MosaikaF");
    const scale = Math.min(innerWidth / layout.width, innerHeight / layout.height);
    const left = (innerWidth - layout.width * scale) / 2;
    const top = (innerHeight - layout.height * scale) / 2;
    root.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  }

  function setFlag(name, flag, on) {
    const el = parts.get(name);
    switch (flag) {
      case "shown":
        el.hidden = !on;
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
    }
    return false;
  }

  // The clock sets the check field's colours at every tick: what stays the same is not set
  // again, so that the browser has nothing to restyle.
  function setColour(name, role, rgb) {
    const el = parts.get(name);
    if (colour(name, role) === rgb && (role === "background" ? el.style.background : el.style.color)) return;
    if (role === "background") {
      el.style.background = css(rgb);
      el.backgroundColour = rgb;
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

  function createCells(count) {
    const board = parts.get("SpielP");
    for (let k = 0; k < count; k++) {
      const cell = document.createElement("div");
      cell.id = "Zelle" + k;
      cell.hidden = true;
      cell.backgroundColour = 0;
      cell.addEventListener("click", (event) => {
        event.stopPropagation();
        post("click " + cell.id);
      });
      parts.set(cell.id, cell);
      board.appendChild(cell);
    }
  }

  function place(name, x, y, w, h) {
    const el = parts.get(name);
    Object.assign(el.style, { left: x + "px", top: y + "px", width: w + "px", height: h + "px" });
  }

  // Enter where no button has the focus is the game's to decide; a focused button presses itself.
  addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || event.target instanceof HTMLButtonElement) return;
    if (document.documentElement.dataset.state !== "running") return;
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
    place,
    stopClock: () => clearInterval(clock),
    announce: (text) => {
      document.getElementById("Ansage").textContent = text;
    },
    endGame: () => {
      clearInterval(clock);
      document.documentElement.dataset.state = "ended";
      document.getElementById("SpielEnde").hidden = false;
      document.getElementById("NeuesSpiel").focus();
    },
    takeEvent: () => (queue.length ? queue.shift() : null),
    whenEvent: (resume) => {
      if (queue.length) resume();
      else wake = resume;
    },
  };
})();

// The school's settings file next to the page, read before the game starts: from the server
// whenever there is network, so that a change by IT holds at the next start (the offline
// worker keeps a copy for when there is none). null: there is no such file.
const MosaikaSettingsFile = { text: null };

function readSettingsFile() {
  Module.addRunDependency("mosaika.conf");
  fetch("mosaika.conf", { cache: "no-store" })
    // Read whole in any case: a body left unread counts as a request broken off.
    .then((response) => response.text().then((text) => (response.ok ? text : null)))
    .catch(() => null)
    .then((text) => {
      MosaikaSettingsFile.text = text;
      Module.removeRunDependency("mosaika.conf");
    });
}

var Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  preRun: [readSettingsFile],
};
