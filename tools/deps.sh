#!/usr/bin/env bash
# Installs the Debian packages that Tintorra needs to build, run and test; `tools/deps.sh sanitize` and
# `tools/deps.sh fuzz` add clang and its sanitizer and libFuzzer runtimes for those presets, `tools/deps.sh bench`
# the outside tools the benchmarks compare with (ArgyllCMS). Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  libqt5svg5-dev libqt5opengl5-dev libx11-dev libxrandr-dev
  libqwt-qt5-dev libtiff-dev libjpeg-dev libpng-dev zlib1g-dev libmagickwand-6.q16-dev
  liblcms2-dev liblcms2-utils libgl1-mesa-dev libglu1-mesa-dev
  libbenchmark-dev icc-profiles-free
  ghostscript qt5-image-formats-plugins qttranslations5-l10n argyll
  xvfb xauth dbus-daemon locales
)
case "${1:-}" in
  sanitize | fuzz) packages+=(clang libclang-rt-14-dev) ;;
  bench) packages+=(argyll) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests that run under a German locale need it generated.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the de_DE.UTF-8 locale"
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
fi
