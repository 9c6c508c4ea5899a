#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up: time until the main window is mapped, and peak memory, for the
# game and, side by side in the same run, for a minimal Qt program with one empty window.
# Also the game's CPU use while it sits idle. Needs xvfb, xdotool and GNU time.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-10}
for tool in Xvfb xdotool /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool missing (make bench installs it)"; exit 2; }
done

for n in $(seq 170 199); do [[ -e /tmp/.X$n-lock ]] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

now_us() { echo $(( $(date +%s%N) / 1000 )); }

# One start: prints "<ms until mapped> <peak KiB>".
measure() {
    local name=$1; shift
    local out; out=$(mktemp)
    local start; start=$(now_us)
    /usr/bin/time -f '%M' -o "$out" "$@" >/dev/null 2>&1 &
    local timer=$!
    local mapped=
    for _ in $(seq 5000); do
        if xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; then mapped=$(now_us); break; fi
    done
    sleep 0.5  # let it finish its first paint before it is stopped
    pkill -TERM -P "$timer" 2>/dev/null || true
    wait "$timer" 2>/dev/null || true
    local kib; kib=$(grep -E '^[0-9]+$' "$out" | tail -1)
    rm -f "$out"
    echo "$(( (mapped - start) / 1000 )) $kib"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

game_ms=() game_kib=() min_ms=() min_kib=()
for _ in $(seq "$runs"); do
    read -r ms kib < <(measure 'orvat Poker' "$build/orvat-poker"); game_ms+=("$ms"); game_kib+=("$kib")
    read -r ms kib < <(measure 'orvat-minimal' "$build/bench/minimal_window"); min_ms+=("$ms"); min_kib+=("$kib")
done
g_ms=$(printf '%s\n' "${game_ms[@]}" | median); m_ms=$(printf '%s\n' "${min_ms[@]}" | median)
g_kib=$(printf '%s\n' "${game_kib[@]}" | median); m_kib=$(printf '%s\n' "${min_kib[@]}" | median)

# Idle: CPU ticks the game uses over 3 s once it is up.
"$build/orvat-poker" >/dev/null 2>&1 &
game=$!
for _ in $(seq 5000); do xdotool search --onlyvisible --name 'orvat Poker' >/dev/null 2>&1 && break; done
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks); sleep 3; after=$(ticks)
kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true

echo "Start-up over $runs runs (median), under Xvfb:"
printf '  %-16s %6s ms to mapped window   %8s KiB peak memory\n' "game" "$g_ms" "$g_kib" "minimal Qt" "$m_ms" "$m_kib"
awk -v a="$g_ms" -v b="$m_ms" -v c="$g_kib" -v d="$m_kib" \
    'BEGIN { printf "  ratio game/minimal: time %.2f, memory %.2f (target 1.5 or less)\n", a / b, c / d }'
echo "  CPU while idle: $((after - before)) clock ticks in 3 s"
