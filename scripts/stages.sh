#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs make targets one after another as the stages of a run, and prints at the end how long
# each took, failed or not: the suite is a budget, and every run shows what it spent.
#   stages.sh "Release build=build" "Release tests=test-release" ...
set -uo pipefail
cd "$(dirname "$0")/.."

names=() seconds=() status=0
report() {
  local i total=0
  echo
  echo "Stage times:"
  for i in "${!names[@]}"; do
    printf '  %-22s %6d s\n' "${names[i]}" "${seconds[i]}"
    total=$((total + seconds[i]))
  done
  printf '  %-22s %6d s\n' "all" "$total"
}
trap report EXIT

for stage in "$@"; do
  name=${stage%%=*} target=${stage#*=}
  start=$(date +%s)
  make --no-print-directory $target
  status=$?
  names+=("$name")
  seconds+=($(($(date +%s) - start)))
  ((status == 0)) || exit $status
done
