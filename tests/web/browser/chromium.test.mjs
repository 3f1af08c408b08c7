// The browser edition in headless Chromium (Debian's chromium, driven over
// CDP): the game as every engine must play it, then what Chromium alone can
// show: the help windows, the best score's storage, the choice of language,
// installability and accessibility, the voice started by taps alone, and the
// served face on a system with no Japanese face. Usage: node --test
// chromium.test.mjs, with TOTEPON_SITE naming the built site (build-web/site).
import { after, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  answerMovesAFlag, answers, answersIn, chromium, clearTurns, gameName, gameOverLines, loseTurn, menu, nextOrder, openGame, openMenu,
  orderOfTurn, phone, shot, site, text, title, translated, useSession, waitForLine,
} from './harness.mjs';
import { measurePlaces } from './places.mjs';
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

  // The licences of what the site serves: linked at the page's foot, in the
  // player's language, clear of the window on a phone, a phone on its side
  // and a desktop's window; the list names the game's files and what it
  // links, and every text it names is served.
  it('links the licences of what it serves at its foot, outside the window, and serves every text the list names', async () => {
    for (const [viewport, languages] of [[phone, ['ja']], [{ ...phone, width: 844, height: 390 }, ['en']], [{ width: 400, height: 400 }, ['ru']]]) {
      const page = await openGame(session, { viewport, languages });
      const { link, window, text, href } = await page.evaluate(() => {
        const box = (element) => { const r = element.getBoundingClientRect(); return { left: r.left, right: r.right, top: r.top, bottom: r.bottom }; };
        const a = document.querySelector('#licences a');
        return { link: box(a), window: box(document.getElementById('Game')), text: a.textContent, href: a.href };
      });
      const clear = link.bottom <= window.top || link.top >= window.bottom || link.right <= window.left || link.left >= window.right;
      assert.ok(clear, `${languages}: the link ${JSON.stringify(link)} lies on the window ${JSON.stringify(window)}`);
      assert.ok(link.bottom <= viewport.height && link.right <= viewport.width, `${languages}: the link ${JSON.stringify(link)} is off the screen`);
      assert.equal(/[\u3040-\u30ff]/.test(text), languages[0] === 'ja', `${languages}: the link reads ${text}`);
      assert.match(href, /\/licenses\/THIRD-PARTY\.txt$/);
      await shot(page, `web-licences-${languages[0]}`);
      await page.browserContext().close();
    }
    const list = readFileSync(join(site, 'licenses', 'THIRD-PARTY.txt'), 'utf8');
    for (const named of ['totepon.wasm', 'emscripten', 'fonts/*', 'Sound/*', 'copyright.txt']) assert.ok(list.includes(named), `the list names ${named}`);
    const page = await openGame(session, {});
    const texts = [...new Set(list.match(/(?:licenses\/[^,\s]+\.txt|copyright\.txt)/g))];
    assert.ok(texts.length >= 5, texts.join(' '));
    const served = await page.evaluate(async (paths) => Promise.all(paths.map(async (path) => {
      const response = await fetch(path);
      return [path, response.status, (await response.text()).length];
    })), ['licenses/THIRD-PARTY.txt', ...texts]);
    for (const [path, status, length] of served) assert.ok(status === 200 && length > 0, `${path}: ${status}, ${length} characters`);
    await page.browserContext().close();
  });

  // A press made just before the page loses the focus is no answer, as on
  // the desktop, whose window forgets a press made before it loses the
  // keyboard: the turn that needed it is lost. The press and the blur come
  // in one task, before the game reads its keys again.
  it('forgets a press made just before the page loses the focus: the turn that needed it is lost', async () => {
    const page = await openGame(session, {});
    await menu(page, 'g', 'n');
    let turn = 1;
    let order = await orderOfTurn(page, turn);
    while (!(await answerMovesAFlag(page, order))) {
      await page.keyboard.press(answers[order]);
      turn += 1;
      order = await orderOfTurn(page, turn);
    }
    await page.evaluate((code) => {
      for (const type of ['keydown', 'keyup']) document.dispatchEvent(new KeyboardEvent(type, { code, bubbles: true }));
      window.dispatchEvent(new Event('blur'));
    }, answers[order]);
    await waitForLine(page, gameOverLines[0], 8000);
    assert.equal(await text(page, 'MaruInt'), String(turn - 1), `turn ${turn} (${order}) was cleared by the press before the blur`);
    await page.browserContext().close();
  });

  it('holds the turn while a help window is open, and goes on when it closes', async () => {
    const page = await openGame(session, { viewport: { width: 800, height: 760, deviceScaleFactor: 2 } });
    await menu(page, 'g', 'n');
    await nextOrder(page);
    await menu(page, 'h', 'm');
    await page.waitForSelector('dialog#hand[open]');
    await shot(page, 'web-help');
    // The window shows the moment time stopped at the first frame after
    // the help window opened: the bar is read from the frame after that.
    await page.evaluate(() => new Promise((resolve) => { requestAnimationFrame(() => requestAnimationFrame(resolve)); }));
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
    assert.equal(await page.$eval('#note', (e) => (e.hidden ? null : e.textContent)),
      'このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。', 'the page says the score cannot be kept');
    await page.browserContext().close();
  });

  it('says in the window, in the player\'s language, that a browser which cannot compile the game is too old, and offers no New game', async () => {
    // As an older engine answers a module it cannot parse.
    const tooOld = () => {
      const refuse = () => Promise.reject(new WebAssembly.CompileError('this module uses what this engine lacks'));
      WebAssembly.instantiateStreaming = refuse;
      WebAssembly.instantiate = refuse;
    };
    for (const [languages, message, keys] of [
      [['ja-JP', 'ja'], 'このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。', { game: 'g', newGame: 'n' }],
      ...Object.values(translated).map((want) => [want.languages, want.tooOld, want.access]),
    ]) {
      const page = await openGame(session, { before: tooOld, languages, ready: false });
      await page.waitForSelector('html[data-failed]', { timeout: 10000 });
      assert.equal(await page.$eval('#unsupported', (e) => (e.checkVisibility() ? e.textContent : null)), message);
      assert.equal(await page.$eval('#Mnew', (e) => e.disabled), true, 'New game is not offered');
      // The menus still work: Alt+G (the language's key) opens the game
      // menu, and N (its), which would choose New game and close the menu,
      // leaves it open.
      await menu(page, keys.game, keys.newGame);
      assert.equal(await page.$eval('#Mgame', (e) => e.getAttribute('aria-expanded')), 'true');
      await shot(page, `web-too-old-${languages[1]}`);
      assert.deepEqual(page.errors, [], 'nothing thrown unseen');
      await page.browserContext().close();
    }
  });

  it('says in the window, in the player\'s language, that the game cannot run when its script or its files do not load', async () => {
    const messages = {
      ja: 'このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。',
      ...Object.fromEntries(Object.entries(translated).map(([code, want]) => [code, want.tooOld])),
    };
    // The network loses one file of the first visit: the page's script
    // (the menus cannot work then), the game's glue, or the game; each in
    // another language, the translations' first and last, and Japanese.
    const codes = Object.keys(translated);
    for (const [lost, language] of [['app.js', codes[0]], ['totepon.js', codes.at(-1)], ['totepon.wasm', 'ja']]) {
      const page = await openGame(session, {
        languages: language === 'ja' ? ['ja'] : translated[language].languages,
        ready: false,
        loading: async (loadingPage) => {
          await loadingPage.setRequestInterception(true);
          loadingPage.on('request', (request) => (new URL(request.url()).pathname === `/${lost}`
            ? request.abort('connectionreset') : request.continue()));
        },
      });
      await page.waitForSelector('html[data-failed]', { timeout: 10000 });
      assert.equal(await page.$eval('#unsupported', (e) => (e.checkVisibility() ? e.textContent : null)), messages[language], lost);
      assert.equal(await page.$eval('#Mnew', (e) => e.disabled), true, 'New game is not offered');
      assert.equal(await page.$eval('html', (e) => e.dataset.ready), undefined);
      if (language !== 'ja') {
        // The page's own texts are in the player's language too, with or
        // without its script.
        assert.equal(await text(page, 'TitleL'), translated[language].game);
        assert.equal(await text(page, 'MaruL'), translated[language].score);
        assert.equal(await text(page, 'Mgame'), translated[language].menus[0]);
      }
      if (lost !== 'app.js') {
        await openMenu(page, language === 'ja' ? 'g' : translated[language].access.game);
        assert.equal(await page.$eval('#Mgame', (e) => e.getAttribute('aria-expanded')), 'true', 'the menus work');
      }
      await shot(page, `web-lost-${lost}`);
      assert.deepEqual(page.errors, [], 'nothing thrown unseen');
      await page.browserContext().close();
    }
  });

  it('fits the window whole and centred into the viewport before the page\'s script has come, and again as the viewport or the window changes', async () => {
    // Where the window shows, once drawn: its box on the screen, and the
    // viewport's.
    const placed = (page) => page.evaluate(async () => {
      await new Promise((resolve) => { requestAnimationFrame(() => requestAnimationFrame(resolve)); });
      const box = document.getElementById('Game').getBoundingClientRect();
      return { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: innerWidth, height: innerHeight };
    });
    const assertFitted = (at, when) => {
      const where = `${when}: ${JSON.stringify(at)}`;
      assert.ok(at.left >= -0.5 && at.top >= -0.5 && at.right <= at.width + 0.5 && at.bottom <= at.height + 0.5, `whole, ${where}`);
      assert.ok(Math.abs(at.left - (at.width - at.right)) < 1 && Math.abs(at.top - (at.height - at.bottom)) < 1, `centred, ${where}`);
      assert.ok(Math.abs(at.right - at.left - at.width) < 1 || Math.abs(at.bottom - at.top - at.height) < 1, `filling, ${where}`);
    };
    // A slow network: the page's script has not come yet (it is held back
    // until the window has been looked at). Storage cannot be read, so once
    // the script runs a note grows the window.
    const page = await (await session.browser.createBrowserContext()).newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => {
      Storage.prototype.getItem = () => { throw new DOMException('denied', 'SecurityError'); };
    });
    await page.setRequestInterception(true);
    let sendScript;
    const scriptAsked = new Promise((resolve) => { sendScript = resolve; });
    page.on('request', (request) => (new URL(request.url()).pathname === '/app.js' ? sendScript(request) : request.continue()));
    const loaded = page.goto(`${session.origin}/`);
    await page.waitForFunction(() => document.getElementById('ScreenPicture').complete);
    assertFitted(await placed(page), 'a phone, before the page\'s script');
    // Turned on its side (the same device: another would load the page again).
    await page.setViewport({ ...phone, width: 844, height: 390 });
    assertFitted(await placed(page), 'the phone on its side, before the page\'s script');
    (await scriptAsked).continue();
    await loaded;
    await page.waitForSelector('html[data-ready]');
    assert.equal(await page.$eval('#note', (e) => e.hidden), false, 'the note shows');
    assertFitted(await placed(page), 'with the note');
    await page.browserContext().close();
  });

  it('opens How to Play before the game has loaded; the game, loaded meanwhile, plays once it closes', async () => {
    let sendGame;
    const gameAsked = new Promise((resolve) => { sendGame = resolve; });
    const page = await openGame(session, {
      ready: false,
      loading: async (loadingPage) => {
        await loadingPage.setRequestInterception(true);
        loadingPage.on('request', (request) => {
          if (new URL(request.url()).pathname === '/totepon.wasm') {
            sendGame(() => request.continue());
          } else {
            request.continue();
          }
        });
      },
    });
    const send = await gameAsked;
    await menu(page, 'h', 'm');
    await page.waitForSelector('dialog#hand[open]', { timeout: 5000 });
    send();
    await page.waitForSelector('html[data-ready]');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('hand').open);
    await menu(page, 'g', 'n');
    assert.ok(Object.keys(answers).includes(await nextOrder(page)), 'a game starts and gives its first order');
    assert.deepEqual(page.errors, [], 'nothing thrown unseen');
    await page.browserContext().close();
  });

  it('follows the browser\'s languages: Japanese or a translation where named, English where none the game has', async () => {
    const languageOf = async (languages) => {
      const page = await openGame(session, { languages });
      const shown = await page.evaluate(() => [document.documentElement.lang, document.title]);
      await page.browserContext().close();
      return shown;
    };
    const english = ['en', translated.en.title(0)];
    const japanese = ['ja', title(0)];
    assert.deepEqual(await languageOf(['en-US', 'en']), english);
    assert.deepEqual(await languageOf(['sv-SE', 'sv']), english, 'a language the game does not have');
    assert.deepEqual(await languageOf(['sv-SE', 'ja', 'en']), japanese);
    assert.deepEqual(await languageOf(['en-GB', 'ja']), english);
    assert.deepEqual(await languageOf(['he-IL', 'he']), english, 'right to left, with no translation');
    for (const [code, want] of Object.entries(translated)) {
      assert.deepEqual(await languageOf(want.languages), [code.replace('_', '-'), want.title(0)], code);
    }
  });

  it('chooses a regional variant\'s translation as the desktop does: its own, its language\'s, then the one of its language; Chinese by script', async () => {
    const page = await openGame(session, {});
    // [the translations the page has, the browser's languages, the choice]
    const some = ['en', 'es', 'ko', 'pt_BR', 'zh_CN'];
    const cases = [
      [some, ['es-ES'], 'es'], [some, ['es-MX', 'es'], 'es'], [some, ['es-419'], 'es'],
      [['en', 'es', 'es_MX'], ['es-MX'], 'es_MX'], [['en', 'es', 'es_MX'], ['es-AR'], 'es'],
      [some, ['pt-BR', 'pt'], 'pt_BR'], [some, ['pt-PT'], 'pt_BR'], [some, ['pt'], 'pt_BR'],
      [['en', 'pt_BR', 'pt_PT'], ['pt-PT'], 'pt_PT'], [['en', 'pt_BR', 'pt_PT'], ['pt-AO'], 'pt_BR'],
      [['en', 'pt_BR', 'pt_PT'], ['pt'], 'pt_BR'], [['en', 'pt_PT'], ['pt-BR'], 'pt_PT'],
      [some, ['zh-CN', 'zh'], 'zh_CN'], [some, ['zh'], 'zh_CN'], [some, ['zh-SG'], 'zh_CN'],
      [some, ['zh-Hans'], 'zh_CN'], [some, ['zh-Hans-HK'], 'zh_CN'], [some, ['zh_CN'], 'zh_CN'],
      [some, ['zh-TW'], 'en'], [some, ['zh-HK'], 'en'], [some, ['zh-MO'], 'en'], [some, ['zh-Hant'], 'en'],
      [some, ['zh-Hant-CN'], 'en'], [some, ['zh-hant-tw'], 'en'], [some, ['zh-TW', 'ko'], 'ko'],
      [['en', 'zh_CN', 'zh_TW'], ['zh-HK'], 'zh_TW'], [['en', 'zh_CN', 'zh_TW'], ['zh-Hant'], 'zh_TW'],
      [['en', 'zh_CN', 'zh_TW'], ['zh-SG'], 'zh_CN'], [['en', 'zh_CN', 'zh_HK'], ['zh-TW'], 'zh_HK'],
      [['en', 'zh_CN', 'zh_HK', 'zh_TW'], ['zh-Hant'], 'zh_TW'], [['en', 'zh_CN', 'zh_HK', 'zh_TW'], ['zh-MO'], 'zh_HK'],
      [some, ['ja-JP', 'es'], 'ja'], [some, ['he-IL', 'he'], 'en'], [some, ['fa-IR'], 'en'], [some, ['fr-CA', 'fr'], 'en'],
      [some, ['EN-gb'], 'en'], [['ko'], ['de-DE'], 'ja'],
    ];
    const chosen = await page.evaluate((all) => all.map(([codes, tags]) => chooseLanguage(tags, codes)), cases);
    assert.deepEqual(cases.map((c, i) => [c[1].join(), c[0].join(), chosen[i]]), cases.map((c) => [c[1].join(), c[0].join(), c[2]]));
    await page.browserContext().close();
  });

  // The page takes its direction from the language it chose, so a
  // right-to-left language the game has no translation for (Yiddish) gets
  // English, left to right. Under Arabic it reads from the right; what
  // stands for the chick keeps its side.
  it('reads right to left under Arabic, from the language chosen: the menus and the help from the right, the touch keys on their flags\' sides, the time bar anchored at the right', async () => {
    const shownIn = async (languages) => {
      const page = await openGame(session, { languages, ready: false });
      const shown = await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]);
      await page.browserContext().close();
      return shown;
    };
    assert.deepEqual(await shownIn(['ar-EG', 'ar']), ['ar', 'rtl']);
    assert.deepEqual(await shownIn(['yi-001', 'yi']), ['en', 'ltr'], 'a right-to-left language the game has no translation for');
    assert.deepEqual(await shownIn(['en-US', 'en']), ['en', 'ltr']);
    assert.deepEqual(await shownIn(['ja-JP', 'ja']), ['ja', 'ltr']);

    const wide = await openGame(session, { viewport: { width: 800, height: 760 }, languages: ['ar-EG', 'ar'] });
    await shot(wide, 'web-ar-title');
    await wide.browserContext().close();
    const page = await openGame(session, { viewport: phone, languages: ['ar-EG', 'ar'] });
    // Boxes as drawn (the window is scaled to the viewport), each by its selector.
    const boxes = (selectors) => page.evaluate((list) => list.map((selector) => {
      const { left, right, top, bottom } = document.querySelector(selector).getBoundingClientRect();
      return { left, right, top, bottom };
    }), selectors);
    // Whether box a stands left of box b (to a hair: the scaled window's
    // edges fall between pixels).
    const leftOf = (a, b) => a.right <= b.left + 0.5;
    const [window, game, help, label, score, picture, screen] = await boxes(
      ['#Game', '#Mgame', '#Mhelp', '#MaruL', '#MaruInt', '#ScreenPicture', '#Screen']);
    assert.ok(window.right - game.right < 1 && leftOf(help, game), 'the menu bar starts at the right');
    assert.ok(leftOf(score, label), 'the score\'s label at the right, the number at its left');
    assert.deepEqual(picture, screen, 'the picture fills its place');
    assert.equal(await page.$eval('#ScreenPicture', (e) => getComputedStyle(e).transform), 'none', 'the picture is not mirrored');

    await openMenu(page, 'g');
    await page.waitForSelector('#MgameItems:not([hidden])');
    const [items, newGame] = await boxes(['#MgameItems', '#Mnew']);
    assert.ok(Math.abs(items.right - game.right) < 1, `the menu hangs from its title's right end: ${items.right} ${game.right}`);
    const caption = await page.$eval('#Mnew', (e) => {
      const range = document.createRange();
      range.selectNodeContents(e);
      const { left, right } = range.getBoundingClientRect();
      return { left, right };
    });
    assert.ok(newGame.right - caption.right < caption.left - newGame.left, 'an item\'s caption stands at its right');
    await shot(page, 'web-ar-menu');
    await page.keyboard.press('Escape');

    // The touch keys as the hands hold the flags: white on the left (up
    // above down), red on the right.
    const [up, down, redUp, redDown] = await boxes(['KeyA', 'KeyZ', 'KeyF', 'KeyC'].map((code) => `#touch button[data-code="${code}"]`));
    assert.ok(leftOf(up, redUp) && leftOf(down, redDown), 'white\'s keys stand left of red\'s');
    assert.ok(up.bottom <= down.top && redUp.bottom <= redDown.top, 'each flag\'s up above its down');

    // The time bar runs out toward the right, where it is anchored.
    await menu(page, 'g', 'n');
    await page.waitForFunction(() => parseFloat(document.getElementById('TimeberMin').style.width) < 300, { timeout: 15000 });
    const [trough, bar] = await boxes(['#TimeberMax', '#TimeberMin']);
    const border = (trough.right - trough.left) / 393;  // one pixel of the window, as scaled
    assert.ok(Math.abs(trough.right - border - bar.right) < 0.5, `the bar ends at the trough's right: ${bar.right} ${trough.right}`);
    assert.ok(bar.left - trough.left > 90 * border, 'the bar has run down from the left');
    await shot(page, 'web-ar-order');

    // How to Play from the right: the title at the right, the close button
    // at the left, the key lines and the tables read from the right.
    await menu(page, 'h', 'h');
    await page.waitForSelector('dialog#hand[open]');
    const [dialog, heading, close, firstLine, order, key] = await boxes(
      ['#hand', '#handTitle', '#hand .close', '#hand .handL', '#handOrders tr td:nth-child(1)', '#handOrders tr td:nth-child(2)']);
    assert.ok(leftOf(close, heading) && dialog.right - heading.right < 12 * border, 'the title at the right, its close button left of it');
    assert.ok(dialog.right - firstLine.right < 12 * border, 'the key lines start at the right');
    assert.ok(leftOf(key, order), 'an order stands right of its key');
    await shot(page, 'web-ar-help');
    await page.keyboard.press('Escape');
    assert.deepEqual(page.errors, [], 'nothing thrown unseen');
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

// A system with no Japanese face: Chromium under a fontconfig that knows
// DejaVu alone. There every Japanese text must draw in the served face.
describe('the served face, on a system with no Japanese face (Chromium)', { concurrency: 1 }, () => {
  const folder = mkdtempSync(join(tmpdir(), 'totepon-fonts-'));
  writeFileSync(join(folder, 'fonts.conf'), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${folder}/cache</cachedir>
</fontconfig>
`);
  const session = useSession(chromium, { env: { FONTCONFIG_FILE: join(folder, 'fonts.conf') } });
  after(() => rmSync(folder, { recursive: true, force: true }));

  // The faces that drew an element's own text (not its children's), from
  // Chromium's layout: [{ familyName, glyphCount, isCustomFont }].
  async function facesOf(page, selector) {
    return (await page.cdp.send('CSS.getPlatformFontsForNode', { nodeId: await nodeOf(page, selector) })).fonts;
  }

  // Asserts that the Japanese of each element drew in the served face: as
  // many glyphs in it as the element shows Japanese characters, and as many
  // glyphs in all as it shows characters (none left undrawn, none of its
  // Japanese drawn in another face).
  async function assertServedFace(page, selectors, family = 'Noto Sans Mono CJK JP') {
    await page.evaluate(() => document.fonts.ready);
    for (const selector of selectors) {
      const shown = [...await page.$eval(selector, (e) => e.innerText)];
      const japanese = shown.filter((c) => c > '\u007f').length;
      const faces = await facesOf(page, selector);
      const glyphs = (list) => list.reduce((sum, face) => sum + face.glyphCount, 0);
      const served = faces.filter((face) => face.isCustomFont && face.familyName === family);
      const drawn = `${selector} ${JSON.stringify(shown.join(''))} drew as ${JSON.stringify(faces)}`;
      assert.ok(japanese > 0, `${drawn}: no Japanese to draw`);
      assert.ok(glyphs(served) >= japanese, drawn);
      assert.equal(glyphs(faces), shown.length, drawn);
    }
  }

  // The languages the site speaks: the game's own Japanese and every
  // translation in the page's table, each with the files of the faces it
  // serves (fonts/CODE/: a face of each script its texts need, and the
  // gothic cut for the rest) and every character those faces hold.
  const table = JSON.parse(readFileSync(`${site}/index.html`, 'utf8')
    .match(/<script id="translations" type="application\/json">(.*?)<\/script>/s)[1]);
  const languages = ['ja', ...Object.keys(table)];
  const tagOf = (code) => code.replace('_', '-');
  const filesOf = (code) => readdirSync(`${site}/fonts/${code}`).map((file) => `${code}/${file}`);
  const heldBy = (code) => new Set(filesOf(code).flatMap((file) => JSON.parse(execFileSync('/usr/bin/python3', ['-c',
    'import json, sys\nfrom fontTools.ttLib import TTFont\nprint(json.dumps(list(TTFont(sys.argv[1]).getBestCmap())))',
    `${site}/fonts/${file}`], { encoding: 'utf8' }))));
  // Every text of a translation, its markup's tags taken out.
  const textsOf = (value) => (typeof value === 'string' ? value.replace(/<[^>]*>/g, ' ') : Object.values(value).map(textsOf).join(' '));

  it('ends every text\'s faces with its language\'s served faces, which hold every character the language shows', async () => {
    // What the game shows besides the page's own texts: the Japanese lines,
    // and every text of a translation.
    const played = {
      ja: [...Object.keys(answers), ...gameOverLines, title(-32767)].join(''),
      ...Object.fromEntries(Object.entries(table).map(([code, translation]) => [code, `${textsOf(translation)}-32767`])),
    };
    for (const code of languages) {
      const page = await openGame(session, { languages: [tagOf(code)] });
      const { lang, shown, unserved } = await page.evaluate((code) => {
        const texts = [];
        const elements = new Set();
        const served = getComputedStyle(document.documentElement).getPropertyValue('--served').trim();
        const walker = document.createTreeWalker(document, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          const element = node.parentElement;
          if (element.closest('script, style') || !node.data.trim()) continue;
          texts.push(node.data);
          if (element.closest('body') && !getComputedStyle(element).fontFamily.endsWith(served)) {
            elements.add(element.id ? `#${element.id}` : `${element.parentElement.id || element.parentElement.className} ${element.tagName}`);
          }
        }
        return { lang: document.documentElement.lang, shown: texts.join(''), unserved: [...elements] };
      }, code);
      assert.equal(lang, tagOf(code), 'the page\'s language');
      assert.deepEqual(unserved, [], `${code}: texts whose faces do not end in the served face`);
      const held = heldBy(code);
      const missing = [...new Set(shown + played[code])].filter((c) => c.trim() && !held.has(c.codePointAt(0)));
      assert.deepEqual(missing, [], `${code}: characters its served faces lack`);
      await page.browserContext().close();
    }
  });

  // The bytes a first visit moves before the game is ready (the page marks
  // 'title-shown'), and the served faces whenever they come (on this system
  // the page needs them for every text): the same budget in every
  // language, on a phone (whose 2x pictures the page loads) and on a
  // desktop's 400 × 400 window.
  it('fetches only its language\'s faces, within the first visit\'s budget, in every language', async (t) => {
    for (const code of languages) {
      for (const [name, viewport, budget] of [['a phone', phone, 250], ['a desktop', { width: 400, height: 400 }, 350]]) {
        const page = await openGame(session, { viewport, languages: [tagOf(code)] });
        const { bytes, files, faces } = await page.evaluate(async () => {
          await document.fonts.ready;
          const ready = performance.getEntriesByName('title-shown')[0].startTime;
          const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
          const face = (entry) => new URL(entry.name).pathname.startsWith('/fonts/');
          const moved = entries.filter((entry) => entry.responseEnd <= ready || face(entry));
          return {
            bytes: moved.reduce((sum, entry) => sum + entry.transferSize, 0),
            files: moved.map((entry) => new URL(entry.name).pathname),
            faces: entries.filter(face).map((entry) => new URL(entry.name).pathname),
          };
        });
        // Only its own; a face for what the title and the menus do not
        // show (the game-over lines' ♪) may come later.
        const own = filesOf(code).map((file) => `/fonts/${file}`);
        assert.ok(faces.length > 0 && faces.every((face) => own.includes(face)), `${code} on ${name}: the faces fetched ${faces}, of ${own}`);
        assert.ok(bytes <= budget * 1024, `${code} on ${name}: ${(bytes / 1024).toFixed(1)} kB before ready, over ${budget} kB: ${files}`);
        t.diagnostic(`${code} on ${name}: ${(bytes / 1024).toFixed(1)} kB before ready (budget ${budget} kB)`);
        await page.browserContext().close();
      }
    }
  });

  // Arabic drawn with its letters joined, Devanagari with its conjuncts: in
  // the served face, a word measures otherwise than the same letters kept
  // apart by zero-width non-joiners (after every Arabic letter that joins
  // the letter after it, the dual-joining ones; after every virama between
  // consonants), which only shaping tells apart.
  it('shapes Arabic and Devanagari in the served faces: joined letters, conjuncts', async () => {
    const joinsTheNext = /([\u0626\u0628\u062a-\u062e\u0633-\u063a\u0640-\u0647\u0649\u064a])(?=[\u0621-\u064a])/gu;
    for (const [code, script, apart] of [['ar', 'Arabic', joinsTheNext],
      ['hi', 'Devanagari', /(\u094d)(?=\p{Script=Devanagari})/gu]]) {
      const page = await openGame(session, { languages: [code] });
      const words = [...new Set(textsOf(table[code]).split(/\s+/))].filter((word) => word.search(apart) >= 0);
      assert.ok(words.length > 0, `${code}: no word to shape`);
      const widths = await page.evaluate(async (family, kept) => {
        await document.fonts.load(`27px "${family}"`, Object.keys(kept).join(''));
        const measure = (text) => {
          const span = document.createElement('span');
          span.style.font = `27px "${family}"`;
          span.style.whiteSpace = 'pre';
          span.textContent = text;
          document.body.append(span);
          const { width } = span.getBoundingClientRect();
          span.remove();
          return width;
        };
        return Object.entries(kept).map(([word, apart]) => [word, measure(word), measure(apart)]);
      }, `Totepon ${script} ${code}`, Object.fromEntries(words.map((word) => [word, word.replace(apart, '$1\u200c')])));
      for (const [word, shaped, unshaped] of widths) {
        assert.notEqual(shaped, unshaped, `${code}: ${word} measures as its letters kept apart (${shaped} px): not shaped`);
      }
      await page.browserContext().close();
    }
  });

  it('draws every Japanese text in the served face: title, score, menus, touch keys, note, help windows and an order', async () => {
    const page = await openGame(session, {
      viewport: phone,
      // Storage that cannot be read: the note says so.
      before: () => { Storage.prototype.getItem = () => { throw new DOMException('denied', 'SecurityError'); }; },
    });
    await page.cdp.send('DOM.enable');
    await page.cdp.send('CSS.enable');
    await assertServedFace(page, ['#TitleL', '#MaruL', '#Mgame', '#Mhelp', '#note',
      ...['KeyA', 'KeyZ', 'KeyF', 'KeyC'].map((code) => `#touch [data-code="${code}"]`)]);
    await openMenu(page, 'g');
    await assertServedFace(page, ['#Mnew', '#Mend']);
    await shot(page, 'web-fonts-game-menu');
    await page.keyboard.press('Escape');
    await menu(page, 'h', 'm');
    await page.waitForSelector('dialog#hand[open]');
    await assertServedFace(page, ['#handTitle', ...[0, 1, 2, 3].map((index) => `.handL[data-index="${index}"]`)]);
    await shot(page, 'web-fonts-how-to-play');
    await page.keyboard.press('Escape');
    await openMenu(page, 'h');
    await assertServedFace(page, ['#Mver', '#Mhand']);
    await page.keyboard.press('KeyV');
    await page.waitForSelector('dialog#Ver[open]');
    await assertServedFace(page, ['#verTitle', '#VerL01', '#VerL02']);
    await page.keyboard.press('Escape');
    await menu(page, 'g', 'n');
    await nextOrder(page);
    await assertServedFace(page, ['#TitleL']);
    await shot(page, 'web-fonts-order');
    await page.browserContext().close();
  });

  it('draws every Korean text in the served face, with no Korean face on the system: title, score, menus, help and an order', async () => {
    const page = await openGame(session, { viewport: phone, languages: translated.ko.languages });
    const korean = 'Noto Sans Mono CJK KR';
    await page.cdp.send('DOM.enable');
    await page.cdp.send('CSS.enable');
    await assertServedFace(page, ['#TitleL', '#MaruL', '#Mgame', '#Mhelp',
      ...['KeyA', 'KeyZ', 'KeyF', 'KeyC'].map((code) => `#touch [data-code="${code}"]`)], korean);
    await shot(page, 'web-fonts-ko-title');
    await menu(page, 'h', 'h');
    await page.waitForSelector('dialog#hand[open]');
    await assertServedFace(page, ['#handTitle', ...[0, 1, 2, 3].map((index) => `.handL[data-index="${index}"]`)], korean);
    await shot(page, 'web-fonts-ko-how-to-play');
    await page.keyboard.press('Escape');
    await menu(page, 'g', 'n');
    await orderOfTurn(page, 1, answersIn.ko);
    await assertServedFace(page, ['#TitleL'], korean);
    await shot(page, 'web-fonts-ko-order');
    await page.browserContext().close();
  });

  // Scripts that are not the Japanese gothic's: each text's letters drawn
  // in the script's served face (the system has none for them, or for
  // Latin and Cyrillic DejaVu, which the page does not name), the window's
  // own texts too, and nothing but a space in any face of the system's.
  it('draws Arabic, Devanagari, Chinese, Cyrillic and Latin texts in their served faces alone: title, score, menus, How to Play', async () => {
    for (const [code, family] of [['ar', 'Noto Sans Arabic'], ['hi', 'Noto Sans Devanagari'], ['zh_CN', 'Noto Sans Mono CJK SC'],
      ['ru', 'Noto Sans'], ['en', 'Noto Sans'], ['fr', 'Noto Sans']]) {
      const page = await openGame(session, { viewport: phone, languages: [tagOf(code)] });
      await page.cdp.send('DOM.enable');
      await page.cdp.send('CSS.enable');
      const assertServed = async (selectors) => {
        await page.evaluate(() => document.fonts.ready);
        for (const selector of selectors) {
          const faces = await facesOf(page, selector);
          const spaces = [...await page.$eval(selector, (e) => e.innerText)].filter((c) => c === ' ').length;
          const system = faces.filter((face) => !face.isCustomFont).reduce((sum, face) => sum + face.glyphCount, 0);
          const drawn = `${code}: ${selector} drew as ${JSON.stringify(faces)}`;
          assert.ok(faces.some((face) => face.familyName === family), drawn);
          // Nothing but a space in a face of the system's.
          assert.ok(system <= spaces, drawn);
        }
      };
      await assertServed(['#TitleL', '#MaruL', '#Mgame', '#Mhelp']);
      await shot(page, `web-fonts-${code}-title`);
      const key = (caption) => caption.match(/&(\w)/)[1].toLowerCase();
      await menu(page, key(table[code].Game['ヘルプ(&H)']), key(table[code].Game['操作説明(&M)']));
      await page.waitForSelector('dialog#hand[open]');
      await assertServed(['#handTitle', ...[0, 1, 2, 3].map((index) => `.handL[data-index="${index}"]`)]);
      await shot(page, `web-fonts-${code}-how-to-play`);
      await page.browserContext().close();
    }
  });
});

// Every language's texts in the window's places, as the page draws them in
// the faces a device may have: the served face alone (a device with no
// Japanese face: its Latin letters as wide as the desktop's gothic face's),
// and Noto Sans CJK JP (Debian's fonts-noto-cjk), which the page names
// before its own, and whose Latin letters are proportional, as those of a
// phone's Japanese face are. The page's window is the desktop's, scaled as a
// whole, so the places have the desktop's widths; the build's check
// (fit/) measures the desktop's faces, this the page's.
const pageLanguages = Object.keys(JSON.parse(
  /<script id="translations" type="application\/json">([^]*?)<\/script>/.exec(readFileSync(join(site, 'index.html'), 'utf8'))[1]));
const linesOverThePicture = [
  ...Object.keys(answers).map((text) => ({ context: 'Lines', text, place: 'an order' })),
  ...gameOverLines.filter((text) => text !== gameName).map((text) => ({ context: 'Lines', text, place: 'a game-over line' })),
  { context: 'Game', text: gameName, place: 'the title' },
];
const systems = [
  { faces: 'the served face alone', dirs: ['/usr/share/fonts/truetype/dejavu'] },
  { faces: 'Noto Sans CJK JP', dirs: ['/usr/share/fonts/opentype/noto', '/usr/share/fonts/truetype/dejavu'] },
  // A Japanese system's face (MS Gothic's metrics), which the page names
  // ahead of its served gothic: a translation's own faces still come first.
  { faces: 'IPAGothic', dirs: ['/usr/share/fonts/opentype/ipafont-gothic', '/usr/share/fonts/truetype/dejavu'] },
];
for (const { faces, dirs } of systems) {
  describe(`every language's texts in their places, drawn in ${faces} (Chromium)`, { concurrency: 1 }, () => {
    const folder = mkdtempSync(join(tmpdir(), 'totepon-places-'));
    writeFileSync(join(folder, 'fonts.conf'), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
${dirs.map((dir) => `  <dir>${dir}</dir>`).join('\n')}
  <cachedir>${folder}/cache</cachedir>
</fontconfig>
`);
    const session = useSession(chromium, { env: { FONTCONFIG_FILE: join(folder, 'fonts.conf') } });
    after(() => rmSync(folder, { recursive: true, force: true }));

    it('fits each text of each language in its place, and names a title too long', async () => {
      const tooWide = [];
      for (const language of ['ja', ...pageLanguages]) {
        const page = await openGame(session, { languages: [language] });
        await page.evaluate(() => document.fonts.ready);
        await shot(page, `web-places-${faces.replaceAll(' ', '-')}-${language}`);
        const fits = await page.evaluate(measurePlaces, linesOverThePicture, ['El juego de banderas de Totepon']);
        const planted = fits.find((fit) => fit.place === 'planted');
        assert.ok(planted.needs > planted.has, `${language}: a title too long measured ${JSON.stringify(planted)}`);
        assert.equal(fits.filter((fit) => fit.place === 'an order').length, 8);
        tooWide.push(...fits.filter((fit) => fit.place !== 'planted' && fit.needs > fit.has).map((fit) =>
          `${language}: ${fit.place} "${fit.text}" is ${fit.needs - fit.has} px too wide (it takes ${fit.needs} px of ${fit.has})`));
        await page.browserContext().close();
      }
      assert.deepEqual(tooWide, []);
    });
  });
}

// Gamepads. A page cannot be given a real pad in headless Chromium (there is
// no device, and no DevTools command makes one), so these tests put a
// stand-in for navigator.getGamepads into the page before its scripts, and
// send `gamepadconnected` as the browser does at a pad's first press. Its
// pads are in the standard mapping unless told otherwise. Each pad shows
// its resting state at every read, except that the readings played to it
// are shown first, one a read: a tap of a button is pressed at one read and
// let go at the next, however late the reads come.
function padStandIn() {
  const pads = [];
  const stand = {
    reads: 0,
    bars: [],  // the time bar's widths as drawn, in pixels
    connect(mapping = 'standard') {
      const pad = { index: pads.length, mapping, script: [], rest: {}, drift: false, lastShown: 0 };
      pads.push(pad);
      const event = new Event('gamepadconnected');
      Object.defineProperty(event, 'gamepad', { value: stand.show(pad, {}) });
      window.dispatchEvent(event);
      return pad.index;
    },
    disconnect(index) {
      const event = new Event('gamepaddisconnected');
      Object.defineProperty(event, 'gamepad', { value: { ...stand.show(pads[index], {}), connected: false } });
      pads[index] = null;
      window.dispatchEvent(event);
    },
    // Readings ({ buttons: [standard button numbers], axes: [4 values] }),
    // shown one a read.
    play(index, ...readings) { pads[index].script.push(...readings); },
    // A drifting pair of sticks: the left resting at 0.3, the right
    // wandering from -0.55 to 0.55 and back, never reaching 0.6.
    drift(index, on) { pads[index].drift = on; },
    // Every reading played has been shown, and read past once.
    settled() { return pads.every((pad) => !pad || (pad.script.length === 0 && stand.reads > pad.lastShown)); },
    show(pad, reading) {
      const axes = reading.axes || (pad.drift ? [0, 0.3, 0, 0.55 * Math.sin(stand.reads / 5)] : [0, 0, 0, 0]);
      const held = new Set(reading.buttons || []);
      return {
        index: pad.index,
        id: 'stand-in pad',
        mapping: pad.mapping,
        connected: true,
        timestamp: performance.now(),
        buttons: Array.from({ length: 17 }, (_, n) => ({ pressed: held.has(n), touched: held.has(n), value: held.has(n) ? 1 : 0 })),
        axes,
      };
    },
  };
  Navigator.prototype.getGamepads = function getGamepads() {
    stand.reads += 1;
    const list = [null, null, null, null];
    for (const pad of pads) {
      if (!pad) continue;
      const reading = pad.script.shift();
      if (reading) pad.lastShown = stand.reads;
      list[pad.index] = stand.show(pad, reading || {});
    }
    return list;
  };
  window.testPads = stand;
  document.addEventListener('DOMContentLoaded', () => {
    const bar = document.getElementById('TimeberMin');
    new MutationObserver(() => stand.bars.push(parseFloat(bar.style.width)))
      .observe(bar, { attributes: true, attributeFilter: ['style'] });
  });
}

// The standard mapping's buttons: the answers' and Start.
const padButtons = { KeyA: 12, KeyZ: 13, KeyF: 3, KeyC: 0 };
const start = 9;

// The page's wake-ups (frames and timers asked for by its script, app.js) and
// reads of the pads over the next `ms` of the page's clock.
async function wakeUpsOver(page, ms) {
  const from = await page.evaluate(() => ({ t: performance.now(), reads: window.testPads.reads }));
  await page.waitForFunction((until) => performance.now() >= until, { timeout: ms + 10000 }, from.t + ms);
  return page.evaluate(({ t, reads }, span) => ({
    times: window.seen.frames.filter((f) => f.t >= t && f.t <= t + span).map((f) => f.t),
    reads: window.testPads.reads - reads,
  }), from, ms);
}

describe('gamepads in Chromium, through a stand-in for the Gamepad API', { concurrency: 1 }, () => {
  const session = useSession(chromium);

  it('reads no pad and wakes not at all at rest with none connected; with one, reads it about ten times a second, and not while the page is hidden', async () => {
    const page = await openGame(session, { before: padStandIn });
    // The pictures and the voice load once the title shows (a frame, then a timer).
    await page.waitForFunction(() => window.seen.frames.length >= 2);
    const none = await wakeUpsOver(page, 1000);
    assert.deepEqual(none, { times: [], reads: 0 }, 'with no pad connected the page woke or read');

    const pad = await page.evaluate(() => window.testPads.connect());
    const one = await wakeUpsOver(page, 2000);
    // Timers 100 ms apart: none early; a busy machine may make some late.
    const gaps = one.times.slice(1).map((t, i) => t - one.times[i]);
    assert.ok(one.times.length >= 10 && one.times.length <= 21, `${one.times.length} wake-ups in 2 s with a pad at rest`);
    assert.ok(Math.min(...gaps) >= 95, `wake-ups ${Math.round(Math.min(...gaps))} ms apart at rest`);
    assert.ok(Math.abs(one.reads - one.times.length) <= 1, `${one.reads} reads in ${one.times.length} wake-ups`);

    // Hidden, the page reads nothing and sleeps; shown again, it reads again.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    assert.deepEqual(await wakeUpsOver(page, 500), { times: [], reads: 0 }, 'a hidden page read its pads');
    await page.evaluate(() => {
      delete document.hidden;
      document.dispatchEvent(new Event('visibilitychange'));
    });
    assert.ok((await wakeUpsOver(page, 500)).reads > 0, 'the page shown again reads its pads');

    // Gone, the pad is read no more.
    await page.evaluate((index) => window.testPads.disconnect(index), pad);
    assert.deepEqual(await wakeUpsOver(page, 500), { times: [], reads: 0 }, 'the page reads a pad that is gone');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  it('starts a game with Start (not while a menu is open), clears turns with the D-pad and face buttons and with a stick pushed to -0.9, and a drifting stick answers nothing', async () => {
    const page = await openGame(session, { before: padStandIn });
    const pad = await page.evaluate(() => window.testPads.connect());
    const other = await page.evaluate(() => window.testPads.connect('xinput'));
    const playOn = (index, ...readings) => page.evaluate((at, list) => window.testPads.play(at, ...list), index, readings);
    const play = (...readings) => playOn(pad, ...readings);
    const settled = () => page.waitForFunction(() => window.testPads.settled(), { timeout: 5000 });

    // A pad in no standard mapping has its buttons elsewhere: it is not read.
    await playOn(other, { buttons: [start] });
    await settled();
    await openMenu(page, 'g');
    await play({ buttons: [start] });
    await settled();
    await page.keyboard.press('Escape');
    // No game runs: the page still sleeps between its reads of the pad, 100
    // ms apart (a game's intro would have it read at every frame).
    const resting = await wakeUpsOver(page, 500);
    assert.ok(resting.times.length <= 6,
      `Start began a game while a menu was open, or on a pad in no standard mapping: ${resting.times.length} wake-ups in 0.5 s`);
    await play({ buttons: [start] });
    await nextOrder(page);

    // Each turn's verdict: cleared (the score shows it) or lost.
    const outcome = (turn) => page.waitForFunction((score, lost) => {
      if (document.getElementById('MaruInt').textContent === String(score)) return 'cleared';
      return document.getElementById('TitleL').textContent === lost && 'lost';
    }, { timeout: 15000 }, turn, gameOverLines[0]).then((handle) => handle.jsonValue());

    let drifted = false;
    let pushed = false;
    for (let turn = 1; !(drifted && pushed); turn += 1) {
      assert.ok(turn <= 40, 'no turn for each way of answering in 40 turns');
      const order = await orderOfTurn(page, turn);
      const code = answers[order];
      const moves = await answerMovesAFlag(page, order);
      const white = code === 'KeyA' || code === 'KeyZ';
      if (turn > 1 && !drifted && !moves) {
        // A turn whose flag already stands right clears when its time runs
        // out. Drifting sticks must not answer it early, with its answer
        // or with another key (which would lose it).
        const from = await page.evaluate(() => window.testPads.bars.length);
        await page.evaluate((index) => window.testPads.drift(index, true), pad);
        assert.equal(await outcome(turn), 'cleared', `drifting sticks lost turn ${turn} (${order})`);
        await page.evaluate((index) => window.testPads.drift(index, false), pad);
        const bars = await page.evaluate((at) => window.testPads.bars.slice(at), from);
        // Its whole time run: the bar drawn down to a third at most.
        assert.ok(Math.min(...bars) <= 130, `turn ${turn} (${order}) ended early, its bar at ${Math.min(...bars)} px`);
        drifted = true;
      } else if (turn > 1 && !pushed && moves && (code === 'KeyA' || code === 'KeyF')) {
        // Up on the flag's stick, for one read.
        await play({ axes: white ? [0, -0.9, 0, 0] : [0, 0, 0, -0.9] });
        assert.equal(await outcome(turn), 'cleared', `a stick pushed up did not answer turn ${turn} (${order})`);
        pushed = true;
      } else {
        await play({ buttons: [padButtons[code]] });
        assert.equal(await outcome(turn), 'cleared', `${code}'s button did not answer turn ${turn} (${order})`);
      }
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
});
