#!/usr/bin/env bash
# Cross-builds the rules (game/), the desktop's score file (files/ScoreFile) and
# their unit tests for 64-bit Windows with MinGW-w64 and runs them under
# Wine, printing GoogleTest's summary: the Windows save (a new file, flushed,
# moved over the old one) is proven on every run of the test command. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/deps.sh --windows

build=${TOTEPON_BUILD:-build}-windows-rules
cmake -S . -B "$build" --toolchain cmake/windows-x86_64.cmake -DTOTEPON_RULES_ONLY=ON -DTOTEPON_WERROR=ON
cmake --build "$build" -j "$(nproc)"
cd "$build"
status=0
ctest -V -j "$(nproc)" >ctest.log 2>&1 || status=$?
grep -E '\[==========\]|\[  PASSED  \]|\[  FAILED  \]|tests passed|tests failed' ctest.log
[ "$status" = 0 ] || { cat ctest.log; exit "$status"; }
