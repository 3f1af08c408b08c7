#!/usr/bin/env bash
# Builds the browser edition: installs what is missing (Debian's emscripten,
# esbuild, the WebP encoder, the font and its subsetter), configures the project with
# emscripten into build-web/ (or $TOTEPON_WEB_BUILD) and writes the static
# site to build-web/site/. The game is built for size: the page waits for it
# before the first game, and -Os makes it a tenth smaller than -O3.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-missing.sh emscripten esbuild webp fonts-noto-cjk fonts-noto-core python3-fonttools python3-brotli
source scripts/release-env.sh
build=${TOTEPON_WEB_BUILD:-build-web}
# Debian's emscripten finds its JavaScript tools (acorn) among Debian's
# node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel "$@"
cmake --build "$build" -j "$(nproc)"
