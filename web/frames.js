// The page's clock: it runs the game's steps when they fall due, and holds
// the game's time while a help window is open or the page is hidden.
//
// The page sleeps on a timer until shortly before the next step (a line, a
// clip, a picture), then runs on its frames, as it does while steps come
// faster than the screen refreshes (a turn's passes, each moving the bar).
// With nothing due (no game, or time standing still) nothing runs.
// A page that has slept for seconds may have its timer fire late: Firefox
// on a busy machine was seen up to 235 ms late, which would show an order
// late and take that time from the player's turn. Frames come on time, so
// the timer only brings the page within a few frames of the step.

const frameLeadMs = 250;

// onRun: called when new steps were asked for (a new game, time running
// again), beside the planning of the page's own wake-ups.
export function createFrames({ onRun }) {
  let game = null;  // frame(now), nextDue(), hold(now), release(now)
  let wake = null;  // the frame or the timer asked for
  const holds = new Set();  // why time stands still

  function frame() {
    wake = null;
    const now = performance.now();
    game.frame(now);
    plan(now);
  }
  function plan(now) {
    if (wake) {
      cancelAnimationFrame(wake.frame);
      clearTimeout(wake.timer);
      wake = null;
    }
    const due = game.nextDue();
    if (due < 0) return;
    wake = due - now <= frameLeadMs
      ? { frame: requestAnimationFrame(frame) }
      : { timer: setTimeout(frame, Math.ceil(due - now - frameLeadMs)) };
  }
  function run() {
    if (!game) return;
    plan(performance.now());
    onRun();
  }

  function hold(reason) {
    if (holds.size === 0 && game) game.hold(performance.now());
    holds.add(reason);
  }
  function release(reason) {
    if (!holds.delete(reason) || holds.size > 0 || !game) return;
    game.release(performance.now());
    run();
  }
  document.addEventListener('visibilitychange', () => (document.hidden ? hold('hidden') : release('hidden')));

  return {
    // The game is ready: its time stands still at once if it should.
    attach(loaded) {
      game = loaded;
      if (holds.size > 0) game.hold(performance.now());
    },
    run,
    hold,
    release,
  };
}
