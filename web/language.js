// The texts the game shows, in the player's language: the game's own
// Japanese, or a translation from the same Qt Linguist files as the
// desktop's windows (the table #translations, put into the page as the site
// is built). The page's first script (boot.js) chose the language, named it
// in <html lang> and put the page's own texts into it before the page was
// first drawn.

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
