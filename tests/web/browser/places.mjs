// The texts of the game's window in their places, as the page draws them.
// measurePlaces runs in the page (page.evaluate): it sets each text into
// its element, measures the text as laid out (a range over it, in the
// window's own pixels, before the window's scale) and gives it with the
// width its place has. The places are the desktop window's: the line over
// the picture (#TitleL: the game's name and every line the rules show
// there), the score's label (#MaruL), the menu titles across the menu bar,
// and each menu dropped down from its title inside the window.
//
// lines: the game's own Japanese of the lines shown over the picture;
// planted: texts to measure over the picture besides them (to see a text
// too long named).
export function measurePlaces(lines, planted) {
  const game = document.getElementById('Game');
  const scale = game.getBoundingClientRect().width / game.offsetWidth;
  const rightToLeft = getComputedStyle(game).direction === 'rtl';
  const widthOf = (node) => {
    const range = document.createRange();
    range.selectNodeContents(node);
    return range.getBoundingClientRect().width / scale;
  };
  const table = JSON.parse(document.getElementById('translations').textContent)[document.documentElement.lang] || {};
  const tr = (context, text) => (table[context] && table[context][text]) || text;
  const fits = [];
  const measure = (element, text, place) => {
    const shown = element.textContent;
    element.textContent = text;
    fits.push({ place, text, needs: Math.ceil(widthOf(element)), has: element.clientWidth });
    element.textContent = shown;
  };
  const title = document.getElementById('TitleL');
  for (const line of lines) measure(title, tr(line.context, line.text), line.place);
  for (const text of planted) measure(title, text, 'planted');
  measure(document.getElementById('MaruL'), document.getElementById('MaruL').textContent, 'the score\'s label');

  // From the window's leading edge to the far side of a box.
  const box = game.getBoundingClientRect();
  const reach = (rect) => (rightToLeft ? box.right - rect.left : rect.right - box.left) / scale;
  const menus = [...document.querySelectorAll('#menubar .menu')];
  const titles = menus.map((menu) => menu.querySelector('.menutitle'));
  fits.push({
    place: 'the menu bar',
    text: titles.map((t) => t.textContent).join('  '),
    needs: Math.ceil(Math.max(...titles.map((t) => reach(t.getBoundingClientRect())))),
    has: game.offsetWidth,
  });
  for (const menu of menus) {
    const items = menu.querySelector('.items');
    const hidden = items.hidden;
    items.hidden = false;
    const buttons = [...items.querySelectorAll('button')];
    const widest = buttons.reduce((a, b) => (widthOf(b) > widthOf(a) ? b : a));
    fits.push({
      place: `the menu ${menu.querySelector('.menutitle').textContent}`,
      text: widest.textContent,
      needs: Math.ceil(reach(items.getBoundingClientRect())),
      has: game.offsetWidth,
    });
    items.hidden = hidden;
  }
  return fits;
}
