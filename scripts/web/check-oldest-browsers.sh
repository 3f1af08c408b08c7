#!/usr/bin/env bash
# Checks that the built site asks nothing of a browser that the oldest ones
# the page supports lack (Safari 15.4, Chrome and Firefox 108):
# - the game's WebAssembly is version 1.0 with only the features they all
#   have: no tail calls (return_call, return_call_indirect: Safari 18.2+) and
#   no SIMD (v128);
# - the scripts are written in ECMAScript 2021 at most: the page's modules
#   (web/*.js, and app.js and the game's glue totepon.js in the site),
#   the service worker's script (sw.js in the site), and the page's first script
#   (web/boot/'s parts, inlined in index.html), which is held to ECMAScript 5 so that
#   any browser runs it and can say that the game cannot run.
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

# parse FILE VERSION module|script [NAME]: fails unless FILE is written in
# that version of ECMAScript.
parse() {
  NODE_PATH=/usr/share/nodejs node -e '
    const [file, version, kind] = process.argv.slice(1);
    const source = require("fs").readFileSync(file, "utf8");
    try {
      require("acorn").parse(source, { ecmaVersion: Number(version), sourceType: kind });
    } catch (error) {
      console.error(error.message);
      process.exit(1);
    }' "$1" "$2" "$3" || { echo "${4:-$1}: newer than ECMAScript $2" >&2; failed=1; }
}
web=$(cd "$(dirname "$0")/../../web" && pwd)
for module in "$site/app.js" "$site/totepon.js" "$web"/*.js; do
  case $module in */sw.js) continue ;; esac
  parse "$module" 2021 module
done
parse "$site/sw.js" 2021 script
for part in "$web"/boot/*.js; do parse "$part" 5 script; done
# The page's inline script (web/boot/'s parts, minified): not its data.
inline=$(mktemp)
trap 'rm -f "$inline"' EXIT
/usr/bin/python3 -c '
import re, sys
page = open(sys.argv[1], encoding="utf-8").read()
sys.stdout.write("\n;\n".join(re.findall(r"<script>(.*?)</script>", page, re.S)))' "$site/index.html" >"$inline"
parse "$inline" 5 script "index.html: its inline script"

[ "$failed" -eq 0 ] && echo "site: plain WebAssembly 1.0, ECMAScript 2021 modules and an ECMAScript 5 first script, as Safari 15.4, Chrome 108 and Firefox 108 run"
exit "$failed"
