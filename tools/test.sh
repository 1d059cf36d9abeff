#!/usr/bin/env bash
# Builds Tintorra and runs every test headless, then runs every test again in a second tree built with clang
# under AddressSanitizer and UBSan, so that a memory fault, a leak or undefined behaviour anywhere fails the
# run. The sanitizer tree builds while the default tree's tests run, since most of those wait on their
# simulated instruments rather than on the cores; its tests start longest first, from the times the default
# run took. Exits non-zero on any failure.
# TINTORRA_PRESET=sanitize builds the whole sanitizer tree and runs every test there, and nothing else.
# Arguments go to the ctest runs (e.g. -R tst_cxf to run a few tests).
# The tests run in the C locale (the test presets set it) unless one names a locale of its own: the program
# speaks the machine's language and writes its dates and numbers on screen as the machine does, and the
# English walks and texts would not hold on a German machine.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

# Without a preset both trees are built, the sanitizer tree with clang.
tools/deps.sh "${TINTORRA_PRESET:-sanitize}"
source tools/configure.sh
export QT_QPA_PLATFORM=offscreen
# The build runs some of its own tools (chart and wedge generators); in a sanitizer tree they are checked too.
# The path is quoted: the sanitizers split their options at spaces, and this folder may hold one.
export LSAN_OPTIONS="suppressions=\"$PWD/tests/sanitizer/lsan.supp\"" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ -n "${TINTORRA_PRESET:-}" ]; then
  configure_once "$TINTORRA_PRESET"
  cmake --build --preset "$TINTORRA_PRESET" --parallel "$jobs"
  exec ctest --preset "$TINTORRA_PRESET" --parallel "$jobs" "$@"
fi

configure_once default
cmake --build --preset default --parallel "$jobs"

sanitizer_tree() {
  configure_once sanitize
  cmake --build --preset sanitize --parallel "$jobs"
}

mkdir -p build-sanitize
sanitizer_tree >build-sanitize/test-build.log 2>&1 &
builder=$!
status=0
ctest --preset default --parallel "$jobs" "$@" || status=$?
if ! wait "$builder"; then
  tail -n 60 build-sanitize/test-build.log
  echo "the sanitizer tree did not build; its whole log is build-sanitize/test-build.log" >&2
  exit 1
fi
# Without times of its own, ctest would start the tests in the order they are declared and leave the
# longest for last; the default run's times order them well enough.
mkdir -p build-sanitize/Testing/Temporary
[ -f build-sanitize/Testing/Temporary/CTestCostData.txt ] ||
  cp build/Testing/Temporary/CTestCostData.txt build-sanitize/Testing/Temporary/ 2>/dev/null || true
ctest --preset sanitize --parallel "$jobs" "$@" || status=$?
exit "$status"
