// SPDX-License-Identifier: GPL-3.0-or-later
// A learning platform's SCORM 1.2 run-time that keeps every rule a platform may keep, for
// the browser tests: each call outside them (a value out of format or range, a write-only
// element read, a read-only one written, an interaction skipped, a call before the start or
// after the end) is a breach, noted and refused as a platform refuses it. What passes goes on
// to `inner`, a maintained run-time (scorm-again), whose answer counts too. `start` holds what
// the platform says at the start; `fail` the faults a test asks for.
"use strict";

function StrictLms(inner, start = {}, fail = {}) {
  const lms = {
    breaches: [],
    calls: [],
    data: new Map(),
    interactions: [],
    commits: 0,
    finished: false,
    started: false,
  };
  let lastError = "0";
  let interactionCount = start.interactionCount ?? 0;

  const readable = new Map([
    ["cmi.core.student_name", start.studentName ?? "Muster, Max"],
    ["cmi.core.student_id", start.studentId ?? "1001"],
    ["cmi.core.entry", start.entry ?? "ab-initio"],
    ["cmi.core.lesson_mode", start.lessonMode ?? "normal"],
    ["cmi.core.lesson_status", start.lessonStatus ?? "not attempted"],
    ["cmi.core.credit", "credit"],
    ["cmi.core.score.raw", start.scoreRaw ?? ""],
    ["cmi.core.lesson_location", ""],
    ["cmi.suspend_data", start.suspendData ?? ""],
    ["cmi.launch_data", ""],
    ["cmi.core.total_time", "0000:00:00.00"],
  ]);

  const decimal = /^-?\d+(\.\d+)?$/;
  const timespan = (v) => /^(\d{2,4}):([0-5]\d):([0-5]\d)(\.\d{1,2})?$/.test(v);
  const inRange = (v) => decimal.test(v) && Number(v) >= 0 && Number(v) <= 100;
  const text = (longest) => (v) => v.length <= longest;
  const oneOf = (...words) => (v) => words.includes(v);
  const core = {
    "cmi.core.score.raw": inRange,
    "cmi.core.score.min": inRange,
    "cmi.core.score.max": inRange,
    "cmi.core.lesson_status": oneOf("passed", "completed", "failed", "incomplete", "browsed"),
    "cmi.core.exit": oneOf("", "time-out", "suspend", "logout"),
    "cmi.core.session_time": timespan,
    "cmi.core.lesson_location": text(255),
    "cmi.suspend_data": text(4096),
  };
  const interaction = {
    id: (v) => /^[\x21-\x7e]{1,255}$/.test(v),
    type: oneOf("true-false", "choice", "fill-in", "matching", "performance", "sequencing", "likert", "numeric"),
    student_response: text(255),
    "correct_responses.0.pattern": text(255),
    result: (v) => ["correct", "wrong", "unanticipated", "neutral"].includes(v) || decimal.test(v),
    latency: timespan,
    time: (v) => /^([01]\d|2[0-3]):[0-5]\d:[0-5]\d(\.\d{1,2})?$/.test(v),
  };

  function breach(code, what) {
    lms.breaches.push(what);
    lastError = code;
    return "false";
  }

  function running(call) {
    if (!lms.started) return breach("301", `${call} before LMSInitialize`);
    if (lms.finished) return breach("101", `${call} after LMSFinish`);
    return null;
  }

  // The maintained run-time's verdict on what this one let pass.
  function passOn(name, ...args) {
    if (!inner) return "true";
    const answer = String(inner[name](...args));
    if (answer !== "true") {
      lms.breaches.push(`${name}(${args.join(", ")}) refused by the run-time: ${inner.LMSGetLastError()}`);
      lastError = String(inner.LMSGetLastError());
    }
    return answer;
  }

  function maybeThrow(name) {
    if (fail.throwOn === name) throw new Error(`${name} broke`);
  }

  function setValue(element, value) {
    const where = `LMSSetValue(${element}, ${JSON.stringify(value)})`;
    if (typeof element !== "string" || typeof value !== "string") return breach("201", `${where}: not strings`);
    if (readable.has(element) && !(element in core)) return breach("403", `${where}: read-only`);
    if (fail.refuse && fail.refuse.test(element)) {
      lastError = "405";
      return "false";
    }
    if (element in core) {
      if (!core[element](value)) return breach("405", `${where}: out of format or range`);
      lms.data.set(element, value);
      return passOn("LMSSetValue", element, value);
    }
    const match = /^cmi\.interactions\.(\d+)\.(.+)$/.exec(element);
    if (!match) return breach("201", `${where}: not an element of the data model`);
    const n = Number(match[1]);
    if (String(n) !== match[1]) return breach("201", `${where}: not an index`);
    if (n > interactionCount) return breach("201", `${where}: the next interaction is ${interactionCount}`);
    if (!(match[2] in interaction)) return breach("201", `${where}: not an element of an interaction`);
    if (!interaction[match[2]](value)) return breach("405", `${where}: out of format or range`);
    if (n === interactionCount) {
      interactionCount += 1;
      lms.interactions[n - (start.interactionCount ?? 0)] = {};
    }
    const own = lms.interactions[n - (start.interactionCount ?? 0)];
    if (!own) return breach("201", `${where}: an interaction of an earlier visit`);
    own[match[2]] = value;
    return passOn("LMSSetValue", element, value);
  }

  const api = {
    LMSInitialize(empty) {
      lms.calls.push("LMSInitialize");
      maybeThrow("LMSInitialize");
      if (empty !== "") return breach("201", "LMSInitialize with an argument");
      if (lms.started) return breach("101", "LMSInitialize twice");
      if (fail.refuseInitialize) {
        lastError = "101";
        return "false";
      }
      lms.started = true;
      return passOn("LMSInitialize", "");
    },
    LMSGetValue(element) {
      lms.calls.push(`LMSGetValue ${element}`);
      maybeThrow("LMSGetValue");
      const stopped = running("LMSGetValue");
      if (stopped) return "";
      if (element === "cmi.interactions._count") return String(interactionCount);
      if (lms.data.has(element) && readable.has(element)) return lms.data.get(element);
      if (readable.has(element)) return readable.get(element);
      breach("404", `LMSGetValue(${element}): not readable`);
      return "";
    },
    LMSSetValue(element, value) {
      lms.calls.push(`LMSSetValue ${element}`);
      maybeThrow("LMSSetValue");
      return running("LMSSetValue") ?? setValue(element, value);
    },
    LMSCommit(empty) {
      lms.calls.push("LMSCommit");
      maybeThrow("LMSCommit");
      if (empty !== "") return breach("201", "LMSCommit with an argument");
      const stopped = running("LMSCommit");
      if (stopped) return stopped;
      if (fail.failCommit) {
        lastError = "101";
        return "false";
      }
      lms.commits += 1;
      return passOn("LMSCommit", "");
    },
    LMSFinish(empty) {
      lms.calls.push("LMSFinish");
      maybeThrow("LMSFinish");
      if (empty !== "") return breach("201", "LMSFinish with an argument");
      const stopped = running("LMSFinish");
      if (stopped) return stopped;
      lms.finished = true;
      return passOn("LMSFinish", "");
    },
    LMSGetLastError: () => lastError,
    LMSGetErrorString: (code) => `error ${code}`,
    LMSGetDiagnostic: (code) => `error ${code}`,
  };
  return { api, lms };
}
