// The game's window on the page: the texts and the bar as the game sets
// them, and the note under the window. The page's first script (boot/fit.js)
// fits the window to the viewport, and fits it again as the note shows.

export function createView() {
  const note = document.getElementById('note');
  const bar = document.getElementById('TimeberMin');
  const barBox = document.getElementById('TimeberMax');

  return {
    setTitle(text) { document.title = text; },
    setText(id, text) { document.getElementById(id).textContent = text; },
    setBar(pixels) {
      bar.style.width = `${pixels}px`;
      barBox.setAttribute('aria-valuenow', String(pixels));
    },
    // Shows the note under the window (that the best score cannot be
    // kept), in the player's language (boot/page-language.js put it there), once.
    note() {
      if (!note.hidden) return;
      note.textContent = note.getAttribute('data-text');
      note.hidden = false;
    },
  };
}
