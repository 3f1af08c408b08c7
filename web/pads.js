// Gamepads, through the browser's Gamepad API: this file only decides when
// to read them and hands each reading to the game, which decides what a pad
// answers (common/PadAnswers: buttons by their place, sticks with
// hysteresis, several pads together, Start's press). Only pads
// in the "standard" mapping are read: their buttons and axes are at known
// places, whatever the pad prints on them.
//
// When it reads:
// - with no pad connected, never: it only listens for one to connect (a
//   browser shows a pad to the page at its first button press);
// - while a game runs, at every frame, so an answer counts at the time it
//   was given, as a key's does;
// - at rest, every 100 ms: Start answers within about that, and the page
//   wakes no more than ten times a second for it;
// - while the page is hidden or has not the focus, never: a pad answers only
//   the page the player is looking at.

// game: read(index, buttons, leftY, rightY, time), which gives true when
// Start asks for a new game; gone(index, time); playing(), whether the
// game has steps to run; start(), the New game command. Gives wake(), to
// call when a game starts or time runs again.
export function watchPads(game) {
  const restMs = 100;
  const connected = new Set();  // the Gamepad indices of the standard pads
  let wake = null;  // the frame or the timer asked for

  const standard = (pad) => Boolean(pad) && pad.connected !== false && pad.mapping === 'standard';
  const looking = () => !document.hidden && document.hasFocus();
  const now = () => performance.now();

  // Bit n is the standard mapping's button n.
  function buttonsOf(pad) {
    let bits = 0;
    Array.prototype.forEach.call(pad.buttons, (button, n) => {
      if (n < 31 && button.pressed) bits |= 1 << n;
    });
    return bits;
  }

  function forget(index, time) {
    if (!connected.delete(index)) return;
    game.gone(index, time);
  }

  function read() {
    const list = Array.from(navigator.getGamepads());
    for (const index of [...connected]) {
      const pad = list.find((candidate) => candidate && candidate.index === index);
      if (!standard(pad)) {
        forget(index, now());
        continue;
      }
      // The sticks' up-down axes: the left's is axes[1], the right's axes[3].
      if (game.read(index, buttonsOf(pad), pad.axes[1] || 0, pad.axes[3] || 0, now())) game.start();
    }
  }

  function plan() {
    if (wake) {
      cancelAnimationFrame(wake.frame);
      clearTimeout(wake.timer);
      wake = null;
    }
    if (connected.size === 0 || !looking()) return;
    wake = game.playing() ? { frame: requestAnimationFrame(tick) } : { timer: setTimeout(tick, restMs) };
  }

  function tick() {
    wake = null;
    if (looking()) read();
    plan();
  }

  if (typeof navigator.getGamepads !== 'function') return { wake: () => {} };

  // A pad connected (or first shown to the page, by a press) is read at
  // once: the press that showed it may be Start.
  window.addEventListener('gamepadconnected', (event) => {
    if (!standard(event.gamepad)) return;
    connected.add(event.gamepad.index);
    tick();
  });
  window.addEventListener('gamepaddisconnected', (event) => {
    forget(event.gamepad.index, now());
    plan();
  });
  window.addEventListener('focus', plan);
  window.addEventListener('blur', plan);
  document.addEventListener('visibilitychange', plan);

  // The pads the browser already shows this page (a reload after a press).
  for (const pad of navigator.getGamepads()) {
    if (standard(pad)) connected.add(pad.index);
  }
  plan();

  return { wake: plan };
}
