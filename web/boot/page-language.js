// The page's language: the game's own Japanese, or a translation from the
// same Qt Linguist files as the desktop's windows (the table #translations,
// put into the page beside the first script), as chooseLanguage
// (language-choice.js) chooses it from the browser's languages. It goes
// into <html lang> (a tag: pt-BR for the translation pt_BR) and <html dir>,
// and the page's own texts are put into it here, so that no Japanese shows
// first, whether the page's script comes late (a slow network) or never.
// The page's script takes the language's code and its texts from
// window.toteponLanguage.
//
// One of the page's first script's parts (web/boot/), which the site's
// build puts into the page, in the order scripts/web/make-site.sh names,
// at the end of its body: they run before the page is first drawn, in any
// browser, however old (ECMAScript 5: no arrow functions, no const, no
// newer DOM than the oldest browsers have).
(function () {
  var root = document.documentElement;
  var table = document.getElementById('translations');
  var translations = table ? JSON.parse(table.textContent) : {};

  // The direction a language is written in, by its code: the languages
  // written right to left (in Arabic, Hebrew, Thaana, Syriac or N'Ko
  // script); every other left to right.
  var rightToLeft = ['ar', 'arc', 'ckb', 'dv', 'fa', 'he', 'iw', 'ks', 'nqo', 'ps', 'sd', 'syr', 'ug', 'ur', 'yi'];
  function directionOf(code) { return rightToLeft.indexOf(code) >= 0 ? 'rtl' : 'ltr'; }

  var codes = [];
  for (var code in translations) {
    if (Object.prototype.hasOwnProperty.call(translations, code)) codes.push(code);
  }
  var language = chooseLanguage(navigator.languages || [navigator.language || 'ja'], codes);
  root.lang = language.replace('_', '-');
  // The page reads in its language's direction: right to left for a
  // language written so, from the language itself, so that a new
  // translation in one (Persian, Hebrew…) needs nothing here. style.css
  // mirrors the window under it, all but what stands for the chick.
  root.dir = directionOf(language.split('_')[0]);
  var translation = translations[language] || {};

  // A text in the player's language, by its context and its own Japanese:
  // the page's own texts here, the game's lines in the page's script.
  function tr(text) {
    var texts = translation[text[0]];
    return (texts && texts[text[1]]) || text[1];
  }
  // The page's script (language.js) takes the language and its texts from
  // here, as they are: the translation's code names its clips' folder.
  window.toteponLanguage = { code: language, tr: tr };

  // The page is written in the game's Japanese, and each of its own texts
  // names the context it is translated in (data-tr): its text, or the
  // attribute that data-tr-attr names. A menu caption shows its access key
  // underlined (ゲーム(<u>G</u>)), written with an ampersand before it in the
  // translations (ゲーム(&G)).
  function sourceOf(element) {
    var attribute = element.getAttribute('data-tr-attr');
    if (attribute) return element.getAttribute(attribute);
    var key = element.getElementsByTagName('u')[0];
    if (!key) return element.textContent;
    var before = key.previousSibling ? key.previousSibling.textContent : '';
    var after = key.nextSibling ? key.nextSibling.textContent : '';
    return before + '&' + key.textContent + after;
  }

  // A menu caption: its access key underlined, and kept for the keys.
  function showCaption(element, caption) {
    var at = caption.indexOf('&');
    var letter = caption.charAt(at + 1);
    var underlined = document.createElement('u');
    underlined.textContent = letter;
    element.textContent = '';
    element.appendChild(document.createTextNode(caption.slice(0, at)));
    element.appendChild(underlined);
    element.appendChild(document.createTextNode(caption.slice(at + 2)));
    element.setAttribute('data-key', letter.toLowerCase());
    if (element.hasAttribute('aria-keyshortcuts')) element.setAttribute('aria-keyshortcuts', 'Alt+' + letter.toUpperCase());
  }

  if (language !== 'ja') {
    var elements = document.querySelectorAll('[data-tr]');
    for (var i = 0; i < elements.length; i += 1) {
      var element = elements[i];
      var attribute = element.getAttribute('data-tr-attr');
      var text = tr([element.getAttribute('data-tr'), sourceOf(element)]);
      if (attribute) {
        element.setAttribute(attribute, text);
      } else if (element.getElementsByTagName('u').length) {
        showCaption(element, text);
      } else {
        element.textContent = text;
      }
    }
    // The key help also gives each order as the game shows it, with its
    // key: the translation's own markup (a table), built into the page.
    var orders = translation.Hand && translation.Hand.handOrders;
    if (orders) {
      var ordersTable = document.getElementById('handOrders');
      ordersTable.innerHTML = orders;
      ordersTable.hidden = false;
      document.getElementById('hand').className += ' teaches';
    }
  }
})();
