// The service worker that keeps the page's files, so that after one visit from a server
// the page opens with the network off: each request is answered from the cache at once,
// and the cache is brought up to date from the network behind it. A new build names a new
// cache, and the old one is dropped once it takes over.
declare const MINCARD_VERSION: string;
const worker = self as unknown as ServiceWorkerGlobalScope;

const cacheName = `mincard-${MINCARD_VERSION}`;
const files = ['./', 'index.html', 'style.css', 'mincard.js', 'manifest.webmanifest', 'mincard.svg'];

worker.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      .then((cache) => cache.addAll(files))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== worker.location.origin) return;
  event.respondWith(
    caches.open(cacheName).then(async (cache) => {
      // The page's address carries its state in the query; its file is the same.
      const kept = await cache.match(request, { ignoreSearch: true });
      const fresh = fetch(request)
        .then((response) => {
          if (response.ok) void cache.put(request.url.split('?')[0], response.clone());
          return response;
        })
        .catch(() => undefined);
      if (kept) {
        event.waitUntil(fresh);
        return kept;
      }
      return (await fresh) ?? Response.error();
    }),
  );
});
