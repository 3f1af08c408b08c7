// The menu bar and the help windows. A menu's title opens it (a click, or
// Alt and its access key); an item's access key, Enter or a click chooses
// it. While a menu or a help window is open it has the keys: they choose
// from the menu (About is Alt+H, A in English), and answer nothing.
//
// commands: what each item does, by the item's id. onDialog(open): a help
// window opened or closed (time stands still while one is open).

export function createMenus({ commands, onDialog }) {
  const titles = [...document.querySelectorAll('.menutitle')];
  let openTitle = null;
  const itemsOf = (title) => document.getElementById(title.getAttribute('aria-controls'));
  const accessCode = (element) => `Key${element.dataset.key.toUpperCase()}`;
  const dialogOpen = () => document.querySelector('dialog[open]') !== null;

  function open(title) {
    close();
    openTitle = title;
    title.setAttribute('aria-expanded', 'true');
    const items = itemsOf(title);
    items.hidden = false;
    items.querySelector('button:not(:disabled)').focus();
  }
  function close() {
    if (!openTitle) return;
    openTitle.setAttribute('aria-expanded', 'false');
    itemsOf(openTitle).hidden = true;
    openTitle = null;
  }

  for (const title of titles) {
    title.addEventListener('click', () => (openTitle === title ? close() : open(title)));
    title.addEventListener('mouseenter', () => { if (openTitle && openTitle !== title) open(title); });
  }
  document.addEventListener('pointerdown', (event) => {
    if (openTitle && !event.target.closest('.menu')) close();
  });
  for (const [id, command] of Object.entries(commands)) {
    document.getElementById(id).addEventListener('click', () => {
      close();
      command();
    });
  }
  for (const dialog of document.querySelectorAll('dialog')) {
    dialog.querySelector('.close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => onDialog(false));
  }

  // A key pressed: true when a menu or a help window takes it.
  function takesKey(event) {
    if (dialogOpen()) return true;  // the dialog has the keys
    const title = event.altKey && titles.find((menuTitle) => accessCode(menuTitle) === event.code);
    if (title) {
      event.preventDefault();
      open(title);
      return true;
    }
    if (!openTitle) return false;
    const items = [...itemsOf(openTitle).querySelectorAll('button')];
    const at = items.indexOf(document.activeElement);
    const chosen = items.find((item) => accessCode(item) === event.code);
    if (chosen) {
      event.preventDefault();
      chosen.click();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      const title = openTitle;
      close();
      title.focus();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
      event.preventDefault();
      open(titles[(titles.indexOf(openTitle) + 1) % titles.length]);
    }
    return true;
  }

  return {
    takesKey,
    // Whether a menu or a help window has the keys.
    haveKeys: () => openTitle !== null || dialogOpen(),
    openDialog(id) {
      onDialog(true);
      document.getElementById(id).showModal();
    },
  };
}
