#!/usr/bin/env bash
# The shared part of scripts/run, scripts/test and scripts/package: what it does about
# missing packages without root, through sudo and with no sudo at all, and that the build
# that scripts/run configures needs neither GoogleTest nor Google Benchmark.
#   scripts_test.sh SOURCE_DIR
set -euo pipefail
tree="$1"
source "$(dirname "$0")/shell_checks.sh"

# A PATH with only the tools ensure_packages uses, an id that says USER_ID, and a sudo
# that writes down what it was asked to run, when given.
tools() {
  local dir="$scratch/$1" user_id="$2" with_sudo="$3" tool
  mkdir -p "$dir"
  for tool in dirname dpkg-query grep basename env; do ln -sf "$(command -v "$tool")" "$dir/$tool"; done
  printf '#!/bin/sh\necho %s\n' "$user_id" >"$dir/id"
  chmod +x "$dir/id"
  if [ "$with_sudo" = yes ]; then
    printf '#!/bin/sh\necho "$*" >>"%s/sudo.log"\n' "$dir" >"$dir/sudo"
    chmod +x "$dir/sudo"
  fi
  echo "$dir"
}
# Runs ensure_packages as scripts/run does, with the given PATH and packages; out and err
# go to files.
ensure() {
  local path="$1"
  shift
  PATH="$path" /bin/bash -c 'source "$1/scripts/common.sh"; shift; ensure_packages "$@"' \
    scripts/run "$tree" "$@" >"$scratch/out" 2>"$scratch/err"
}

missing=mincard-test-no-such-package
# Without root and without sudo: one line that names the missing package, and a stop.
path="$(tools plain 1000 no)"
if ensure "$path" dpkg "$missing"; then fail "ensure_packages went on without root and sudo"; fi
[ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -q "^run: .*apt-get install $missing\$" "$scratch/err" ||
  fail "without root and sudo it said: $(cat "$scratch/err")"

# Through sudo: apt-get runs through it, for the missing package alone.
path="$(tools sudo 1000 yes)"
ensure "$path" dpkg "$missing" || fail "ensure_packages failed with sudo: $(cat "$scratch/err")"
grep -q "apt-get install -y -q --no-install-recommends $missing\$" "$path/sudo.log" ||
  fail "sudo was asked: $(cat "$path/sudo.log" 2>/dev/null)"

# Nothing missing: no apt-get, no sudo, no word.
path="$(tools none 1000 yes)"
ensure "$path" dpkg bash || fail "ensure_packages failed with nothing missing"
[ ! -e "$path/sudo.log" ] && [ ! -s "$scratch/out" ] && [ ! -s "$scratch/err" ] ||
  fail "with nothing missing it ran sudo or spoke"

# scripts/run's build configures where GoogleTest and Google Benchmark cannot be found,
# and the builds of the tests and of the benchmarks do not (so the first check means
# something).
options="$(source "$tree/scripts/common.sh" && echo "${RUN_OPTIONS[@]}")"
hide=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
# shellcheck disable=SC2086
cmake -S "$tree" -B "$scratch/run" -G Ninja $options "${hide[@]}" >"$scratch/run.log" 2>&1 ||
  fail "scripts/run's build needs GoogleTest or Google Benchmark: $(tail -n 20 "$scratch/run.log")"
for wanted in "-DMINCARD_TESTS=ON -DMINCARD_BENCH=OFF" "-DMINCARD_TESTS=OFF -DMINCARD_BENCH=ON"; do
  # shellcheck disable=SC2086
  if cmake -S "$tree" -B "$scratch/other" -G Ninja -DMINCARD_GUI=OFF $wanted "${hide[@]}" \
    >/dev/null 2>&1; then
    fail "a build with $wanted configures without GoogleTest and Google Benchmark"
  fi
  rm -rf "$scratch/other"
done

finish "the scripts passed"
