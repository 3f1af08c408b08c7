#!/usr/bin/env bash
# Builds the releases twice, from two clones of the commit checked out, as
# two builders far apart would, and fails naming every file that does not
# come out the same: the .deb (scripts/deb.sh) and the site
# (scripts/web/build.sh), and with --windows the Windows zip and installer
# (scripts/windows/package.sh, from its cached libraries).
#   first:  a clone in one folder, TZ=UTC, LANG=C.UTF-8, umask 022;
#   second: a clone in a deeper folder of another name, once the first is
#           built (minutes later), TZ=Asia/Tokyo, LANG=ko_KR.UTF-8, umask 002.
# The builders' settings reach the build scripts, whose part it is to make
# them not matter. For each file that differs, Debian's diffoscope shows
# where (inside archives too).
#   bash scripts/build-twice.sh [--windows]
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$PWD
windows=false
[ "${1:-}" = "--windows" ] && windows=true
bash scripts/install-missing.sh diffoscope-minimal
commit=$(git rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/totepon-twice.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Runs a build step with its output in a log, shown only if it fails.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -40 "$log"; echo "FAIL: $* (log above)"; exit 1; }
}

# build NAME FOLDER ZONE LANGUAGE UMASK: clones the commit into FOLDER,
# builds every release there as that builder, and gathers them in
# $work/releases/NAME.
build() {
  local name=$1 folder=$2 zone=$3 language=$4 mask=$5 releases=$work/releases/$1
  echo "== the $name build, in $folder (TZ=$zone, LANG=$language, umask $mask)"
  mkdir -p "$(dirname "$folder")" "$releases"
  git clone -q --no-local --no-checkout "$checkout" "$folder"
  git -C "$folder" checkout -q "$commit"
  (
    umask "$mask"
    cd "$folder"
    export TZ=$zone LANG=$language LC_ALL=$language
    unset SOURCE_DATE_EPOCH
    logged "$releases/deb.log" env TOTEPON_DEB_BUILD="$folder/deb" bash scripts/deb.sh
    logged "$releases/web.log" env TOTEPON_WEB_BUILD="$folder/web" bash scripts/web/build.sh
    if $windows; then
      logged "$releases/windows.log" env TOTEPON_WINDOWS_OUT="$folder/windows" bash scripts/windows/package.sh
    fi
  )
  cp "$folder"/deb/*.deb "$releases/"
  cp -r "$folder/web/site" "$releases/site"
  if $windows; then
    cp "$folder"/windows/*.zip "$folder"/windows/*-setup.exe "$releases/"
  fi
}

start=$SECONDS
build first "$work/first" UTC C.UTF-8 022
build second "$work/elsewhere/the second clone" Asia/Tokyo ko_KR.UTF-8 002
first=$work/releases/first
second=$work/releases/second
echo "Both built in $((SECONDS - start)) s"

# Every release of the first build against the second's, file for file.
differ=()
while IFS= read -r -d '' file; do
  path=${file#"$first/"}
  [[ $path == *.log ]] && continue
  if [ ! -f "$second/$path" ]; then
    differ+=("$path (only in the first build)")
  elif ! cmp -s "$file" "$second/$path"; then
    differ+=("$path")
    echo "== $path differs:"
    diffoscope --no-progress --text - "$file" "$second/$path" | head -80 || true
  fi
done < <(find "$first" -type f -print0 | sort -z)
while IFS= read -r -d '' file; do
  path=${file#"$second/"}
  [[ $path == *.log ]] && continue
  [ -f "$first/$path" ] || differ+=("$path (only in the second build)")
done < <(find "$second" -type f -print0 | sort -z)

releases=$(ls "$first" | grep -v '\.log$' | tr '\n' ' ')
if [ ${#differ[@]} -gt 0 ]; then
  echo "FAIL: not the same from two builds of $commit:"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "The same from two builds of $commit: $releases"
echo "1 passed, 0 failed"
