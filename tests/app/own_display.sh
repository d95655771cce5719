# shellcheck shell=bash
# Sourced by the tests of the real program. run_on_own_display COMMAND... runs the
# command on an X server of its own and gives its status. The server picks a free
# display itself and names it once it accepts connections (-displayfd). Two servers
# that look for a free display at the same moment can take each other's socket, so
# the tests start theirs one at a time, under a lock held until the server is up.
run_on_own_display() {
  local number_file server status=0
  number_file=$(mktemp)
  exec 4>"${TMPDIR:-/tmp}/mincard-x-server-start.lock"
  flock 4
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 4>&- >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 1 3000); do
    [ "$(wc -l <"$number_file")" -ge 1 ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.01
  done
  flock -u 4
  exec 4>&-
  if [ "$(wc -l <"$number_file")" -lt 1 ]; then
    echo "the X server did not start"
    kill "$server" 2>/dev/null || true
    rm -f "$number_file"
    return 1
  fi
  DISPLAY=":$(head -n 1 "$number_file")" "$@" || status=$?
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$number_file"
  return "$status"
}
