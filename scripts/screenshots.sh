#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures again after a change of the look: plays the built game on a
# private X display by keyboard and captures its windows.
#   scripts/screenshots.sh [BUILD-DIR]     (default build; "scripts/setup.sh screenshots" first)
# docs/screenshots/table.png   the table with a hand dealt and two cards held
# docs/screenshots/double-up.png   the double-up window after the first win
# docs/screenshots/deuces-wild.png   a hand of Deuces Wild, its two wild Twos held
# docs/screenshots/joker-poker.png   a hand of Joker Poker, the joker held to a royal flush
# docs/screenshots/table-de.png, table-ru.png   the table in German and in Russian, a hand dealt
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

# A home and a program folder of its own: the player's saves and shortcuts stay untouched. The
# slots beside the program hold a game of Deuces Wild and one of Joker Poker whose decks deal
# the hands to show (cards 13 x suit + rank: hearts, diamonds, clubs, spades; rank 1 a Two; 53
# the joker).
cp "$game" "$work/orvat-poker"
mkdir -p "$work/Save"
slot() {
  local file=$1 key=$2 size=$3 code
  shift 3
  local deck=("$@")
  for code in $(seq "$size"); do [[ " ${deck[*]} " == *" $code "* ]] || deck+=("$code"); done
  {
    printf '[Poker]\r\nVersion=2\r\nGame=%s\r\nCash=2000\r\nRate=5\r\nCurrentCard=1\r\nCards=' "$key"
    for code in "${deck[@]}"; do printf "\\$(printf '%03o' $((code + 128)))"; done
    printf '\r\n'
  } >"$work/Save/$file"
}
slot Save1.psv deuces-wild 52 1 45 19 27 12    # 2♥ 7♠ 7♦ 2♣ K♥
slot Save2.psv joker 53 53 52 51 50 17         # the joker, A♠ K♠ Q♠, 5♦
HOME=$work QT_QPA_PLATFORM=xcb "$work/orvat-poker" >"$work/game.log" 2>&1 &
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
won=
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
    won=1
    break
  fi
  sleep 1.6  # the pause after a hand
done
[[ -n $won ]] || { echo "screenshots: no win in 40 hands; double-up.png was not made again" >&2; exit 1; }
sleep 1.8  # the pause after the hand

# A game of another kind loaded from its slot (the load switches the table to its game), its
# hand dealt and the cards to keep held: "downs" is how far down the slot list the slot is.
show_game() {
  local downs=$1 holds=$2 picture=$3
  xdotool windowfocus --sync "$table"
  xdotool key ctrl+F2
  load=$(window_named '^Load game$') || { echo "screenshots: no Load window" >&2; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$load"
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
  sleep 0.8
  xdotool windowfocus --sync "$table"
  xdotool key Return
  sleep 0.5
  xdotool key $holds
  sleep 0.5
  import -window "$table" "$out/$picture"
  echo "screenshots: wrote $out/$picture"
}
show_game 0 "1 2 3 4" deuces-wild.png
# The hand drawn, a win's coins taken, and the pause over, before the next game is loaded.
xdotool key Return
if double=$(window_named '^Double$' 30); then
  xdotool windowfocus --sync "$double"
  xdotool key Escape
fi
sleep 1.8
show_game 1 "1 2 3 4" joker-poker.png

# The table in German and in Russian: the game started again on a desktop that speaks the
# language, a home of its own for each, a hand dealt and two cards held.
kill "${pids[1]}" 2>/dev/null || true
language_table() {
  local locale=$1 picture=$2 home=$work/home-$1 pid window
  mkdir -p "$home"
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE HOME="$home" LANG="$locale" QT_QPA_PLATFORM=xcb \
    "$work/orvat-poker" >"$work/$1.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  window=$(window_named '^\.orvat Poker [0-9]') || { cat "$work/$1.log" >&2; exit 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.5
  xdotool key Return
  sleep 0.5
  xdotool key 1 3
  sleep 0.5
  import -window "$window" "$out/$picture"
  echo "screenshots: wrote $out/$picture"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
language_table de_DE.UTF-8 table-de.png
language_table ru_RU.UTF-8 table-ru.png
