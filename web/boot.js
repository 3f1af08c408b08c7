// The page's first script, put into its head as the site is built, so that
// it runs in any browser, however old, before anything shows. It names the
// page's language, and it says in the window when the game cannot run.
//
// The page's language: the game's own Japanese, or a translation from the
// same Qt Linguist files as the desktop's windows (the table #translations,
// put into the page beside this script). The first of the browser's
// languages that is Japanese or has a translation wins; a browser that
// names only others gets English. It goes into <html lang>, where the
// page's script (app.js) reads it.
//
// The game cannot run where the page's script never starts (a browser
// without modules, or a network that lost app.js), or where the game itself
// cannot (no WebAssembly, an engine too old to compile it, or the game's
// files did not load: app.js then sends the event totepon-cannot-run). The
// window then says so in the player's language, and New game is not offered;
// the menus and the help windows work wherever app.js runs.
//
// Written as the oldest browsers read it (no arrow functions, no const).
(function () {
  var root = document.documentElement;
  var table = document.getElementById('translations');
  var translations = table ? JSON.parse(table.textContent) : {};

  var language = (function () {
    var tags = navigator.languages || [navigator.language || 'ja'];
    for (var i = 0; i < tags.length; i += 1) {
      var code = String(tags[i]).split('-')[0].toLowerCase();
      if (code === 'ja' || translations[code]) return code;
    }
    return translations.en ? 'en' : 'ja';
  })();
  root.lang = language;

  // Marks a text of context for translation (Qt's lupdate finds these) and
  // gives the pair to look it up by.
  function QT_TRANSLATE_NOOP(context, source) { return [context, source]; }
  function tr(text) {
    var texts = translations[language] && translations[language][text[0]];
    return (texts && texts[text[1]]) || text[1];
  }

  function cannotRun(reason) {
    if (root.hasAttribute('data-failed')) return;
    if (window.console) console.warn('totepon: the game cannot run in this browser: ' + reason);
    var message = document.getElementById('unsupported');
    message.textContent = tr(QT_TRANSLATE_NOOP('Page',
      'このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。'));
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
