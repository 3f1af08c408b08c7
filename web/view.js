// The game's window on the page: the texts and the bar as the game sets
// them, the note under the window, and the window's fit to the viewport.
// style.css lays the window out in the desktop window's own pixels (400
// wide); it is scaled as a whole (--scale) to show whole and keep its
// proportions.

export function createView({ onScale }) {
  const game = document.getElementById('Game');
  const note = document.getElementById('note');
  const bar = document.getElementById('TimeberMin');
  const barBox = document.getElementById('TimeberMax');

  // onScale hears of each fit: how many of the screen's pixels each of the
  // window's own pixels takes.
  function fit() {
    const height = game.offsetHeight;
    const scale = Math.min(window.innerWidth / 400, window.innerHeight / height);
    document.documentElement.style.setProperty('--scale', String(scale));
    game.style.top = `${Math.max(0, (window.innerHeight - height * scale) / 2)}px`;
    onScale((window.devicePixelRatio || 1) * scale);
  }
  window.addEventListener('resize', fit);
  fit();

  return {
    setTitle(text) { document.title = text; },
    setText(id, text) { document.getElementById(id).textContent = text; },
    setBar(pixels) {
      bar.style.width = `${pixels}px`;
      barBox.setAttribute('aria-valuenow', String(pixels));
    },
    // Shows a note under the window: the first one given stays.
    note(text) {
      if (!note.hidden) return;
      note.textContent = text;
      note.hidden = false;
      fit();
    },
  };
}
