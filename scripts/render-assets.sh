#!/usr/bin/env bash
# Renders the pictures in data/ from their SVG sources in assets/.
#   scripts/render-assets.sh            regenerate the SVGs (assets/generate.py), then render
#   scripts/render-assets.sh --no-gen   render the SVGs as they are
# Needs rsvg-convert (librsvg2-bin) and python3: bash scripts/install-deps.sh build assets
# The rendered PNGs are committed, so building the program never needs this script.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
src="$root/assets"
out="$root/data"

gen=1
for arg in "$@"; do
  case "$arg" in
    --no-gen) gen=0 ;;
    *) echo "usage: $0 [--no-gen]" >&2; exit 2 ;;
  esac
done

command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing: bash scripts/install-deps.sh build assets" >&2
  exit 1
}
if [ "$gen" -eq 1 ]; then
  python3 "$src/generate.py"
fi

# The loaders read colour type 6 (8-bit RGBA) for alpha; anything else would lose it.
check_rgba() {
  local file="$1" depth ctype
  read -r depth ctype < <(od -An -tu1 -j24 -N2 "$file")
  if [ "$depth" != 8 ] || [ "$ctype" != 6 ]; then
    echo "$file: bit depth $depth, colour type $ctype; want 8-bit RGBA" >&2
    exit 1
  fi
}

render() {  # svg png [rsvg-convert options]
  local svg="$1" png="$2"
  shift 2
  mkdir -p "$(dirname "$png")"
  rsvg-convert "$@" --format png --output "$png" "$svg"
  check_rgba "$png"
  echo "  ${png#"$root"/} ($(wc -c <"$png") bytes)"
}
square() { echo --width "$1" --height "$1"; }

# Each picture also at twice its size for HiDPI screens, as NAME@2x.png beside NAME.png.
echo "Skins:"
for svg in "$src"/skins/*.svg; do
  name="$(basename "$svg" .svg)"
  render "$svg" "$out/skins/$name.png"
  render "$svg" "$out/skins/$name@2x.png" --zoom 2
done

echo "Star sprite:"
render "$src/star.svg" "$out/star.png"
render "$src/star.svg" "$out/star@2x.png" --zoom 2

echo "Icons:"
render "$src/icon.svg" "$out/glimmerpine.png" $(square 64)
render "$src/icon.svg" "$out/glimmerpine@2x.png" $(square 128)
for size in 32 48 128 256; do
  render "$src/icon.svg" "$out/icons/glimmerpine-$size.png" $(square "$size")
done
# below 32 pixels the simpler drawing stays crisp
for size in 16 22 24; do
  render "$src/icon-small.svg" "$out/icons/glimmerpine-$size.png" $(square "$size")
done
