#!/usr/bin/env bash
# Runs the real program on an X server of its own: waits for its main window, presses
# Ctrl+N a few times, closes it with Alt+X and passes when it exits with status 0. Its
# settings file is a FIFO, which the start must neither block on nor replace, and which
# it names once on standard error.
# Prints how long the window took to appear, measured from the program's start. First,
# without a display, its --help in the language of the locale.
#   xvfb_smoke_test.sh PROGRAM
set -euo pipefail

program="$1"
title="Минимизация ДНФ"
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

if [ "${2:-}" != "--on-display" ]; then
  english=$(LANG=en_US.UTF-8 "$program" --help)
  if grep -qP '[\x{0400}-\x{04FF}]' <<<"$english"; then
    echo "the English --help holds Cyrillic:"
    echo "$english"
    exit 1
  fi
  grep -q '^Usage: mincard' <<<"$english" || { echo "no English --help: $english"; exit 1; }
  russian=$(LANG=ru_RU.UTF-8 "$program" --help)
  grep -q '^Использование: mincard' <<<"$russian" || { echo "no Russian --help: $russian"; exit 1; }

  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
  done
  source "$(dirname "$0")/own_display.sh"
  status=0
  run_on_own_display "$0" "$program" --on-display || status=$?
  exit "$status"
fi

unset QT_QPA_PLATFORM
# Russian, the title's language, whatever the machine's locale, and none of the user's
# settings (a language chosen in the menu among them).
scratch=$(mktemp -d)
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config"
settings="$scratch/config/mincard/mincard.conf"
mkdir -p "$(dirname "$settings")"
mkfifo "$settings"
start=$(date +%s%N)
LANG=ru_RU.UTF-8 "$program" 2>"$scratch/stderr" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The program's one window at the start; its title is then read apart, since a search by
# a title that is not ASCII finds nothing where the X library lacks the UTF-8 locale.
window=""
for _ in $(seq 1 2000); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
  sleep 0.005
done
[ -n "$window" ] || { echo "no window appeared"; exit 1; }
echo "main window shown $(( ($(date +%s%N) - start) / 1000000 )) ms after the start"
shown=$(xdotool getwindowname "$window")
[ "$shown" = "$title" ] || { echo "the window is titled '$shown', not '$title'"; exit 1; }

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
    told=$(grep -c "^mincard: Настройки не прочитаны из файла «$settings»" "$scratch/stderr" || true)
    [ -p "$settings" ] || { echo "the settings file is no longer a FIFO"; status=1; }
    [ "$told" -eq 1 ] || { echo "the FIFO was named $told times on standard error:"; cat "$scratch/stderr"; status=1; }
    trap - EXIT
    rm -rf "$scratch"
    echo "the program ended with status $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "Alt+X did not close the program"
exit 1
