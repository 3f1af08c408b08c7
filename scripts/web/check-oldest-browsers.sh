#!/usr/bin/env bash
# Checks that the built site asks nothing of a browser that the oldest ones
# the page supports lack (Safari 15.4, Chrome and Firefox 108):
# - the game's WebAssembly is version 1.0 with only the features they all
#   have: no tail calls (return_call, return_call_indirect: Safari 18.2+) and
#   no SIMD (v128);
# - the scripts are written in ECMAScript 2021 at most.
# Usage: check-oldest-browsers.sh SITE_DIR
set -euo pipefail
site=$1
failed=0

code=$(wasm-objdump -d "$site/totepon.wasm")
for instruction in return_call return_call_indirect v128 i8x16 i16x8 i32x4 i64x2 f32x4 f64x2; do
  count=$(grep -cw -- "$instruction" <<<"$code" || true)
  if [ "$count" -ne 0 ]; then
    echo "totepon.wasm: $count $instruction instructions, which the oldest browsers cannot run" >&2
    failed=1
  fi
done

for script in app.js pad.js sw.js totepon.js; do
  if ! NODE_PATH=/usr/share/nodejs node -e '
    const source = require("fs").readFileSync(process.argv[1], "utf8");
    try {
      require("acorn").parse(source, { ecmaVersion: 2021, sourceType: "script" });
    } catch (error) {
      console.error(error.message);
      process.exit(1);
    }' "$site/$script"; then
    echo "$script: newer than ECMAScript 2021" >&2
    failed=1
  fi
done

[ "$failed" -eq 0 ] && echo "site: plain WebAssembly 1.0 and ECMAScript 2021, as Safari 15.4, Chrome 108 and Firefox 108 run"
exit "$failed"
