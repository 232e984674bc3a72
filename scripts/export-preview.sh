#!/usr/bin/env bash
# Exports every example in every picture format through the command line and renders the PDF
# and SVG files with real viewers (pdftoppm, rsvg-convert), to look at beside a screenshot.
# Usage: scripts/export-preview.sh OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:?usage: scripts/export-preview.sh OUTDIR}")
./scripts/setup.sh poppler-utils librsvg2-bin >/dev/null
./scripts/build.sh >/dev/null
mkdir -p "$out"
for chart in examples/*.alg; do
  name=$(basename "$chart" .alg)
  for format in png svg pdf emf; do
    ./build/trelindo --export "$out/$name.$format" "$chart"
  done
  ./build/trelindo --export "$out/$name-300.png" "$chart" --scale 300 --transparent
  pdftoppm -r 96 -singlefile -png "$out/$name.pdf" "$out/$name-pdf"
  rsvg-convert "$out/$name.svg" -o "$out/$name-svg.png"
done
ls "$out"
