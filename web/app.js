// The page around the game: it draws what the game shows, hands it the
// keys, the taps, the pads and the menu commands with the page's clock,
// plays the voice and keeps the best score.
// Every rule lives in the game (totepon.wasm); nothing here decides anything
// about play. This file only wires the page's parts, each a module of its
// own:
//   language.js  the player's language and the game's texts in it
//   storage.js   the best score, kept in the browser
//   view.js      the window: its texts, its bar, the note
//   pictures.js  the chick's pictures
//   voice.js     the voice, through Web Audio
//   frames.js    the page's clock, which runs the game's steps when due
//   menus.js     the menu bar and the help windows
//   keys.js, touch.js, pads.js  the player's answers
//   startup.js   loading the game, or telling that it cannot run
//   offline.js   the service worker, for offline play and whole updates
// The page's first script (web/boot/, its parts each a job) chose the
// player's language and put the page into it, and fitted the window to the
// viewport before it was first drawn; it also shows the message when the
// game cannot run.
import { language, tr } from './language.js';
import { scoreStorage } from './storage.js';
import { createView } from './view.js';
import { createPictures } from './pictures.js';
import { createVoice } from './voice.js';
import { createFrames } from './frames.js';
import { createMenus } from './menus.js';
import { watchKeys } from './keys.js';
import { watchTouch } from './touch.js';
import { watchPads } from './pads.js';
import { loadGame, cannotRun } from './startup.js';
import { keepOffline } from './offline.js';

const pictures = createPictures(document.getElementById('ScreenPicture'));
const view = createView();
const storage = scoreStorage(() => view.note());
const voice = createVoice(language);

let game = null;  // the game's entry points, once it is loaded
let pads = null;
const frames = createFrames({ onRun: () => pads?.wake() });

// New game and Exit wait for the game to be ready; Help works at once.
const commands = {
  Mnew: () => {
    if (!game) return;
    game.newGame(performance.now());
    frames.run();
  },
  Mend: () => {
    if (!game) return;
    game.exit(performance.now());
    game.frame(performance.now());
  },
  Mver: () => menus.openDialog('Ver'),
  Mhand: () => menus.openDialog('hand'),
};
const menus = createMenus({ commands, onDialog: (open) => (open ? frames.hold('dialog') : frames.release('dialog')) });

const answer = (code, down, time) => game?.key(code, down, time);
watchKeys({ menus, answer, blur: () => game?.blur() });
watchTouch({ ready: () => game !== null, answer });

// What the game calls (see Page.cpp and PageWindow.cpp). The game names
// each line it shows by the context and the text that the translations
// know it by; the title's %1 stands for the best score.
const page = {
  setTitle: (context, text, best) => view.setTitle(tr([context, text]).replace('%1', String(best))),
  setLine: (id, context, text) => view.setText(id, tr([context, text])),
  setNumber: (id, number) => view.setText(id, String(number)),
  showPicture: pictures.show,
  setBar: view.setBar,
  playClip: voice.play,
  stopClip: voice.stop,
  wakeUp: voice.wakeUp,
  rest: voice.rest,
  storeScore: storage.store,
  report: (text) => console.warn(`totepon: ${text}`),
};

loadGame(page, pictures.shown()).then((loaded) => {
  game = loaded;
  game.start(storage.read());
  frames.attach(game);
  // Gamepads: the game decides what they answer. While a menu or a help
  // window has the keys their presses answer nothing, as the keyboard's do
  // not; Start is New game while no game runs. The voice may start there,
  // where the browser counts a pad's press as the player's say.
  pads = watchPads({
    read: (index, buttons, leftY, rightY, time) => game.pad(index, buttons, leftY, rightY, menus.haveKeys() ? 0 : 1, time) === 1,
    gone: (index, time) => game.padGone(index, time),
    playing: () => game.nextDue() >= 0,
    start: () => {
      voice.start();
      commands.Mnew();
    },
  });
  document.documentElement.dataset.ready = 'true';
  performance.mark('title-shown');  // for the figures: the game is ready to play
  // The rest comes once the window shows: the voice and the other pictures.
  requestAnimationFrame(() => setTimeout(() => {
    voice.load(game.clipStems);
    pictures.loadAhead(game.pictureNames);
  }, 0));
}, cannotRun);

keepOffline(language);
document.documentElement.dataset.started = 'true';
