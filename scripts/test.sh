#!/usr/bin/env bash
# Installs what is missing, builds the game (warnings are errors here) and
# runs every test: all tests on the normal build; the unit and window tests
# again built with AddressSanitizer and UndefinedBehaviorSanitizer; the rules
# and their unit tests cross-built for Windows with MinGW-w64 and run under
# Wine; the browser edition, built with emscripten and played in headless
# Chromium, headless Firefox and WebKit; the Windows release (the zip and the
# installer) built and tried under Wine as a player would; and every release
# (.deb, site, zip and installer) built twice from two clones and compared.
# The Windows release's Qt, SDL2 and SDL2_mixer are built once and cached
# outside the checkout (~/.cache/totepon-windows): the first run on a
# machine takes about half an hour more than the later ones.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
bash scripts/build.sh -DTOTEPON_WERROR=ON
bash scripts/check-style.sh
(cd "${TOTEPON_BUILD:-build}" && ctest --output-on-failure -j "$(nproc)")

sanitized=${TOTEPON_BUILD:-build}-sanitize
cmake -S . -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DTOTEPON_SANITIZE=ON -DTOTEPON_BENCH=OFF -DTOTEPON_WERROR=ON
cmake --build "$sanitized" -j "$(nproc)" --target game_tests score_file_tests clock_tests pad_tests desktop_tests english_window_tests sound_standin_tests pad_window_tests \
  fit_tests totepon_fit fit_fixtures
(cd "$sanitized" && ctest --output-on-failure -j "$(nproc)" -L 'unit|window')

bash scripts/windows/test.sh

bash scripts/web/test.sh

# The Windows release, as a player gets it: built, then the zip and the
# installer tried under Wine.
bash scripts/windows/package.sh
version=$(sed -n 's/^project(totepon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
release=${TOTEPON_WINDOWS_OUT:-build-windows}/totepon-$version-windows-x86_64
bash scripts/windows/smoke.sh "$release.zip" "$release-setup.exe"

# Every release the same from any clone.
bash scripts/build-twice.sh --windows
