// The page around the game: it draws what the game shows, hands it the keys,
// the menu commands and the page's clock, plays the voice, keeps the best
// score and scales the window to the screen. Every rule lives in the game
// (totepon.wasm); nothing here decides anything about play.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const game = $('Game');
  const note = $('note');
  const picture = $('ScreenPicture');
  const bar = $('TimeberMin');
  const barBox = $('TimeberMax');

  // The page's language: the game's own Japanese, or a translation from the
  // same Qt Linguist files as the desktop's windows (put into the page at
  // build time). The first of the browser's languages that is Japanese or
  // has a translation wins; a browser that names only others gets English.
  // The orders and the game-over lines stay Japanese: the voice speaks them.
  const translations = JSON.parse($('translations')?.textContent || '{}');
  const language = (() => {
    for (const tag of navigator.languages || [navigator.language || 'ja']) {
      const code = tag.split('-')[0].toLowerCase();
      if (code === 'ja' || translations[code]) return code;
    }
    return translations.en ? 'en' : 'ja';
  })();
  const translation = translations[language] || {};
  // Marks a text of context for translation (Qt's lupdate finds these) and
  // gives the pair to look it up by.
  const QT_TRANSLATE_NOOP = (context, source) => [context, source];
  const tr = ([context, source]) => translation[context]?.[source] ?? source;

  // The texts the game's rules show, in the player's language: the game's
  // name and the title with its best score (a number, %1 here), and the
  // orders and the game-over lines, each the translation's Lines text of the
  // same source (ui/ShownTexts.cpp lists them). Anything else the game shows
  // stays as it is.
  const windowTexts = [
    QT_TRANSLATE_NOOP('Game', 'とてぽんのはたあげゲーム'),
    QT_TRANSLATE_NOOP('Game', 'とてぽんのはたあげゲーム<ハイスコア:%1>'),
  ];
  function inPlayersLanguage(text) {
    const line = translation.Lines?.[text];
    if (line) return line;
    const number = text.match(/-?[0-9]+/);
    const pattern = number ? text.replace(number[0], '%1') : text;
    const known = windowTexts.find(([, source]) => source === pattern);
    return known ? tr(known).replace('%1', number ? number[0] : '') : text;
  }

  // The best score: the score file's own text, in the page's storage.
  const scoreKey = 'totepon/Data/score.dat';
  let noteShown = false;
  function tellOnce(text) {
    if (noteShown) return;
    noteShown = true;
    note.textContent = text;
    note.hidden = false;
    fit();
  }
  const cannotKeep = tr(QT_TRANSLATE_NOOP('Page', 'このブラウザではハイスコアを保存できません。ゲームはそのまま遊べます。'));
  function readStored() {
    try {
      return window.localStorage.getItem(scoreKey);
    } catch (error) {
      tellOnce(cannotKeep);
      return null;
    }
  }
  function storeScore(text) {
    try {
      window.localStorage.setItem(scoreKey, text);
    } catch (error) {
      tellOnce(cannotKeep);
    }
  }

  // The pictures: each at 1x and 2x; the browser takes the 2x render where
  // the screen has the pixels for it, from the picture's `sizes` (the
  // window's width once fitted to the viewport, given in index.html).
  let sharp = false;
  const pictureNames = ['WdRd', 'WuRd', 'WdRu', 'WuRu', 'miss'];
  const pictureSet = (name) => `pictures/${name}.webp 400w, pictures/${name}@2x.webp 800w`;
  const requested = new Set();  // name and sharpness of each picture asked for
  // Every picture is fetched and decoded ahead, once the game is ready, so
  // a change shows at once; before that only the one on screen loads.
  function preloadPictures() {
    for (const name of pictureNames) {
      const key = `${name} ${sharp}`;
      if (requested.has(key)) continue;
      requested.add(key);
      const image = new Image();
      image.sizes = picture.sizes;
      image.srcset = pictureSet(name);
      image.decode().catch(() => {});
    }
  }
  function showPicture(name) {
    picture.srcset = pictureSet(name);
    picture.src = `pictures/${name}.webp`;
  }

  // The voice: Web Audio, each clip decoded once; a new clip stops the last.
  // Browsers let sound start only in an event that carries the player's
  // activation: a key (not Escape), or a tap's or click's pointerup,
  // touchend or click. A touch's pointerdown carries none: a context made
  // there would be born suspended.
  const clipNames = ['S001', 'S002', 'WdoU', 'WdoD', 'WdnU', 'WdnD', 'RdoU', 'RdoD', 'RdnU', 'RdnD',
    'End001', 'End002', 'End003'];
  const clips = new Map();  // clip name: its decoded samples
  let audio = null;
  let playing = null;
  let resting = true;
  // Each clip is fetched and decoded once the window shows, ahead of any
  // game: an offline context decodes without the player's say, and its
  // samples play in the real context that the first key or tap starts.
  // The clips are the player's language's own: the game's Japanese in
  // Sound/, a translation's in Sound/CODE/; a clip missing there is silence,
  // never the Japanese one.
  const clipFolder = language === 'ja' ? 'Sound' : `Sound/${language}`;
  function loadClips() {
    const Decoder = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Decoder) return;
    const decoder = new Decoder(1, 1, 22050);
    for (const name of clipNames) {
      fetch(`${clipFolder}/${name}.wav`)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(response.status))))
        .then((bytes) => decoder.decodeAudioData(bytes))
        .then((samples) => clips.set(name, samples))
        .catch((error) => console.warn(`totepon: clip ${name} cannot be played: ${error}`));
    }
  }
  function startAudio() {
    if (audio) {
      if (!resting && audio.state === 'suspended') audio.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    if (resting) audio.suspend();
  }
  function stopClip() {
    if (!playing) return;
    playing.onended = null;
    playing.stop();
    playing = null;
  }
  // A clip that is not ready (no key or tap yet, or still decoding) is lost,
  // as on the desktop when the sound device is not open yet.
  function playClip(name) {
    stopClip();
    const samples = clips.get(name);
    if (!audio || !samples) return;
    if (audio.state === 'suspended') audio.resume();
    const source = audio.createBufferSource();
    source.buffer = samples;
    source.connect(audio.destination);
    source.onended = () => {
      if (playing !== source) return;
      playing = null;
      if (resting) audio.suspend();
    };
    source.start();
    playing = source;
  }
  function wakeUp() {
    resting = false;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  // No stream runs on the sound system while no game wants the voice.
  function rest() {
    resting = true;
    if (audio && !playing && audio.state === 'running') audio.suspend();
  }

  // What the game calls (see Page.cpp and PageWindow.cpp).
  const page = {
    setTitle: (text) => { document.title = inPlayersLanguage(text); },
    setText: (id, text) => { $(id).textContent = inPlayersLanguage(text); },
    showPicture,
    setBar: (pixels) => {
      bar.style.width = `${pixels}px`;
      barBox.setAttribute('aria-valuenow', String(pixels));
    },
    playClip,
    stopClip,
    wakeUp,
    rest,
    storeScore,
    report: (text) => console.warn(`totepon: ${text}`),
  };

  // The window fits the viewport whole and keeps its proportions.
  function fit() {
    const height = game.offsetHeight;
    const scale = Math.min(window.innerWidth / 400, window.innerHeight / height);
    document.documentElement.style.setProperty('--scale', String(scale));
    game.style.top = `${Math.max(0, (window.innerHeight - height * scale) / 2)}px`;
    // A window grown past its pixels wants the other pictures sharp too.
    const wantSharp = (window.devicePixelRatio || 1) * scale > 1.01;
    if (wantSharp !== sharp) {
      sharp = wantSharp;
      if (api) preloadPictures();
    }
  }

  let api = null;
  // The game's steps run when they fall due. The page sleeps on a timer
  // until shortly before the next one (a line, a clip, a picture), then runs
  // on its frames, as it does while steps come faster than the screen
  // refreshes (a turn's passes, each moving the bar). With nothing due (no
  // game, or time standing still) nothing runs.
  // A page that has slept for seconds may have its timer fire late: Firefox
  // on a busy machine was seen up to 235 ms late, which would show an order
  // late and take that time from the player's turn. Frames come on time, so
  // the timer only brings the page within a few frames of the step.
  const frameLeadMs = 250;
  let wake = null;  // the frame or the timer asked for
  function frame() {
    wake = null;
    const now = performance.now();
    api.frame(now);
    plan(now);
  }
  function plan(now) {
    if (wake) {
      cancelAnimationFrame(wake.frame);
      clearTimeout(wake.timer);
      wake = null;
    }
    const due = api.nextDue();
    if (due < 0) return;
    wake = due - now <= frameLeadMs
      ? { frame: requestAnimationFrame(frame) }
      : { timer: setTimeout(frame, Math.ceil(due - now - frameLeadMs)) };
  }
  // New steps were asked for (a new game, time running again): plan anew,
  // and the pads too (they are read at each frame while a game runs).
  let pads = null;
  function runFrames() {
    plan(performance.now());
    if (pads) pads.wake();
  }

  // Time stands still while a help window is open or the page is hidden.
  const holds = new Set();
  function hold(reason) {
    if (holds.size === 0) api.hold(performance.now());
    holds.add(reason);
  }
  function release(reason) {
    if (!holds.delete(reason) || holds.size > 0) return;
    api.release(performance.now());
    runFrames();
  }

  // The page's own texts, by the element that shows them: as its text, as
  // a menu caption (an ampersand before the access key) or in an attribute.
  const pageTexts = [
    ['#Mgame', 'menu', QT_TRANSLATE_NOOP('Game', 'ゲーム(&G)')],
    ['#Mnew', 'menu', QT_TRANSLATE_NOOP('Game', '新規ゲーム(&N)')],
    ['#Mend', 'menu', QT_TRANSLATE_NOOP('Game', '終了(&X)')],
    ['#Mhelp', 'menu', QT_TRANSLATE_NOOP('Game', 'ヘルプ(&H)')],
    ['#Mver', 'menu', QT_TRANSLATE_NOOP('Game', 'バージョン情報(&V)')],
    ['#Mhand', 'menu', QT_TRANSLATE_NOOP('Game', '操作説明(&M)')],
    ['#TitleL', 'text', QT_TRANSLATE_NOOP('Game', 'とてぽんのはたあげゲーム')],
    ['#MaruL', 'text', QT_TRANSLATE_NOOP('Game', 'かいすう:')],
    ['#handTitle', 'text', QT_TRANSLATE_NOOP('Hand', '操作説明')],
    ['.handL[data-index="0"]', 'text', QT_TRANSLATE_NOOP('Hand', 'しろはたをあげる:Aキー')],
    ['.handL[data-index="1"]', 'text', QT_TRANSLATE_NOOP('Hand', 'しろはたをさげる:Zキー')],
    ['.handL[data-index="2"]', 'text', QT_TRANSLATE_NOOP('Hand', 'あかはたをあげる:Fキー')],
    ['.handL[data-index="3"]', 'text', QT_TRANSLATE_NOOP('Hand', 'あかはたをさげる:Cキー')],
    ['#verTitle', 'text', QT_TRANSLATE_NOOP('Ver', 'バージョン情報')],
    ['#VerL01', 'text', QT_TRANSLATE_NOOP('Ver', 'とてぽんのはたあげゲームVer1.00')],
    ['#VerL02', 'text', QT_TRANSLATE_NOOP('Ver', '(C) 2026 とてぽん工房')],
    ['#menubar', 'aria-label', QT_TRANSLATE_NOOP('Page', 'メニュー')],
    ['#ScreenPicture', 'alt', QT_TRANSLATE_NOOP('Page', 'しろいはたと あかいはたを もった ひよこの とてぽん')],
    ['#TimeberMax', 'aria-label', QT_TRANSLATE_NOOP('Page', 'のこりじかん')],
    ['#touch', 'aria-label', QT_TRANSLATE_NOOP('Page', 'はたのボタン')],
    ['#touch [data-code="KeyA"]', 'text', QT_TRANSLATE_NOOP('Page', 'しろ あげる')],
    ['#touch [data-code="KeyZ"]', 'text', QT_TRANSLATE_NOOP('Page', 'しろ さげる')],
    ['#touch [data-code="KeyF"]', 'text', QT_TRANSLATE_NOOP('Page', 'あか あげる')],
    ['#touch [data-code="KeyC"]', 'text', QT_TRANSLATE_NOOP('Page', 'あか さげる')],
    ['dialog .close', 'aria-label', QT_TRANSLATE_NOOP('Page', '閉じる')],
  ];
  // A menu caption: its access key underlined, and kept for the keys.
  function showCaption(element, caption) {
    const at = caption.indexOf('&');
    const letter = caption.charAt(at + 1);
    const underlined = document.createElement('u');
    underlined.textContent = letter;
    element.replaceChildren(caption.slice(0, at), underlined, caption.slice(at + 2));
    element.dataset.key = letter.toLowerCase();
    if (element.hasAttribute('aria-keyshortcuts')) element.setAttribute('aria-keyshortcuts', `Alt+${letter.toUpperCase()}`);
  }
  function translatePage() {
    document.documentElement.lang = language;
    for (const [selector, how, text] of pageTexts) {
      for (const element of document.querySelectorAll(selector)) {
        if (how === 'menu') {
          showCaption(element, tr(text));
        } else if (how === 'text') {
          element.textContent = tr(text);
        } else {
          element.setAttribute(how, tr(text));
        }
      }
    }
    // The key help also gives each order as the game shows it, with its
    // key: the translation's own markup (a table), built into the page.
    const orders = translation.Hand?.handOrders;
    if (orders) {
      $('handOrders').innerHTML = orders;
      $('handOrders').hidden = false;
      $('hand').classList.add('teaches');
    }
  }
  if (language !== 'ja') translatePage();

  // Menus: the titles open them (click, or Alt and the access key); an
  // item's access key, Enter or a click chooses it.
  const menus = [...document.querySelectorAll('.menutitle')];
  let openTitle = null;
  function itemsOf(title) { return $(title.getAttribute('aria-controls')); }
  function openMenu(title) {
    closeMenus();
    openTitle = title;
    title.setAttribute('aria-expanded', 'true');
    const items = itemsOf(title);
    items.hidden = false;
    items.querySelector('button:not(:disabled)').focus();
  }
  function closeMenus() {
    if (!openTitle) return;
    openTitle.setAttribute('aria-expanded', 'false');
    itemsOf(openTitle).hidden = true;
    openTitle = null;
  }
  for (const title of menus) {
    title.addEventListener('click', () => (openTitle === title ? closeMenus() : openMenu(title)));
    title.addEventListener('mouseenter', () => { if (openTitle && openTitle !== title) openMenu(title); });
  }
  document.addEventListener('pointerdown', (event) => {
    if (openTitle && !event.target.closest('.menu')) closeMenus();
  });

  function openDialog(dialog) {
    hold('dialog');
    dialog.showModal();
  }
  for (const dialog of document.querySelectorAll('dialog')) {
    dialog.querySelector('.close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => release('dialog'));
  }

  // New game and Exit wait for the game to be ready; Help works at once.
  const commands = {
    Mnew: () => { if (api) { api.newGame(performance.now()); runFrames(); } },
    Mend: () => { if (api) { api.exit(performance.now()); api.frame(performance.now()); } },
    Mver: () => openDialog($('Ver')),
    Mhand: () => openDialog($('hand')),
  };
  for (const [id, command] of Object.entries(commands)) {
    $(id).addEventListener('click', () => {
      closeMenus();
      command();
    });
  }

  // Keys: the answer keys by their place (KeyboardEvent.code), counted at
  // their event's time; Alt and a menu's access key open it. While a menu
  // is open the keys choose from it (About is Alt+H, A in English): they
  // are no answers.
  const answerCodes = new Set(['KeyA', 'KeyZ', 'KeyF', 'KeyC']);
  const accessCode = (element) => `Key${element.dataset.key.toUpperCase()}`;
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') startAudio();
    if (document.querySelector('dialog[open]')) return;  // the dialog has the keys
    const title = event.altKey && menus.find((menuTitle) => accessCode(menuTitle) === event.code);
    if (title) {
      event.preventDefault();
      openMenu(title);
      return;
    }
    if (!openTitle) {
      if (api && answerCodes.has(event.code) && !event.repeat) api.key(event.code, 1, event.timeStamp);
      return;
    }
    const items = [...itemsOf(openTitle).querySelectorAll('button')];
    const at = items.indexOf(document.activeElement);
    const chosen = items.find((item) => accessCode(item) === event.code);
    if (chosen) {
      event.preventDefault();
      chosen.click();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      const title = openTitle;
      closeMenus();
      title.focus();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      event.preventDefault();
      openMenu(menus[(menus.indexOf(openTitle) + 1) % menus.length]);
    }
  });
  document.addEventListener('keyup', (event) => {
    if (api && answerCodes.has(event.code)) api.key(event.code, 0, event.timeStamp);
  });
  window.addEventListener('blur', () => api && api.blur());
  document.addEventListener('visibilitychange', () => {
    if (!api) return;
    if (document.hidden) {
      hold('hidden');
    } else {
      release('hidden');
    }
  });

  // Touch: the four buttons are the four keys.
  for (const button of document.querySelectorAll('#touch button')) {
    const code = button.dataset.code;
    const up = (event) => {
      if (!button.classList.contains('down')) return;
      button.classList.remove('down');
      api.key(code, 0, event.timeStamp);
    };
    button.addEventListener('pointerdown', (event) => {
      if (!api) return;
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      button.classList.add('down');
      api.key(code, 1, event.timeStamp);
    });
    button.addEventListener('pointerup', up);
    button.addEventListener('pointercancel', up);
    // Chosen without a pointer (a keyboard, a switch): a press and release.
    button.addEventListener('click', (event) => {
      if (!api || event.detail !== 0) return;
      api.key(code, 1, event.timeStamp);
      api.key(code, 0, event.timeStamp);
    });
  }
  // A touch key counts at its pointerdown; the sound starts at its release.
  for (const type of ['pointerup', 'touchend', 'click']) document.addEventListener(type, startAudio, true);

  window.addEventListener('resize', fit);
  fit();

  // A browser that cannot run the game (no WebAssembly, or too old to
  // compile it, or the game's own files did not load) says so in the window;
  // the help menu still works, and New game is not offered.
  function cannotRun(reason) {
    console.warn(`totepon: the game cannot run in this browser: ${reason}`);
    const message = $('unsupported');
    message.textContent = tr(QT_TRANSLATE_NOOP('Page',
      'このブラウザは古いため、ゲームを動かせません。ブラウザを新しくするか、ほかのブラウザで開いてください。'));
    message.hidden = false;
    $('Mnew').disabled = true;
    document.documentElement.dataset.failed = 'true';
  }

  function startGame(module) {
    api = {
      start: module.cwrap('totepon_start', null, ['string']),
      frame: module.cwrap('totepon_frame', null, ['number']),
      key: module.cwrap('totepon_key', null, ['string', 'number', 'number']),
      blur: module.cwrap('totepon_blur', null, []),
      newGame: module.cwrap('totepon_new_game', null, ['number']),
      exit: module.cwrap('totepon_exit', null, ['number']),
      hold: module.cwrap('totepon_hold', null, ['number']),
      release: module.cwrap('totepon_release', null, ['number']),
      nextDue: module.cwrap('totepon_next_due', 'number', []),
      pad: module.cwrap('totepon_pad', 'number', ['number', 'number', 'number', 'number', 'number', 'number']),
      padGone: module.cwrap('totepon_pad_gone', null, ['number', 'number']),
    };
    api.start(readStored());
    // Gamepads (pad.js): the game decides what they answer. While a menu or
    // a help window has the keys their presses answer nothing, as the
    // keyboard's do not; Start is New game while no game runs. The voice
    // may start there, where the browser counts a pad's press as the
    // player's say; elsewhere it starts at the first key or tap.
    const heeded = () => !openTitle && !document.querySelector('dialog[open]');
    if (typeof window.toteponPads === 'function') {
      pads = window.toteponPads({
        read: (index, buttons, leftY, rightY, time) => api.pad(index, buttons, leftY, rightY, heeded() ? 1 : 0, time) === 1,
        gone: (index, time) => api.padGone(index, time),
        playing: () => api.nextDue() >= 0,
        start: () => {
          startAudio();
          commands.Mnew();
        },
      });
    }
    document.documentElement.dataset.ready = 'true';
    performance.mark('title-shown');  // for the figures: the game is ready to play
    // The rest comes once the window shows: the voice and the other pictures.
    requestAnimationFrame(() => setTimeout(() => {
      loadClips();
      preloadPictures();
    }, 0));
  }

  if (typeof WebAssembly !== 'object') {
    cannotRun('no WebAssembly');
  } else if (typeof createTotepon !== 'function') {
    cannotRun('totepon.js did not load');
  } else {
    try {
      createTotepon({ page }).then(startGame, cannotRun);
    } catch (error) {
      cannotRun(error);
    }
  }

  // The service worker keeps the site for offline play and brings each new
  // build whole, leaving open pages on their own build (see sw.js). The
  // browser looks for a new sw.js at the server after each visit, never in
  // its HTTP cache: a visit finds a new build, and the next one shows it.
  // The worker keeps the voice of the page's language alone.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => navigator.serviceWorker.register(`sw.js?lang=${language}`, { updateViaCache: 'none' })
      .catch(() => {}));
  }
})();
