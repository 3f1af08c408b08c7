#!/usr/bin/env bash
# Builds the browser edition and plays it in headless Chromium (Debian's
# chromium, driven by puppeteer-core from npm at the versions of
# tests/web/browser/package-lock.json). The browser's clock and keys have
# native unit tests of their own, among the unit tests of the main build.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/web/build.sh -DTOTEPON_WERROR=ON
bash scripts/install-missing.sh chromium
(cd tests/web/browser && npm ci --no-audit --no-fund --loglevel=error)
site=$(cd "${TOTEPON_WEB_BUILD:-build-web}/site" && pwd)
cd tests/web/browser
TOTEPON_SITE=$site node --test site.test.mjs
# A new build reaching a returning player, with a game on in an old page.
TOTEPON_SITE=$site node --test update.test.mjs
