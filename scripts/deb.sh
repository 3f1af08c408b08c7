#!/usr/bin/env bash
# Builds the .deb for Debian and Ubuntu: installs what is missing, builds
# the game for release into build-deb/ (or $TOTEPON_DEB_BUILD) and packs it
# there with CPack. Any clone of a commit gives the same bytes
# (scripts/release-env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/install-missing.sh dpkg-dev file  # for CPack's .deb
source scripts/release-env.sh
build=${TOTEPON_DEB_BUILD:-build-deb}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOTEPON_TESTS=OFF -DTOTEPON_BENCH=OFF "$@"
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)
