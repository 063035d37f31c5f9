// The service worker: one build's files, precached together under one cache,
// so the game opens offline and a new build never mixes with an old one.
// web/make_site.py fills in the build and its files (every one but this and the
// page has its content hash in its name).
var BUILD = 'blockstep-build';
var FILES = [/*blockstep-precache*/];
var CACHE = 'blockstep-' + BUILD;

self.addEventListener('install', function (event) {
  // All or nothing: one file missing and this build does not install.
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Hashed names never change, so the browser's cache (which the page has
    // just filled) is good for them; the page itself is asked again.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: f === './' ? 'no-cache' : 'default' }); }));
  }));
});

// Older builds go once this one is in charge: no page of theirs is open then
// (a waiting worker takes over only when the last such page has gone).
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('blockstep-') === 0 && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    // The page from the network when there is one (a new build shows at
    // once), else this build's page; its query string is the tests' options.
    event.respondWith(fetch(request).catch(function () {
      return caches.open(CACHE).then(function (cache) { return cache.match('./'); });
    }));
    return;
  }
  // Hashed files never change: from whichever build's cache holds them.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then(function (hit) {
    return hit || fetch(request);
  }));
});
