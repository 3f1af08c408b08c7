// The browser edition in WebKit, Safari's engine: WebKitGTK's MiniBrowser
// driven by WebKitWebDriver (selenium-webdriver), on a private Xvfb, in a
// Japanese locale (WebKitGTK takes its language from it). Played as a player
// would, with real key strokes: the best score in the title, a game's first
// order, a cleared turn, a lost one with its game-over lines, a second visit
// offline; a whole game in each translation (under its locale); then
// as an older Safari: with no wasm tail calls the game still
// plays, and with no WebAssembly the page says it cannot run the game.
// Usage: node --test webkit.test.mjs, with TOTEPON_SITE naming the built
// site (build-web/site); $TOTEPON_SHOTS, when set, gets screenshots.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Builder, By, Key, until } from 'selenium-webdriver';
import {
  answers, answersIn, assertGaps, drawnBetween, freePort, gameName, gameOverLines, losing, serve, site, title, translated,
  watchWakeUps,
} from './game.mjs';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const scoreKey = 'totepon/Data/score.dat';
const sha256 = (text) => createHash('sha256').update(text).digest('hex');

// Watches the page as a player's eyes and ears would: every change of the
// order line, every key (its event's time, and the page's clock as the
// page's own handlers begin and end with it), every clip started, the start
// of every frame or timer callback (a frame's timestamp and the time it ran), and
// every uncaught error. WebKitWebDriver cannot run a script before the
// page's, so this goes into the test copy of the page as its first script.
function watch() {
  window.seen = { lines: [], keys: [], clips: [], frames: [], errors: [] };
  document.addEventListener('keydown', (event) => {
    window.seen.keys.push({ code: event.code, key: event.key, t: event.timeStamp, from: performance.now() });
  }, true);
  // On the window, after the page's own handlers on the document.
  window.addEventListener('keydown', () => { window.seen.keys.at(-1).to = performance.now(); });
  if (window.AudioBufferSourceNode) {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function startAndTell(...args) {
      window.seen.clips.push({ t: performance.now() });
      return start.apply(this, args);
    };
  }
  window.addEventListener('error', (event) => window.seen.errors.push(String(event.message)));
  window.addEventListener('unhandledrejection', (event) => window.seen.errors.push(String(event.reason)));
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.getElementById('TitleL');
    new MutationObserver(() => window.seen.lines.push({ text: line.textContent, t: performance.now() }))
      .observe(line, { childList: true, characterData: true, subtree: true });
  });
}

// A copy of the site whose page runs the watcher first. It is written into
// the page itself, so the service worker keeps it for the offline visit;
// the worker checks every file it keeps against its SHA-256, so it learns
// the changed page's.
function testCopy() {
  const copy = mkdtempSync(path.join(os.tmpdir(), 'totepon-webkit-'));
  cpSync(site, copy, { recursive: true });
  const page = readFileSync(path.join(copy, 'index.html'), 'utf8');
  assert.ok(page.includes('<head>'));
  const watched = page.replace('<head>', `<head>\n<script>(${watch})();(${watchWakeUps})();</script>`);
  writeFileSync(path.join(copy, 'index.html'), watched);
  const worker = readFileSync(path.join(copy, 'sw.js'), 'utf8');
  assert.ok(worker.includes(sha256(page)), 'the service worker lists the page\'s SHA-256');
  writeFileSync(path.join(copy, 'sw.js'), worker.replaceAll(sha256(page), sha256(watched)));
  return copy;
}

async function answering(url, what) {
  for (let i = 0; i < 200; i += 1) {
    try {
      const response = await fetch(url);
      if (response.ok) return;
    } catch { /* not yet */ }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`${what} did not start`);
}

function stop(child) {
  return new Promise((resolve) => {
    if (!child || child.exitCode !== null || child.signalCode !== null) { resolve(); return; }
    child.once('exit', resolve);
    child.kill();
  });
}

let copy;
let origin;
let server;
let xvfb;
let display;

// A private X server on a display number it picks itself (-displayfd).
function startXvfb() {
  return new Promise((resolve, reject) => {
    const child = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1024x768x24'],
      { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
    let number = '';
    child.stdio[3].on('data', (data) => {
      number += data;
      if (number.includes('\n')) resolve({ child, display: `:${number.trim()}` });
    });
    child.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
}

before(async () => {
  copy = testCopy();
  server = await serve(copy);
  ({ origin } = server);
  ({ child: xvfb, display } = await startXvfb());
});

after(async () => {
  await server?.stop();
  await stop(xvfb);
  if (copy) rmSync(copy, { recursive: true, force: true });
});

// A WebKitWebDriver of its own and one MiniBrowser session, in the locale's
// language (Japanese unless given), with the engine's settings in `engine`
// (JavaScriptCore's JSC_ options reach the web process through the driver's
// and the browser's environment).
async function startWebKit(engine = {}, locale = 'ja_JP.UTF-8') {
  const driverPort = await freePort();
  const env = { ...process.env, DISPLAY: display, LANG: locale, LC_ALL: locale, ...engine };
  delete env.LANGUAGE;
  delete env.WAYLAND_DISPLAY;
  const service = spawn('WebKitWebDriver', [`--port=${driverPort}`], { env, stdio: ['ignore', 'ignore', 'inherit'] });
  try {
    await answering(`http://127.0.0.1:${driverPort}/status`, 'WebKitWebDriver');
    const driver = await new Builder().usingServer(`http://127.0.0.1:${driverPort}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    }).build();
    await driver.manage().window().setRect({ width: 480, height: 520 });
    driver.stopAll = async () => {
      await driver.quit().catch(() => {});
      await stop(service);
    };
    return driver;
  } catch (error) {
    await stop(service);
    throw error;
  }
}

// Opens the game's page with this text as its stored best score (none:
// empty storage) and waits for the game to be ready.
async function openGame(driver, scoreText) {
  await driver.get(`${origin}/manifest.webmanifest`);
  await driver.executeScript((key, text) => {
    localStorage.clear();
    if (text !== null) localStorage.setItem(key, text);
  }, scoreKey, scoreText ?? null);
  await driver.get(`${origin}/`);
  await driver.wait(until.elementLocated(By.css('html[data-ready]')), 20000);
}

const seen = (driver) => driver.executeScript(() => window.seen);
const text = (driver, id) => driver.executeScript((which) => document.getElementById(which).textContent, id);
const stored = (driver) => driver.executeScript((key) => localStorage.getItem(key), scoreKey);

// Waits until the order line reads `wanted`.
function lineReads(driver, wanted, timeout = 15000) {
  return driver.wait(async () => (await text(driver, 'TitleL')) === wanted, timeout, `the order line should read ${wanted}`);
}

// A key stroke at a place on the keyboard (KeyA: the a key).
const press = (driver, code) => driver.actions().sendKeys(code.slice(3).toLowerCase()).perform();

// Chooses a menu command by its access keys: Alt+G, then N.
const menu = (driver, title, item) => driver.actions().keyDown(Key.ALT).sendKeys(title).keyUp(Key.ALT).sendKeys(item).perform();

// Waits for turn `turn` (from 1) to show its order, and gives the order. A
// turn shows its order and its score, one less than its number, in the same
// wake-up; the last turn's order stays up through the pause after it.
// (orders: the orders of the page's language, by their captions.)
function orderOfTurn(driver, turn, orders = answers) {
  return driver.wait(() => driver.executeScript((count, captions) => {
    const line = document.getElementById('TitleL').textContent;
    return document.getElementById('MaruInt').textContent === String(count) && captions.includes(line) && line;
  }, turn - 1, Object.keys(orders)), 15000, `turn ${turn} should show its order`);
}

async function waitForScore(driver, score) {
  await driver.wait(async () => (await text(driver, 'MaruInt')) === String(score), 15000, `the score should reach ${score}`);
}

// Clears the turns from `first` to `last`, each with its answer's key.
async function clearTurns(driver, first, last, orders = answers) {
  for (let turn = first; turn <= last; turn += 1) {
    await press(driver, orders[await orderOfTurn(driver, turn, orders)]);
  }
  await waitForScore(driver, last);
}

// Loses turn `turn` with a key of the other flag, and waits for the game's
// name to come back after the game-over lines.
async function loseTurn(driver, turn) {
  await press(driver, losing[answers[await orderOfTurn(driver, turn)]]);
  await lineReads(driver, '…しっぱいしちゃった……', 5000);
  await lineReads(driver, gameName);
}

// Saves a screenshot to $TOTEPON_SHOTS/NAME.png when that folder is set;
// picture: once the picture on screen is decoded and drawn (WebKit decodes
// a picture after it has loaded, and draws it a frame later).
async function shot(driver, name, { picture = false } = {}) {
  if (!process.env.TOTEPON_SHOTS) return;
  mkdirSync(process.env.TOTEPON_SHOTS, { recursive: true });
  if (picture) {
    await driver.executeAsyncScript((done) => {
      const drawn = () => requestAnimationFrame(() => requestAnimationFrame(() => done()));
      document.getElementById('ScreenPicture').decode().then(drawn, drawn);
    });
  }
  writeFileSync(`${process.env.TOTEPON_SHOTS}/${name}.png`, Buffer.from(await driver.takeScreenshot(), 'base64'));
}

// The game-over lines, the last five changes of the order line, came in
// order and 1, 3, 1 and 3 s apart.
async function assertGameOver(driver) {
  const { lines, frames } = await seen(driver);
  const last = lines.slice(-5);
  assert.deepEqual(last.map((l) => l.text), gameOverLines);
  assertGaps(frames, last.map((l) => l.t), [1000, 3000, 1000, 3000], 'game-over line');
}

// A module of one function whose body is a tail call (return_call): an
// engine with wasm tail calls validates it, one without them does not.
const tailCallModule = [0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
  0x03, 0x02, 0x01, 0x00, 0x0a, 0x06, 0x01, 0x04, 0x00, 0x12, 0x00, 0x0b];
const hasTailCalls = (driver) => driver.executeScript((bytes) => WebAssembly.validate(new Uint8Array(bytes)), tailCallModule);

describe('the browser edition in WebKit', { concurrency: 1 }, () => {
  let driver;
  before(async () => { driver = await startWebKit(); });
  after(async () => { await driver?.stopAll(); });

  it('shows the best score of its storage in the title', async () => {
    await openGame(driver, ' 7 \r\n');
    assert.equal(await driver.getTitle(), title(7));
    assert.equal(await text(driver, 'TitleL'), gameName);
    // This engine has wasm tail calls: the module tells them apart.
    assert.equal(await hasTailCalls(driver), true);
  });

  it('starts a game with Alt+G N: the first order comes 3.7 s after N; its key clears the turn, a wrong key loses it with the game-over lines 1, 3, 1 and 3 s apart, and the best score is kept', async () => {
    await openGame(driver);
    assert.equal(await driver.getTitle(), title(0));
    await menu(driver, 'g', 'n');
    const order = await orderOfTurn(driver, 1);
    await shot(driver, 'webkit-first-order');
    const { keys, lines, frames, errors } = await seen(driver);
    // WebKitWebDriver's key strokes carry the key's place.
    assert.deepEqual(keys.map((k) => k.code), ['AltLeft', 'KeyG', 'KeyN']);
    const asked = keys.at(-1);
    const shown = drawnBetween(frames, lines.find((line) => line.text.startsWith('「')).t);
    // The game started while the page handled N (between `from` and `to`),
    // and the order fell due 3.7 s later: never drawn before then, and
    // drawn by the first wake-up after then.
    assert.ok(asked.t <= asked.from);
    assert.ok(shown.by >= asked.from + 3700 - 2, `the first order was drawn ${shown.by - asked.t} ms after N`);
    assert.ok(shown.after <= asked.to + 3700 + 2, `the first order was drawn ${shown.by - asked.t} ms after N, a frame late`);
    assert.deepEqual(errors, []);

    await press(driver, answers[order]);
    await waitForScore(driver, 1);
    await clearTurns(driver, 2, 2);
    await loseTurn(driver, 3);
    await assertGameOver(driver);
    assert.equal(await driver.getTitle(), title(2));
    assert.equal(await stored(driver), ' 2 \r\n');
    await driver.navigate().refresh();
    await driver.wait(until.elementLocated(By.css('html[data-ready]')), 20000);
    assert.equal(await driver.getTitle(), title(2));
    assert.deepEqual((await seen(driver)).errors, []);
  });

  it('plays a second visit offline', async () => {
    await openGame(driver);
    const state = await driver.executeAsyncScript((done) => {
      navigator.serviceWorker.ready.then((registration) => {
        const worker = registration.active;
        if (worker.state === 'activated') {
          done(worker.state);
        } else {
          worker.addEventListener('statechange', () => { if (worker.state === 'activated') done(worker.state); });
        }
      });
    });
    assert.equal(state, 'activated');
    await server.stop();
    try {
      await driver.navigate().refresh();
      await driver.wait(until.elementLocated(By.css('html[data-ready]')), 20000);
      await menu(driver, 'g', 'n');
      await orderOfTurn(driver, 1);
      assert.deepEqual((await seen(driver)).errors, []);
    } finally {
      server = await serve(copy, server.port);  // the same origin, with its worker
    }
  });
});

describe('the browser edition in WebKit in each translation', { concurrency: 1 }, () => {
  for (const [code, want] of Object.entries(translated)) {
    const name = want.languages[0].replace('-', '_');
    const locale = `${name}.UTF-8`;
    it(`plays a whole game under ${locale}: no Japanese anywhere, each order answered by its words, the voice from Sound/${code}/ alone`, async () => {
      // WebKit takes the browser's languages from the C library's locale,
      // which must be there (Debian's locales package builds only those
      // asked for).
      execFileSync('sh', ['-c', `locale -a | grep -qix '${name}.utf8' || localedef -i '${name}' -f UTF-8 '${locale}'`]);
      const driver = await startWebKit({}, locale);
      const noJapanese = async (when) => {
        const shown = await driver.executeScript(() => `${document.title}\n${document.body.innerText}`);
        assert.doesNotMatch(shown, /[\u3040-\u30ff]/, `${code}, ${when}: ${shown}`);
      };
      try {
        await openGame(driver);
        assert.equal(await driver.executeScript(() => document.documentElement.lang), code.replace('_', '-'));
        assert.equal(await driver.getTitle(), want.title(0));
        assert.equal(await text(driver, 'TitleL'), want.game);
        await noJapanese('the title');
        await shot(driver, `webkit-${code}-title`, { picture: true });

        await menu(driver, want.access.help, want.access.howToPlay);
        await driver.wait(until.elementLocated(By.css('dialog#hand[open]')), 5000);
        assert.deepEqual(await driver.executeScript(() => Array.from(document.querySelectorAll('#hand .handL'), (l) => l.textContent)),
          want.keys);
        await noJapanese('How to Play');
        await shot(driver, `webkit-${code}-how-to-play`);
        await driver.actions().sendKeys(Key.ESCAPE).perform();
        await driver.wait(async () => !(await driver.executeScript(() => document.getElementById('hand').open)), 5000);

        const orders = answersIn[code];
        await menu(driver, want.access.game, want.access.newGame);
        await clearTurns(driver, 1, 2, orders);
        const order = await orderOfTurn(driver, 3, orders);
        await noJapanese('an order');
        await shot(driver, `webkit-${code}-order`, { picture: true });
        await press(driver, losing[orders[order]]);
        await lineReads(driver, want.gameOver[1], 5000);
        await noJapanese('the game over');
        await shot(driver, `webkit-${code}-game-over`, { picture: true });
        await lineReads(driver, want.game);
        const { lines, frames, errors } = await seen(driver);
        const last = lines.slice(-5);
        assert.deepEqual(last.map((l) => l.text), [...want.gameOver, want.game]);
        assertGaps(frames, last.map((l) => l.t), [1000, 3000, 1000, 3000], 'game-over line');
        assert.equal(await driver.getTitle(), want.title(2));

        // The voice: the language's thirteen clips, and no other.
        const clips = await driver.executeScript(() => performance.getEntriesByType('resource')
          .map((entry) => new URL(entry.name).pathname).filter((path) => path.includes('/Sound/')));
        assert.equal(clips.length, 13, clips.join(' '));
        for (const clip of clips) assert.match(clip, new RegExp(`^/Sound/${code}/[A-Za-z0-9]+\\.wav$`));
        assert.deepEqual(errors, []);
      } finally {
        await driver.stopAll();
      }
    });
  }
});

describe('the browser edition in WebKit as an older Safari', { concurrency: 1 }, () => {
  it('plays a whole game with no wasm tail calls', async () => {
    const driver = await startWebKit({ JSC_useWasmTailCalls: 'false' });
    try {
      // The setting has reached the page's engine.
      assert.equal(await driver.executeScript(() => typeof WebAssembly), 'object');
      await openGame(driver);
      assert.equal(await hasTailCalls(driver), false);
      await menu(driver, 'g', 'n');
      await clearTurns(driver, 1, 2);
      await loseTurn(driver, 3);
      await assertGameOver(driver);
      assert.equal(await driver.getTitle(), title(2));
      assert.equal(await stored(driver), ' 2 \r\n');
      assert.deepEqual((await seen(driver)).errors, []);
    } finally {
      await driver.stopAll();
    }
  });

  it('says in the window that it cannot run the game with no WebAssembly, and offers no New game', async () => {
    const driver = await startWebKit({ JSC_useWasm: 'false' });
    try {
      await driver.get(`${origin}/`);
      await driver.wait(until.elementLocated(By.css('html[data-failed]')), 20000);
      assert.equal(await driver.executeScript(() => typeof WebAssembly), 'undefined');
      const message = await driver.findElement(By.id('unsupported'));
      assert.equal(await message.isDisplayed(), true);
      assert.equal(await message.getText(),
        'このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。');
      await shot(driver, 'webkit-no-webassembly', { picture: true });
      assert.equal(await driver.findElement(By.id('Mnew')).isEnabled(), false);
      // Alt+G opens the menu, and N chooses nothing from it: no game starts.
      await menu(driver, 'g', 'n');
      await driver.wait(async () => (await seen(driver)).keys.some((k) => k.code === 'KeyN'), 5000);
      assert.equal(await driver.findElement(By.id('MgameItems')).isDisplayed(), true);
      const { lines, clips, errors } = await seen(driver);
      assert.deepEqual(lines, []);
      assert.deepEqual(clips, []);
      assert.equal(await text(driver, 'TitleL'), gameName);
      assert.equal(await driver.getTitle(), title(0));
      assert.deepEqual(errors, []);
    } finally {
      await driver.stopAll();
    }
  });
});
