// The browser edition in headless Chromium, played as a player would: keys
// by their place, the menus by their access keys, the help windows, touch,
// the voice, the best score in the page's storage, a second visit offline,
// installability and accessibility. Usage: node --test site.test.mjs, with
// TOTEPON_SITE naming the built site (build-web/site).
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import puppeteer from 'puppeteer-core';

const require = createRequire(import.meta.url);
const site = process.env.TOTEPON_SITE;
assert.ok(site, 'TOTEPON_SITE names the built site');
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const gameName = 'とてぽんのはたあげゲーム';
const title = (best) => `${gameName}<ハイスコア:${best}>`;
// The answer of each order, by its caption.
const answers = {
  '「しろ」あげて♪': 'KeyA', '「しろ」さげて♪': 'KeyZ', '「しろ」あげないで♪': 'KeyZ', '「しろ」さげないで♪': 'KeyA',
  '「あか」あげて♪': 'KeyF', '「あか」さげて♪': 'KeyC', '「あか」あげないで♪': 'KeyC', '「あか」さげないで♪': 'KeyF',
};
// What a Russian layout calls the keys at those places.
const russian = { KeyA: 'ф', KeyZ: 'я', KeyF: 'а', KeyC: 'с' };
// A key that loses each order: one of the other flag's keys.
const losing = { KeyA: 'KeyC', KeyZ: 'KeyF', KeyF: 'KeyZ', KeyC: 'KeyA' };

let server;
let origin;
let browser;

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startServer(port) {
  const child = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
    { stdio: 'ignore' });
  for (let i = 0; i < 100; i += 1) {
    try {
      const response = await fetch(`http://127.0.0.1:${port}/index.html`);
      if (response.ok) return child;
    } catch { /* not yet */ }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('the web server did not start');
}

function stopServer(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null) { resolve(); return; }
    child.once('exit', resolve);
    child.kill();
  });
}

before(async () => {
  const port = await freePort();
  // localhost, not 127.0.0.1: a secure context, so the service worker runs.
  origin = `http://localhost:${port}`;
  server = await startServer(port);
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'],
  });
});

after(async () => {
  await browser?.close();
  if (server) await stopServer(server);
});

// Watches the page as a player's eyes and ears would: every change of the
// order line with its time, every key with its event's time, every clip
// started, and the start of every frame callback (its frame's timestamp and
// the time it ran), which tells when a change could first be drawn.
// Installed before the page's own scripts.
function watch() {
  window.seen = { lines: [], keys: [], clips: [], frames: [] };
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((stamp) => {
    window.seen.frames.push({ stamp, t: performance.now() });
    callback(stamp);
  });
  document.addEventListener('keydown', (event) => window.seen.keys.push({ code: event.code, key: event.key, t: event.timeStamp }), true);
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function startAndTell(...args) {
    window.seen.clips.push({ t: performance.now(), seconds: this.buffer ? this.buffer.duration : 0 });
    return start.apply(this, args);
  };
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.getElementById('TitleL');
    if (!line) return;
    new MutationObserver(() => window.seen.lines.push({ text: line.textContent, t: performance.now() }))
      .observe(line, { childList: true, characterData: true, subtree: true });
  });
}

// The game runs on a clock of its own and draws at each frame everything
// due since the last, so a change due at time d shows in the first frame
// that runs at or after d. Under load frames come late, and late by as much
// as the load makes them. For a change seen at time t: the time the frame
// that drew it began, and the time the frame before it began; the change
// fell due between the two.
function drawnBetween(frames, t) {
  const drawing = frames.filter((f) => f.t <= t).at(-1);
  const before = frames.filter((f) => f.stamp < drawing.stamp).at(-1);
  return { after: before ? before.t : -Infinity, by: drawing.t };
}

// Asserts that the seen changes fell due the given gaps apart: each gap
// must fit between the earliest and the latest moments they could have
// fallen due, given the frames that drew them (2 ms for the clocks' reads).
function assertGaps(frames, seenTimes, gaps, what) {
  const due = seenTimes.map((t) => drawnBetween(frames, t));
  gaps.forEach((gap, i) => {
    const shortest = due[i + 1].after - due[i].by - 2;
    const longest = due[i + 1].by - due[i].after + 2;
    assert.ok(gap >= shortest && gap <= longest,
      `${what} ${i + 1} should come ${gap} ms after the last; as drawn it came between ${Math.round(shortest)} and ${Math.round(longest)} ms after`);
  });
}

// A fresh page (its own storage) with the watcher; stored: the best-score
// text to find in the storage, if any; languages: the browser's languages,
// most preferred first (the page follows them; Japanese unless given).
// incognito: false opens it in the browser's own profile, as an app is
// installed from.
async function openGame({
  viewport = { width: 400, height: 400 }, stored, before: setUp, incognito = true, languages = ['ja-JP', 'ja'],
} = {}) {
  const context = incognito ? await browser.createBrowserContext() : browser.defaultBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(watch);
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
  }, languages);
  if (setUp) await page.evaluateOnNewDocument(setUp);
  if (stored !== undefined) {
    await page.goto(`${origin}/manifest.webmanifest`);
    await page.evaluate((text) => localStorage.setItem('totepon/Data/score.dat', text), stored);
  }
  await page.goto(`${origin}/`);
  await page.waitForSelector('html[data-ready]');
  page.cdp = await page.createCDPSession();
  return page;
}

// Saves a screenshot to $TOTEPON_SHOTS/NAME.png when that folder is set.
async function shot(page, name) {
  if (!process.env.TOTEPON_SHOTS) return;
  mkdirSync(process.env.TOTEPON_SHOTS, { recursive: true });
  await page.screenshot({ path: `${process.env.TOTEPON_SHOTS}/${name}.png` });
}

const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);

// A key at a place on the keyboard, with the name the layout gives it.
async function key(page, code, name = code.slice(3).toLowerCase(), modifiers = 0) {
  const vk = code.startsWith('Key') ? code.charCodeAt(3) : 0;
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: name, code, windowsVirtualKeyCode: vk, modifiers });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: name, code, windowsVirtualKeyCode: vk, modifiers });
}

// Chooses a menu command by its access keys: Alt+G, then N.
async function menu(page, title, item) {
  await page.keyboard.down('Alt');
  await key(page, `Key${title.toUpperCase()}`, title, 1);
  await page.keyboard.up('Alt');
  await key(page, `Key${item.toUpperCase()}`, item);
}

// Waits for turn `turn` (from 1) to show its order, and gives the order. A
// turn shows its order and its score, one less than its number, in the same
// frame; the last turn's order stays up through the pause after it.
async function orderOfTurn(page, turn) {
  const handle = await page.waitForFunction((count) => {
    const line = document.getElementById('TitleL').textContent;
    return document.getElementById('MaruInt').textContent === String(count) && line.startsWith('「') && line;
  }, { timeout: 15000 }, turn - 1);
  return handle.jsonValue();
}

// The first order of a game started on a fresh page.
const nextOrder = (page) => orderOfTurn(page, 1);

async function waitForScore(page, score) {
  await page.waitForFunction((s) => document.getElementById('MaruInt').textContent === String(s), { timeout: 15000 }, score);
}

// Clears the first `turns` turns, each answered by the key at its answer's
// place, with the key names of a Russian layout.
async function clearTurns(page, turns) {
  for (let turn = 1; turn <= turns; turn += 1) {
    const code = answers[await orderOfTurn(page, turn)];
    await key(page, code, russian[code]);
  }
}

// Loses turn `turn` with a key of the other flag.
async function loseTurn(page, turn) {
  const order = await orderOfTurn(page, turn);
  await key(page, losing[answers[order]]);
}

describe('the browser edition', { concurrency: 1 }, () => {
  it('shows the best score of its storage in the title, and Alt+G N starts a game whose first order comes 3.7 s later', async () => {
    const page = await openGame({ stored: ' 7 \r\n', viewport: { width: 400, height: 360 } });
    assert.equal(await page.title(), title(7));
    assert.equal(await text(page, 'TitleL'), gameName);
    await shot(page, 'web-title-400x360');
    await page.keyboard.down('Alt');
    await key(page, 'KeyG', 'g', 1);
    await page.keyboard.up('Alt');
    await shot(page, 'web-game-menu');
    await key(page, 'KeyN', 'n');
    await nextOrder(page);
    await shot(page, 'web-first-order');
    const seen = await page.evaluate(() => window.seen);
    const asked = seen.keys.filter((k) => k.code === 'KeyN').at(-1).t;
    const order = seen.lines.find((line) => line.text.startsWith('「')).t;
    const after = order - asked;
    // Drawn at the first frame after its time: up to a frame late, never early.
    assert.ok(after >= 3700 - 1 && after < 3700 + 150, `the first order came ${after} ms after New game`);
    // The voice has started: the intro's second line and the order's own
    // at least (the first line may come before the clips are decoded, and
    // is then lost, as on the desktop before the sound device is open).
    await page.waitForFunction(() => window.seen.clips.length >= 2, { timeout: 3000 });
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('counts a key by its place whatever the layout calls it, and a wrong key loses with the game-over lines 1, 3, 1 and 3 s apart', async () => {
    const page = await openGame();
    await menu(page, 'g', 'n');
    await clearTurns(page, 2);
    await loseTurn(page, 3);
    await page.waitForFunction(() => document.getElementById('TitleL').textContent === '…しっぱいしちゃった……', { timeout: 5000 });
    await shot(page, 'web-game-over');
    await page.waitForFunction((name) => document.getElementById('TitleL').textContent === name, { timeout: 15000 }, gameName);
    const lines = (await page.evaluate(() => window.seen.lines)).slice(-5);
    assert.deepEqual(lines.map((l) => l.text), ['………', '…しっぱいしちゃった……', 'でも…', 'またあそんでね♪', gameName]);
    assertGaps(await page.evaluate(() => window.seen.frames), lines.map((l) => l.t), [1000, 3000, 1000, 3000], 'game-over line');
    assert.equal(await page.title(), title(2));
    // The score is kept as the score file's text, and a reload reads it.
    assert.equal(await page.evaluate(() => localStorage.getItem('totepon/Data/score.dat')), ' 2 \r\n');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await page.title(), title(2));
    await page.browserContext().close();
  });

  it('holds the turn while a help window is open, and goes on when it closes', async () => {
    const page = await openGame({ viewport: { width: 800, height: 760, deviceScaleFactor: 2 } });
    await menu(page, 'g', 'n');
    await nextOrder(page);
    await menu(page, 'h', 'm');
    await page.waitForSelector('dialog#hand[open]');
    await shot(page, 'web-help');
    const bar = () => page.$eval('#TimeberMin', (e) => e.style.width);
    const held = await bar();
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await bar(), held, 'the bar moved while the help window was open');
    assert.deepEqual(await page.$$eval('#hand .handL', (lines) => lines.map((l) => l.textContent)),
      ['しろはたをあげる:Aキー', 'しろはたをさげる:Zキー', 'あかはたをあげる:Fキー', 'あかはたをさげる:Cキー']);
    await page.keyboard.press('Escape');
    await page.waitForFunction((width) => document.getElementById('TimeberMin').style.width !== width, { timeout: 3000 }, held);
    await menu(page, 'h', 'v');
    await page.waitForSelector('dialog#Ver[open]');
    assert.equal(await text(page, 'VerL01'), 'とてぽんのはたあげゲームVer1.00');
    await page.click('dialog#Ver .close');
    // Exit ends the game and returns to the title.
    await menu(page, 'g', 'x');
    await page.waitForFunction((name) => document.getElementById('TitleL').textContent === name, { timeout: 3000 }, gameName);
    assert.equal(await text(page, 'MaruInt'), '0');
    await page.browserContext().close();
  });

  it('plays a turn with the touch buttons on a touch screen', async () => {
    const page = await openGame({ viewport: { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 3 } });
    assert.equal(await page.$eval('#touch', (e) => getComputedStyle(e).display), 'grid');
    await page.tap('#Mgame');
    await page.tap('#Mnew');
    const order = await nextOrder(page);
    await shot(page, 'web-phone-390x844');
    await page.tap(`#touch button[data-code="${answers[order]}"]`);
    await waitForScore(page, 1);
    // The turn has just changed the picture: it shows once loaded.
    await page.waitForFunction(() => document.getElementById('ScreenPicture').complete, { timeout: 5000 });
    assert.match(await page.$eval('#ScreenPicture', (e) => e.currentSrc), /@2x\.webp$/, 'a 2x screen gets the 2x picture');
    await page.browserContext().close();
  });

  it('reads a stored best score that is not a number as 0, clamps an absurd one, and plays on when storage refuses a write', async () => {
    for (const [stored, best] of [['abc', 0], [' 99999999 \r\n', 32767], ['-5', -5], ['', 0]]) {
      const page = await openGame({ stored });
      assert.equal(await page.title(), title(best), `stored ${JSON.stringify(stored)}`);
      await page.browserContext().close();
    }
    const page = await openGame({
      before: () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; },
    });
    await menu(page, 'g', 'n');
    await clearTurns(page, 1);
    await loseTurn(page, 2);
    await page.waitForFunction((name) => document.getElementById('TitleL').textContent === name, { timeout: 15000 }, gameName);
    assert.equal(await page.title(), title(1));
    assert.equal(await page.$eval('#note', (e) => e.hidden), false, 'the page says the score cannot be kept');
    await page.browserContext().close();
  });

  it('follows the browser\'s languages: English menus, titles and help, with the orders and game-over lines in Japanese', async () => {
    const languageOf = async (languages) => {
      const page = await openGame({ languages });
      const shown = await page.evaluate(() => [document.documentElement.lang, document.title]);
      await page.browserContext().close();
      return shown;
    };
    const english = ['en', "Totepon's Flag Game <High score: 0>"];
    const japanese = ['ja', title(0)];
    assert.deepEqual(await languageOf(['en-US', 'en']), english);
    assert.deepEqual(await languageOf(['de-DE', 'de']), english, 'a language the game does not have');
    assert.deepEqual(await languageOf(['de-DE', 'ja', 'en']), japanese);
    assert.deepEqual(await languageOf(['en-GB', 'ja']), english);

    const page = await openGame({ languages: ['en-US', 'en'], stored: ' 0 \r\n' });
    assert.equal(await text(page, 'TitleL'), "Totepon's Flag Game");
    assert.equal(await text(page, 'MaruL'), 'Score:');
    assert.deepEqual(await page.$$eval('#menubar button', (items) => items.map((item) => item.textContent)),
      ['Game', 'New Game', 'Exit', 'Help', 'About', 'How to Play']);
    assert.deepEqual(await page.$$eval('#menubar u', (keys) => keys.map((k) => k.textContent).join('')), 'GNxHAH');
    await shot(page, 'web-english-title');

    await menu(page, 'h', 'h');
    await page.waitForSelector('dialog#hand[open]');
    assert.equal(await text(page, 'handTitle'), 'How to Play');
    assert.deepEqual(await page.$$eval('#hand .handL', (lines) => lines.map((l) => l.textContent)),
      ['White flag up: A key', 'White flag down: Z key', 'Red flag up: F key', 'Red flag down: C key']);
    // Each order, followed by the key that answers it.
    const guide = await page.$eval('#handOrders', (e) => e.innerText);
    for (const [order, code] of Object.entries(answers)) {
      const row = new RegExp(`${order}\\s+[^:\\n]*:\\s*${code.slice(3)}`);
      assert.match(guide, row, `How to Play teaches ${order}`);
    }
    await shot(page, 'web-english-how-to-play');
    await page.keyboard.press('Escape');

    // About is Alt+H, A: during a turn that A answers nothing.
    await menu(page, 'g', 'n');
    await clearTurns(page, 1);
    let turn = 2;
    let order = await orderOfTurn(page, turn);
    while (answers[order] === 'KeyA') {
      await key(page, 'KeyA');
      turn += 1;
      order = await orderOfTurn(page, turn);
    }
    await menu(page, 'h', 'a');
    await page.waitForSelector('dialog#Ver[open]');
    assert.equal(await text(page, 'VerL01'), "Totepon's Flag Game Ver1.00");
    await shot(page, 'web-english-about');
    await page.keyboard.press('Escape');
    assert.equal(await text(page, 'TitleL'), order, 'the A that chose About was taken for an answer');

    // The turn is lost; the game-over lines are the voice's own Japanese,
    // and the best score shows in the English title.
    await key(page, losing[answers[order]]);
    await page.waitForFunction(() => document.getElementById('TitleL').textContent === '…しっぱいしちゃった……', { timeout: 5000 });
    await page.waitForFunction(() => document.getElementById('TitleL').textContent === "Totepon's Flag Game", { timeout: 15000 });
    assert.equal(await page.title(), `Totepon's Flag Game <High score: ${turn - 1}>`);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('is installable, finds no serious accessibility fault, and plays a second visit offline', async () => {
    const page = await openGame({ incognito: false });
    const { installabilityErrors } = await page.cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.addScriptTag({ content: axeSource });
    const results = await page.evaluate(() => window.axe.run());
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);

    await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated', { timeout: 10000 });
    await stopServer(server);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    await menu(page, 'g', 'n');
    await nextOrder(page);
    await page.close();
  });
});
