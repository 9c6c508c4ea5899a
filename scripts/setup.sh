#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the game, its build and its tests need, and only those
# that are missing. "setup.sh screenshots" adds what scripts/screenshots.sh needs.
# Only names that Debian 12 and 13 both have, and none tied to one compiler's release:
# libclang-rt-dev is the runtime (libFuzzer, the sanitizers) of whatever clang is the default.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libx11-dev libfontconfig-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libcanberra-dev libcanberra-pulse
  gnome-cards-data
  fonts-liberation fonts-liberation2 fonts-urw-base35 fonts-wine fonts-dejavu-core
  fonts-dejavu-extra fontconfig fonts-droid-fallback
  desktop-file-utils appstream dpkg-dev file
  xvfb xdotool x11-utils dbus-daemon openbox
  at-spi2-core gir1.2-atspi-2.0 python3-gi
  qt6-wayland sway wtype jq grim
  clang libclang-rt-dev
)
if [[ ${1:-} == screenshots ]]; then
  packages+=(imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  # sudo drops the environment; the setting that keeps apt from asking goes on its command line.
  as_root=(sudo)
else
  echo "setup: these Debian packages are missing and this user can install nothing:" >&2
  echo "  ${missing[*]}" >&2
  echo "setup: run the same command as root (su -), or install sudo and give this user the right to use it." >&2
  exit 1
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
