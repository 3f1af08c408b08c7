#!/usr/bin/env bash
# Builds the browser edition, checks it asks nothing of the oldest browsers
# it supports that they lack, runs the rules' unit tests built for it, and
# plays it in headless Chromium and headless Firefox (Debian's chromium and
# firefox-esr, driven by puppeteer-core from npm at the versions of
# tests/web/browser/package-lock.json), one browser after the other, then in
# WebKit (WebKitGTK's MiniBrowser through Debian's WebKitWebDriver, driven by
# selenium-webdriver, on a private Xvfb, in a Japanese locale, then in English
# and Korean ones). The browser's clock and keys have native unit tests of
# their own, among the unit tests of the main build.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/build.sh -DTOTEPON_WERROR=ON
# DejaVu: the one face of the test's system with no Japanese face; GoogleTest's
# sources for the rules' tests built as WebAssembly.
bash scripts/install-missing.sh chromium firefox-esr fonts-dejavu-core wabt node-acorn webkit2gtk-driver xvfb locales googletest
# WebKitGTK takes the page's language from the locale: the game's own
# Japanese and the translations'.
for locale in ja_JP en_US ko_KR; do
  if ! locale -a | grep -qx "$locale.utf8"; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
  fi
done
bash scripts/web/check-oldest-browsers.sh "${TOTEPON_WEB_BUILD:-build-web}/site"

# The rules' unit tests built as WebAssembly by the same emscripten, under
# node: the virtual-time tests prove the browser build's turns as well.
rules=${TOTEPON_WEB_BUILD:-build-web}-rules
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}  # emscripten's acorn
emcmake cmake -S . -B "$rules" -DCMAKE_BUILD_TYPE=MinSizeRel -DTOTEPON_RULES_ONLY=ON -DTOTEPON_WERROR=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch"
cmake --build "$rules" -j "$(nproc)"
(cd "$rules" && ctest -V >ctest.log 2>&1) || { cat "$rules/ctest.log"; exit 1; }
grep -E '\[==========\]|\[  PASSED  \]|tests passed' "$rules/ctest.log"
(cd tests/web/browser && npm ci --no-audit --no-fund --loglevel=error)
site=$(cd "${TOTEPON_WEB_BUILD:-build-web}/site" && pwd)
cd tests/web/browser
TOTEPON_SITE=$site node --test --test-concurrency=1 chromium.test.mjs firefox.test.mjs
# A new build reaching a returning player, with a game on in an old page.
TOTEPON_SITE=$site node --test update.test.mjs
# The same site in WebKit, also as an older Safari.
TOTEPON_SITE=$site node --test webkit.test.mjs
