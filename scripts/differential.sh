#!/usr/bin/env bash
# Runs the compiled engine against the text engine on generated programs, for as long as asked:
#   scripts/differential.sh [--lines N] [--seconds S] [--seed K]
# (10,000,000 generated lines when neither limit is given). Builds into $BUILD (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
./scripts/setup.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRELINDO_TESTS=ON
else
  cmake -S . -B "$build" -DTRELINDO_TESTS=ON > /dev/null
fi
cmake --build "$build" --target trelindo_differential
"$build/tests/interp/trelindo_differential" "$@"
