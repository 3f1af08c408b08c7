#!/usr/bin/env bash
# Configures and builds the game into build/ (or $TOTEPON_BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/release-env.sh
build=${TOTEPON_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@"
cmake --build "$build" -j "$(nproc)"
