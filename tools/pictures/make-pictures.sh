#!/usr/bin/env bash
# Renders the flag-pose pictures of the chick doll into assets/pictures/.
#
#   tools/pictures/make-pictures.sh            # all five pictures
#   tools/pictures/make-pictures.sh --preview  # quick low-quality check,
#                                              # written to /tmp/chick-preview
#
# Needs POV-Ray 3.7 (povray) and ImageMagick 6 (/usr/bin/convert).
# Debian packages: povray, imagemagick.
#
# Output (400x300, 8-bit RGB PNG, no metadata):
#   WdRd.png  both flags down
#   WuRd.png  white flag (left of the picture) up, red down
#   WdRu.png  white down, red flag (right of the picture) up
#   WuRu.png  both flags up
#   miss.png  colour negative of WdRd.png, shown after a wrong move
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(cd "$here/../.." && pwd)/assets/pictures"
POVRAY="${POVRAY:-povray}"
CONVERT="${CONVERT:-/usr/bin/convert}"
WIDTH=400
HEIGHT=300

# Final pictures are rendered at twice the size and averaged down, which
# anti-aliases better (and faster) than POV-Ray's own anti-aliasing
# combined with focal blur.
quality=1
scale=2
if [[ "${1:-}" == "--preview" ]]; then
  quality=0
  scale=1
  out=/tmp/chick-preview
fi

mkdir -p "$out"
work="$(mktemp -d /tmp/chick-pictures.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# Write a PNG the game can load, the same bytes every time: 8-bit RGB,
# no alpha, no gamma/time chunks.
save_png() {
  local dest="$1"; shift
  "$CONVERT" "$@" -strip -depth 8 -type TrueColor -alpha off \
    -define png:color-type=2 -define png:bit-depth=8 \
    -define png:exclude-chunks=date,time,gAMA,cHRM,sRGB,bKGD,iCCP,tEXt,zTXt \
    "PNG24:$dest"
}

# Render one pose.  POV-Ray may only write below /tmp or the current
# directory (povray.conf), so it renders into the work directory.
# Each render uses a single thread: with several threads the radiosity
# and focal blur sampling order varies and so do the pixels.  Two poses
# render side by side instead.
render() {
  local name="$1" white="$2" red="$3"
  (
    cd "$here"
    "$POVRAY" +Ichick.pov +O"$work/$name-raw.png" +FN8 \
      +W$((WIDTH * scale)) +H$((HEIGHT * scale)) +WT1 -A -D -V -GA \
      Declare=WhiteUp="$white" Declare=RedUp="$red" Declare=Quality="$quality" \
      2>"$work/$name.log" \
      || { cat "$work/$name.log" >&2; exit 1; }
  )
  # Average down to the final size, then add a touch of lens vignetting and
  # fine sensor grain so it reads as a photo.  The noise seed is fixed, so
  # the result is repeatable.
  save_png "$out/$name.png" "$work/$name-raw.png" \
    -filter Box -resize ${WIDTH}x${HEIGHT}! \
    \( -size $((WIDTH * 7 / 5))x$((HEIGHT * 7 / 5)) radial-gradient:white-'gray(84%)' \
       -gravity center -crop ${WIDTH}x${HEIGHT}+0+0 +repage \) \
    -compose multiply -composite \
    \( -size ${WIDTH}x${HEIGHT} xc:gray50 -seed 1701 -attenuate 0.18 \
       +noise Gaussian -colorspace gray \) \
    -compose softlight -composite
  echo "  $name.png"
}

start=$SECONDS
echo "Rendering into $out"
pair() {
  local a b ra=0 rb=0
  render "$1" "$2" "$3" & a=$!
  render "$4" "$5" "$6" & b=$!
  wait $a || ra=$?
  wait $b || rb=$?
  return $(( ra || rb ))
}
pair WdRd 0 0  WuRd 1 0
pair WdRu 0 1  WuRu 1 1

# The "miss" picture is the exact colour negative of WdRd.png.
save_png "$out/miss.png" "$out/WdRd.png" -negate
echo "  miss.png"
echo "Done in $((SECONDS - start)) s"
