#!/usr/bin/env bash
# Starts Trelindo under a virtual display and saves a picture of the screen.
# Usage: scripts/screenshot.sh OUT.png [FILE.alg] [seconds to wait]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
file=${2:-}
wait=${3:-3}
./scripts/setup.sh xvfb xauth imagemagick x11-utils
./scripts/build.sh >/dev/null
args=()
[ -n "$file" ] && args+=("$file")
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  ./build/trelindo "$@" &
  app=$!
  sleep '"$wait"'
  import -window root "'"$out"'"
  kill $app' _ "${args[@]}"
echo "$out"
