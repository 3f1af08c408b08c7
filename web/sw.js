// Keeps the whole site in the browser's cache, so that after one visit the
// game loads and plays with no network, and brings each new build to the
// player whole.
//
// Each build has its own worker and its own cache, named by the version and
// the digest of all the files (scripts/web/make-sw.sh writes them, and every
// file's SHA-256, into this file). A page is served by the build it was
// loaded with from start to end: its index.html, its scripts, its game and
// every picture and clip it fetches later, never a mix of two builds.
//
// How a new build arrives: at each visit the browser asks the server whether
// sw.js has changed (never its HTTP cache: see the registration in offline.js).
// The new worker fetches every file of its build from the server, past the
// HTTP cache (which may hold the old files as fresh), and checks each one
// against its digest. One missing or different file (the server half-way
// through an upload) and the install fails: the old build stays, and the
// next visit tries again. Once installed, the new worker takes over at once,
// so the next visit is of the new build. The pages already open stay on
// their own build (each navigation notes which build served the page), so a
// game in progress plays on and nothing reloads. An old cache goes once no
// open page uses it.
//
// The voice and the served faces are kept in the player's language alone
// (a language's own files): the page names its language as it registers
// the worker (sw.js?lang=en), and each language has its own worker and
// cache. A player whose language changes gets the new language's worker at
// the next visit, as a new build.
//
// A browser that cannot say which page a navigation makes (no
// FetchEvent.resultingClientId: Safari before 16) gets the new build once
// every page of the old one is closed: until then its worker waits.
'use strict';

const version = '@VERSION@';
const shared = @FILES@;  // path: SHA-256; './' is the page itself
const clips = @CLIPS@;  // language: { path: SHA-256 } of its clips and faces
const language = new URL(self.location).searchParams.get('lang') || 'ja';
const files = { ...shared, ...clips[language] };
const cacheName = `totepon-${version}-${language}`;
const pagesName = 'totepon-pages';  // each open page's build, by its client id
const knowsPages = 'resultingClientId' in FetchEvent.prototype;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Fetches every file of this build from the server and keeps them all, or
// none when one is missing or not this build's.
async function fillCache() {
  const fetched = await Promise.all(Object.entries(files).map(async ([path, digest]) => {
    const response = await fetch(path, { cache: 'reload' });
    const bytes = await response.arrayBuffer();
    if (!response.ok || await sha256(bytes) !== digest) throw new Error(`${path} is not of build ${version}`);
    return [path, new Response(bytes, { headers: response.headers })];
  }));
  const cache = await caches.open(cacheName);
  try {
    await Promise.all(fetched.map(([path, response]) => cache.put(path, response)));
  } catch (error) {
    await caches.delete(cacheName);
    throw error;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(fillCache().then(() => knowsPages && self.skipWaiting()));
});

const noteOf = (clientId) => new Request(`pages/${encodeURIComponent(clientId)}`);
const pagesBuild = new Map();  // the notes this worker has read or written

async function notePage(clientId, build) {
  pagesBuild.set(clientId, build);
  const pages = await caches.open(pagesName);
  await pages.put(noteOf(clientId), new Response(JSON.stringify({ build, time: Date.now() })));
}

async function buildOfPage(clientId) {
  if (!pagesBuild.has(clientId)) {
    const note = await caches.match(noteOf(clientId), { cacheName: pagesName });
    pagesBuild.set(clientId, note ? (await note.json()).build : cacheName);
  }
  return pagesBuild.get(clientId);
}

// Forgets the pages that have closed and deletes every build's cache that
// no open page uses. A note younger than ten seconds stays whatever the
// list of pages says: its page may still be loading, not listed yet.
async function cleanUp() {
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((client) => client.id));
  const pages = await caches.open(pagesName);
  const used = new Set([cacheName]);
  for (const request of await pages.keys()) {
    const clientId = decodeURIComponent(request.url.slice(request.url.lastIndexOf('/') + 1));
    const note = await pages.match(request);
    if (!note) continue;  // gone with another clean-up
    const { build, time } = await note.json();
    if (open.has(clientId) || Date.now() - time < 10000) {
      used.add(build);
    } else {
      await pages.delete(request);
      pagesBuild.delete(clientId);
    }
  }
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith('totepon-') && name !== pagesName && !used.has(name))
    .map((name) => caches.delete(name)));
}

// The pages open that no worker of ours has served (a first visit, loaded
// from the network) become this build's, served from its cache from now on.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const client of await self.clients.matchAll({ includeUncontrolled: true })) {
      if (!await caches.match(noteOf(client.id), { cacheName: pagesName })) await notePage(client.id, cacheName);
    }
    await cleanUp();
    await self.clients.claim();
  })());
});

// A page being loaded gets this build and is noted as this build's; the
// page's later requests get its own build. A file that its build does not
// have comes from the network, and is not kept.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const loadsPage = request.mode === 'navigate';
  event.respondWith((async () => {
    let build = cacheName;
    if (loadsPage && event.resultingClientId) {
      await notePage(event.resultingClientId, cacheName);
    } else if (!loadsPage && event.clientId) {
      build = await buildOfPage(event.clientId);
    }
    return (await caches.match(request, { cacheName: build, ignoreSearch: true })) || fetch(request);
  })());
  if (loadsPage) event.waitUntil(cleanUp());
});
