#!/usr/bin/env bash
# Installs what is missing, builds the game (warnings are errors here) and
# runs every test: all tests on the normal build, then the unit and window tests again built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the rules and their unit tests
# cross-built for Windows with MinGW-w64 and run under Wine, then the browser
# edition, built with emscripten and played in headless Chromium, headless Firefox and WebKit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
bash scripts/build.sh -DTOTEPON_WERROR=ON
bash scripts/check-style.sh
(cd "${TOTEPON_BUILD:-build}" && ctest --output-on-failure -j "$(nproc)")

sanitized=${TOTEPON_BUILD:-build}-sanitize
cmake -S . -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DTOTEPON_SANITIZE=ON -DTOTEPON_BENCH=OFF -DTOTEPON_WERROR=ON
cmake --build "$sanitized" -j "$(nproc)" --target game_tests clock_tests pad_tests ui_tests english_window_tests sound_standin_tests pad_window_tests
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)" -L 'unit|window')

bash scripts/windows/test.sh

bash scripts/web/test.sh
