#!/usr/bin/env bash
# Checks the code's style: clang-format (.clang-format) would change nothing
# in the C++ sources, and clang-tidy (.clang-tidy) finds nothing in the rules,
# the shared parts and the desktop's rooms. Uses the compile commands of the build folder (build/, or
# $TOTEPON_BUILD), building it first when it has none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --style
build=${TOTEPON_BUILD:-build}
[ -f "$build/compile_commands.json" ] || bash scripts/build.sh

sources=$(git ls-files 'game/*.h' 'game/*.cpp' 'common/*.h' 'common/*.cpp' 'ui/*.h' 'ui/*.cpp' 'language/*.h' 'language/*.cpp' 'sdl/*.h' 'sdl/*.cpp' \
  'events/*.h' 'events/*.cpp' 'files/*.h' 'files/*.cpp' 'app/*.h' 'app/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp' 'web/*.h' 'web/*.cpp' \
  'fuzz/*.cpp' 'fit/*.h' 'fit/*.cpp')
# shellcheck disable=SC2086
clang-format --dry-run -Werror $sources
echo "clang-format: nothing to change"

# Each file on its own, as many at once as there are cores.
if ! git ls-files 'game/*.cpp' 'ui/*.cpp' 'language/*.cpp' 'sdl/*.cpp' 'events/*.cpp' 'files/*.cpp' 'common/*.cpp' 'web/KeyCodes.cpp' 'fit/*.cpp' | xargs -P "$(nproc)" -n 1 clang-tidy-16 -p "$build" --quiet 2>"$build/clang-tidy.log"; then
  grep -v 'warnings generated' "$build/clang-tidy.log" || true
  echo "FAIL: clang-tidy"
  exit 1
fi
echo "clang-tidy: nothing found"
