// The best score, kept in the browser's storage as the score file's own
// text (" 12 \r\n"), which the game writes and reads as the desktop's does.
// A browser that keeps nothing (storage turned off, or full) leaves the game
// playable: `cannotKeep` is called, and the page says so.

const scoreKey = 'totepon/Data/score.dat';

export function scoreStorage(cannotKeep) {
  return {
    // The text kept, or null when there is none.
    read() {
      try {
        return window.localStorage.getItem(scoreKey);
      } catch (error) {
        cannotKeep();
        return null;
      }
    },
    store(text) {
      try {
        window.localStorage.setItem(scoreKey, text);
      } catch (error) {
        cannotKeep();
      }
    },
  };
}
