// The keyboard: each key by its place on the keyboard (KeyboardEvent.code,
// so A is A on any layout), at its event's time. The game knows which are
// its answer keys; the others change nothing there. The menus and the help
// windows see each key first and may take it. When the page loses the focus
// no key stays down.
//
// answer(code, down, time) gives a key to the game; blur() tells it of the
// lost focus.

export function watchKeys({ menus, answer, blur }) {
  document.addEventListener('keydown', (event) => {
    if (menus.takesKey(event)) return;
    if (!event.repeat) answer(event.code || '', 1, event.timeStamp);
  });
  document.addEventListener('keyup', (event) => answer(event.code || '', 0, event.timeStamp));
  window.addEventListener('blur', blur);
}
