#!/usr/bin/env bash
# Builds Tintorra and runs every test headless. Exits non-zero on any failure.
# TINTORRA_PRESET=sanitize runs the same under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${TINTORRA_PRESET:-default}
jobs=$(nproc)

tools/deps.sh
source tools/configure.sh
configure_once "$preset"
cmake --build --preset "$preset" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" --parallel "$jobs" "$@"
