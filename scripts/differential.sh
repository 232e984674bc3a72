#!/usr/bin/env bash
# Runs an engine (the register engine unless --engine names the compiled one) against the text
# engine on generated programs, each in both array modes, for as long as asked:
#   scripts/differential.sh [--lines N] [--seconds S] [--seed K] [--engine register|compiled]
# (10,000,000 generated lines in each mode when neither limit is given). Builds into $BUILD
# (default build/).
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
