// SPDX-License-Identifier: GPL-3.0-or-later
// The offline copy of the game. Installing caches every file of the folder; from then on
// every request is answered from that cache first, the network only for what it lacks.
// The build writes the two lines below: the folder's files and a hash of their contents, so
// that a new build is a new worker with a cache of its own, which replaces the old one.
const VERSION = "unbuilt";
const FILES = [];

// Two copies of the game on one server (say /5a/ and /5b/) keep caches of their own.
const PREFIX = "mosaika " + self.registration.scope + " ";
const CACHE = PREFIX + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      // Checked with the server: a file the browser keeps over HTTP may be older than this build.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
      // And the server's word on the settings file, for a start without network that comes
      // before the page ever asked for it through this worker.
      .then(() => freshSettings(new Request(SETTINGS, { cache: "no-store" })).catch(() => {}))
      .then(() => self.skipWaiting())
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(keys.filter((key) => key.startsWith(PREFIX) && key !== CACHE).map((key) => caches.delete(key)))
      )
      .then(() => self.clients.claim())
  );
});

// The school's settings file, which IT may change or remove at any time and which no build
// lists: from the network whenever there is one. The server's last word on it, the file or
// "not found" (404, 410), is kept for when there is none; when the server fails or cannot be
// reached, that word answers, a file marked with the failure (the status, 0 for no answer),
// and is never thrown away for it. Kept apart from the build's files, so that a new build
// does not take it away.
const SETTINGS = new URL("mosaika.conf", self.registration.scope).href;
const SETTINGS_COPY = "mosaika-einstellungen " + self.registration.scope;

function freshSettings(request) {
  return caches.open(SETTINGS_COPY).then((cache) => {
    const lastWord = (failure) =>
      cache.match(SETTINGS).then((kept) => {
        if (!kept?.ok) return kept;
        const headers = new Headers(kept.headers);
        headers.set("Mosaika-Failure", failure);
        return new Response(kept.body, { status: 200, headers });
      });
    return fetch(request).then(
      (response) => {
        if (response.ok || response.status === 404 || response.status === 410)
          return cache.put(SETTINGS, response.clone()).then(() => response);
        return lastWord(String(response.status)).then((kept) => kept || response);
      },
      () => lastWord("0").then((kept) => kept || Response.error())
    );
  });
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  if (event.request.url.split("?")[0] === SETTINGS) {
    event.respondWith(freshSettings(event.request));
    return;
  }
  // The page's own parameters (?takt=…) do not make another file.
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))
    )
  );
});
