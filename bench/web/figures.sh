#!/usr/bin/env bash
# Prints the browser edition's figures (see figures.mjs) for the site built
# by scripts/web/build.sh.  Usage: bench/web/figures.sh [RUNS]   (default 10)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$here/../../${TOTEPON_WEB_BUILD:-build-web}/site
bash "$here/../../scripts/install-missing.sh" chromium
[ -f "$site/index.html" ] || bash "$here/../../scripts/web/build.sh"
(cd "$here/../../tests/web/browser" && [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error)
echo "machine: $(nproc) cores, $(uname -r), $(chromium --version 2>/dev/null | head -1)"
node "$here/figures.mjs" "$(cd "$site" && pwd)" "${1:-10}"
