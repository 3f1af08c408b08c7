#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, every
# file carries its licence, and the .deb builds with the Japanese font among
# its dependencies.
set -euo pipefail
source_dir=$1
build=$2
desktop-file-validate "$build/dist/io.github.totepon.Hataage.desktop"
appstreamcli validate --no-net --pedantic "$build/dist/io.github.totepon.Hataage.metainfo.xml"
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
recommends=$(dpkg-deb -f "$deb" Recommends)
# The system's faces for the scripts the translations show (the title bar
# is the desktop's to draw): Hangul, Chinese, Arabic and Devanagari.
for face in fonts-nanum fonts-noto-cjk fonts-noto-core; do
  echo "$recommends" | grep -qw "$face" || { echo "FAIL: $face missing from Recommends: $recommends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
# A clip of each translation of the tree (translations/totepon_CODE.ts).
clips=()
for ts in "$source_dir"/translations/totepon_*.ts; do
  code=${ts##*/totepon_}
  clips+=("./usr/share/totepon/Sound/${code%.ts}/End003.wav")
done
[ "${#clips[@]}" -gt 0 ] || { echo "FAIL: no translations in $source_dir/translations"; exit 1; }
for file in ./usr/games/totepon ./usr/share/totepon/Sound/S001.wav "${clips[@]}" \
  ./usr/share/applications/io.github.totepon.Hataage.desktop \
  ./usr/share/metainfo/io.github.totepon.Hataage.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/io.github.totepon.Hataage.png \
  ./usr/share/icons/hicolor/scalable/apps/io.github.totepon.Hataage.svg \
  ./usr/share/doc/totepon/copyright ./usr/share/doc/totepon/changelog.gz ./usr/share/man/man6/totepon.6.gz; do
  echo "$contents" | grep -q " $file\$" || { echo "FAIL: $file not in the package"; exit 1; }
done
# Debian's own checker: no error and no warning.
tags=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null || true)
echo "$tags"
! echo "$tags" | grep -q '^[EW]:' || { echo "FAIL: lintian"; exit 1; }
echo "1 passed, 0 failed"
