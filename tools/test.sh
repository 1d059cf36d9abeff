#!/usr/bin/env bash
# Builds Tintorra and runs every test headless, then builds the memory-checked set under AddressSanitizer
# and UBSan (clang) and runs it: the readers' fuzz harnesses, the engine's and the CxF tests, the colour
# values, the device holders and the plug-in channel, the calibration thread, the pre-calibration run and
# the two main roads. The sanitizer tree builds while the default tree's tests run, since most of those
# wait on their simulated instruments rather than on the cores. Exits non-zero on any failure.
# TINTORRA_PRESET=sanitize builds the whole sanitizer tree and runs every test there, and nothing else.
# Arguments go to the ctest runs (e.g. -R tst_cxf to run a few tests).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
sanitized='^(fuzz_.*|tst_quarzel_.*|tst_engine.*|tst_cxf.*|tst_display_run|tst_shell_printer_run|tst_colourvalues|tst_colour_exit|tst_devices_objects|tst_corvane_channel|tst_calibrane_run|tst_precal_run)$'

# Without a preset both trees are built, the sanitizer tree with clang.
tools/deps.sh "${TINTORRA_PRESET:-sanitize}"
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

sanitized_set() {
  configure_once sanitize
  local targets
  mapfile -t targets < <(ctest --preset sanitize -N -R "$sanitized" | sed -n 's/^ *Test *#[0-9]*: //p')
  cmake --build --preset sanitize --parallel "$jobs" --target "${targets[@]}"
}

mkdir -p build-sanitize
sanitized_set >build-sanitize/test-build.log 2>&1 &
builder=$!
status=0
ctest --preset default --parallel "$jobs" "$@" || status=$?
if ! wait "$builder"; then
  tail -n 60 build-sanitize/test-build.log
  echo "the sanitizer tree did not build; its whole log is build-sanitize/test-build.log" >&2
  exit 1
fi
ctest --preset sanitize --parallel "$jobs" -R "$sanitized" "$@" || status=$?
exit "$status"
