#!/usr/bin/env bash
# What a screen reader hears of the real program: on an X server of its own with a window
# manager, with a session bus of its own on which the desktop's accessibility bus starts
# as it does for Orca, the program opens a function file and screen_reader_names.py reads
# the names of its controls and cells over that bus (AT-SPI) while stepping to step 3,
# then presses "Выход"; the program must end with status 0.
#   screen_reader_test.sh PROGRAM
set -euo pipefail

program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
export LANG=C.UTF-8

case "${2:-}" in
  "")
    for tool in Xvfb openbox dbus-run-session; do
      command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
    # Debian's own Python, which holds the GObject bindings of the AT-SPI library.
    if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
      echo "python3-gi or gir1.2-atspi-2.0 is not installed"
      exit 77
    fi
    [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "at-spi2-core is not installed"; exit 77; }
    source "$here/own_display.sh"
    status=0
    run_on_own_display dbus-run-session -- "$0" "$program" --on-bus || status=$?
    exit "$status"
    ;;
  --on-bus) ;;
  *) echo "screen_reader_test.sh: unknown argument '$2'" >&2; exit 2 ;;
esac

unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Qt speaks to the accessibility bus whether or not the desktop says a reader is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pid=""
cleanup() {
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# The majority of three variables: 1 where two or three of A, B, C are 1.
function_file="$scratch/majority.mincard"
printf 'mincard function 1\nvariables 3\ncolumn 00010111\n' >"$function_file"
LANG=ru_RU.UTF-8 "$program" "$function_file" >"$scratch/program.log" 2>&1 &
pid=$!

status=0
/usr/bin/python3 "$here/screen_reader_names.py" "$pid" || status=$?
if [ "$status" -eq 0 ]; then
  # "Выход" was pressed: the program ends by itself.
  for _ in $(seq 1 3000); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after \"Выход\""
    status=1
  else
    ended=0
    wait "$pid" || ended=$?
    pid=""
    [ "$ended" -eq 0 ] || { echo "FAIL: the program ended with status $ended"; status=1; }
  fi
fi
if [ "$status" -ne 0 ]; then
  echo "the program's messages:"
  cat "$scratch/program.log"
fi
exit "$status"
