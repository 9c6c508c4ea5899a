#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up under Xvfb: the milliseconds until the X server maps the card table
# (and the splash before it), and the peak memory, for the game and, in the same run, for a
# minimal Qt program with one empty window. Then the game's CPU use while it sits idle.
set -euo pipefail
# A desktop session has a session bus. Without one, Qt's accessibility bridge spends
# milliseconds trying to start a bus: in the game before its window maps, in the minimal window
# after, which would skew the comparison. So the runs get a bus of their own.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- bash "$0" "$@"
fi
build=${1:-build}
runs=${RUNS:-15}
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb missing (make bench installs it)"; exit 2; }
timer=$build/bench/map_timer

for n in $(seq 170 199); do [[ -e /tmp/.X$n-lock ]] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.05; done
sleep 0.2

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

game_ms=() game_kib=() splash_ms=() min_ms=() min_kib=()
pair_ratios=()
for _ in $(seq "$runs"); do
    read -r ms kib < <("$timer" '.orvat Poker 1.2' "$build/orvat-poker" 2>/dev/null)
    game_ms+=("$ms") game_kib+=("$kib")
    read -r ms kib < <("$timer" 'orvat-minimal' "$build/bench/minimal_window" 2>/dev/null)
    min_ms+=("$ms") min_kib+=("$kib")
    pair_ratios+=("$(awk -v a="${game_ms[-1]}" -v b="$ms" 'BEGIN { print a / b }')")
    read -r ms _ < <("$timer" 'Loading' "$build/orvat-poker" 2>/dev/null)
    splash_ms+=("$ms")
done
g_ms=$(printf '%s\n' "${game_ms[@]}" | median); m_ms=$(printf '%s\n' "${min_ms[@]}" | median)
s_ms=$(printf '%s\n' "${splash_ms[@]}" | median)
g_kib=$(printf '%s\n' "${game_kib[@]}" | median); m_kib=$(printf '%s\n' "${min_kib[@]}" | median)
p_ratio=$(printf '%s\n' "${pair_ratios[@]}" | median)

# Idle: CPU ticks the game uses over 3 s once it is up.
"$build/orvat-poker" >/dev/null 2>&1 &
game=$!
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks); sleep 3; after=$(ticks)
kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true

echo "Start-up over $runs runs (median), from the X server's map event, under Xvfb${DBUS_SESSION_BUS_ADDRESS:+ with a session bus}:"
printf '  %-12s %7s ms to the mapped window   %8s KiB peak memory\n' \
    "game" "$g_ms" "$g_kib" "minimal Qt" "$m_ms" "$m_kib"
printf '  %-12s %7s ms to the mapped splash\n' "splash" "$s_ms"
awk -v a="$g_ms" -v b="$m_ms" -v c="$g_kib" -v d="$m_kib" \
    'BEGIN { printf "  ratio game/minimal: time %.2f (target 1.5 or less), memory %.2f (target 1.3 or less)\n", a / b, c / d }'
# A virtual machine can change speed from one run to the next, and the medians above may then
# come from runs of different speeds; each game run against the minimal run right after it
# compares like with like.
printf '  time ratio run by run (median): %.2f\n' "$p_ratio"
echo "  CPU while idle: $((after - before)) clock ticks in 3 s"
