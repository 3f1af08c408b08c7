// Touch: the four buttons under the window are the four keys. A button
// counts at its pointerdown, at the event's time, and lets go at its
// pointerup; chosen without a pointer (a keyboard, a switch), it is a press
// and a release.
//
// ready() tells whether the game is ready for answers; answer(code, down,
// time) gives it a key.

export function watchTouch({ ready, answer }) {
  for (const button of document.querySelectorAll('#touch button')) {
    const code = button.dataset.code;
    const up = (event) => {
      if (!button.classList.contains('down')) return;
      button.classList.remove('down');
      answer(code, 0, event.timeStamp);
    };
    button.addEventListener('pointerdown', (event) => {
      if (!ready()) return;
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      button.classList.add('down');
      answer(code, 1, event.timeStamp);
    });
    button.addEventListener('pointerup', up);
    button.addEventListener('pointercancel', up);
    button.addEventListener('click', (event) => {
      if (!ready() || event.detail !== 0) return;
      answer(code, 1, event.timeStamp);
      answer(code, 0, event.timeStamp);
    });
  }
}
