#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in place.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
exec "${TOTEPON_BUILD:-build}/app/totepon"
