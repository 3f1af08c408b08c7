#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
bash scripts/build.sh
cd "${TOTEPON_BUILD:-build}"
ctest --output-on-failure -j "$(nproc)"
