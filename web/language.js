// The page's texts in the player's language: the game's own Japanese, or a
// translation from the same Qt Linguist files as the desktop's windows (the
// table #translations, put into the page as the site is built). The page's
// head chose the language as the page loaded (boot.js) and named it in
// <html lang>.

const translations = JSON.parse(document.getElementById('translations')?.textContent || '{}');
export const language = document.documentElement.lang || 'ja';
const translation = translations[language] || {};

// Marks a text of context for translation (Qt's lupdate finds these) and
// gives the pair to look it up by.
export const QT_TRANSLATE_NOOP = (context, source) => [context, source];
export const tr = ([context, source]) => translation[context]?.[source] ?? source;

// The texts the game's rules show, in the player's language: the game's
// name and the title with its best score (a number, %1 here), and the
// orders and the game-over lines, each the translation's Lines text of the
// same source (ui/ShownTexts.cpp lists them). Anything else the game shows
// stays as it is.
const windowTexts = [
  QT_TRANSLATE_NOOP('Game', 'とてぽんのはたあげゲーム'),
  QT_TRANSLATE_NOOP('Game', 'とてぽんのはたあげゲーム<ハイスコア:%1>'),
];
export function inPlayersLanguage(text) {
  const line = translation.Lines?.[text];
  if (line) return line;
  const number = text.match(/-?[0-9]+/);
  const pattern = number ? text.replace(number[0], '%1') : text;
  const known = windowTexts.find(([, source]) => source === pattern);
  return known ? tr(known).replace('%1', number ? number[0] : '') : text;
}

// The page's own texts, by the element that shows them: as its text, as
// a menu caption (an ampersand before the access key) or in an attribute.
const pageTexts = [
  ['#Mgame', 'menu', QT_TRANSLATE_NOOP('Game', 'ゲーム(&G)')],
  ['#Mnew', 'menu', QT_TRANSLATE_NOOP('Game', '新規ゲーム(&N)')],
  ['#Mend', 'menu', QT_TRANSLATE_NOOP('Game', '終了(&X)')],
  ['#Mhelp', 'menu', QT_TRANSLATE_NOOP('Game', 'ヘルプ(&H)')],
  ['#Mver', 'menu', QT_TRANSLATE_NOOP('Game', 'バージョン情報(&V)')],
  ['#Mhand', 'menu', QT_TRANSLATE_NOOP('Game', '操作説明(&M)')],
  ['#TitleL', 'text', QT_TRANSLATE_NOOP('Game', 'とてぽんのはたあげゲーム')],
  ['#MaruL', 'text', QT_TRANSLATE_NOOP('Game', 'かいすう:')],
  ['#handTitle', 'text', QT_TRANSLATE_NOOP('Hand', '操作説明')],
  ['.handL[data-index="0"]', 'text', QT_TRANSLATE_NOOP('Hand', 'しろはたをあげる:Aキー')],
  ['.handL[data-index="1"]', 'text', QT_TRANSLATE_NOOP('Hand', 'しろはたをさげる:Zキー')],
  ['.handL[data-index="2"]', 'text', QT_TRANSLATE_NOOP('Hand', 'あかはたをあげる:Fキー')],
  ['.handL[data-index="3"]', 'text', QT_TRANSLATE_NOOP('Hand', 'あかはたをさげる:Cキー')],
  ['#verTitle', 'text', QT_TRANSLATE_NOOP('Ver', 'バージョン情報')],
  ['#VerL01', 'text', QT_TRANSLATE_NOOP('Ver', 'とてぽんのはたあげゲームVer1.00')],
  ['#VerL02', 'text', QT_TRANSLATE_NOOP('Ver', '(C) 2026 とてぽん工房')],
  ['#menubar', 'aria-label', QT_TRANSLATE_NOOP('Page', 'メニュー')],
  ['#ScreenPicture', 'alt', QT_TRANSLATE_NOOP('Page', 'しろいはたと あかいはたを もった ひよこの とてぽん')],
  ['#TimeberMax', 'aria-label', QT_TRANSLATE_NOOP('Page', 'のこりじかん')],
  ['#touch', 'aria-label', QT_TRANSLATE_NOOP('Page', 'はたのボタン')],
  ['#touch [data-code="KeyA"]', 'text', QT_TRANSLATE_NOOP('Page', 'しろ あげる')],
  ['#touch [data-code="KeyZ"]', 'text', QT_TRANSLATE_NOOP('Page', 'しろ さげる')],
  ['#touch [data-code="KeyF"]', 'text', QT_TRANSLATE_NOOP('Page', 'あか あげる')],
  ['#touch [data-code="KeyC"]', 'text', QT_TRANSLATE_NOOP('Page', 'あか さげる')],
  ['dialog .close', 'aria-label', QT_TRANSLATE_NOOP('Page', '閉じる')],
];

// A menu caption: its access key underlined, and kept for the keys.
function showCaption(element, caption) {
  const at = caption.indexOf('&');
  const letter = caption.charAt(at + 1);
  const underlined = document.createElement('u');
  underlined.textContent = letter;
  element.replaceChildren(caption.slice(0, at), underlined, caption.slice(at + 2));
  element.dataset.key = letter.toLowerCase();
  if (element.hasAttribute('aria-keyshortcuts')) element.setAttribute('aria-keyshortcuts', `Alt+${letter.toUpperCase()}`);
}

// Puts the page's own texts into the player's language (the page is
// written in the game's Japanese).
export function translatePage() {
  if (language === 'ja') return;
  for (const [selector, how, text] of pageTexts) {
    for (const element of document.querySelectorAll(selector)) {
      if (how === 'menu') {
        showCaption(element, tr(text));
      } else if (how === 'text') {
        element.textContent = tr(text);
      } else {
        element.setAttribute(how, tr(text));
      }
    }
  }
  // The key help also gives each order as the game shows it, with its
  // key: the translation's own markup (a table), built into the page.
  const orders = translation.Hand?.handOrders;
  if (orders) {
    const table = document.getElementById('handOrders');
    table.innerHTML = orders;
    table.hidden = false;
    document.getElementById('hand').classList.add('teaches');
  }
}
