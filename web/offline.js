// The service worker (sw.js) keeps the site for offline play and brings
// each new build whole, leaving open pages on their own build. The browser
// looks for a new sw.js at the server after each visit, never in its HTTP
// cache: a visit finds a new build, and the next one shows it. The worker
// keeps the voice of the page's language alone: it is registered with it.

export function keepOffline(language) {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  window.addEventListener('load', () => navigator.serviceWorker.register(`sw.js?lang=${language}`, { updateViaCache: 'none' })
    .catch(() => {}));
}
