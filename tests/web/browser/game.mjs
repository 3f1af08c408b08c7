// The game as every engine's tests see it: its texts and answers, the site
// served on localhost, and the judge of the time between two changes as
// drawn. Plain node: the puppeteer tests (harness.mjs) and the WebKit tests
// (selenium-webdriver) both use it.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import net from 'node:net';
import { codes, translationOf } from './translations.mjs';

export const site = process.env.TOTEPON_SITE;
assert.ok(site, 'TOTEPON_SITE names the built site');
export const gameName = 'とてぽんのはたあげゲーム';
export const title = (best) => `${gameName}<ハイスコア:${best}>`;
// The answer of each order, by its caption.
export const answers = {
  '「しろ」あげて♪': 'KeyA', '「しろ」さげて♪': 'KeyZ', '「しろ」あげないで♪': 'KeyZ', '「しろ」さげないで♪': 'KeyA',
  '「あか」あげて♪': 'KeyF', '「あか」さげて♪': 'KeyC', '「あか」あげないで♪': 'KeyC', '「あか」さげないで♪': 'KeyF',
};
// Each translation found in translations/, as its players see it: its
// game, title, menus with their access keys, help and game-over lines.
export const translated = Object.fromEntries(codes.map((code) => [code, translationOf(code, Object.keys(answers))]));
// The answer of each order in the translations: the Japanese order's, by
// the translation's caption of it.
export const answersIn = {
  ja: answers,
  ...Object.fromEntries(Object.entries(translated).map(([code, { orders }]) => [code,
    Object.fromEntries(Object.entries(orders).map(([japanese, caption]) => [caption, answers[japanese]]))])),
};
// A key that loses each order: one of the other flag's keys.
export const losing = { KeyA: 'KeyC', KeyZ: 'KeyF', KeyF: 'KeyZ', KeyC: 'KeyA' };
// What the game shows after a lost turn, one line after another.
export const gameOverLines = ['………', '…しっぱいしちゃった……', 'でも…', 'またあそんでね♪', gameName];

export function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Serves a folder (the built site unless given) on a port (a free one
// unless given), as python3 -m http.server serves it. Its origin is
// localhost, not 127.0.0.1: a secure context, so the service worker runs.
export async function serve(folder = site, port = undefined) {
  const at = port ?? await freePort();
  const child = spawn('/usr/bin/python3', ['-m', 'http.server', String(at), '--bind', '127.0.0.1', '--directory', folder],
    { stdio: 'ignore' });
  const stop = () => new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) { resolve(); return; }
    child.once('exit', resolve);
    child.kill();
  });
  for (let i = 0; i < 100; i += 1) {
    try {
      const response = await fetch(`http://127.0.0.1:${at}/index.html`);
      if (response.ok) return { origin: `http://localhost:${at}`, port: at, stop };
    } catch { /* not yet */ }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  await stop();
  throw new Error('the web server did not start');
}

// The game runs on a clock of its own and, at each wake-up of the page (a
// frame, or a timer set for a step far off), runs and draws everything due
// since the last, so a change due at time d shows at the first wake-up at or
// after d. Under load wake-ups come late, and late by as much as the load
// makes them. For a change seen at time t: the time the wake-up that drew
// it began, and the time the one before it began; the change fell due
// between the two.
export function drawnBetween(frames, t) {
  const drawing = frames.filter((f) => f.t <= t).at(-1);
  const before = frames.filter((f) => f.stamp < drawing.stamp).at(-1);
  return { after: before ? before.t : -Infinity, by: drawing.t };
}

// Asserts that the seen changes fell due the given gaps apart: each gap
// must fit between the earliest and the latest moments they could have
// fallen due, given the frames that drew them (2 ms for the clocks' reads).
export function assertGaps(frames, seenTimes, gaps, what) {
  const due = seenTimes.map((t) => drawnBetween(frames, t));
  gaps.forEach((gap, i) => {
    const shortest = due[i + 1].after - due[i].by - 2;
    const longest = due[i + 1].by - due[i].after + 2;
    assert.ok(gap >= shortest && gap <= longest,
      `${what} ${i + 1} should come ${gap} ms after the last; as drawn it came between ${Math.round(shortest)} and ${Math.round(longest)} ms after`);
  });
}

// Run in the page, before its own scripts and after window.seen exists:
// notes each of the page's wake-ups in window.seen.frames.
export function watchWakeUps() {
  // Only the page's own wake-ups count, not those of the test's waits (a
  // test's wait may poll at every frame): a callback is the page's when
  // the page's script (app.js, which holds the pads' code too) asked for it.
  const askedByPage = () => /\/(app|pad)\.js/.test(new Error().stack || '');
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    const pages = askedByPage();
    return requestFrame((stamp) => {
      if (pages) window.seen.frames.push({ stamp, t: performance.now() });
      callback(stamp);
    });
  };
  // The page also sleeps until a step far off falls due: a timer's callback
  // is a wake-up too, stamped with the time it ran.
  const setTimer = window.setTimeout.bind(window);
  window.setTimeout = (callback, ms, ...args) => {
    const pages = askedByPage();
    return setTimer(() => {
      const t = performance.now();
      if (pages) window.seen.frames.push({ stamp: t, t });
      callback(...args);
    }, ms);
  };
}
