#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built suite RUNS times in a row (20 unless given) while busy loops keep every core
# loaded, and lists the tests that failed in any run. A test that only passes on an idle
# machine waits for a time instead of a state. Usage: scripts/stress-tests.sh [build folder]
set -euo pipefail
build=${1:-build}
runs=${RUNS:-20}
cores=$(nproc)

hogs=()
stop_hogs() { for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop_hogs EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$cores"); do
  bash -c 'while :; do :; done' &
  hogs+=($!)
done

log=$(mktemp)
failed_runs=0
for run in $(seq "$runs"); do
  start=$SECONDS
  if (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j "$cores" --output-on-failure >"$log" 2>&1); then
    echo "run $run: passed in $((SECONDS - start)) s"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run: FAILED in $((SECONDS - start)) s"
    grep -E '^\s+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess aborted|Child aborted)\)' "$log" || true
    cp "$log" "$build/stress-run-$run.log"
  fi
done
rm -f "$log"
echo "$failed_runs of $runs runs failed"
[[ $failed_runs -eq 0 ]]
