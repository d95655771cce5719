#!/usr/bin/env bash
# Every test of the build has a stable name that ctest -R can pick: no printed parameter
# (its bytes and addresses differ between builds), no blank, and every parametrised case
# named, not numbered.
#   test_names_test.sh CTEST BUILD_DIR
set -euo pipefail
ctest="$1"
build="$2"
source "$(dirname "$0")/shell_checks.sh"

"$ctest" --test-dir "$build" -N >"$scratch/listed"
sed -n 's/^ *Test *#[0-9]*: //p' "$scratch/listed" >"$scratch/names"
[ -s "$scratch/names" ] || fail "ctest -N listed no test: $(cat "$scratch/listed")"
while IFS= read -r name; do
  case "$name" in
    *"byte object"* | *GetParam* | *TypeParam* | *"#"* | *" "*) fail "a printed parameter in: $name" ;;
  esac
  if [[ "$name" =~ 0x[0-9a-fA-F]+ ]]; then fail "an address in: $name"; fi
  if [[ "$name" =~ /[0-9]+$ ]]; then fail "a case numbered, not named: $name"; fi
done <"$scratch/names"
[ "$failures" -eq 0 ] ||
  echo "Name each case (a name generator in INSTANTIATE_TEST_SUITE_P) and list the tests with mincard_discover_tests."
finish "$(wc -l <"$scratch/names") test names, each stable and selectable"
