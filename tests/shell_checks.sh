# Shared by the shell tests: a scratch folder that goes at exit, fail to note a failed
# check and go on, and finish to end with the outcome.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Exits with status 1 when a check failed, and otherwise says what passed.
finish() {
  [ "$failures" -eq 0 ] || exit 1
  echo "$1"
}
