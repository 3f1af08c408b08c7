// The game as every engine must play it: the title with the stored best
// score, a game started by the menus' access keys and its first order on
// time, orders answered by the keys' places, a lost turn and its game-over
// lines on time, the best score kept and read again, a turn played by touch,
// a whole game in each translation (no Japanese shown, each order answered
// by its words, the language's own voice), and a second visit with no
// network.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import {
  answersIn, assertGaps, clearTurns, gameName, gameOverLines, loseTurn, losing, menu, nextOrder, openGame, openMenu,
  orderOfTurn, phone, shot, text, title, translated, useSession, waitForLine, waitForScore,
} from './harness.mjs';

export function playScenario(engine) {
  describe(`the browser edition in ${engine.name}`, { concurrency: 1 }, () => {
    const session = useSession(engine);
    const shotName = (name) => `web-${engine.id}-${name}`;

    it('shows the best score of its storage in the title, and Alt+G N starts a game whose first order comes 3.7 s later', async () => {
      const page = await openGame(session, { stored: ' 7 \r\n', viewport: { width: 400, height: 360 } });
      assert.equal(await page.title(), title(7));
      assert.equal(await text(page, 'TitleL'), gameName);
      await shot(page, shotName('title-400x360'));
      await openMenu(page, 'g');
      await shot(page, shotName('game-menu'));
      await page.keyboard.press('KeyN');
      await nextOrder(page);
      await shot(page, shotName('first-order'));
      const seen = await page.evaluate(() => window.seen);
      const asked = seen.keys.filter((k) => k.code === 'KeyN').at(-1).t;
      const order = seen.lines.find((line) => line.text.startsWith('「')).t;
      const after = order - asked;
      // Drawn at the first frame after its time: up to a frame late, never early.
      assert.ok(after >= 3700 - 1 && after < 3700 + 150, `the first order came ${after} ms after New game`);
      // The voice has started: the intro's second line and the order's own
      // at least (the first line may come before the clips are decoded, and
      // is then lost, as on the desktop before the sound device is open).
      // Counted as clips started: headless Firefox never lets its sound
      // context run.
      await page.waitForFunction(() => window.seen.clips.length >= 2, { timeout: 3000 });
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });

    it('counts an answer by its key\'s place, and a wrong key loses with the game-over lines 1, 3, 1 and 3 s apart; the best score is kept and read again', async () => {
      const page = await openGame(session);
      await menu(page, 'g', 'n');
      const cleared = await clearTurns(page, engine.answer, 2);
      await loseTurn(page, engine.answer, cleared + 1);
      await waitForLine(page, gameOverLines[1], 5000);
      await shot(page, shotName('game-over'));
      await waitForLine(page, gameName);
      const lines = (await page.evaluate(() => window.seen.lines)).slice(-5);
      assert.deepEqual(lines.map((l) => l.text), gameOverLines);
      assertGaps(await page.evaluate(() => window.seen.frames), lines.map((l) => l.t), [1000, 3000, 1000, 3000], 'game-over line');
      assert.equal(await page.title(), title(cleared));
      // The score is kept as the score file's text, and a reload reads it.
      assert.equal(await page.evaluate(() => localStorage.getItem('totepon/Data/score.dat')), ` ${cleared} \r\n`);
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      assert.equal(await page.title(), title(cleared));
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });

    it('plays a turn with the touch buttons on a touch screen', async () => {
      const page = await openGame(session, { viewport: phone });
      assert.equal(await page.$eval('#touch', (e) => getComputedStyle(e).display), 'grid');
      // As the hands hold the flags: white on the left, red on the right,
      // up above down.
      const at = {};
      for (const code of ['KeyA', 'KeyZ', 'KeyF', 'KeyC']) {
        at[code] = await (await page.$(`#touch button[data-code="${code}"]`)).boundingBox();
      }
      const centre = (box) => ({ x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) });
      const [whiteUp, whiteDown, redUp, redDown] = ['KeyA', 'KeyZ', 'KeyF', 'KeyC'].map((code) => centre(at[code]));
      const where = JSON.stringify({ whiteUp, whiteDown, redUp, redDown });
      assert.ok(whiteUp.x === whiteDown.x && redUp.x === redDown.x && whiteUp.x < redUp.x, `white left, red right: ${where}`);
      assert.ok(whiteUp.y === redUp.y && whiteDown.y === redDown.y && whiteUp.y < whiteDown.y, `up above down: ${where}`);
      await engine.tap(page, '#Mgame');
      await engine.tap(page, '#Mnew');
      await nextOrder(page);
      await shot(page, shotName('phone-390x844'));
      const cleared = await clearTurns(page, (p, code) => engine.tap(p, `#touch button[data-code="${code}"]`), 1);
      await waitForScore(page, cleared);
      // The last turn has just moved a flag: its picture shows once loaded.
      await page.waitForFunction(() => document.getElementById('ScreenPicture').complete, { timeout: 5000 });
      assert.match(await page.$eval('#ScreenPicture', (e) => e.currentSrc), /@2x\.webp$/, 'a 2x screen gets the 2x picture');
      await page.browserContext().close();
    });

    for (const [code, want] of Object.entries(translated)) {
      it(`plays the whole game in ${code}: no Japanese anywhere, each order answered by its words, the voice from Sound/${code}/ alone`, async () => {
        const orders = answersIn[code];
        const kana = /[\u3040-\u30ff]/;
        const noJapanese = async (page, when) => {
          const shown = await page.evaluate(() => `${document.title}\n${document.body.innerText}`);
          assert.doesNotMatch(shown, kana, `${code}, ${when}: ${shown}`);
        };
        const clipsFetched = [];
        const page = await openGame(session, {
          languages: want.languages, stored: ' 0 \r\n',
          before: () => {
            const fetchOf = window.fetch;
            window.totepon_fetched = [];
            window.fetch = (resource, ...rest) => { window.totepon_fetched.push(String(resource)); return fetchOf(resource, ...rest); };
          },
        });
        assert.equal(await page.title(), want.title(0));
        assert.equal(await text(page, 'TitleL'), want.game);
        assert.equal(await text(page, 'MaruL'), want.score);
        assert.deepEqual(await page.$$eval('#menubar button', (items) => items.map((item) => item.textContent)), want.menus);
        await noJapanese(page, 'the title');
        await shot(page, shotName(`${code}-title`));

        const keys = want.access;
        await menu(page, keys.help, keys.howToPlay);
        await page.waitForSelector('dialog#hand[open]');
        assert.equal(await text(page, 'handTitle'), want.help);
        assert.deepEqual(await page.$$eval('#hand .handL', (lines) => lines.map((l) => l.textContent)), want.keys);
        // Each order as the game shows it, followed by the key that answers it.
        const guide = await page.$eval('#handOrders', (e) => e.innerText);
        for (const [order, key] of Object.entries(orders)) {
          const escaped = order.replace(/[.*+?^${}()|[\]\\!]/g, '\\$&');
          assert.match(guide, new RegExp(`${escaped}\\s+${key.slice(3)}\\b`), `How to Play gives ${order}`);
        }
        for (const row of want.pad) assert.match(guide, row, 'How to Play shows the pad');
        await noJapanese(page, 'How to Play');
        await shot(page, shotName(`${code}-how-to-play`));
        await page.keyboard.press('Escape');

        // About is Alt and the Help menu's key, then its own (H, A in
        // English): during a turn that the letter answers nothing.
        await menu(page, keys.game, keys.newGame);
        let turn = await clearTurns(page, engine.answer, 1, orders) + 1;
        let order = await orderOfTurn(page, turn, orders);
        await noJapanese(page, 'an order');
        await shot(page, shotName(`${code}-order`));
        const aboutKey = `Key${keys.about.toUpperCase()}`;
        while (orders[order] === aboutKey) {
          await engine.answer(page, aboutKey);
          turn += 1;
          order = await orderOfTurn(page, turn, orders);
        }
        await menu(page, keys.help, keys.about);
        await page.waitForSelector('dialog#Ver[open]');
        assert.equal(await text(page, 'VerL01'), want.about);
        await noJapanese(page, 'About');
        await page.keyboard.press('Escape');
        assert.equal(await text(page, 'TitleL'), order, `the ${keys.about.toUpperCase()} that chose About was taken for an answer`);

        // The turn is lost: the game-over lines in the language, and the best
        // score in its title.
        await engine.answer(page, losing[orders[order]]);
        await waitForLine(page, want.gameOver[1], 5000);
        await noJapanese(page, 'the game over');
        await shot(page, shotName(`${code}-game-over`));
        await waitForLine(page, want.gameOver[3]);
        await waitForLine(page, want.game);
        assert.equal(await page.title(), want.title(turn - 1));

        // The voice: the language's thirteen clips, and no other.
        clipsFetched.push(...(await page.evaluate(() => window.totepon_fetched)).filter((url) => url.includes('Sound/')));
        assert.equal(clipsFetched.length, 13, clipsFetched.join(' '));
        for (const url of clipsFetched) assert.match(url, new RegExp(`^Sound/${code}/[A-Za-z0-9]+\\.wav$`));
        assert.deepEqual(page.errors, []);
        await page.browserContext().close();
      });
    }

    // Last: it stops the server.
    it('plays a second visit offline', async () => {
      const page = await openGame(session, { incognito: false });
      await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated', { timeout: 10000 });
      await session.server.stop();
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker serves the page');
      await menu(page, 'g', 'n');
      await nextOrder(page);
      await page.close();
    });
  });
}
