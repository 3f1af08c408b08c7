// The texts the game shows, in the player's language: the game's own
// Japanese, or a translation from the same Qt Linguist files as the
// desktop's windows (the table #translations, put into the page as the site
// is built). The page's first script (boot.js) chose the language, named it
// in <html lang> and put the page's own texts into it before the page was
// first drawn. The language is named there as a tag (pt-BR), here as its
// translation's code (pt_BR), which also names its clips' folder.

const translations = JSON.parse(document.getElementById('translations')?.textContent || '{}');
export const language = (document.documentElement.lang || 'ja').replace('-', '_');
const translation = translations[language] || {};

// A text in the player's language, by its context and its own Japanese.
export const tr = ([context, source]) => translation[context]?.[source] ?? source;
