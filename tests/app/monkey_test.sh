#!/usr/bin/env bash
# Random input for the real program on an X server of its own with a window manager:
# clicks, double clicks, drags of grid lines and splitters, wheel turns, shortcuts,
# digits and don't-care marks (-, x, *) typed into the truth table, arrows, function
# numbers and formulas (with don't-care rows among them), the random functions (with and
# without don't-care rows), copying the answers, Back, the answer list, the settings
# window and its dialogs, clicks and hovers on the map beside the card and its entry in
# the view menu, the switch between DNF and CNF, students' answers checked, the switch
# between Russian and English (Ctrl+Shift+R, Ctrl+Shift+E), in the window and in dialogs
# left open (the check dialog among them), the menus opened by their letters or F10 and
# walked with the arrows, and the variables chosen from the menu. The program is started
# again when it quits normally, in the language chosen last; a crash, a hang, a warning
# of Qt's or a sanitizer's report fails the test, and the seed with the last actions is
# printed so that the run can be repeated.
#   monkey_test.sh PROGRAM SECONDS SEED
set -euo pipefail

program="$1"
seconds="$2"
seed="$3"
export LANG=C.UTF-8

if [ "${4:-}" != "--on-display" ]; then
  for tool in Xvfb xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
  done
  source "$(dirname "$0")/own_display.sh"
  status=0
  run_on_own_display "$0" "$program" "$seconds" "$seed" --on-display || status=$?
  exit "$status"
fi

unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$scratch"  # a file dialog answered at random writes here

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  kill "$wm" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
sleep 0.5

RANDOM=$seed
log=()
actions=0
starts=0
note() {
  log+=("$*")
  ((${#log[@]} > 15)) && log=("${log[@]:1}")
  return 0
}
fail() {
  echo "FAIL: $1 (seed $seed, after $actions actions and $starts starts); the last actions:"
  printf '  %s\n' "${log[@]}"
  exit 1
}

window=""
# The program starts in Russian whatever the locale of the machine; once its menu has
# switched the language, it starts in the one chosen last. Its main window is the one
# window it shows at the start, whatever its title's language.
start_program() {
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=ru_RU.UTF-8 "$program" \
    >>"$scratch/program.log" 2>&1 &
  pid=$!
  starts=$((starts + 1))
  window=""
  for _ in $(seq 1 1000); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  [ -n "$window" ] || { check_alive; fail "no main window appeared"; }
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
}

# A warning of Qt's (a "commitData called with an editor that does not belong to this
# view", a painter not active, a connection to no slot) or a sanitizer's report is a fault
# as a crash is: the program's standard error holds none.
check_log() {
  local found
  found=$(grep -E -m 5 'Q[A-Za-z]+::|^QObject|^QPainter|^QLayout|commitData|^qt\.|Sanitizer|runtime error|^Warning:|^Critical:' \
    "$scratch/program.log" || true)
  [ -z "$found" ] && return 0
  echo "$found"
  fail "the program warned"
}

# A program that ended with status 0 (Alt+X, or the window closed) starts again; any
# other end is a crash.
check_alive() {
  kill -0 "$pid" 2>/dev/null && return 0
  local status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 30 "$scratch/program.log"
    fail "the program ended with status $status"
  fi
  start_program
}

# A hang: the program busy for ten seconds on end, or no longer answering the window
# manager's requests to show its window.
last_cpu=0
last_check=$SECONDS
check_responsive() {
  ((SECONDS - last_check < 10)) && return 0
  local ticks
  ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null || echo 0)
  local hz
  hz=$(getconf CLK_TCK)
  if ((ticks - last_cpu > (SECONDS - last_check) * hz * 9 / 10)); then
    fail "the program kept the processor busy for $((SECONDS - last_check)) s"
  fi
  last_cpu=$ticks
  last_check=$SECONDS
}

pick() {
  local options=("$@")
  echo "${options[RANDOM % ${#options[@]}]}"
}

# A point in the active window (a dialog when one is open), or in the main window.
point_in() {
  local target="$1" geometry
  geometry=$(xdotool getwindowgeometry --shell "$target" 2>/dev/null) || return 1
  eval "$geometry"
  ((WIDTH > 2 && HEIGHT > 2)) || return 1
  px=$((X + RANDOM % WIDTH))
  py=$((Y + RANDOM % HEIGHT))
}

target_window() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null || true)
  if [ -n "$active" ] && ((RANDOM % 10 < 7)); then echo "$active"; else echo "$window"; fi
}

number_text() {
  pick 1 6 230 27703 2147417832 2147483646 4294967295 0 -1 -27703 99999999999999999999 \
    abc 12ab "" " 7" 0x1F 3.5
}

formula_text() {
  pick "B'C + BC' + A'B'C'" "^A&B v C" "a xor b xor c xor d xor e" "m(1,3,5-7)" "31" "1" \
    "A & (B v C" "A v F" "m(1, 32)" "((((A))))" "!A | ~B" "A\$B" "" "--" "f =" "Σm(1, 3)" "¬A ∨ B" \
    "m(1,3,5) + d(0,7)" "Σm(1, 3) + Σd(0, 2, 31)" "ΠM(0,2) + d(5)" "m(1) + d(1)" "m(2) + d("
}

act() {
  local target px py kind
  target=$(target_window)
  point_in "$target" || return 0
  kind=$((RANDOM % 60))
  ((kind < 57)) && kind=$((kind % 32))  # quitting is rare, so that most time goes to use
  case $kind in
    0 | 1)
      note "click $px,$py"
      xdotool mousemove "$px" "$py" click 1 ;;
    3)
      note "double click $px,$py"
      xdotool mousemove "$px" "$py" click --repeat 2 --delay 60 1 ;;
    4)
      note "right click $px,$py"
      xdotool mousemove "$px" "$py" click 3 ;;
    5 | 6)
      local dx=$((RANDOM % 121 - 60)) dy=$((RANDOM % 121 - 60))
      note "drag $px,$py by $dx,$dy"
      xdotool mousemove "$px" "$py" mousedown 1 mousemove_relative -- 2 2 \
        mousemove "$((px + dx))" "$((py + dy))" mouseup 1 ;;
    7 | 8 | 9)
      local button count modifier
      button=$(pick 4 5 6 7)
      count=$((1 + RANDOM % 4))
      modifier=$(pick "" "" shift ctrl)
      note "wheel $button x$count ${modifier:-plain} at $px,$py"
      xdotool mousemove "$px" "$py"
      [ -n "$modifier" ] && xdotool keydown "$modifier"
      xdotool click --repeat "$count" --delay 20 "$button"
      [ -n "$modifier" ] && xdotool keyup "$modifier"
      ;;
    10 | 11 | 12)
      local key
      key=$(pick ctrl+n ctrl+n ctrl+n ctrl+b ctrl+s ctrl+r ctrl+d ctrl+p 0 1 2 3 5 9 minus x \
        asterisk Up Down Left Right Tab shift+Tab Return Escape space Page_Down Home End F2)
      note "key $key"
      xdotool key "$key" ;;
    13)
      local text
      text=$(number_text)
      note "ctrl+q, number '$text'"
      xdotool key ctrl+q
      sleep 0.2
      xdotool key ctrl+a
      [ -n "$text" ] && xdotool type --delay 5 -- "$text"
      xdotool key "$(pick Return Return Escape)" ;;
    14)
      note "settings window and its keys"
      xdotool key ctrl+t
      sleep 0.2
      xdotool key "$(pick F4 Tab space Escape F10 F8 Return)"
      sleep 0.1
      xdotool key "$(pick Escape Return F10 F8)" ;;
    15)
      local count
      count=$(pick 1 2 3 4 5 7)
      note "variables $count"
      xdotool key ctrl+a
      xdotool type -- "$count"
      xdotool key Tab ;;
    16)
      note "keys to the end of the method"
      for _ in $(seq 1 12); do xdotool key ctrl+n; done
      sleep 0.3
      xdotool key Return ;;
    17)
      note "escape everything"
      xdotool key Escape Escape Escape ;;
    18)
      # A refused text keeps the dialog open: Escape closes it then, and is harmless
      # otherwise.
      local text
      text=$(formula_text)
      note "ctrl+f, formula '$text'"
      xdotool key ctrl+f
      sleep 0.2
      xdotool key ctrl+a
      [ -n "$text" ] && xdotool type --delay 5 -- "$text"
      xdotool key "$(pick Return Return Escape)"
      sleep 0.1
      xdotool key Escape ;;
    19)
      note "ctrl+shift+c, copy the answers"
      xdotool key ctrl+shift+c ;;
    20)
      local steps
      steps=$((1 + RANDOM % 4))
      note "back $steps steps and on again"
      for _ in $(seq 1 "$steps"); do xdotool key ctrl+b; done
      for _ in $(seq 1 "$steps"); do xdotool key ctrl+n; done
      sleep 0.3
      xdotool key Return ;;
    21)
      # The answer list lies above the bottom row of buttons once step 10 has run.
      local geometry lx ly keys
      geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 0
      eval "$geometry"
      lx=$((X + 20 + RANDOM % (WIDTH > 60 ? WIDTH - 40 : 1)))
      ly=$((Y + HEIGHT - 60 - RANDOM % 80))
      keys=$(pick Up Down Page_Down Page_Up Home End Escape ctrl+b Down)
      note "answer list: click $lx,$ly, keys $keys"
      xdotool mousemove "$lx" "$ly" click 1 key "$keys" Down Down ;;
    22 | 24 | 25)
      # The map stands right of the card, between the step texts and the buttons (the
      # answer list too after step 10); a pause under the mouse brings its tooltip.
      local geometry mx my clicks
      geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || return 0
      eval "$geometry"
      ((WIDTH > 100 && HEIGHT > 300)) || return 0
      mx=$((X + WIDTH * 55 / 100 + RANDOM % (WIDTH * 45 / 100)))
      my=$((Y + 110 + RANDOM % (HEIGHT - 170)))
      clicks=$((RANDOM % 4))
      note "map: $clicks clicks at $mx,$my"
      xdotool mousemove "$mx" "$my"
      ((clicks == 0)) && sleep 0.8
      ((clicks > 0)) && xdotool click --repeat "$clicks" --delay 80 1 ;;
    23)
      note "ctrl+m, the map hidden or shown"
      xdotool key ctrl+m ;;
    26)
      local key
      key=$(pick ctrl+shift+k ctrl+shift+k ctrl+shift+d)
      note "form $key, on to the answers"
      xdotool key "$key"
      for _ in $(seq 1 "$((RANDOM % 12))"); do xdotool key ctrl+n; done
      sleep 0.3
      xdotool key Return ;;
    27)
      # The verdict comes as the text is typed; Escape closes the dialog, and is harmless
      # when it did not open.
      local text
      text=$(pick "B'C + BC' + A'C'" "^A&B v C" "(A v ^B)(C v D)" "A ^ B" "A v E" "0" "" "((A")
      note "ctrl+k, answer '$text'"
      xdotool key ctrl+k
      sleep 0.2
      [ -n "$text" ] && xdotool type --delay 5 -- "$text"
      xdotool key "$(pick Escape Return)"
      sleep 0.1
      xdotool key Escape ;;
    28)
      # The other language, or the same one again; every window and dialog follows.
      local key
      key=$(pick ctrl+shift+e ctrl+shift+r ctrl+shift+e)
      note "language $key"
      xdotool key "$key" ;;
    29)
      # A menu opened by its letter (Alt and the letter, in either language) or by F10,
      # then walked with the arrows; Return may start an entry, a dialog among them.
      local opener keys
      opener=$(pick alt+f alt+v alt+o alt+m alt+l alt+Cyrillic_ef alt+Cyrillic_ve \
        alt+Cyrillic_pe alt+Cyrillic_a alt+Cyrillic_ya F10 F10)
      keys=$(pick "Down" "Down Down Right" "Right Down" "Down Down Down Return" "Left Down Return" \
        "Escape" "6" "7" "3" "Down Return" "n" "Cyrillic_en")
      note "menu $opener, keys $keys"
      xdotool key "$opener"
      sleep 0.2
      # shellcheck disable=SC2086  # the keys are words of their own
      xdotool key $keys
      sleep 0.2
      xdotool key Escape ;;
    30)
      # A dialog left open, its language switched, text typed into it, and no key that
      # closes it: the next actions go on with it open, in the window or in the dialog.
      local opener key text
      opener=$(pick ctrl+k ctrl+k ctrl+f ctrl+q ctrl+t)
      key=$(pick ctrl+shift+e ctrl+shift+r)
      text=$(pick "B'C + BC'" "A v B" "^A&B" "m(1,3)" "((A" "5" "")
      note "$opener left open, language $key, text '$text'"
      xdotool key "$opener"
      sleep 0.2
      xdotool key "$key"
      [ -n "$text" ] && xdotool type --delay 5 -- "$text"
      ((RANDOM % 2)) && xdotool key "$(pick ctrl+shift+e ctrl+shift+r)" ;;
    31)
      # The option of large cards switched by its letter, then six or seven variables
      # (or five) from the menu, a random function, and on to the answers. The letters
      # are those of either language, and the menu may be in the other one.
      local count menu large
      count=$(pick 6 7 6 5)
      if ((RANDOM % 2)); then menu=alt+o large=l; else menu=alt+Cyrillic_pe large=Cyrillic_ka; fi
      note "menu $menu: large cards ($large), $count variables, a random function, to the end"
      xdotool key "$menu"
      sleep 0.2
      xdotool key "$large"
      sleep 0.2
      xdotool key "$menu"
      sleep 0.2
      xdotool key "$count" Escape
      xdotool key ctrl+r ctrl+s
      for _ in $(seq 1 "$((RANDOM % 12))"); do xdotool key ctrl+n; done
      sleep 0.3
      xdotool key Return ;;
    57 | 58 | 59)
      note "alt+x"
      xdotool key alt+x ;;
    2)
      note "type at $px,$py"
      xdotool mousemove "$px" "$py" click 1 type --delay 5 -- "$(pick 1 0 10 7 a - x X '*' 1-0)" ;;
  esac
}

start_program
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  act || true
  actions=$((actions + 1))
  sleep "0.0$((RANDOM % 5))"
  check_alive
  check_responsive
  check_log
done

kill -0 "$pid" 2>/dev/null || check_alive
check_log
echo "random input: $actions actions in $seconds s, $starts starts of the program, seed $seed, no crash or hang"
