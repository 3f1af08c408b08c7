// Start-up: loads the game and starts it on the page. The game is the
// rules built for the browser: totepon.js (emscripten's glue, a module)
// and totepon.wasm. Both are fetched at once, as soon as the page's script
// runs, while the picture is still coming in; the game is made from them
// only once the picture shows, so that its making (a few milliseconds of
// the page's thread) never holds back the window's first frame.
//
// Where the game cannot run (no WebAssembly, an engine too old to compile
// it, or its files did not load), the page's head says so in the window
// (boot/cannot-run.js): the event totepon-cannot-run tells it.

export function cannotRun(reason) {
  document.dispatchEvent(new CustomEvent('totepon-cannot-run', { detail: String(reason) }));
}

// The names the game hands over one at a time: count() of them, the nth
// by nameOf(n).
const names = (count, nameOf) => Array.from({ length: count() }, (_, n) => nameOf(n));

// page: what the game calls to draw, speak and keep its score (Page.cpp,
// PageWindow.cpp); shown: settles once the window's picture shows. Gives
// the game's entry points, each taking the page's clock where it has a
// time.
export async function loadGame(page, shown) {
  if (typeof WebAssembly !== 'object') throw new Error('no WebAssembly');
  const bytes = fetch('totepon.wasm')
    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(`totepon.wasm: ${response.status}`))));
  const [{ default: createTotepon }, wasmBinary] = await Promise.all([import('./totepon.js'), bytes, shown]);
  const module = await createTotepon({ page, wasmBinary });
  return {
    start: module.cwrap('totepon_start', null, ['string']),
    frame: module.cwrap('totepon_frame', null, ['number']),
    key: module.cwrap('totepon_key', null, ['string', 'number', 'number']),
    blur: module.cwrap('totepon_blur', null, []),
    newGame: module.cwrap('totepon_new_game', null, ['number']),
    exit: module.cwrap('totepon_exit', null, ['number']),
    hold: module.cwrap('totepon_hold', null, ['number']),
    release: module.cwrap('totepon_release', null, ['number']),
    nextDue: module.cwrap('totepon_next_due', 'number', []),
    pad: module.cwrap('totepon_pad', 'number', ['number', 'number', 'number', 'number', 'number', 'number']),
    padGone: module.cwrap('totepon_pad_gone', null, ['number', 'number']),
    // The names of the voice's clips and of the pictures, as the rules
    // name them.
    clipStems: names(module.cwrap('totepon_clip_count', 'number', []),
      module.cwrap('totepon_clip_stem', 'string', ['number'])),
    pictureNames: names(module.cwrap('totepon_picture_count', 'number', []),
      module.cwrap('totepon_picture_name', 'string', ['number'])),
  };
}
