#!/usr/bin/env bash
# Builds the program and what it loads (tools/test.sh builds the rest), then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/deps.sh
source tools/configure.sh
configure_once default
cmake --build --preset default --parallel "$(nproc)" --target tintorra_program

program=build/bin/tintorra
if [ ! -x "$program" ]; then
  echo "The build did not produce $program; see the build output above." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is available. Run Tintorra under a virtual X server:" >&2
  echo "  xvfb-run -s '-screen 0 1920x1080x24' tools/run.sh" >&2
  exit 1
fi
exec "$program" "$@"
