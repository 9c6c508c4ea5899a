#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game in a Wayland session, as most desktops start it: under a headless sway,
# with no X server at all. The table shows with the desktop entry's name as its app id, the
# keys play a hand from a saved deck (the digit row's 1 to 5, by their key codes, hold cards),
# the win opens the double-up window, the save tells what was played; the Game menu, reached by
# the keys alone, changes the game to Deuces Wild, and a hand of it from a saved deck wins with
# its wild Twos; and the game prints nothing from its start to its end.
#   wayland_test.sh BUILD-DIR APP-ID VERSION QT-PLUGIN-DIR
set -euo pipefail
build=$1 app_id=$2 version=$3 plugins=$4

test_name="wayland test"
source "$(dirname "$0")/lib.sh"
need_tools sway swaymsg wtype jq setpriv grim
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null ||
  fail "Qt has no Wayland platform plugin in $plugins/platforms:" \
    "run scripts/setup.sh (package qt6-wayland)"

chmod 755 "$work"

# A program folder of its own, so the slot it saves beside itself is this test's.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
home=$work/home runtime=$work/runtime
mkdir -p "$home" "$runtime" "$prefix/bin/Save"
chmod 700 "$runtime"

# A game in the first slot whose deck is known: the deal is A♠ 2♣ A♥ 3♦ 9♣, then come A♦ and
# 9♦. Cards 1, 3 and 5 held draw a full house (35 coins for 1); any other three held draw less.
slot=$prefix/bin/Save/Save1.psv
write_slot "$slot" 2000 52 27 13 15 34 26 21

# sway refuses to run as root: as root, the session is nobody's, and so is everything it
# writes to.
as_player=()
if [[ $(id -u) -eq 0 ]]; then
  chown -R 65534:65534 "$prefix" "$home" "$runtime"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# Only what a session gives its programs, and the sanitizers' settings of a sanitizer build. A
# desktop's locale is a UTF-8 one: in the C locale Qt 6.8 says that it switched to C.UTF-8.
session=(env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8)
# The game runs as nobody when the test runs as root, and may not read a suppressions file in
# root's home: it gets a copy in the test's folder.
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[2]}" "$work/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[2]}/suppressions=$work/lsan.supp}
fi
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [[ -n ${!name:-} ]] && session+=("$name=${!name}")
done

# No X server for the game to fall back on, and no devices: the keyboard is wtype's.
cat >"$work/sway.conf" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1280x1024
EOF
"${as_player[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway=$!
pids+=($sway)

sway_ready() {
  kill -0 $sway 2>/dev/null || fail "sway stopped: $(cat "$work/sway.log")"
  local s
  for s in "$runtime"/sway-ipc.*.sock; do [[ -S $s ]] && SWAYSOCK=$s; done
  for s in "$runtime"/wayland-*; do [[ -S $s ]] && WAYLAND_DISPLAY=${s##*/}; done
  [[ -n ${SWAYSOCK:-} && -n ${WAYLAND_DISPLAY:-} ]] &&
    "${as_player[@]}" env SWAYSOCK="$SWAYSOCK" swaymsg -t get_version >/dev/null 2>&1
}
within 300 sway_ready || fail "sway did not start within 30 s: $(cat "$work/sway.log")"
in_session=("${as_player[@]}" "${session[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY"
  SWAYSOCK="$SWAYSOCK")

# A keyboard for as long as the test runs. Each wtype below is a keyboard that comes and goes:
# alone, the seat would lose its keyboard between them, and a key could reach the game before
# it had taken up the new one. A keyboard has a keymap, and wtype makes one only of the keys it
# types: F24, before the game is there (a keyboard without one would have Qt warn of the
# "unknown keymap format" sway sends for it).
"${in_session[@]}" wtype -k F24 -s 3600000 &
pids+=($!)
keyboard_there() {
  "${in_session[@]}" swaymsg -t get_inputs -r | jq -e 'any(.[]; .type == "keyboard")' >/dev/null
}
within 300 keyboard_there || fail "wtype's keyboard did not come within 30 s"

# As a desktop starts it in a Wayland session: Qt picks its Wayland plugin by itself.
"${in_session[@]}" XDG_SESSION_TYPE=wayland "$prefix/bin/orvat-poker" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

# The game's windows as sway shows them: one line of JSON each.
windows() {
  "${in_session[@]}" swaymsg -t get_tree -r |
    jq -c '.. | objects | select(.pid? != null) | {name, app_id, shell, focused}'
}
window_field() { windows | jq -r --arg n "$1" "select(.name == \$n) | .$2"; }
# Where sway shows a window's content: x y width height.
window_rect() {
  "${in_session[@]}" swaymsg -t get_tree -r |
    jq -r --arg n "$1" '.. | objects | select(.name? == $n) | .rect | "\(.x) \(.y) \(.width) \(.height)"'
}
# The colours on the screen in a rectangle (x y width height), one "rr gg bb" line a pixel.
pixels() {
  "${in_session[@]}" grim -g "$1,$2 ${3}x$4" -t ppm - | tail -c $(($3 * $4 * 3)) |
    od -An -v -tx1 | tr -s ' \n' '\n' | sed '/^$/d' | paste -d' ' - - -
}
alive() { kill -0 $game 2>/dev/null || fail "the game stopped: $(cat "$work/game.log")"; }
shown() { alive && [[ -n $(window_field "$1" name) ]]; }
not_shown() { ! shown "$1"; }
focused() { alive && [[ $(window_field "$1" focused) == true ]]; }
# Waits for the window of that title to have the keyboard.
wait_focused() {
  within 300 focused "$1" ||
    fail "no window '$1' with the keyboard within 30 s (${2:-}); the windows: $(windows)"
}
wait_gone() { within 300 not_shown "$1" || fail "the window '$1' is still there (${2:-})"; }
key() { "${in_session[@]}" wtype "$@"; }

table=".orvat Poker $version"
wait_focused "$table" "the table"
[[ $(window_field "$table" shell) == xdg_shell ]] ||
  fail "the table is no Wayland window: $(windows)"
# The dock and the task bar find the desktop entry by the app id.
[[ $(window_field "$table" app_id) == "$app_id" ]] ||
  fail "the table's app id is not the desktop entry's name $app_id: $(windows)"

key -k F1
wait_focused About "F1"
[[ $(window_field About app_id) == "$app_id" ]] || fail "About's app id: $(windows)"
# Its outline is its shape here too: in the top left corner, cut off, what lies under the
# window shows, and inside the outline the window's own dark grey.
"${in_session[@]}" swaymsg '[title="About"] move absolute position 0 0' >/dev/null
at_corner() { [[ $(window_rect About) == "0 0 528 369" ]]; }
within 100 at_corner || fail "About did not move to the corner: $(window_rect About)"
sleep 0.5  # the frame after the move
inside=$(pixels 300 300 1 1) corner=$(pixels 4 4 1 1)
[[ $inside == "20 20 20" ]] || fail "About is not its dark grey inside its outline: $inside"
[[ $corner != "20 20 20" ]] || fail "About's cut corner is filled in: $corner"
key -k Escape
wait_gone About "Esc in About"
wait_focused "$table" "after About"

key -M ctrl -k F2 -m ctrl
wait_focused "Load game" "Ctrl+F2"
key -k Return  # the first slot is chosen when the window opens
wait_gone "Load game" "Enter in the Load window"
wait_focused "$table" "after the load"

# Deal by Enter held down, which Qt repeats under Wayland: one press, one deal, no draw. Then
# hold cards 1, 3 and 5: the digit row's keys 1 to 5, then 2 and 4 again. wtype numbers the
# keys it types in order from evdev code 1, so after F24 (which the game ignores) the digits
# come with the digit row's own codes, 2 to 6.
key -P Return -s 1500 -p Return
key -k F24 -k 1 -k 2 -k 3 -k 4 -k 5 -k 2 -k 4
key -k Return
wait_focused Double "the draw of a full house"
[[ $(window_field Double app_id) == "$app_id" ]] || fail "Double's app id: $(windows)"
# Wherever sway puts the window (over the winning hand, most likely), it names the hand above
# the amount, in the pale green of "You won:".
read -r x y w h <<<"$(window_rect Double)"
sleep 0.5  # drawn
named=$(pixels $((x + 250)) $((y + 44)) 124 20 | grep -c '^c0 ff c0$' || true)
(( named > 20 )) || fail "the double-up window does not name the winning hand ($named pixels)"
key -k Escape
wait_gone Double "Esc in the double-up window"

# Ctrl+F3 opens the Save window once the pause after a hand is over: tried until it does, for
# at most a minute.
open_save_window() {
  for _ in $(seq 20); do
    key -M ctrl -k F3 -m ctrl
    within 30 shown "Save game" && { wait_focused "Save game" "Ctrl+F3 $1"; return; }
  done
  fail "Ctrl+F3 opened no Save window within a minute $1: $(windows)"
}

# The Save window opens once the pause after the hand is over.
wait_focused "$table" "after the double-up window"
open_save_window "after the hand"
key -k Return
# The slot holds the loaded game: a question box, answered Yes by its Y key.
wait_focused ".orvat Poker" "Resave this slot?"
key -k y
wait_gone ".orvat Poker" "Y on Resave this slot?"
wait_gone "Save game" "the save"
saved_as() { grep -aqx "$1"$'\r\\?' "$slot"; }
within 100 saved_as 'Version=1\.1' || fail "the slot was not saved over: $(cat -v "$slot")"
# The deal took cards 1 to 5 of the deck and the draw two more.
saved_as 'CurrentCard=8' ||
  fail "two cards drawn should leave the deck at card 8: $(grep -a CurrentCard "$slot")"
saved_as 'Cash=2034' ||
  fail "the full house of cards 1, 3 and 5 held should pay 35 coins: $(grep -a Cash "$slot")"

# The Game menu by the keys alone: Alt takes the menu bar, Right goes to Game, Down opens it on
# the table's own game, and four more reach Deuces Wild. The choice is kept at once.
wait_focused "$table" "after the save"
conf=$home/.config/orvat-poker/orvat-poker.conf
chosen() { grep -qx 'game=deuces-wild' "$conf" 2>/dev/null; }
key -k Alt_L
key -k Right -k Down -k Down -k Down -k Down -k Down -k Return
within 100 chosen || fail "the Game menu did not choose Deuces Wild: $(cat "$conf" 2>&1)"

# A game of Deuces Wild in the second slot, its deck known: the deal is 2♥ 2♦ 9♥ 9♦ 5♣, then
# comes 7♠. The two Twos held with the Nines make four of a kind, 5 coins for 1.
slot2=$prefix/bin/Save/Save2.psv
deuces=(1 14 8 21 30 45)
for code in $(seq 52); do [[ " ${deuces[*]} " == *" $code "* ]] || deuces+=("$code"); done
{
  printf '[Poker]\r\nVersion=2\r\nGame=deuces-wild\r\nCash=2000\r\nRate=1\r\nCurrentCard=1\r\nCards='
  for code in "${deuces[@]}"; do printf "\\$(printf '%03o' $((code + 128)))"; done
  printf '\r\n'
} >"$slot2"
[[ -z ${as_player[*]} ]] || chown 65534:65534 "$slot2"
key -M ctrl -k F2 -m ctrl
wait_focused "Load game" "Ctrl+F2 in Deuces Wild"
key -k Down -k Return
wait_gone "Load game" "the load of the game of Deuces Wild"
wait_focused "$table" "after the load of Deuces Wild"
key -k Return
key -k F24 -k 1 -k 2 -k 3 -k 4
key -k Return
wait_focused Double "the four of a kind the wild Twos made"
key -k Escape
wait_gone Double "Esc in the double-up window of Deuces Wild"
wait_focused "$table" "after the hand of Deuces Wild"
open_save_window "after the hand of Deuces Wild"
key -k Down -k Return
wait_focused ".orvat Poker" "Resave this slot? in Deuces Wild"
key -k y
wait_gone "Save game" "the save of Deuces Wild"
saved2_as() { grep -aqx "$1"$'\r\\?' "$slot2"; }
within 100 saved2_as 'Cash=2004' ||
  fail "the four of a kind of Deuces Wild should pay 5 coins: $(grep -a -v Cards "$slot2")"
saved2_as 'Game=deuces-wild' && saved2_as 'CurrentCard=7' ||
  fail "the slot does not hold the hand of Deuces Wild: $(grep -a -v Cards "$slot2")"

# Closed as the player closes it, by sway's command: a saved game ends without a question.
wait_focused "$table" "after the save"
"${in_session[@]}" swaymsg kill >/dev/null
ended() { ! kill -0 $game 2>/dev/null; }
within 300 ended || fail "the table's close did not end the game: $(windows)"
status=0
wait $game || status=$?
[[ $status -eq 0 ]] || fail "the game ended with status $status: $(cat "$work/game.log")"
# Each wtype is a keyboard of its own that comes and goes, and as they change, the sway of
# Debian 13 sends the game a keyboard with no keymap, which Qt 6.8 reports as "unknown keymap
# format: 0": a line for each wtype after the first, the test's typing and not the game's.
grep -vx 'qt.qpa.wayland: unknown keymap format: 0' "$work/game.log" >"$work/game-own.log" || true
[[ ! -s $work/game-own.log ]] || fail "the game printed: $(cat "$work/game-own.log")"
echo "wayland test: the table showed as $app_id; a hand dealt, held and drawn by keys won a" \
  "full house; Deuces Wild, chosen from the Game menu by keys, won four of a kind with its" \
  "wild Twos; and the game printed nothing"
