// A new build reaching a returning player, in headless Chromium: build A is
// served and visited, then build B is uploaded, first in part (as a slow
// upload leaves it) and then whole. Every visit shows one build whole, a
// game in progress on an A page plays on through the update with A's files,
// the visit after the one that finds B shows B, B plays offline, and A's
// cache goes once no page of A is open. Then a player's change of language:
// the worker keeps the voice of the page's language alone. Usage: node --test update.test.mjs,
// with TOTEPON_SITE naming the built site (build-web/site).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { answers, chromium, serve, site } from './harness.mjs';
import { codes, tagsOf } from './translations.mjs';

const source = fileURLToPath(new URL('../../..', import.meta.url));
const work = mkdtempSync(join(tmpdir(), 'totepon-update-'));
const served = join(work, 'served');
// The files a page fetches after it shows, whose bytes tell their build.
const fetchedLater = ['Sound/S001.wav', 'pictures/WdRd@2x.webp'];

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// A wasm custom section (ignored by the engine) that names the build.
function wasmSection(name, payload) {
  const bytes = Buffer.concat([Buffer.from([name.length]), Buffer.from(name), Buffer.from(payload)]);
  assert.ok(bytes.length < 128);
  return Buffer.concat([Buffer.from([0, bytes.length]), bytes]);
}

// Build NAME: the built site with its name in the page, in app.js, in
// totepon.js and in totepon.wasm, changed further by `change`, and its
// service worker written as the build writes it.
function makeBuild(name, change = () => {}) {
  const dir = join(work, name);
  cpSync(site, dir, { recursive: true });
  const edit = (path, how) => writeFileSync(join(dir, path), how(readFileSync(join(dir, path))));
  edit('index.html', (page) => String(page).replace('<head>', `<head>\n<meta name="test-build" content="${name}">`));
  edit('app.js', (script) => `${script}\nwindow.testBuilds = { ...window.testBuilds, app: '${name}' };\n`);
  edit('totepon.js', (script) => `${script}\nwindow.testBuilds = { ...window.testBuilds, game: '${name}' };\n`);
  edit('totepon.wasm', (wasm) => Buffer.concat([wasm, wasmSection('test-build', `test-build:${name};`)]));
  change(dir);
  execFileSync('bash', [join(source, 'scripts/web/make-sw.sh'), join(source, 'web/sw.js'), dir, '1.0.0'], { stdio: 'ignore' });
  const version = /const version = '([^']+)'/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];
  const later = Object.fromEntries(fetchedLater.map((path) => [path, sha256(readFileSync(join(dir, path)))]));
  // Each language has its cache; these pages are in Japanese.
  const cacheOf = (language) => `totepon-${version}-${language}`;
  return { name, dir, cacheName: cacheOf('ja'), cacheOf, later };
}

function files(dir, under = '') {
  return readdirSync(join(dir, under), { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? files(dir, join(under, entry.name)) : [join(under, entry.name)]));
}

// Uploads the given files of a build to the served folder.
function upload(build, paths = files(build.dir)) {
  for (const path of paths) cpSync(join(build.dir, path), join(served, path));
}

let server;
let origin;
let browser;

let buildA;
let buildB;

before(async () => {
  buildA = makeBuild('A');
  // B: a new build, with a clip and a picture changed besides the page and
  // the game.
  buildB = makeBuild('B', (dir) => {
    const clip = readFileSync(join(dir, 'Sound/S001.wav'));
    for (let i = clip.length - 200; i < clip.length; i += 1) clip[i] ^= 1;
    writeFileSync(join(dir, 'Sound/S001.wav'), clip);
    cpSync(join(dir, 'pictures/WuRu@2x.webp'), join(dir, 'pictures/WdRd@2x.webp'));
  });
  for (const path of fetchedLater) assert.notEqual(buildA.later[path], buildB.later[path]);
  // A has been on the server for a day: the server's Last-Modified lets the
  // browser's HTTP cache take A's files as fresh for hours.
  upload(buildA);
  const dayAgo = new Date(Date.now() - 24 * 3600 * 1000);
  for (const path of files(served)) utimesSync(join(served, path), dayAgo, dayAgo);
  server = await serve(served);
  ({ origin } = server);
  browser = await puppeteer.launch(chromium.launch);
});

after(async () => {
  await browser?.close();
  await server?.stop();
  rmSync(work, { recursive: true, force: true });
});

// Notes which build the page's game came from, as its glue hands the bytes
// of totepon.wasm to WebAssembly. Installed before the page's own scripts.
function watchGame() {
  const tell = (bytes) => {
    const text = new TextDecoder('latin1').decode(bytes);
    window.testBuilds = { ...window.testBuilds, wasm: /test-build:(\w+);/.exec(text)?.[1] ?? 'none' };
  };
  const { instantiate, instantiateStreaming } = WebAssembly;
  WebAssembly.instantiateStreaming = async (response, imports) => {
    const answer = await response;
    tell(await answer.clone().arrayBuffer());
    return instantiateStreaming.call(WebAssembly, answer, imports);
  };
  WebAssembly.instantiate = (bytes, imports) => {
    if (bytes instanceof ArrayBuffer || ArrayBuffer.isView(bytes)) tell(bytes);
    return instantiate.call(WebAssembly, bytes, imports);
  };
}

// A page in the browser's languages `tags`; by default the game's own
// Japanese, whose orders are the answers' captions.
function inLanguages(tags) {
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => tags });
  Object.defineProperty(Navigator.prototype, 'language', { get: () => tags[0] });
}

function watched(page, languages) {
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  return Promise.all([page.setViewport({ width: 400, height: 400 }), page.evaluateOnNewDocument(watchGame),
    page.evaluateOnNewDocument(inLanguages, languages),
    page.createCDPSession().then((cdp) => { page.cdp = cdp; })]).then(() => page);
}

// A page in a window of its own: pages in tabs of one window hide each
// other (and a hidden page holds its game).
async function newWindow(context, languages = ['ja-JP', 'ja']) {
  const known = new Set(context.targets());
  const session = await browser.target().createCDPSession();
  await session.send('Target.createTarget', { url: 'about:blank', newWindow: true, browserContextId: context.id });
  const target = await context.waitForTarget((t) => t.type() === 'page' && !known.has(t));
  return watched(await target.page(), languages);
}

// The builds of what the page shows: its index.html, app.js, totepon.js and
// totepon.wasm as the page loaded them, and a clip and a picture that it
// fetches now, as it fetches its clips and pictures after it shows.
async function buildsOf(page) {
  const seen = await page.evaluate(async (paths) => {
    const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
    const later = {};
    for (const path of paths) {
      const bytes = await (await fetch(path)).arrayBuffer();
      later[path] = hex(await crypto.subtle.digest('SHA-256', bytes));
    }
    return { page: document.querySelector('meta[name="test-build"]')?.content, ...window.testBuilds, later };
  }, fetchedLater);
  const builds = { page: seen.page, app: seen.app, game: seen.game, wasm: seen.wasm };
  for (const path of fetchedLater) {
    builds[path] = [buildA, buildB].find((build) => build.later[path] === seen.later[path])?.name ?? 'neither';
  }
  return builds;
}

// Asserts that the page shows one build whole, one of `expected`, and
// gives its name.
async function wholeBuild(page, what, expected) {
  const builds = await buildsOf(page);
  const names = [...new Set(Object.values(builds))];
  assert.equal(names.length, 1, `${what} mixes builds: ${JSON.stringify(builds)}`);
  assert.ok(expected.includes(names[0]), `${what} shows build ${names[0]}, not ${expected}`);
  return names[0];
}

async function visit(page, what, expected) {
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready]');
  return wholeBuild(page, what, expected);
}

// Waits until the worker of the page's language is the active one, with
// nothing installing or waiting: the check for a new sw.js has ended, in a
// new build's activation or in none. (The page registers its language's
// worker once it has loaded: until then another language's may be the
// active one, settled.) A wait that ends unsettled says what it last saw.
async function workerSettled(page) {
  const settled = page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    // The worker is named by the translation's code (pt_BR), the page's
    // language by its tag (pt-BR).
    const own = `lang=${document.documentElement.lang.replace('-', '_')}`;
    return registration?.active?.state === 'activated' && registration.active.scriptURL.endsWith(own)
      && !registration.installing && !registration.waiting;
  }, { timeout: 20000, polling: 100 });
  await settled.catch(async (error) => {
    const seen = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      const worker = (w) => (w ? `${new URL(w.scriptURL).search} ${w.state}` : null);
      return registration && ['installing', 'waiting', 'active'].map((role) => `${role}: ${worker(registration[role])}`).join(', ');
    });
    throw new Error(`${error.message}; the worker: ${seen}; the page's controller: ${
      await page.evaluate(() => navigator.serviceWorker.controller?.scriptURL ?? null)}`);
  });
}

const hasCache = (page, name) => page.evaluate((cache) => caches.has(cache), name);

// The paths of the clips kept in cache `name`.
const clipsKept = (page, name) => page.evaluate(async (cache) => (await (await caches.open(cache)).keys())
  .map((request) => new URL(request.url).pathname.slice(1)).filter((path) => path.startsWith('Sound/')).sort(), name);

async function key(page, code) {
  const vk = code.charCodeAt(3);
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: code.slice(3).toLowerCase(), code, windowsVirtualKeyCode: vk });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: code.slice(3).toLowerCase(), code, windowsVirtualKeyCode: vk });
}

async function newGame(page) {
  await page.keyboard.down('Alt');
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'g', code: 'KeyG', windowsVirtualKeyCode: 71, modifiers: 1 });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'g', code: 'KeyG', windowsVirtualKeyCode: 71, modifiers: 1 });
  await page.keyboard.up('Alt');
  await key(page, 'KeyN');
}

// Waits for the turn that shows score `score` and its order, and answers it.
async function clearTurn(page, score) {
  const order = await (await page.waitForFunction((count) => {
    const line = document.getElementById('TitleL').textContent;
    return document.getElementById('MaruInt').textContent === String(count) && line.startsWith('「') && line;
  }, { timeout: 15000 }, score)).jsonValue();
  await key(page, answers[order]);
}

// Whether B's worker has taken over: its cache is there and nothing is
// installing or waiting.
const bTookOver = (page) => page.evaluate(async (name) => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration.active?.state === 'activated' && !registration.installing && !registration.waiting
    && caches.has(name);
}, buildB.cacheName);

describe('a new build of the browser edition', { concurrency: 1 }, () => {
  it('reaches a returning player whole on the visit after the one that finds it, and never cuts short a game in progress', async () => {
    const context = await browser.createBrowserContext();

    // The first visit: A, whose worker keeps A for the visits to come.
    const playing = await newWindow(context);
    await visit(playing, 'the first visit', 'A');
    await workerSettled(playing);
    assert.ok(await hasCache(playing, buildA.cacheName));
    const firstLoad = Date.now();
    await playing.evaluate(() => { window.testLoadedOnce = true; });

    // Half of B is on the server (a slow upload): the browser's check finds
    // the new sw.js, whose worker cannot fill its cache with B: no install.
    upload(buildB, ['sw.js', 'index.html', 'app.js']);
    const other = await newWindow(context);
    await visit(other, 'the visit during the upload', 'A');
    await other.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update().catch(() => {}));
    await workerSettled(other);
    assert.equal(await hasCache(other, buildB.cacheName), false, 'a half-uploaded build was installed');
    await visit(other, 'the visit after the upload failed to install', 'A');

    // A game is on in the first window when all of B is uploaded and the
    // browser finds it (after a visit in the other window: the browser's
    // check comes a little after a visit, so this visit may already show
    // B). B installs and takes over while the game runs, and the player
    // plays on, till A's page has been open over 10 s: the worker keeps the
    // build of a page opened less than 10 s ago whatever else, which must
    // not hide a fault here.
    await newGame(playing);
    let score = 0;
    await clearTurn(playing, score++);
    upload(buildB);
    const found = await visit(other, 'the visit after B is uploaded', 'AB');
    while (!await bTookOver(other) || Date.now() - firstLoad < 11000) {
      assert.ok(score < 30, 'B did not take over');
      await clearTurn(playing, score++);
    }
    await wholeBuild(other, 'the page that found B, after B took over', found);
    await visit(other, 'the visit after the one that found B', 'B');
    await clearTurn(playing, score++);
    await wholeBuild(playing, 'the page in a game', 'A');
    await clearTurn(playing, score++);
    assert.equal(await playing.evaluate(() => window.testLoadedOnce), true, 'the page in a game was reloaded');
    assert.deepEqual(playing.errors, []);
    assert.deepEqual(other.errors, []);

    // With no network, the game of A plays on, and B plays.
    await server.stop();
    await clearTurn(playing, score++);
    await wholeBuild(playing, 'the page in a game, offline', 'A');
    await visit(other, 'the visit offline', 'B');
    await newGame(other);
    await clearTurn(other, 0);

    // Once no page of A is open, A's cache goes at a visit (a page that
    // has just closed is still counted for a few seconds).
    await playing.close();
    const deadline = Date.now() + 30000;
    while (await hasCache(other, buildA.cacheName)) {
      assert.ok(Date.now() < deadline, 'the cache of A stayed after every page of A had closed');
      await new Promise((resolve) => setTimeout(resolve, 1000));
      await visit(other, 'a later visit offline', 'B');
    }
    assert.ok(await hasCache(other, buildB.cacheName));
    await context.close();
  });

  it('keeps the voice of the player\'s language alone, and a new language\'s from the visit after it changes', async () => {
    // B on a server of its own (a new origin, nothing of it kept yet).
    server = await serve(served);
    ({ origin } = server);
    const context = await browser.createBrowserContext();
    const clipNames = readdirSync(join(buildB.dir, 'Sound')).filter((name) => name.endsWith('.wav'));
    assert.equal(clipNames.length, 13);
    const voiceOf = (language) => {
      const folder = language === 'ja' ? 'Sound' : `Sound/${language}`;
      return clipNames.map((name) => `${folder}/${name}`).sort();
    };

    // The same player's browser in each translation in turn: each visit
    // finds its language's worker, which keeps that language's voice alone,
    // and the last language's next visit plays it offline. The pages open
    // beside it keep their own.
    assert.ok(codes.length >= 2, 'a change of language needs two translations');
    const pages = [];
    for (const code of codes) {
      const page = await newWindow(context, tagsOf(code));
      await visit(page, `the first visit in ${code}`, 'B');
      await workerSettled(page);
      assert.deepEqual(await clipsKept(page, buildB.cacheOf(code)), voiceOf(code));
      if (!pages.length) assert.equal(await hasCache(page, buildB.cacheOf('ja')), false);
      pages.push([code, page]);
    }
    await server.stop();
    const [lastCode, last] = pages.at(-1);
    await last.goto(`${origin}/`);
    await last.waitForSelector('html[data-ready]');
    const clipsHeard = await last.evaluate(async (paths) => Promise.all(paths.map(async (path) => {
      const response = await fetch(path).catch(() => null);
      return response?.ok ? path : `${path} missing`;
    })), voiceOf(lastCode));
    assert.deepEqual(clipsHeard, voiceOf(lastCode));
    for (const [code, page] of pages) {
      assert.deepEqual(await clipsKept(page, buildB.cacheOf(code)), voiceOf(code), code);
      assert.deepEqual(page.errors, [], code);
    }
    await context.close();
  });
});
