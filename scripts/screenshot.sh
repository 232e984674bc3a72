#!/usr/bin/env bash
# Starts Trelindo under a virtual display with a window manager, optionally presses keys, and
# saves a picture of the screen.
# Usage: scripts/screenshot.sh OUT.png [FILE.alg] [KEY ...]     e.g. ... examples/suma.alg ctrl+r F4
# SCREEN=WIDTHxHEIGHT sets the virtual screen (1280x1024 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
file=${2:-}
shift $(( $# > 1 ? 2 : 1 ))
./scripts/setup.sh xvfb xauth imagemagick openbox xdotool >/dev/null
./scripts/build.sh >/dev/null
xvfb-run -a -s "-screen 0 ${SCREEN:-1280x1024}x24" bash -c '
  openbox >/dev/null 2>&1 &
  sleep 0.5
  ./build/trelindo ${0:+"$0"} >/dev/null 2>&1 &
  app=$!
  sleep 2
  for key in "$@"; do xdotool key "$key"; sleep 0.5; done
  import -window root "'"$out"'"
  kill $app' "$file" "$@"
echo "$out"
