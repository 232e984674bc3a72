#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev lld pkg-config clang-format dpkg-dev
  qt6-base-dev qt6-svg-dev qt6-translations-l10n fonts-liberation2
  desktop-file-utils shared-mime-info xdg-utils
  libgtest-dev libgmock-dev libbenchmark-dev libtomlplusplus-dev
  python3 fp-compiler
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
  # The GTK desktop's fonts and colour scheme, a dark one too, for the menus and the windows.
  qt6-gtk-platformtheme
)
if [ "$#" -gt 0 ]; then
  packages+=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
