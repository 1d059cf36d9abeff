#!/usr/bin/env bash
# Gathers every translatable text of the program, Calibrane, the tray, the plug-ins and the simulated
# instruments' window into the German file, keeping what is translated and dropping texts the code
# no longer has. The include paths let lupdate resolve the classes behind qualified tr() calls.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate -no-obsolete -locations relative -I src -I . \
  src app calibrane tray plugins platform/corvane/panel platform/os platform/dusklet \
  -ts resources/translations/Tintorra_de.ts
