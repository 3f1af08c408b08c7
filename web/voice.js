// The voice: Web Audio, each clip decoded once; a new clip stops the last.
// The clips are the player's language's own: the game's Japanese in Sound/,
// a translation's in Sound/CODE/; a clip missing there is silence, never the
// Japanese one.
//
// Browsers let sound start only in an event that carries the player's
// activation: a key (not Escape), or a tap's or click's pointerup, touchend
// or click. A touch's pointerdown carries none: a context made there would
// be born suspended. The voice starts at the first of those events, seen
// before the page's own handlers (which may start a game, and its clips).

export function createVoice(language) {
  const folder = language === 'ja' ? 'Sound' : `Sound/${language}`;
  const clips = new Map();  // clip name: its decoded samples
  let audio = null;
  let playing = null;
  let resting = true;

  function start() {
    if (audio) {
      if (!resting && audio.state === 'suspended') audio.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    if (resting) audio.suspend();
  }
  document.addEventListener('keydown', (event) => { if (event.key !== 'Escape') start(); }, true);
  for (const type of ['pointerup', 'touchend', 'click']) document.addEventListener(type, start, true);

  function stop() {
    if (!playing) return;
    playing.onended = null;
    playing.stop();
    playing = null;
  }

  return {
    start,
    stop,
    // Each clip (by its stem, as the game names it) is fetched and decoded
    // ahead of any game: an offline context decodes without the player's
    // say, and its samples play in the real context that the first key or
    // tap starts.
    load(clipNames) {
      const Decoder = window.OfflineAudioContext || window.webkitOfflineAudioContext;
      if (!Decoder) return;
      const decoder = new Decoder(1, 1, 22050);
      for (const name of clipNames) {
        fetch(`${folder}/${name}.wav`)
          .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(response.status))))
          .then((bytes) => decoder.decodeAudioData(bytes))
          .then((samples) => clips.set(name, samples))
          .catch((error) => console.warn(`totepon: clip ${name} cannot be played: ${error}`));
      }
    },
    // A clip that is not ready (no key or tap yet, or still decoding) is
    // lost, as on the desktop when the sound device is not open yet.
    play(name) {
      stop();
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
    },
    wakeUp() {
      resting = false;
      if (audio && audio.state === 'suspended') audio.resume();
    },
    // No stream runs on the sound system while no game wants the voice.
    rest() {
      resting = true;
      if (audio && !playing && audio.state === 'running') audio.suspend();
    },
  };
}
