// SPDX-License-Identifier: GPL-3.0-or-later
// The school's learning platform (Moodle, ILIAS, OPAL, …), when the page runs in one: its
// SCORM 1.2 run-time is the object API of a frame above the page or of the window that opened
// it. The visit starts here, before anything else of the page, so that the page knows at once
// whether it is inside a platform. The game says what to report, each value in the run-time's
// format; this carries it and tells once when the platform does not take it. The game goes on
// whatever the platform does.
"use strict";

const MosaikaPlatform = (() => {
  // A frame of another site cannot be looked into: the search goes on above it.
  function apiAbove(win) {
    for (let depth = 0; win && depth < 16; depth++) {
      try {
        if (win.API) return win.API;
      } catch {}
      if (win.parent === win) break;
      win = win.parent;
    }
    return null;
  }

  function findApi() {
    if (window.parent !== window) {
      const api = apiAbove(window.parent);
      if (api) return api;
    }
    try {
      if (window.opener) return apiAbove(window.opener);
    } catch {}
    return null;
  }

  const api = findApi();
  const given = new Map();
  let live = false;
  let troubled = false;
  let tell = null;
  let next = 0;

  // A call of the run-time, whose answers are strings; null: it threw.
  function call(name, ...args) {
    try {
      return String(api[name](...args));
    } catch {
      return null;
    }
  }

  function trouble() {
    if (troubled) return;
    troubled = true;
    if (tell) tell();
  }

  function read(element) {
    const value = call("LMSGetValue", element);
    return value === null ? "" : value;
  }

  if (api) {
    live = call("LMSInitialize", "") === "true";
    if (live) {
      for (const element of [
        "cmi.core.student_name",
        "cmi.core.student_id",
        "cmi.core.entry",
        "cmi.core.lesson_mode",
        "cmi.core.lesson_status",
        "cmi.suspend_data",
      ])
        given.set(element, read(element));
    } else {
      trouble();
    }
  }

  function finish() {
    if (!live) return;
    live = false;
    if (call("LMSFinish", "") !== "true") trouble();
  }

  // A platform that closes its frame or moves on ends the visit; each question is committed
  // when it ends, so nothing waits for this.
  addEventListener("pagehide", finish);
  // A page the browser kept and shows again has ended its visit: what follows is not saved.
  addEventListener("pageshow", (event) => event.persisted && api && !live && trouble());

  return {
    // A platform was found, whether or not it took the start.
    found: api !== null,
    live: () => live,
    value: (element) => given.get(element) ?? "",
    // Interactions are numbered on from what the platform holds, or from the last this
    // visit reported where the platform does not say.
    nextInteraction() {
      const count = Number.parseInt(read("cmi.interactions._count"), 10);
      next = Math.max(next, Number.isSafeInteger(count) && count >= 0 ? count : 0);
      return next;
    },
    // values: element, value, element, value, …
    report(values, nextInteraction) {
      if (!live) return;
      next = nextInteraction;
      let taken = true;
      for (let i = 0; i + 1 < values.length; i += 2) taken = call("LMSSetValue", values[i], values[i + 1]) === "true" && taken;
      if (!(call("LMSCommit", "") === "true" && taken)) trouble();
    },
    finish,
    // `notice` is called once when the platform does not take what the game reports.
    whenTrouble(notice) {
      tell = notice;
      if (troubled) notice();
    },
  };
})();
