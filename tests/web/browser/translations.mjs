// The game's translations as the browser tests expect them, read from the
// Qt Linguist files themselves (translations/totepon_CODE.ts): every
// language found there is played, and a new one needs no table here.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';

const folder = new URL('../../../translations/', import.meta.url);

// The text of an XML (or, once more, HTML) element's content: its
// references resolved.
const named = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
const unescape = (text) => text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
  if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
  if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
  return named[name] ?? whole;
});
const element = (xml, name) => {
  const found = new RegExp(`<${name}(?: [^>]*)?>([\\s\\S]*?)</${name}>`).exec(xml);
  return found ? unescape(found[1]) : undefined;
};

// A translation's texts, by context and the Japanese source (or the
// message's comment, where it has one: Hand's "handOrders").
function read(path) {
  const texts = {};
  for (const [, context] of readFileSync(path, 'utf8').matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = element(context, 'name');
    texts[name] = {};
    for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      texts[name][element(message, 'comment') ?? element(message, 'source')] = element(message, 'translation');
    }
  }
  return texts;
}

// The codes of the translations there: "en", "ko", "pt_BR"…
export const codes = readdirSync(folder).map((file) => /^totepon_(\w+)\.ts$/.exec(file)?.[1]).filter(Boolean).sort();

// The browser's languages of a player of the translation: its code as a
// tag, its territory the language's likeliest where the code names none
// (es: es-ES, es), then its language alone.
export function tagsOf(code) {
  const [language, territory] = code.split('_');
  return [`${language}-${territory ?? new Intl.Locale(language).maximize().region}`, language];
}

// A menu caption as shown: its ampersand, before the access key, gone.
const caption = (text) => text.replace(/&(.)/g, '$1');
const accessKey = (text) => /&(\w)/.exec(text)[1].toLowerCase();

// The rows of the tables of a rich text, each as its cells' texts.
const rowsOf = (html) => [...html.matchAll(/<tr\b[^>]*>([\s\S]*?)<\/tr>/g)]
  .map(([, row]) => [...row.matchAll(/<td\b[^>]*>([\s\S]*?)<\/td>/g)].map(([, cell]) => unescape(cell.replace(/<[^>]*>/g, '')).trim()));
const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// What the translation shows (translation.orders, by the Japanese order:
// each order's caption).
export function translationOf(code, japaneseOrders) {
  const texts = read(new URL(`totepon_${code}.ts`, folder));
  const { Game, Hand, Lines, Page, Ver } = texts;
  const menuSources = ['ゲーム(&G)', '新規ゲーム(&N)', '終了(&X)', 'ヘルプ(&H)', 'バージョン情報(&V)', '操作説明(&M)'];
  const [gameMenu, newGame, exit, helpMenu, about, howToPlay] = menuSources.map((source) => Game[source]);
  const handOrders = Hand.handOrders;
  // The pad's controls: the rows of every table after the orders' own.
  const padRows = rowsOf(handOrders.slice(handOrders.indexOf('</table>')));
  assert.ok(padRows.length > 0, `${code}: How to Play gives the pad's controls`);
  return {
    languages: tagsOf(code),
    game: Game['とてぽんのはたあげゲーム'],
    title: (best) => Game['とてぽんのはたあげゲーム<ハイスコア:%1>'].replace('%1', best),
    score: Game['かいすう:'],
    menus: [gameMenu, newGame, exit, helpMenu, about, howToPlay].map(caption),
    access: {
      game: accessKey(gameMenu), newGame: accessKey(newGame), exit: accessKey(exit),
      help: accessKey(helpMenu), about: accessKey(about), howToPlay: accessKey(howToPlay),
    },
    help: Hand['操作説明'],
    keys: ['しろはたをあげる:Aキー', 'しろはたをさげる:Zキー', 'あかはたをあげる:Fキー', 'あかはたをさげる:Cキー'].map((source) => Hand[source]),
    about: Ver['とてぽんのはたあげゲームVer1.00'],
    gameOver: ['………', '…しっぱいしちゃった……', 'でも…', 'またあそんでね♪'].map((source) => Lines[source]),
    tooOld: Page['このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。'],
    pad: padRows.map((cells) => new RegExp(cells.map(escaped).join('\\s+'))),
    orders: Object.fromEntries(japaneseOrders.map((order) => [order, Lines[order]])),
  };
}
