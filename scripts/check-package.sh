#!/usr/bin/env bash
# Builds the Debian package, installs it as a user would, checks that the program, its menu
# entry and its file type are in place, and removes it again. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh libfile-mimeinfo-perl >/dev/null
./scripts/build.sh >/dev/null
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/trelindo_*.deb)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "./$deb" >/dev/null
trap 'DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q trelindo >/dev/null' EXIT

/usr/bin/trelindo --version
desktop-file-validate /usr/share/applications/trelindo.desktop && echo "desktop entry: valid"
lessons=/usr/share/trelindo/examples
echo "lessons: $(find "$lessons" -name '*.alg' | wc -l) flowcharts, $(find "$lessons" -name '*.zadanie.toml' | wc -l) exercises"
/usr/bin/trelindo --check "$lessons/zadania/3-petle/suma.zadanie.toml" "$lessons/zadania/rozwiazania/suma.alg" | tail -1
work=$(mktemp -d)
cp examples/suma.alg "$work/suma.alg"
cp examples/suma.alg "$work/praca_ucznia.kopia"
cp examples/suma.alg "$work/praca_ucznia"
for file in "$work"/*; do
  echo "$(basename "$file"): $(xdg-mime query filetype "$file")"
done
rm -rf "$work"
