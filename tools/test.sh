#!/usr/bin/env bash
# Builds Tintorra and runs every test headless, then builds the memory-checked set under AddressSanitizer
# and UBSan and runs it: the engine's and the CxF tests, the device holders, the calibration thread and
# the two main roads (display, and printer through the main window). Exits non-zero on any failure.
# TINTORRA_PRESET=sanitize runs the whole suite under the sanitizers instead, and nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
sanitized='^(tst_quarzel_.*|tst_engine.*|tst_cxf.*|tst_display_run|tst_shell_printer_run|tst_colourvalues|tst_devices_objects|tst_calibrane_run)$'

tools/deps.sh "${TINTORRA_PRESET:-}"
source tools/configure.sh
export QT_QPA_PLATFORM=offscreen
# The build runs some of its own tools (chart and wedge generators); in a sanitizer tree they are checked too.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ -n "${TINTORRA_PRESET:-}" ]; then
  configure_once "$TINTORRA_PRESET"
  cmake --build --preset "$TINTORRA_PRESET" --parallel "$jobs"
  exec ctest --preset "$TINTORRA_PRESET" --parallel "$jobs" "$@"
fi

configure_once default
cmake --build --preset default --parallel "$jobs"
ctest --preset default --parallel "$jobs" "$@"

configure_once sanitize
mapfile -t targets < <(ctest --preset sanitize -N -R "$sanitized" | sed -n 's/^ *Test *#[0-9]*: //p')
cmake --build --preset sanitize --parallel "$jobs" --target "${targets[@]}"
ctest --preset sanitize --parallel "$jobs" -R "$sanitized"
