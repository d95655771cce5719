# shellcheck shell=bash
# Sourced by the tests of the real program. run_on_own_display COMMAND... runs the
# command on an X server of its own and gives its status. The server picks a free
# display itself and names it once it listens (-displayfd). Two servers that look for a
# free display at the same moment can take each other's socket, so the tests start
# theirs one at a time, under a lock held until the server takes a client.
run_on_own_display() {
  local number_file server_log server display="" ready=0 status=0
  number_file=$(mktemp)
  server_log=$(mktemp)
  exec 4>"${TMPDIR:-/tmp}/mincard-x-server-start.lock"
  flock 4
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 4>&- >"$server_log" 2>&1 &
  server=$!
  # The display is known once its number is written out as a whole line.
  for _ in $(seq 1 3000); do
    if [ "$(wc -l <"$number_file")" -ge 1 ]; then
      display=":$(head -n 1 "$number_file")"
      DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1 && ready=1 && break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.01
  done
  flock -u 4
  exec 4>&-
  if [ "$ready" -eq 1 ]; then
    DISPLAY="$display" "$@" || status=$?
  else
    echo "the X server '$display' did not start or takes no client; its messages:"
    cat "$server_log"
    status=1
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$number_file" "$server_log"
  return "$status"
}
