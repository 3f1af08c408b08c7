// The window's fit to the viewport: style.css lays it out in the desktop
// window's own pixels (400 wide); it is scaled as a whole (--scale) to show
// whole and keep its proportions, and centred. It is fitted here, before
// its first frame, so that it never shows cut off and then jumps, however
// late the page's script comes; and again whenever the viewport or the
// window's own height changes (the note under it). Each fit is told to the
// page's script (the event totepon-fitted), which takes the pictures'
// sharpness from it.
//
// One of the page's first script's parts (web/boot/), which the site's
// build puts into the page, in the order scripts/web/make-site.sh names,
// at the end of its body: they run before the page is first drawn, in any
// browser, however old (ECMAScript 5: no arrow functions, no const, no
// newer DOM than the oldest browsers have).
(function () {
  var root = document.documentElement;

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
})();
