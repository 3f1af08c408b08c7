// The game's window on the page: the texts and the bar as the game sets
// them, and the note under the window. The page's first script (boot.js)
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
    // Shows a note under the window: the first one given stays.
    note(text) {
      if (!note.hidden) return;
      note.textContent = text;
      note.hidden = false;
    },
  };
}
