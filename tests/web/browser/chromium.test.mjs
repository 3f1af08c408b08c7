// The browser edition in headless Chromium (Debian's chromium, driven over
// CDP): the game as every engine must play it, then what Chromium alone can
// show: the help windows, the best score's storage, the browser's languages,
// installability and accessibility, and the voice started by taps alone.
// Usage: node --test chromium.test.mjs, with TOTEPON_SITE naming the built
// site (build-web/site).
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import {
  answers, chromium, clearTurns, gameName, gameOverLines, key, loseTurn, losing, menu, nextOrder, openGame, orderOfTurn, phone,
  shot, text, title, useSession, waitForLine,
} from './harness.mjs';
import { playScenario } from './scenario.mjs';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// In Chromium the scenario's answers are named as a Russian layout names
// their keys (chromium.answer): only a key's place may count.
playScenario(chromium);

// The DOM node of an element, for CDP.
async function nodeOf(page, selector) {
  const { root } = await page.cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await page.cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  assert.ok(nodeId, `${selector} is on the page`);
  return nodeId;
}

// puppeteer runs its own evaluations in the page (waitForFunction, $eval,
// the scrolling before page.tap) as if the player had acted (CDP's
// userGesture), which would hand the page the activation its taps must
// earn. These read, wait and tap through CDP alone.
async function peek(page, fn, ...args) {
  const expression = `(${fn})(${args.map((arg) => JSON.stringify(arg)).join(', ')})`;
  const { result, exceptionDetails } = await page.cdp.send('Runtime.evaluate', { expression, returnByValue: true });
  assert.equal(exceptionDetails, undefined, `${expression} failed`);
  return result.value;
}
async function waitQuietly(page, fn, ...args) {
  for (const deadline = Date.now() + 15000; Date.now() < deadline;) {
    const value = await peek(page, fn, ...args);
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`waited 15 s for ${fn}`);
}
async function tapQuietly(page, selector) {
  const nodeId = await nodeOf(page, selector);
  const { model: { border: [x1, y1, , , x3, y3] } } = await page.cdp.send('DOM.getBoxModel', { nodeId });
  await page.touchscreen.tap((x1 + x3) / 2, (y1 + y3) / 2);
}

describe('the browser edition in Chromium alone', { concurrency: 1 }, () => {
  const session = useSession(chromium);

  it('holds the turn while a help window is open, and goes on when it closes', async () => {
    const page = await openGame(session, { viewport: { width: 800, height: 760, deviceScaleFactor: 2 } });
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
    await waitForLine(page, gameName, 3000);
    assert.equal(await text(page, 'MaruInt'), '0');
    await page.browserContext().close();
  });

  it('reads a stored best score that is not a number as 0, clamps an absurd one, and plays on when storage refuses a write', async () => {
    for (const [stored, best] of [['abc', 0], [' 99999999 \r\n', 32767], ['-5', -5], ['', 0]]) {
      const page = await openGame(session, { stored });
      assert.equal(await page.title(), title(best), `stored ${JSON.stringify(stored)}`);
      await page.browserContext().close();
    }
    const page = await openGame(session, {
      before: () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; },
    });
    await menu(page, 'g', 'n');
    const cleared = await clearTurns(page, chromium.answer, 1);
    await loseTurn(page, chromium.answer, cleared + 1);
    await waitForLine(page, gameName);
    assert.equal(await page.title(), title(cleared));
    assert.equal(await page.$eval('#note', (e) => e.hidden), false, 'the page says the score cannot be kept');
    await page.browserContext().close();
  });

  it('follows the browser\'s languages: English menus, titles and help, with the orders and game-over lines in Japanese', async () => {
    const languageOf = async (languages) => {
      const page = await openGame(session, { languages });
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

    const page = await openGame(session, { languages: ['en-US', 'en'], stored: ' 0 \r\n' });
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
    let turn = await clearTurns(page, chromium.answer, 1) + 1;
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
    await waitForLine(page, gameOverLines[1], 5000);
    await waitForLine(page, "Totepon's Flag Game");
    assert.equal(await page.title(), `Totepon's Flag Game <High score: ${turn - 1}>`);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });


  it('is installable and finds no serious accessibility fault', async () => {
    const page = await openGame(session, { incognito: false });
    const { installabilityErrors } = await page.cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    await page.addScriptTag({ content: axeSource });
    const results = await page.evaluate(() => window.axe.run());
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(serious.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
    await page.close();
  });

  // Chromium lets sound start only in an event that carries the player's
  // activation (a key, or a tap's pointerup, touchend or click; never a
  // touch's pointerdown), and holds a context made at any other time
  // suspended from birth.
  it('starts the voice from taps alone: its context is born running, and every clip plays in a running context', async () => {
    const page = await openGame(session, { viewport: phone, ready: false });
    await waitQuietly(page, () => document.documentElement.dataset.ready === 'true');
    await tapQuietly(page, '#Mgame');
    await tapQuietly(page, '#Mnew');
    const order = await waitQuietly(page, () => {
      const line = document.getElementById('TitleL').textContent;
      return document.getElementById('MaruInt').textContent === '0' && line.startsWith('「') && line;
    });
    await tapQuietly(page, `#touch button[data-code="${answers[order]}"]`);
    await waitQuietly(page, () => document.getElementById('MaruInt').textContent === '1');
    // The intro's second line and the first order's at least.
    await waitQuietly(page, () => window.seen.clips.length >= 2);
    const seen = await peek(page, () => window.seen);
    assert.deepEqual(seen.contexts.map((c) => c.state), ['running'], 'the sound context was made without the player\'s activation');
    assert.deepEqual(seen.clips.map((c) => c.state), seen.clips.map(() => 'running'), 'a clip started in a context that was not running');
    await page.browserContext().close();
  });
});
