#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard on a real X display, as a player uses it: the table has the keyboard when it
# first appears and again after each window over it closes, and a key held down (the X server
# repeating it) gives one action, in the window that had its press. The Game menu, reached by
# the keys alone, changes the game to Deuces Wild, and a hand of it is played and saved.
# Without a window manager nobody but the game hands the keyboard over; under one (openbox),
# the framed windows are centred frame and all. With a screen reader listening on the
# accessibility bus, Qt's bridge to it holds each key back until the screen reader has seen it:
# all the same.
#   keyboard_x11_test.sh BUILD-DIR [openbox [screen-reader]]
set -euo pipefail
build=$1 manager=${2:-} reader=${3:-}

# The accessibility bus is found through a session bus: one of the test's own.
if [[ -n $reader && ${ORVAT_KEYBOARD_SESSION:-} != 1 ]]; then
  ORVAT_KEYBOARD_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
test_name="keyboard test"
source "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool

# A program folder of its own, so the slots it saves beside itself are this test's.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/home/.config/orvat-poker"
# The warning before a costly draw on, as a player left it.
printf '[General]\nwarnBeforeCostlyDraw=true\n' >"$work/home/.config/orvat-poker/orvat-poker.conf"

start_xvfb
if [[ -n $manager ]]; then
  command -v "$manager" >/dev/null || fail "$manager is missing: run scripts/setup.sh"
  "$manager" >"$work/manager.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi

bridge=()
if [[ -n $reader ]]; then
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
  pids+=($!)
  # Any listener on the bus has Qt's bridge take the keys; the registry starts when asked.
  /usr/bin/python3 -c '
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
listener = Atspi.EventListener.new(lambda event: None)
listener.register("object:state-changed:focused")
print("listening", flush=True)
Atspi.event_main()' >"$work/listener.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do grep -q listening "$work/listener.log" && break; sleep 0.1; done
  grep -q listening "$work/listener.log" || fail "no listener on the accessibility bus: $(cat "$work/listener.log")"
  bridge=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
fi
env -i HOME="$work/home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${bridge[@]}" \
  "$prefix/bin/orvat-poker" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# A key held down for a while: the X server repeats it.
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.3
}
slot=$prefix/bin/Save/Save1.psv

# The place and size of a framed window's frame: x y w h.
frame_of() {
  local frame geometry
  frame=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
  geometry=$(xwininfo -id "$frame")
  awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2}
       /Height:/ {h=$2} END {print x, y, w, h}' <<<"$geometry"
}
# A framed window's frame stands in the middle of the 1280 x 1024 screen, to a pixel.
frame_centred() {
  local x y w h
  read -r x y w h < <(frame_of "$1")
  (( (2 * x + w - 1280) ** 2 <= 4 && (2 * y + h - 1024) ** 2 <= 4 )) ||
    fail "the $2's frame ${w}x${h} at $x,$y is not in the middle of the screen"
}
# A framed window's frame lies whole on the 1280 x 1024 screen.
frame_on_screen() {
  local x y w h
  read -r x y w h < <(frame_of "$1")
  (( x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024 )) ||
    fail "the $2's frame ${w}x${h} at $x,$y is not whole on the screen"
}

table=$(window_named '^\.orvat Poker [0-9]' "the table")
sleep 0.3
[[ -z $manager ]] || frame_centred "$table" table

# The keys go to the window that has the X server's keyboard; nobody hands it over but the game.
xdotool key F1
window_named '^About$' "F1 as the table first appears" >/dev/null
xdotool key Escape
gone '^About$' "Esc in About"
xdotool key F1
window_named '^About$' "F1 once About has closed" >/dev/null
xdotool key Escape
gone '^About$' "Esc in About"

# A new game answered by holding Enter: no hand is dealt from it.
xdotool key F2
window_named '^New game$' "F2" >/dev/null
hold Return 1.5
gone '^New game$' "Enter on Start new game?"

xdotool key ctrl+F3
save_window=$(window_named '^Save game$' "Ctrl+F3 after the new game")
sleep 0.3
[[ -z $manager ]] || frame_centred "$save_window" "Save window"
xdotool key Return
gone '^Save game$' "Enter in the Save window"
for _ in $(seq 50); do [[ -s $slot ]] && break; sleep 0.1; done
grep -q '^Cash=2000' "$slot" || fail "the new game's coins were not saved: $(cat "$slot")"
grep -q '^CurrentCard=1' "$slot" || fail "held Enter dealt a hand from the new game: $(cat "$slot")"

# Enter held in the Save window on a filled slot: the question waits for an answer of its own.
saved=$(cat "$slot")
xdotool key ctrl+F3
window_named '^Save game$' "Ctrl+F3 once more" >/dev/null
sleep 0.3
hold Return 1.5
window_named '^\.orvat Poker$' "Resave this slot? after a held Enter" >/dev/null
[[ $(cat "$slot") == "$saved" ]] || fail "the slot was saved over without an answer"
xdotool key n
gone '^\.orvat Poker$' "No to Resave this slot?"
sleep 0.3
xdotool key Escape
gone '^Save game$' "Esc in the Save window after No"
[[ $(cat "$slot") == "$saved" ]] || fail "the slot changed"
# Enter held on Deal with holds that give coins away: the question comes up and waits; Enter
# held in it answers it once, with Change holds, and nothing is drawn: one more press of Enter
# asks again. Everything is held, which only a made hand of five cards would be right to do; such
# a hand draws unasked and wins, and then the next hand is tried.
asked=
for _ in 1 2 3; do
  xdotool key Return
  sleep 0.5
  for position in 1 2 3 4 5; do xdotool key $position; done
  sleep 0.3
  hold Return 1.5
  # The question, or a made hand's double-up window, whichever comes: a slow build may take a
  # while to show either.
  next=
  for _ in $(seq 100); do
    if [[ -n $(xdotool search --onlyvisible --name '^Costly draw$' 2>/dev/null || true) ]]; then
      next=asked
    elif [[ -n $(xdotool search --onlyvisible --name '^Double$' 2>/dev/null || true) ]]; then
      next=drawn
    fi
    [[ -n $next ]] && break
    sleep 0.1
  done
  [[ -n $next ]] || fail "neither the question nor a made hand's double-up window within 10 s"
  if [[ $next == asked ]]; then
    asked=1
    break
  fi
  # The made hand's double-up window: Esc takes the coins; then the pause ends the hand.
  xdotool key Escape
  gone '^Double$' "Esc in the double-up window"
  sleep 2
done
[[ -n $asked ]] || fail "no question before three draws of everything held"
hold Return 1.5
gone '^Costly draw$' "Enter held in the question"
xdotool key Return
window_named '^Costly draw$' "Enter once more: the hand was not drawn" >/dev/null
xdotool key Escape
gone '^Costly draw$' "Esc in the question"

# Draws and answers until the hand is over: the question's Hold the best sets the best holds,
# which draw unasked; a win's double-up window is closed with its coins. The hand is over once
# no window has come for as long as the pause after it lasts.
finish_hand() {
  local quiet=0
  xdotool key Return
  while (( quiet < 18 )); do
    if [[ -n $(xdotool search --onlyvisible --name '^Costly draw$' 2>/dev/null || true) ]]; then
      xdotool key alt+h
      gone '^Costly draw$' "Hold the best in the question"
      xdotool key Return
      quiet=0
    elif [[ -n $(xdotool search --onlyvisible --name '^Double$' 2>/dev/null || true) ]]; then
      xdotool key Escape
      gone '^Double$' "Esc in the double-up window"
      quiet=0
    else
      (( ++quiet ))
      sleep 0.1
    fi
  done
}
finish_hand

# The Game menu by the keys alone: Alt takes the menu bar, Right goes to Game, Down opens it on
# the table's own game, and four more reach Deuces Wild, the fifth. The choice is kept at once.
# With a screen reader listening, Qt's bridge can hand the first Alt's focus back to Deal (the
# bar's highlight comes and goes): as a player would, the keys are tried again after Esc.
conf=$work/home/.config/orvat-poker/orvat-poker.conf
chosen() { grep -q '^game=deuces-wild$' "$conf" 2>/dev/null; }
for _ in 1 2 3; do
  xdotool key alt
  sleep 0.3
  xdotool key Right Down Down Down Down Down Return
  within 30 chosen && break
  xdotool key Escape Escape
done
chosen || fail "the Game menu did not choose Deuces Wild: $(cat "$conf")"
# A hand of Deuces Wild, dealt and drawn by Enter, then saved: its slot names the game.
xdotool key Return
sleep 0.5
finish_hand
xdotool key ctrl+F3
window_named '^Save game$' "Ctrl+F3 after the hand of Deuces Wild" >/dev/null
sleep 0.3
xdotool key Return
window_named '^\.orvat Poker$' "Resave this slot? with the hand of Deuces Wild" >/dev/null
xdotool key y
gone '^Save game$' "the save of the hand of Deuces Wild"
for _ in $(seq 50); do grep -aq '^Game=deuces-wild' "$slot" && break; sleep 0.1; done
grep -aq '^Version=2' "$slot" && grep -aq '^Game=deuces-wild' "$slot" ||
  fail "the slot does not name Deuces Wild: $(grep -a -v Cards "$slot")"
position=$(grep -a '^CurrentCard=' "$slot" | tr -dc 0-9)
(( position >= 6 && position <= 11 )) || fail "no hand of Deuces Wild was played: CurrentCard=$position"

# The game again at scale 2, where this screen is 640 x 512: its tallest window, the
# statistics, lies whole on the screen, frame and all.
if [[ -n $manager ]]; then
  kill $game
  gone '^\.orvat Poker [0-9]' "the game at scale 1 ended"
  env -i HOME="$work/home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    QT_SCALE_FACTOR=2 "$prefix/bin/orvat-poker" >"$work/game2.log" 2>&1 &
  pids+=($!)
  table2=$(window_named '^\.orvat Poker [0-9]' "the table at scale 2")
  sleep 0.3
  frame_on_screen "$table2" "table at scale 2"
  # The "?" menu by the keys, then Statistics..., the first item after the shortcuts (Hint...
  # is off between hands); the game is Deuces Wild, left last.
  xdotool key alt
  sleep 0.3
  xdotool key Right Right Down Down Return
  statistics=$(window_named '^Statistics: Deuces Wild$' "Statistics... at scale 2")
  sleep 0.5
  frame_on_screen "$statistics" "statistics window at scale 2"
fi
echo "keyboard test${manager:+ under $manager}${reader:+ with a screen reader listening}: the table had the keyboard throughout; held Enter acted once; a hand of Deuces Wild chosen from the Game menu was played"
