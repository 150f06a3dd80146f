// Keeps the page's files for play without a network. The build fills in the version (a digest of every
// file) and the files; a new build is a new cache, which replaces the old one as soon as it is installed,
// so the visit after a new build plays it.
const kVersion = "@VERSION@";
const kFiles = @FILES@;
const kCache = "voltrix-" + kVersion;

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache: the copies must be this build's.
  const requests = kFiles.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("voltrix-") && name !== kCache;
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The cached copy first; the page's address carries the game's arguments, which are not part of the file.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches
      .open(kCache)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)),
  );
});
