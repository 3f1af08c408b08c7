// The page's first script, put into the page at the end of its body as the
// site is built, so that it runs in any browser, however old, before the
// page is first drawn. It puts the page into the player's language, fits
// the window to the viewport, and says in the window when the game cannot
// run.
//
// The page's language: the game's own Japanese, or a translation from the
// same Qt Linguist files as the desktop's windows (the table #translations,
// put into the page beside this script), as chooseLanguage
// (language-choice.js, put into the page just before this script) chooses
// it from the browser's languages. It goes into <html lang> (pt-BR for the
// translation pt_BR), where the page's script (app.js) reads it, and the
// page's own texts are put into it here, so that no Japanese shows first,
// whether the page's script comes late (a slow network) or never.
//
// The game cannot run where the page's script never starts (a browser
// without modules, or a network that lost app.js), or where the game itself
// cannot (no WebAssembly, an engine too old to compile it, or the game's
// files did not load: app.js then sends the event totepon-cannot-run). The
// window then says so in the player's language, and New game is not offered;
// the menus and the help windows work wherever app.js runs.
//
// Written as the oldest browsers read it (no arrow functions, no const, no
// newer DOM than they have).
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

  // A text of the page in the player's language, by its context and its
  // own Japanese.
  function tr(text) {
    var texts = translation[text[0]];
    return (texts && texts[text[1]]) || text[1];
  }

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

  // The window's fit: style.css lays it out in the desktop window's own
  // pixels (400 wide); it is scaled as a whole (--scale) to show whole and
  // keep its proportions, and centred. It is fitted here, before its first
  // frame, so that it never shows cut off and then jumps, however late the
  // page's script comes; and again whenever the viewport or the window's
  // own height changes (the note under it). Each fit is told to the page's
  // script (the event totepon-fitted), which takes the pictures' sharpness
  // from it.
  // The page's foot (the link to the licences) stands in the viewport's
  // bottom corner, clear of the window: where the window would leave it no
  // room below or beside it, the window is fitted above a strip as high as
  // the foot (and, centred, below one as high).
  var game = document.getElementById('Game');
  var foot = document.querySelector('#licences a');
  function fit() {
    var height = game.offsetHeight;
    var scale = Math.min(window.innerWidth / 400, window.innerHeight / height);
    var below = (window.innerHeight - height * scale) / 2, beside = (window.innerWidth - 400 * scale) / 2;
    var link = foot && foot.getBoundingClientRect();
    var strip = link ? window.innerHeight - link.top : 0, wide = link ? window.innerWidth - link.left : 0;
    if (below < strip && beside < wide) scale = Math.min(window.innerWidth / 400, (window.innerHeight - 2 * strip) / height);
    root.style.setProperty('--scale', String(scale));
    game.style.top = Math.max(0, (window.innerHeight - height * scale) / 2) + 'px';
    if (typeof CustomEvent === 'function') document.dispatchEvent(new CustomEvent('totepon-fitted'));
  }
  window.addEventListener('resize', fit);
  // A resize observer first reports as the first frame is laid out, before
  // it is drawn: the fit then costs no layout of its own.
  if (window.ResizeObserver) {
    new ResizeObserver(fit).observe(game);
  } else {
    fit();
  }

  function cannotRun(reason) {
    if (root.hasAttribute('data-failed')) return;
    if (window.console) console.warn('totepon: the game cannot run in this browser: ' + reason);
    var message = document.getElementById('unsupported');
    message.textContent = message.getAttribute('data-text');
    message.hidden = false;
    document.getElementById('Mnew').disabled = true;
    root.setAttribute('data-failed', 'true');
  }

  document.addEventListener('totepon-cannot-run', function (event) { cannotRun(event.detail); });
  // The page's script (a module, which runs before the page's load) marks
  // <html data-started> once it has set the page up.
  window.addEventListener('load', function () {
    if (!root.hasAttribute('data-started')) cannotRun('the page\'s script did not run');
  });
})();
