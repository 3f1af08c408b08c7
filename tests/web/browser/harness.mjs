// What the puppeteer tests share: the engines that play the site (each with
// its own way to press a key and to tap), a server and a browser for each
// suite, a fresh page with the watcher, the menus by their access keys and
// the waits; and, from game.mjs, the game's texts and answers, the server
// and the judge of the time between two changes as drawn.
import { mkdirSync } from 'node:fs';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { answers, losing, serve, watchWakeUps } from './game.mjs';

export * from './game.mjs';

// What a Russian layout calls the keys at the answers' places.
const russian = { KeyA: 'ф', KeyZ: 'я', KeyF: 'а', KeyC: 'с' };
export const phone = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

// A key at a place on the keyboard, with the name the layout gives it, sent
// through CDP (Chromium), which sets the key's name and place apart.
export async function key(page, code, name = code.slice(3).toLowerCase(), modifiers = 0) {
  const vk = code.startsWith('Key') ? code.charCodeAt(3) : 0;
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: name, code, windowsVirtualKeyCode: vk, modifiers });
  await page.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: name, code, windowsVirtualKeyCode: vk, modifiers });
}

// The engines. Each answers an order with the key at its answer's place and
// taps an element as a finger would.
export const chromium = {
  id: 'chromium',
  name: 'Chromium',
  cdp: true,
  launch: {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
      // Sound waits for the player, as in a Chrome a player uses.
      '--autoplay-policy=document-user-activation-required'],
  },
  // Named as a Russian layout names it: only the place may count.
  answer: (page, code) => key(page, code, russian[code]),
  tap: (page, selector) => page.tap(selector),
};

export const firefox = {
  id: 'firefox',
  name: 'Firefox',
  cdp: false,
  launch: {
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    // A laptop with a touch screen: a mouse first, and a finger too, so the
    // page shows its touch keys ((any-pointer: coarse)). Firefox's WebDriver
    // BiDi has no touch emulation of its own (no emulation.setTouchOverride
    // in Firefox 153, and puppeteer's setViewport passes on neither hasTouch
    // nor isMobile); these are its pointer capabilities (1 coarse, 2 fine,
    // 4 hover).
    extraPrefsFirefox: { 'ui.primaryPointerCapabilities': 6, 'ui.allPointerCapabilities': 7 },
  },
  // puppeteer's keyboard, whose US layout gives each key its place.
  answer: (page, code) => page.keyboard.press(code),
  // A finger through WebDriver BiDi's input actions. puppeteer's own tap
  // sends an altitudeAngle, which Firefox 153 refuses (NS_ERROR_ILLEGAL_VALUE);
  // without it Firefox sends pointer events of type touch, touch events and
  // a click, as a touch screen does.
  tap: async (page, selector) => {
    const box = await (await page.waitForSelector(selector)).boundingBox();
    const [x, y] = [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
    await page.mainFrame().browsingContext.performActions([{
      type: 'pointer',
      id: 'finger',
      parameters: { pointerType: 'touch' },
      actions: [{ type: 'pointerMove', x, y }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }]);
  },
};

// A server and a browser for the tests of one describe(): started before
// them, stopped after them. The browser may get its own environment.
export function useSession(engine, { env } = {}) {
  const session = { engine };
  before(async () => {
    session.server = await serve();
    session.origin = session.server.origin;
    session.browser = await puppeteer.launch({ ...engine.launch, ...(env && { env: { ...process.env, ...env } }) });
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.stop();
  });
  return session;
}

// Watches the page as a player's eyes and ears would: every change of the
// order line with its time, every key with its event's time, every clip
// started with the state of its sound context, every sound context made with
// its state at birth (a browser holds one made without the player's say
// suspended), and the start of every frame or timer callback (a frame's
// timestamp and the time it ran), which tells when a change could first be
// drawn.
// Installed before the page's own scripts.
function watch() {
  window.seen = { lines: [], keys: [], clips: [], contexts: [], frames: [] };
  document.addEventListener('keydown', (event) => window.seen.keys.push({ code: event.code, key: event.key, t: event.timeStamp }), true);
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function startAndTell(...args) {
    window.seen.clips.push({ t: performance.now(), seconds: this.buffer ? this.buffer.duration : 0, state: this.context.state });
    return start.apply(this, args);
  };
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      window.seen.contexts.push({ state: this.state, t: performance.now() });
    }
  };
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.getElementById('TitleL');
    if (!line) return;
    new MutationObserver(() => window.seen.lines.push({ text: line.textContent, t: performance.now() }))
      .observe(line, { childList: true, characterData: true, subtree: true });
  });
}

// A fresh page (its own storage) with the watcher; stored: the best-score
// text to find in the storage, if any; languages: the browser's languages,
// most preferred first (the page follows them; Japanese unless given).
// incognito: false opens it in the browser's own profile, as an app is
// installed from. ready: false does not wait for the game (a wait that
// evaluates in the page counts as the player's activation to puppeteer).
// loading(page): set up just before the page is loaded (the network's
// answers, say).
export async function openGame(session, {
  viewport = { width: 400, height: 400 }, stored, before: setUp, incognito = true, languages = ['ja-JP', 'ja'], ready = true,
  loading,
} = {}) {
  const { browser, origin, engine } = session;
  const context = incognito ? await browser.createBrowserContext() : browser.defaultBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(watch);
  await page.evaluateOnNewDocument(watchWakeUps);
  await page.evaluateOnNewDocument((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
    Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
  }, languages);
  if (setUp) await page.evaluateOnNewDocument(setUp);
  if (stored !== undefined) {
    // Any page of the site's origin holds its storage: a plain text one.
    await page.goto(`${origin}/copyright.txt`);
    await page.evaluate((text) => localStorage.setItem('totepon/Data/score.dat', text), stored);
  }
  if (loading) await loading(page);
  await page.goto(`${origin}/`);
  if (engine.cdp) page.cdp = await page.createCDPSession();
  if (ready) await page.waitForSelector('html[data-ready]');
  return page;
}

// Saves a screenshot to $TOTEPON_SHOTS/NAME.png when that folder is set.
export async function shot(page, name) {
  if (!process.env.TOTEPON_SHOTS) return;
  mkdirSync(process.env.TOTEPON_SHOTS, { recursive: true });
  await page.screenshot({ path: `${process.env.TOTEPON_SHOTS}/${name}.png` });
}

export const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);

// Opens a menu by its access key and chooses an item by its own: Alt+G,
// then N. puppeteer's keyboard gives each key its place (code).
export async function openMenu(page, title) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(`Key${title.toUpperCase()}`);
  await page.keyboard.up('Alt');
}
export async function menu(page, title, item) {
  await openMenu(page, title);
  await page.keyboard.press(`Key${item.toUpperCase()}`);
}

// Waits for turn `turn` (from 1) to show its order, and gives the order. A
// turn shows its order and its score, one less than its number, in the same
// frame; the last turn's order stays up through the pause after it.
// (orders: the orders of the page's language, by their captions.)
export async function orderOfTurn(page, turn, orders = answers) {
  const handle = await page.waitForFunction((count, captions) => {
    const line = document.getElementById('TitleL').textContent;
    return document.getElementById('MaruInt').textContent === String(count) && captions.includes(line) && line;
  }, { timeout: 15000 }, turn - 1, Object.keys(orders));
  return handle.jsonValue();
}

// The first order of a game started on a fresh page.
export const nextOrder = (page) => orderOfTurn(page, 1);

export async function waitForScore(page, score) {
  await page.waitForFunction((s) => document.getElementById('MaruInt').textContent === String(s), { timeout: 15000 }, score);
}

export async function waitForLine(page, line, timeout = 15000) {
  await page.waitForFunction((l) => document.getElementById('TitleL').textContent === l, { timeout }, line);
}

// Whether an order's answer moves its flag from where the picture shows it
// (WdRu: white down, red up). A turn whose flag already stands where its
// answer puts it is cleared when its time runs out as well; only a move
// proves that the answer was counted.
export async function answerMovesAFlag(page, order, orders = answers) {
  const picture = await page.$eval('#ScreenPicture', (e) => e.getAttribute('src'));
  const code = orders[order];
  const flag = code === 'KeyA' || code === 'KeyZ' ? 'W' : 'R';
  const place = code === 'KeyA' || code === 'KeyF' ? 'u' : 'd';
  return !picture.includes(`${flag}${place}`);
}

// Clears turns from the first on, each answered by answer(page, code) with
// the key (code) of its answer, until `turns` are cleared and one of them by
// a move of a flag. Gives the number of turns cleared.
export async function clearTurns(page, answer, turns, orders = answers) {
  let moved = false;
  let turn = 1;
  for (; turn <= turns || !moved; turn += 1) {
    const order = await orderOfTurn(page, turn, orders);
    moved ||= await answerMovesAFlag(page, order, orders);
    await answer(page, orders[order]);
  }
  return turn - 1;
}

// Loses turn `turn` with a key of the other flag.
export async function loseTurn(page, answer, turn) {
  const order = await orderOfTurn(page, turn);
  await answer(page, losing[answers[order]]);
}
