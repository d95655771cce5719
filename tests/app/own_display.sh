# shellcheck shell=bash
# Sourced by the tests of the real program. run_on_own_display COMMAND... runs the
# command on an X server of its own and gives its status. The server picks a free
# display itself and names it once it listens (-displayfd); the tests start theirs one
# at a time, so that two servers never look for a free display together. -noreset: by
# default the server resets when its last client leaves, and a program that connects
# during the reset (just after a probe by xdotool) is turned away.
run_on_own_display() {
  local number_file server_log server status=0
  number_file=$(mktemp)
  server_log=$(mktemp)
  exec 4>"${TMPDIR:-/tmp}/mincard-x-server-start.lock"
  flock 4
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 4>&- \
    >"$server_log" 2>&1 &
  server=$!
  # The display is known once its number is written out as a whole line.
  for _ in $(seq 1 3000); do
    [ "$(wc -l <"$number_file")" -ge 1 ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.01
  done
  flock -u 4
  exec 4>&-
  if [ "$(wc -l <"$number_file")" -ge 1 ]; then
    DISPLAY=":$(head -n 1 "$number_file")" "$@" || status=$?
  else
    echo "the X server did not start; its messages:"
    cat "$server_log"
    status=1
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$number_file" "$server_log"
  return "$status"
}
