#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, every
# file carries its licence, and the .deb builds with the Japanese font among
# its dependencies.
set -euo pipefail
source_dir=$1
build=$2
desktop-file-validate "$source_dir/dist/io.github.totepon.Hataage.desktop"
appstreamcli validate --no-net "$source_dir/dist/io.github.totepon.Hataage.metainfo.xml"
# Every file says its licence and copyright, the REUSE way.
(cd "$source_dir" && reuse lint >/dev/null) || { (cd "$source_dir" && reuse lint | tail -20) || true; echo "FAIL: reuse lint"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-ipafont-gothic libqt6widgets6 libsdl2-mixer; do
  echo "$depends" | grep -q "$needed" || { echo "FAIL: $needed missing from Depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/totepon ./usr/share/totepon/Sound/S001.wav \
  ./usr/share/applications/io.github.totepon.Hataage.desktop \
  ./usr/share/metainfo/io.github.totepon.Hataage.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/io.github.totepon.Hataage.png; do
  echo "$contents" | grep -q " $file\$" || { echo "FAIL: $file not in the package"; exit 1; }
done
echo "1 passed, 0 failed"
