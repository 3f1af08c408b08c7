#!/usr/bin/env bash
# Renders the flag-pose pictures of the chick doll into assets/pictures/.
#
#   tools/pictures/make-pictures.sh               # all ten pictures
#   tools/pictures/make-pictures.sh --hidpi-only  # only the five @2x pictures,
#                                                 # the 400x300 ones are kept
#   tools/pictures/make-pictures.sh --preview     # quick low-quality check,
#                                                 # written to /tmp/chick-preview
#
# The options can be combined (--preview --hidpi-only).
#
# Needs POV-Ray 3.7 (povray) and ImageMagick 6 (/usr/bin/convert).
# Debian packages: povray, imagemagick.
#
# Output (8-bit RGB PNG, no metadata), each at 400x300 and, for screens
# with a device pixel ratio of 2, as NAME@2x.png at 800x600 from the same
# scene and camera:
#   WdRd.png  both flags down
#   WuRd.png  white flag (left of the picture) up, red down
#   WdRu.png  white down, red flag (right of the picture) up
#   WuRu.png  both flags up
#   miss.png  colour negative of WdRd.png, shown after a wrong move
#             (miss@2x.png is the negative of WdRd@2x.png)
#
# On two cores the 400x300 pictures take about 2 minutes and the @2x ones
# about 6 more.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(cd "$here/../.." && pwd)/assets/pictures"
POVRAY="${POVRAY:-povray}"
CONVERT="${CONVERT:-/usr/bin/convert}"
WIDTH=400      # size of the 1x pictures; the @2x ones are twice as big
HEIGHT=300

# Final pictures are rendered at twice the size and averaged down, which
# anti-aliases better (and faster) than POV-Ray's own anti-aliasing
# combined with focal blur.
quality=1
scale=2
lodpi=1
for arg in "$@"; do
  case "$arg" in
    --preview)
      quality=0
      scale=1
      out=/tmp/chick-preview
      ;;
    --hidpi-only)
      lodpi=0
      ;;
    *)
      echo "usage: $0 [--preview] [--hidpi-only]" >&2
      exit 2
      ;;
  esac
done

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

# Render one pose at DPR times the 1x size, written as NAME.png (DPR 1) or
# NAME@2x.png (DPR 2).  POV-Ray may only write below /tmp or the current
# directory (povray.conf), so it renders into the work directory.
# Each render uses a single thread: with several threads the radiosity
# and focal blur sampling order varies and so do the pixels.  Two poses
# render side by side instead.
render() {
  local name="$1" white="$2" red="$3" dpr="$4"
  local w=$((WIDTH * dpr)) h=$((HEIGHT * dpr)) file grain
  if ((dpr == 1)); then file="$name.png"; else file="$name@${dpr}x.png"; fi
  # The grain is white noise, one value per pixel.  Its strength grows with
  # the pixel ratio so that, seen at the same size on screen, the pictures
  # are equally grainy: averaged over the 2x2 pixels that cover one 1x pixel,
  # noise of twice the amplitude comes out as strong as the 1x grain.
  grain="$(awk -v d="$dpr" 'BEGIN { printf "%.2f", 0.18 * d }')"
  (
    cd "$here"
    "$POVRAY" +Ichick.pov +O"$work/$file-raw.png" +FN8 \
      +W$((w * scale)) +H$((h * scale)) +WT1 -A -D -V -GA \
      Declare=WhiteUp="$white" Declare=RedUp="$red" Declare=Quality="$quality" \
      2>"$work/$file.log" \
      || { cat "$work/$file.log" >&2; exit 1; }
  )
  # Average down to the final size, then add a touch of lens vignetting and
  # fine sensor grain so it reads as a photo.  The vignette is sized in
  # proportion to the picture, so it looks the same at every size.  The
  # noise seed is fixed, so the result is repeatable.
  save_png "$out/$file" "$work/$file-raw.png" \
    -filter Box -resize ${w}x${h}! \
    \( -size $((w * 7 / 5))x$((h * 7 / 5)) radial-gradient:white-'gray(84%)' \
       -gravity center -crop ${w}x${h}+0+0 +repage \) \
    -compose multiply -composite \
    \( -size ${w}x${h} xc:gray50 -seed 1701 -attenuate "$grain" \
       +noise Gaussian -colorspace gray \) \
    -compose softlight -composite
  echo "  $file"
}

start=$SECONDS
echo "Rendering into $out"
# Two renders at a time, arguments: NAME WHITE RED DPR twice.
pair() {
  local a b ra=0 rb=0
  render "$1" "$2" "$3" "$4" & a=$!
  render "$5" "$6" "$7" "$8" & b=$!
  wait $a || ra=$?
  wait $b || rb=$?
  return $(( ra || rb ))
}
if ((lodpi)); then
  pair WdRd 0 0 1  WuRd 1 0 1
  pair WdRu 0 1 1  WuRu 1 1 1
fi
pair WdRd 0 0 2  WuRd 1 0 2
pair WdRu 0 1 2  WuRu 1 1 2

# The "miss" picture is the exact colour negative of WdRd.png.
if ((lodpi)); then
  save_png "$out/miss.png" "$out/WdRd.png" -negate
  echo "  miss.png"
fi
save_png "$out/miss@2x.png" "$out/WdRd@2x.png" -negate
echo "  miss@2x.png"
echo "Done in $((SECONDS - start)) s"
