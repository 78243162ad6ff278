'use strict';
// The served page's worker: it keeps the page, its manifest and its icons, and serves them from
// what it keeps, so that the game opens with no network at all. Each build names a store of its
// own (by a hash of what it keeps); a new build's worker fills its store, takes over for the next
// start, and drops the stores of the builds before it. Anything not kept goes to the network.
const STORE = 'zoret-@ZORET_SITE_HASH@';
const KEPT = ['./', 'index.html', 'zoret.webmanifest', 'icons/zoret-192.png',
              'icons/zoret-512.png', 'icons/zoret-maskable-192.png',
              'icons/zoret-maskable-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(STORE).then(function (store) {
    return store.addAll(KEPT.map(function (path) { return new Request(path, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('zoret-') && name !== STORE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(STORE).then(function (store) {
    return store.match(event.request, { ignoreSearch: true });
  }).then(function (kept) { return kept || fetch(event.request); }));
});
