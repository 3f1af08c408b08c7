// The chick's pictures: each at 1x and 2x. The browser takes the 2x render
// where the screen has the pixels for it, from the picture's `sizes` (the
// window's width once fitted to the viewport, given in index.html). Before
// the game is ready only the picture on screen loads; then every picture is
// fetched and decoded ahead, so that a change shows at once.

const renders = (name) => `pictures/${name}.webp 400w, pictures/${name}@2x.webp 800w`;

export function createPictures(picture) {
  let sharp = false;  // the window is shown past its own pixels: the 2x renders
  let ahead = false;  // the pictures are loaded ahead
  const requested = new Set();  // name and sharpness of each picture asked for
  let names = [];  // every picture, by the name the game gives it

  function loadEvery() {
    for (const name of names) {
      const key = `${name} ${sharp}`;
      if (requested.has(key)) continue;
      requested.add(key);
      const image = new Image();
      image.sizes = picture.sizes;
      image.srcset = renders(name);
      image.decode().catch(() => {});
    }
  }

  // The window has been fitted to the viewport (boot/fit.js sets its scale,
  // --scale): each of its own pixels now takes the scale times the screen's
  // pixel ratio of the screen's pixels. A window shown past its own pixels
  // wants the other pictures sharp too.
  function fitted() {
    const scale = Number(document.documentElement.style.getPropertyValue('--scale')) || 1;
    const wanted = (window.devicePixelRatio || 1) * scale > 1.01;
    if (wanted === sharp) return;
    sharp = wanted;
    if (ahead) loadEvery();
  }
  document.addEventListener('totepon-fitted', fitted);
  fitted();

  return {
    // Settles once the picture on screen has been drawn (or could not be):
    // after the first frame that shows it.
    shown: () => picture.decode().catch(() => {})
      .then(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)))),
    show(name) {
      picture.srcset = renders(name);
      picture.src = `pictures/${name}.webp`;
    },
    loadAhead(pictureNames) {
      names = pictureNames;
      ahead = true;
      loadEvery();
    },
  };
}
