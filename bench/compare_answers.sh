#!/usr/bin/env bash
# Runs mincard-cli over fixed sets of functions and compares what it prints, by SHA-256,
# with the digests recorded in bench/answer_digests.txt.
#   bench/compare_answers.sh [--record] [MINCARD_CLI [SET...]]
# compares (or, with --record, prints) the digests of the sets named, or of all four;
# MINCARD_CLI defaults to build/mincard-cli.
# The sets: every four-variable function (--batch); ten thousand random five-variable
# functions and five chosen ones (--batch); each function of
# bench/eight_variable_functions.txt; and the traces of a sample of functions.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
record=0
if [ "${1:-}" = "--record" ]; then
  record=1
  shift
fi
cli="${1:-$here/../build/mincard-cli}"
shift || true
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(four five eight traces)
for set in "${sets[@]}"; do
  case "$set" in
    four | five | eight | traces) ;;
    *) echo "compare_answers.sh: unknown set '$set' (allowed: four five eight traces)" >&2; exit 2 ;;
  esac
done

# The numbers that the benchmark draws: the program's generator from seed 0, each number
# RandomBelow(4294967295), which is the seed less one (or 0).
five_numbers() {
  local seed=0
  for ((i = 0; i < 10000; ++i)); do
    seed=$(((seed * 134775813 + 1) & 0xFFFFFFFF))
    echo $((seed == 0 ? 0 : seed - 1))
  done
  printf '%s\n' 2147417832 2147483646 858980599 0 4294967295
}

eight_columns() {
  grep -v '^#' "$here/eight_variable_functions.txt"
}

run_set() {
  case "$1" in
    four) seq 0 65535 | "$cli" --vars 4 --batch ;;
    five) five_numbers | "$cli" --vars 5 --batch --time-limit 0 ;;
    eight) eight_columns | while read -r column; do "$cli" --column "$column" --time-limit 0; done ;;
    traces)
      for ((k = 0; k < 65536; k += 97)); do "$cli" --vars 4 --number $k --trace; done
      five_numbers | sed -n 1,300p | while read -r k; do "$cli" --vars 5 --number "$k" --trace; done
      for n in 1 2 3 4 5 6 7 8; do "$cli" --vars $n --trace; done
      eight_columns | sed -n 1,3p | while read -r column; do
        "$cli" --column "$column" --trace --time-limit 0
      done
      ;;
  esac
}

status=0
for set in "${sets[@]}"; do
  digest="$(run_set $set | sha256sum | cut -d' ' -f1)"
  if [ "$record" -eq 1 ]; then
    echo "$digest  $set"
  elif grep -qx "$digest  $set" "$here/answer_digests.txt"; then
    echo "$set: same"
  else
    echo "$set: DIFFERENT ($digest)"
    status=1
  fi
done
exit $status
