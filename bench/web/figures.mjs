// The browser edition's figures, in headless Chromium: first visits of the
// game's page and of a bare page with the same picture, turn about; the
// bytes loaded before the game's title shows; the site's size; the share of
// a core the page takes while a turn runs, beside a bare page that shrinks
// the same bar (bare-bar.html); the page's wake-ups at rest. A phone's first
// visit over a slow network too, beside the bare page.
// Usage: node figures.mjs SITE_DIR [RUNS]   (bench/web/figures.sh runs it)
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(join(dirname(fileURLToPath(import.meta.url)), '../../tests/web/browser/package.json'));
const puppeteer = require('puppeteer-core');
const { PredefinedNetworkConditions } = puppeteer;
const [site, runsText = '10'] = process.argv.slice(2);
const runs = Number(runsText);

// The site with the bare page beside it, served as it is.
const root = mkdtempSync(join(tmpdir(), 'totepon-bench-'));
cpSync(site, root, { recursive: true });
for (const bare of ['bare.html', 'bare-bar.html']) cpSync(join(dirname(fileURLToPath(import.meta.url)), bare), join(root, bare));
const port = await new Promise((resolve) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port: free } = probe.address();
    probe.close(() => resolve(free));
  });
});
const server = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', root],
  { stdio: 'ignore' });
// A bench that stops on an error leaves no server or copy of the site
// behind either.
const cleanUp = () => {
  server.kill();
  rmSync(root, { recursive: true, force: true });
};
process.on('exit', cleanUp);
const origin = `http://localhost:${port}`;
for (let i = 0; i < 100; i += 1) {
  try { if ((await fetch(`${origin}/bare.html`)).ok) break; } catch { /* not yet */ }
  await new Promise((resolve) => setTimeout(resolve, 50));
}

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

// Notes when the picture first paints (the page's largest paint is the
// picture); the game's page marks when its title shows the best score.
function watch() {
  window.figures = {};
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.element?.tagName === 'IMG') window.figures.paint ??= entry.renderTime || entry.loadTime;
    }
  }).observe({ type: 'largest-contentful-paint', buffered: true });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) if (entry.name === 'title-shown') window.figures.ready = entry.startTime;
  }).observe({ type: 'mark', buffered: true });
}

// The page follows the browser's languages; the figures are the Japanese
// page's, as a Japanese browser shows it.
function japaneseBrowser() {
  Object.defineProperty(Navigator.prototype, 'languages', { get: () => ['ja-JP', 'ja'] });
  Object.defineProperty(Navigator.prototype, 'language', { get: () => 'ja-JP' });
}

// One first visit (an empty cache, no service worker yet), in a window of
// the given size (400 x 400 unless given), over the loopback's own speed or
// the network given.
async function visit(path, viewport = { width: 400, height: 400 }, network = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  if (network) await page.emulateNetworkConditions(network);
  await page.evaluateOnNewDocument(watch);
  await page.evaluateOnNewDocument(japaneseBrowser);
  await page.goto(`${origin}/${path}`, { waitUntil: 'load' });
  await page.waitForFunction((game) => window.figures.paint && (!game || window.figures.ready), {}, path === '');
  const figures = await page.evaluate(() => {
    const { paint, ready } = window.figures;
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    const before = entries.filter((e) => e.responseEnd <= (ready ?? paint));
    return {
      paint,
      ready,
      bytes: before.reduce((sum, e) => sum + e.transferSize, 0),
      files: before.map((e) => e.name.replace(/^.*\//, '') || 'index.html'),
    };
  });
  await context.close();
  return figures;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const game = [];
const bare = [];
await visit('');  // the first start of the browser and the server: not counted
for (let run = 0; run < runs; run += 1) {
  game.push(await visit(''));
  bare.push(await visit('bare.html'));
}
console.log('run  game: picture paints (ms)  game: title shows (ms)  bare page: picture paints (ms)  ratio');
game.forEach((g, i) => console.log(`${String(i + 1).padStart(3)}  ${g.paint.toFixed(1).padStart(26)}  ${g.ready.toFixed(1).padStart(22)}  ${bare[i].paint.toFixed(1).padStart(30)}  ${(g.paint / bare[i].paint).toFixed(2).padStart(5)}`));
const gamePaint = median(game.map((g) => g.paint));
const barePaint = median(bare.map((b) => b.paint));
console.log(`median: the game's picture paints at ${gamePaint.toFixed(1)} ms, its title shows at ${median(game.map((g) => g.ready)).toFixed(1)} ms; the bare page's picture at ${barePaint.toFixed(1)} ms; ratio ${(gamePaint / barePaint).toFixed(2)} (aim ≤ 1.3)`);
console.log(`bytes loaded before the title shows: ${(median(game.map((g) => g.bytes)) / 1024).toFixed(1)} kB`);

// A phone's first visit over a slow mobile network: 390 x 844 at 3x with
// touch, over Chromium's "Slow 4G" (1.6 Mbps down, 750 kbps up, 562.5 ms
// for each request), the game's page and the bare page turn about.
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const slow4g = PredefinedNetworkConditions['Slow 4G'];
const phoneGame = [];
const phoneBare = [];
for (let run = 0; run < Math.max(5, Math.ceil(runs / 2)); run += 1) {
  phoneGame.push(await visit('', phone, slow4g));
  phoneBare.push(await visit('bare.html', phone, slow4g));
}
console.log('a phone over Slow 4G, run  game: picture paints (ms)  game: ready (ms)  game: kB moved by then  bare page: picture paints (ms)  ratio');
phoneGame.forEach((g, i) => console.log(`${String(i + 1).padStart(26)}  ${g.paint.toFixed(0).padStart(26)}  ${g.ready.toFixed(0).padStart(16)}  ${(g.bytes / 1024).toFixed(1).padStart(22)}  ${phoneBare[i].paint.toFixed(0).padStart(30)}  ${(g.paint / phoneBare[i].paint).toFixed(2).padStart(5)}`));
{
  const paint = median(phoneGame.map((g) => g.paint));
  const barePaint = median(phoneBare.map((b) => b.paint));
  const typical = phoneGame.find((g) => g.bytes === median(phoneGame.map((v) => v.bytes)));
  console.log(`median of ${phoneGame.length}, a phone over Slow 4G: the game's picture paints at ${paint.toFixed(0)} ms, the bare page's at ${barePaint.toFixed(0)} ms, ratio ${(paint / barePaint).toFixed(2)} (aim ≤ 1.15); the game is ready at ${median(phoneGame.map((g) => g.ready)).toFixed(0)} ms (aim ≤ 2500) with ${(typical.bytes / 1024).toFixed(1)} kB moved (aim ≤ 250: ${typical.files.join(', ')})`);
}

// What a first visit loads before the game is ready, by the window's size:
// a small window shows the 1x picture, a larger one or a phone's dense
// screen the 2x one.
for (const [name, viewport] of [
  ['400 x 400', { width: 400, height: 400 }],
  ['800 x 600', { width: 800, height: 600 }],
  ['390 x 844 at 3x, touch', phone],
]) {
  const visits = [];
  for (let run = 0; run < 3; run += 1) visits.push(await visit('', viewport));
  const typical = visits.find((v) => v.bytes === median(visits.map((v) => v.bytes)));
  console.log(`bytes before the game is ready at ${name}: ${(typical.bytes / 1024).toFixed(1)} kB (${typical.files.join(', ')})`);
}

// The whole site, by kind.
const sizes = {};
const walk = (folder) => {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) {
      walk(path);
    } else {
      const kind = path.slice(site.length + 1).includes('/') ? path.slice(site.length + 1).split('/')[0] : name;
      sizes[kind] = (sizes[kind] ?? 0) + statSync(path).size;
    }
  }
};
walk(site);
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log(`the whole site: ${(total / 1024).toFixed(1)} kB (${Object.entries(sizes).sort((a, b) => b[1] - a[1])
  .map(([kind, size]) => `${kind} ${(size / 1024).toFixed(1)}`).join(', ')})`);

// TOTEPON_BENCH_VISITS_ONLY=1: the first visits and the site's size alone.
if (process.env.TOTEPON_BENCH_VISITS_ONLY) {
  await browser.close();
  process.exit(0);
}

// A turn's cost beside a bare page's, turn about, and the page at rest.
//
// A core's share: the page's main-thread CPU time (CDP Performance metrics,
// see share()) over the first 4 s of the game's first turn (4981 ms, from
// the frame that shows its order), against bare-bar.html shrinking the same
// bar over the same span with a requestAnimationFrame loop. Each round
// measures both in fresh windows, the game's page first in odd rounds and
// the bare page first in even ones, so a build elsewhere on the machine
// weighs on both alike; the medians are printed with their spread.
//
// Wake-ups: a Chromium trace of the page's renderer main thread over 3 s
// at rest before a game and after Exit, and over 2 s of a game's intro,
// where nothing on screen moves, counting its rendering updates
// (BeginMainFrame), requestAnimationFrame callbacks (FireAnimationFrame),
// timer callbacks (TimerFire), calls from the browser into the page's
// scripts (FunctionCall: those callbacks, event listeners and the like)
// and all its tasks (RunTask). A trace sees every wake-up whatever woke the
// thread (a CSS animation, a media element, a message, the browser itself),
// where wrapping requestAnimationFrame and setTimeout in the page would see
// only the callbacks of the page's own scripts, and only those of the APIs
// wrapped. It is taken apart from the share, whose time tracing would
// swell. Chromium runs a few tasks of its own in a page that sleeps, none
// of them the page's: the trace's start, a memory monitor and, every 2 s
// while the page holds decoded pictures (the game's page decodes its five
// ahead), a look for pictures to park. The bare bar page before its key,
// traced the same way, shows that floor without the pictures.
//
// TOTEPON_BENCH_PLANT breaks the game's page on purpose, to see that the
// figures catch it: `rest-raf` (a requestAnimationFrame loop that never
// stops), `rest-timer` (a 100 ms interval) or `frame-work` (1 ms more
// script at each frame).
const plant = process.env.TOTEPON_BENCH_PLANT ?? '';
function planted(kind) {
  if (kind === 'rest-raf') {
    const loop = () => requestAnimationFrame(loop);
    loop();
  } else if (kind === 'rest-timer') {
    setInterval(() => {}, 100);
  } else if (kind === 'frame-work') {
    const loop = () => {
      const until = performance.now() + 1;
      while (performance.now() < until) { /* busy */ }
      requestAnimationFrame(loop);
    };
    loop();
  }
}
const shareMs = 4000;
const restMs = 3000;
const introMs = 2000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openPage(path) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 400, height: 400 });
  await page.evaluateOnNewDocument(japaneseBrowser);
  if (plant && path === '') await page.evaluateOnNewDocument(planted, plant);
  await page.goto(`${origin}/${path}`, { waitUntil: 'load' });
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  return { context, page, cdp };
}

// The page's shares of a core over the next shareMs: its main thread's CPU
// time (ThreadTime), the same thread's busy time (TaskDuration: the tasks'
// wall time, which also counts the time the thread waited for a core the
// machine's other work held) and the whole renderer process's CPU time
// (ProcessTime: the compositor and raster threads too, in 10 ms steps);
// and the layouts a second (LayoutCount): each frame that draws the bar
// anew lays it out, so this tells how many frames the page drew.
async function share(cdp) {
  const read = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const value = (name) => metrics.find((m) => m.name === name).value;
    return {
      cpu: value('ThreadTime'),
      busy: value('TaskDuration'),
      process: value('ProcessTime'),
      layouts: value('LayoutCount'),
      at: performance.now(),
    };
  };
  const first = await read();
  await sleep(shareMs);
  const last = await read();
  const seconds = (last.at - first.at) / 1000;
  return Object.fromEntries(['cpu', 'busy', 'process', 'layouts'].map((k) => [k, (last[k] - first[k]) / seconds]));
}

// The page's main thread's wake-ups a second over the next ms.
async function wakeUps(page, ms = restMs) {
  await page.tracing.start({ categories: ['toplevel', 'blink', 'devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  await sleep(ms);
  const { traceEvents } = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
  const started = traceEvents.find((e) => e.name === 'TracingStartedInBrowser');
  const pid = started.args.data.frames.find((f) => f.url.startsWith(origin)).processId;
  const main = traceEvents.find((e) => e.pid === pid && e.ph === 'M' && e.name === 'thread_name'
    && e.args.name === 'CrRendererMain').tid;
  const count = (name) => traceEvents.filter((e) => e.pid === pid && e.tid === main && e.name === name
    && (e.ph === 'X' || e.ph === 'B')).length / (ms / 1000);
  return {
    frames: count('WebFrameWidgetImpl::BeginMainFrame'),
    raf: count('FireAnimationFrame'),
    timers: count('TimerFire'),
    scripts: count('FunctionCall'),
    tasks: count('ThreadControllerImpl::RunTask'),
  };
}

const menu = async (page, letter) => {
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyG');
  await page.keyboard.up('Alt');
  await page.keyboard.press(letter);
};
const titleIs = (page, test, timeout) => page.waitForFunction(test, { polling: 'mutation', timeout });

// The game's page: at rest once loaded; the intro, whose two lines are
// heard while nothing on screen moves (a step at 1.7 s in the span traced);
// the first turn; at rest after Exit.
async function gameRound() {
  const { context, page, cdp } = await openPage('');
  await page.waitForSelector('html[data-ready]');
  await sleep(2000);  // the voice and the other pictures load once the window shows
  const before = await wakeUps(page);
  await menu(page, 'KeyN');
  await sleep(200);
  const intro = await wakeUps(page, introMs);  // from 0.2 s to 2.2 s of the 3.7 s intro
  await titleIs(page, () => document.getElementById('TitleL').textContent.startsWith('「'), 10000);
  const shown = () => page.evaluate(() => [document.getElementById('TitleL').textContent,
    parseFloat(document.getElementById('TimeberMin').style.width)]);
  const [order, full] = await shown();
  const turn = await share(cdp);
  const [stillOrder, shorter] = await shown();
  if (stillOrder !== order || !(shorter < full)) throw new Error(`the span measured ran past the first turn: ${order} ${full} → ${stillOrder} ${shorter}`);
  await menu(page, 'KeyX');
  await titleIs(page, () => document.getElementById('TitleL').textContent === 'とてぽんのはたあげゲーム', 5000);
  await sleep(1000);
  const after = await wakeUps(page);
  await context.close();
  return { turn, before, intro, after };
}

// The bare page: at rest until a key starts its bar.
async function bareRound() {
  const { context, page, cdp } = await openPage('bare-bar.html');
  await sleep(1000);
  const rest = await wakeUps(page);
  await page.keyboard.press('KeyA');
  const turn = await share(cdp);
  await context.close();
  return { turn, rest };
}

const spread = (values) => `${(Math.min(...values)).toFixed(2)}–${(Math.max(...values)).toFixed(2)}`;
const rounds = [];
for (let round = 0; round < runs; round += 1) {
  let game;
  let bar;
  if (round % 2 === 0) {
    game = await gameRound();
    bar = await bareRound();
  } else {
    bar = await bareRound();
    game = await gameRound();
  }
  rounds.push({ ...game, bar });
}
if (plant) console.log(`PLANTED in the game's page: ${plant}`);
const kinds = [['cpu', 'main thread, CPU time'], ['busy', 'main thread, busy time'], ['process', 'renderer process, CPU time']];
const fields = ['frames', 'raf', 'timers', 'scripts', 'tasks'];
const rate = (w) => fields.map((f) => w[f].toFixed(1)).join('/');
console.log('a turn, % of a core: game / bare bar page = ratio, for the main thread\'s CPU time, its busy time, the process\'s CPU time;');
console.log('layouts a second while a turn runs, game/bare; at rest, a second: frames/rAF callbacks/timers/script calls/tasks,');
console.log('the game before a game, in its intro and after Exit, the bare page before its key');
console.log('round  main thread CPU        main thread busy       renderer process CPU   layouts  before a game       intro                    after Exit          bare page');
const cell = (r, k) => `${(r.turn[k] * 100).toFixed(2)} / ${(r.bar.turn[k] * 100).toFixed(2)} = ${(r.turn[k] / r.bar.turn[k]).toFixed(2)}`;
rounds.forEach((r, i) => console.log(`${String(i + 1).padStart(5)}  ${kinds.map(([k]) => cell(r, k).padEnd(21)).join('  ')}  ${`${r.turn.layouts.toFixed(0)}/${r.bar.turn.layouts.toFixed(0)}`.padEnd(7)}  ${rate(r.before).padEnd(18)}  ${rate(r.intro).padEnd(23)}  ${rate(r.after).padEnd(18)}  ${rate(r.bar.rest)}`));
for (const [k, name] of kinds) {
  const game = rounds.map((r) => r.turn[k] * 100);
  const bare = rounds.map((r) => r.bar.turn[k] * 100);
  const ratios = rounds.map((r) => r.turn[k] / r.bar.turn[k]);
  console.log(`a core's share while a turn runs, ${name} (median of ${runs}, least–most): the game's page ${median(game).toFixed(2)} % (${spread(game)}), the bare bar page ${median(bare).toFixed(2)} % (${spread(bare)}); ratio ${median(ratios).toFixed(2)} (${spread(ratios)})${k === 'cpu' ? ', aim ≤ 1.5' : ''}`);
}
const names = { frames: 'frames', raf: 'rAF callbacks', timers: 'timers', scripts: 'script calls', tasks: 'tasks' };
for (const [name, rest] of [['the game\'s page before a game', (r) => r.before],
  ['the game\'s page in a game\'s intro (nothing on screen moves; a clip starts at one step)', (r) => r.intro],
  ['the game\'s page after Exit', (r) => r.after],
  ['the bare bar page before its key', (r) => r.bar.rest]]) {
  const figure = (f) => `${names[f]} ${median(rounds.map((r) => rest(r)[f])).toFixed(1)}, ${Math.max(...rounds.map((r) => rest(r)[f])).toFixed(1)}`;
  console.log(`wake-ups, ${name}, a second (median, most): ${fields.map(figure).join('; ')}`);
}
console.log('aim at rest: 0 frames, rAF callbacks, timers and script calls (the tasks are Chromium\'s own, see above);');
console.log('aim in the intro: a wake-up for each step the player sees or hears, not one a frame');

await browser.close();
cleanUp();
