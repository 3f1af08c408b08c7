#!/usr/bin/env bash
# Serves the browser edition built by build.sh on http://localhost:8000 (or
# the port given), to play in a browser: a service worker needs localhost or
# HTTPS.
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${TOTEPON_WEB_BUILD:-build-web}/site
[ -f "$site/index.html" ] || bash scripts/web/build.sh
echo "Play at http://localhost:${1:-8000}/"
exec /usr/bin/python3 -m http.server "${1:-8000}" --bind 127.0.0.1 --directory "$site"
