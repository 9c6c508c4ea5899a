#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process start-up under Xvfb: the milliseconds until the X server maps the card table
# (and the splash before it), and the peak memory, for the game and, interleaved in the same
# runs, for a Qt Widgets window that shows one line of text (the yardstick: every program with
# text pays the font set-up) and an empty one. Then the game's CPU use while it sits idle.
#   startup.sh [BUILD-DIR]     RUNS=15 by default; ORVAT_TRACE_START=1 prints each run's steps;
#                              GAME=deuces-wild (any key of the Game menu's games) starts the
#                              game as a player who left that game last time
set -euo pipefail
# A desktop session has a session bus. Without one, Qt's accessibility bridge spends
# milliseconds trying to start a bus: in the game before its window maps, in the yardsticks
# after, which would skew the comparison. So the runs get a bus of their own.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]] && command -v dbus-run-session >/dev/null; then
    exec dbus-run-session -- bash "$0" "$@"
fi
build=${1:-build}
runs=${RUNS:-15}
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb missing (make bench installs it)"; exit 2; }
timer=$build/bench/map_timer

: >/tmp/startup-display.$$
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>/tmp/startup-display.$$ >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f /tmp/startup-display.$$' EXIT
for _ in $(seq 600); do
    (( $(wc -l </tmp/startup-display.$$) > 0 )) && break
    sleep 0.1
done
read -r number </tmp/startup-display.$$
export DISPLAY=:$number QT_QPA_PLATFORM=xcb
sleep 0.2

# The game's settings, naming the game it starts in, in a folder of their own.
game_env=()
if [[ -n ${GAME:-} ]]; then
    config=$(mktemp -d)
    trap 'kill $xvfb 2>/dev/null || true; rm -f /tmp/startup-display.$$; rm -rf "$config"' EXIT
    mkdir -p "$config/orvat-poker"
    printf '[General]\ngame=%s\n' "$GAME" >"$config/orvat-poker/orvat-poker.conf"
    game_env=(env XDG_CONFIG_HOME="$config")
fi

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

game_ms=() game_kib=() splash_ms=() text_ms=() text_kib=() empty_ms=() empty_kib=()
pair_ratios=()
for _ in $(seq "$runs"); do
    read -r ms kib < <("${game_env[@]}" "$timer" '.orvat Poker 1.2' "$build/orvat-poker")
    game_ms+=("$ms") game_kib+=("$kib")
    read -r ms kib < <("$timer" 'orvat-text' "$build/bench/text_window" 2>/dev/null)
    text_ms+=("$ms") text_kib+=("$kib")
    pair_ratios+=("$(awk -v a="${game_ms[-1]}" -v b="$ms" 'BEGIN { print a / b }')")
    read -r ms kib < <("$timer" 'orvat-minimal' "$build/bench/minimal_window" 2>/dev/null)
    empty_ms+=("$ms") empty_kib+=("$kib")
    read -r ms _ < <("${game_env[@]}" "$timer" 'Loading' "$build/orvat-poker" 2>/dev/null)
    splash_ms+=("$ms")
done
med() { printf '%s\n' "$@" | median; }
g_ms=$(med "${game_ms[@]}") t_ms=$(med "${text_ms[@]}") e_ms=$(med "${empty_ms[@]}")
s_ms=$(med "${splash_ms[@]}")
g_kib=$(med "${game_kib[@]}") t_kib=$(med "${text_kib[@]}") e_kib=$(med "${empty_kib[@]}")
p_ratio=$(med "${pair_ratios[@]}")

# Idle: CPU ticks the game uses over 3 s once it is up.
"${game_env[@]}" "$build/orvat-poker" >/dev/null 2>&1 &
game=$!
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks); sleep 3; after=$(ticks)
kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true

echo "Start-up over $runs runs (median), from the X server's map event, under Xvfb${DBUS_SESSION_BUS_ADDRESS:+ with a session bus}${GAME:+, the game left last in $GAME}:"
printf '  %-14s %7s ms to the mapped window   %8s KiB peak memory\n' \
    "game" "$g_ms" "$g_kib" "one line of text" "$t_ms" "$t_kib" "empty window" "$e_ms" "$e_kib"
printf '  %-14s %7s ms to the mapped splash\n' "splash" "$s_ms"
awk -v a="$g_ms" -v b="$t_ms" -v c="$g_kib" -v d="$t_kib" \
    'BEGIN { printf "  ratio game/text window: time %.2f (target 1.6 or less), memory %.2f (target 1.2 or less)\n", a / b, c / d }'
# A virtual machine can change speed from one run to the next, and the medians above may then
# come from runs of different speeds; each game run against the text window's run right after
# it compares like with like.
printf '  time ratio run by run (median): %.2f\n' "$p_ratio"
awk -v a="$g_ms" -v b="$e_ms" -v c="$g_kib" -v d="$e_kib" \
    'BEGIN { printf "  ratio game/empty window: time %.2f, memory %.2f\n", a / b, c / d }'
echo "  CPU while idle: $((after - before)) clock ticks in 3 s"
