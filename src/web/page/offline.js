// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps a copy of the game in the browser (sw.js), so that a tablet that opened the page once
// starts it again without network. Browsers allow this on HTTPS and on the machine itself
// (localhost); elsewhere the page simply works online only. Inside a learning platform the
// files live under the platform's addresses and need the pupil's session: no copy there.
if ("serviceWorker" in navigator && window.isSecureContext && !MosaikaPlatform.found) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("Mosaika II: no offline copy:", error);
    });
  });
}
