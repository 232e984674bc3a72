#!/usr/bin/env bash
# Installs what is missing, builds, and starts Trelindo, optionally with a flowchart to open.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
./scripts/build.sh >&2
exec ./build/trelindo "$@"
