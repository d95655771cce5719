#!/usr/bin/env bash
# Times mincard-cli from start to exit, output to /dev/null, and prints the figures:
#   bench/cli_times.sh [MINCARD_CLI]     (default: build/mincard-cli)
# - a trivial function against /bin/true, the least and the median of 200 runs each;
# - every four-variable function (--batch), the median of 5 runs;
# - the ten thousand random five-variable functions of the benchmarks (--batch), the
#   median of 5 runs, and as many random five-variable columns with don't-care rows
#   (--batch), the median of 5 runs and its ratio to the numbers';
# - each function of bench/eight_variable_functions.txt, the median of 3 runs each, and
#   the median, 90th percentile and largest of those.
# Run it on one core (taskset -c 1 bench/cli_times.sh) on an otherwise idle machine.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../build/mincard-cli}"

# Microseconds that the command takes, its standard input from $input.
input=/dev/null
micros() {
  local start=$EPOCHREALTIME
  "$@" <"$input" >/dev/null
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

# The value at share (in percent) of the sorted numbers on standard input.
at() {
  sort -n | awk -v share="$1" '{ v[NR] = $1 } END { i = int(share / 100 * (NR - 1) + 0.5) + 1; print v[i] }'
}

runs() {
  local count="$1"
  shift
  for ((i = 0; i < count; ++i)); do micros "$@"; done
}

ms() { awk '{ printf "%.1f ms", $1 / 1000 }'; }

true_runs="$(runs 200 /bin/true)"
cli_runs="$(runs 200 "$cli" --vars 1 --number 1)"
echo "start to exit: /bin/true least $(at 0 <<<"$true_runs") us, median $(at 50 <<<"$true_runs") us;" \
  "mincard-cli --vars 1 --number 1 least $(at 0 <<<"$cli_runs") us, median $(at 50 <<<"$cli_runs") us"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
seq 0 65535 >"$scratch/four"
input="$scratch/four"
echo "every four-variable function, --batch: $(runs 5 "$cli" --vars 4 --batch | at 50 | ms)"

seed=0
for ((i = 0; i < 10000; ++i)); do
  seed=$(((seed * 134775813 + 1) & 0xFFFFFFFF))
  echo $((seed == 0 ? 0 : seed - 1))  # the program's RandomBelow(4294967295)
done >"$scratch/five"
input="$scratch/five"
numbers="$(runs 5 "$cli" --vars 5 --batch | at 50)"
echo "ten thousand random five-variable functions, --batch: $(ms <<<"$numbers")"

# Each row don't-care with the chance 5 in 20, else 1 or 0 as 4 to 6, one draw a row.
for ((i = 0; i < 10000; ++i)); do
  column=""
  for ((row = 0; row < 32; ++row)); do
    seed=$(((seed * 134775813 + 1) & 0xFFFFFFFF))
    draw=$(((seed * 20) >> 32))
    if ((draw < 5)); then column+="-"; elif ((draw < 11)); then column+="1"; else column+="0"; fi
  done
  echo "$column"
done >"$scratch/columns"
input="$scratch/columns"
columns="$(runs 5 "$cli" --vars 5 --batch | at 50)"
echo "ten thousand random five-variable columns with don't-care rows, --batch: $(ms <<<"$columns")," \
  "$(awk -v c="$columns" -v n="$numbers" 'BEGIN { printf "%.2f", c / n }') times the numbers"

input=/dev/null
k=0
times=()
while read -r column; do
  k=$((k + 1))
  t="$(runs 3 "$cli" --column "$column" --time-limit 0 | at 50)"
  times+=("$t")
  echo "eight variables, function $k: $(ms <<<"$t")"
done < <(grep -v '^#' "$here/eight_variable_functions.txt")
all="$(printf '%s\n' "${times[@]}")"
echo "eight variables: median $(at 50 <<<"$all" | ms), 90th percentile $(at 90 <<<"$all" | ms)," \
  "largest $(at 100 <<<"$all" | ms)"
