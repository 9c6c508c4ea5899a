#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures again after a change of the look: plays the built game on a
# private X display by keyboard and captures its windows.
#   scripts/screenshots.sh [BUILD-DIR]     (default build; "scripts/setup.sh screenshots" first)
# docs/screenshots/table.png   the table with a hand dealt and two cards held
# docs/screenshots/double-up.png   the double-up window after the first win
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
game=$build/orvat-poker
[[ -x $game ]] || { echo "screenshots: build the game first ($game)" >&2; exit 2; }
for tool in Xvfb xdotool import; do
  command -v $tool >/dev/null || { echo "screenshots: $tool missing: run scripts/setup.sh screenshots" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for n in $(seq 120 139); do [[ -e /tmp/.X$n-lock ]] || { display=:$n; break; }; done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A home of its own: the player's saves and shortcuts stay untouched.
HOME=$work QT_QPA_PLATFORM=xcb "$game" >"$work/game.log" 2>&1 &
pids+=($!)

window_named() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
table=$(window_named '^\.orvat Poker [0-9]') || { cat "$work/game.log" >&2; exit 1; }
xdotool windowfocus --sync "$table"
sleep 0.5

# Enter deals, 1 and 3 hold, and the picture shows the hand in play.
xdotool key Return
sleep 0.5
xdotool key 1 3
sleep 0.5
mkdir -p "$out"
import -window "$table" "$out/table.png"
echo "screenshots: wrote $out/table.png"

# Draw until a hand wins and the double-up window opens; Esc takes the coins.
for hand in $(seq 40); do
  xdotool windowfocus --sync "$table"
  [[ $hand -gt 1 ]] && { xdotool key Return; sleep 0.4; }
  xdotool key Return
  if double=$(window_named '^Double$' 15); then
    sleep 0.5
    import -window "$double" "$out/double-up.png"
    echo "screenshots: wrote $out/double-up.png"
    xdotool windowfocus --sync "$double"
    xdotool key Escape
    exit 0
  fi
  sleep 1.6  # the pause after a hand
done
echo "screenshots: no win in 40 hands; double-up.png was not made again" >&2
exit 1
