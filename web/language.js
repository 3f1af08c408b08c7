// The texts the game shows, in the player's language, as the page's first
// script chose it (boot/page-language.js) and put the page's own texts
// into it before the page was first drawn: the language's code, as its
// translation names it (pt_BR, which also names its clips' folder), and
// tr, a text in it by its context and its own Japanese.
export const { code: language, tr } = window.toteponLanguage;
