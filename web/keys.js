// The keyboard: the answer keys by their place on the keyboard
// (KeyboardEvent.code, so A is A on any layout), each counted at its event's
// time. The menus and the help windows see each key first and may take it.
// When the page loses the focus no key stays down.
//
// answer(code, down, time) gives a key to the game; blur() tells it of the
// lost focus.

const answerCodes = new Set(['KeyA', 'KeyZ', 'KeyF', 'KeyC']);

export function watchKeys({ menus, answer, blur }) {
  document.addEventListener('keydown', (event) => {
    if (menus.takesKey(event)) return;
    if (answerCodes.has(event.code) && !event.repeat) answer(event.code, 1, event.timeStamp);
  });
  document.addEventListener('keyup', (event) => {
    if (answerCodes.has(event.code)) answer(event.code, 0, event.timeStamp);
  });
  window.addEventListener('blur', blur);
}
