// The page's service worker: after one visit the program plays offline. Every file of the site
// is kept in a cache; each request goes to the server first, so that an update arrives as soon
// as there is one, and the cache answers when the server cannot be reached.
const CACHE = 'quorvellan';
const SITE = [
  './', 'index.html', 'quorvellan.js', 'quorvellan.wasm', 'quorvellan.data',
  'quorvellan.webmanifest', 'icon-32.png', 'icon-192.png', 'icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    try {
      const response = await fetch(request);
      if (response.ok) {
        const copy = response.clone();
        event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
      }
      return response;
    } catch (error) {
      const kept = await caches.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
