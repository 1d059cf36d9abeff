#!/usr/bin/env bash
# Runs a command on a virtual X screen of its own, 1920 x 1080. The server picks a free display number
# itself and reports it (-displayfd), so that several tests can start at the same moment without racing
# for one number as xvfb-run's -a does.
set -euo pipefail
folder=$(mktemp -d)
server=
finish() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
# The number is written once the server accepts clients; a server that could not start ends instead.
while [ ! -s "$folder/display" ]; do
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$folder/server.log" >&2
    echo "the virtual X server did not start" >&2
    exit 2
  fi
  sleep 0.1
done
DISPLAY=":$(head -n 1 "$folder/display")" "$@"
