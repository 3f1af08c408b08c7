// The game cannot run where the page's script never starts (a browser
// without modules, or a network that lost app.js), or where the game itself
// cannot (no WebAssembly, an engine too old to compile it, or the game's
// files did not load: app.js then sends the event totepon-cannot-run). The
// window then says so in the player's language, and New game is not offered;
// the menus and the help windows work wherever app.js runs.
//
// One of the page's first script's parts (web/boot/), which the site's
// build puts into the page, in the order scripts/web/make-site.sh names,
// at the end of its body: they run before the page is first drawn, in any
// browser, however old (ECMAScript 5: no arrow functions, no const, no
// newer DOM than the oldest browsers have).
(function () {
  var root = document.documentElement;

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
