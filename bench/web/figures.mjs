// The browser edition's figures, in headless Chromium: first visits of the
// game's page and of a bare page with the same picture, turn about; the
// bytes loaded before the game's title shows; the site's size; the share of
// a core the page takes while a turn runs.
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
const [site, runsText = '10'] = process.argv.slice(2);
const runs = Number(runsText);

// The site with the bare page beside it, served as it is.
const root = mkdtempSync(join(tmpdir(), 'totepon-bench-'));
cpSync(site, root, { recursive: true });
cpSync(join(dirname(fileURLToPath(import.meta.url)), 'bare.html'), join(root, 'bare.html'));
const port = await new Promise((resolve) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port: free } = probe.address();
    probe.close(() => resolve(free));
  });
});
const server = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', root],
  { stdio: 'ignore' });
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
// the given size (400 x 400 unless given).
async function visit(path, viewport = { width: 400, height: 400 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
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
const bareePaint = median(bare.map((b) => b.paint));
console.log(`median: the game's picture paints at ${gamePaint.toFixed(1)} ms, its title shows at ${median(game.map((g) => g.ready)).toFixed(1)} ms; the bare page's picture at ${bareePaint.toFixed(1)} ms; ratio ${(gamePaint / bareePaint).toFixed(2)}`);
console.log(`bytes loaded before the title shows: ${(median(game.map((g) => g.bytes)) / 1024).toFixed(1)} kB`);

// What a first visit loads before the game is ready, by the window's size:
// a small window shows the 1x picture, a larger one or a phone's dense
// screen the 2x one.
for (const [name, viewport] of [
  ['400 x 400', { width: 400, height: 400 }],
  ['800 x 600', { width: 800, height: 600 }],
  ['390 x 844 at 3x, touch', { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true }],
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

// A core's share while a turn runs: the page's main-thread task time over
// 3 s of a turn, and over 3 s at rest after the game.
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 400, height: 400 });
  await page.evaluateOnNewDocument(japaneseBrowser);
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready]');
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const share = async () => {
    const t0 = await taskTime();
    const w0 = performance.now();
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return ((await taskTime()) - t0) / ((performance.now() - w0) / 1000);
  };
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyG');
  await page.keyboard.up('Alt');
  await page.keyboard.press('KeyN');
  await page.waitForFunction(() => document.getElementById('TitleL').textContent.startsWith('「'), { timeout: 10000 });
  const turn = await share();
  // Exit: the game stops and the page rests.
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyG');
  await page.keyboard.up('Alt');
  await page.keyboard.press('KeyX');
  await page.waitForFunction(() => document.getElementById('TitleL').textContent === 'とてぽんのはたあげゲーム', { timeout: 5000 });
  const rest = await share();
  console.log(`a core's share, main thread: ${(turn * 100).toFixed(1)} % while a turn runs, ${(rest * 100).toFixed(2)} % at rest`);
  await context.close();
}

await browser.close();
server.kill();
rmSync(root, { recursive: true, force: true });
