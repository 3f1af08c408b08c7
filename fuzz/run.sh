#!/usr/bin/env bash
# Builds the score-file fuzzer with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs it for a fixed number of executions
# (default 300000, about a minute and a half) from the seed corpus. Not part of the test run.
# Usage: fuzz/run.sh [RUNS]   (needs Debian's clang and libclang-rt-14-dev)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-300000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Igame -Ifiles \
  fuzz/score_file_fuzzer.cpp game/NumberText.cpp game/ScoreText.cpp files/ScoreFile.cpp -o "$out/score_file_fuzzer"
mkdir -p "$out/corpus" && cp fuzz/corpus/* "$out/corpus/"
"$out/score_file_fuzzer" -runs="$runs" -max_len=4096 -print_final_stats=1 "$out/corpus"
