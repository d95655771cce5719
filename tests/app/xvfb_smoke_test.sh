#!/usr/bin/env bash
# Runs the real program on an X server of its own: waits for its main window, presses
# Ctrl+N a few times, closes it with Alt+X and passes when it exits with status 0.
# Prints how long the window took to appear, measured from the program's start.
#   xvfb_smoke_test.sh PROGRAM
set -euo pipefail

program="$1"
title="Минимизация ДНФ"
export LANG=C.UTF-8

if [ "${2:-}" != "--on-display" ]; then
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
  done
  source "$(dirname "$0")/own_display.sh"
  status=0
  run_on_own_display "$0" "$program" --on-display || status=$?
  exit "$status"
fi

unset QT_QPA_PLATFORM
start=$(date +%s%N)
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 2000); do
  window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
  sleep 0.005
done
[ -n "$window" ] || { echo "no window titled '$title' appeared"; exit 1; }
echo "main window shown $(( ($(date +%s%N) - start) / 1000000 )) ms after the start"

# Without a window manager the window gets the keyboard focus directly.
xdotool windowfocus --sync "$window"
for _ in 1 2 3; do
  xdotool key ctrl+n
  sleep 0.2
done
xdotool key alt+x

for _ in $(seq 1 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    trap - EXIT
    echo "the program ended with status $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "Alt+X did not close the program"
exit 1
