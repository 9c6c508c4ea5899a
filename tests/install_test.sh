#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix and uses it as a player would: checks the files a
# desktop looks for, starts the installed program by its desktop entry's command on a private
# X display, saves a game by keyboard and finds the save in the player's own data folder, the
# program's folder being read-only to the player, then deals a hand and reads the faces off the
# screen.
#   install_test.sh BUILD-DIR APP-ID CARD-LOOK
set -euo pipefail
build=$1 app_id=$2 card_look=$3

test_name="install test"
source "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool xprop xwininfo
chmod 755 "$work"  # the player below must reach the program
before_removal() { chmod -R u+w "$work" 2>/dev/null || true; }  # the read-only program folder

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# What the menu, the icon theme and the software centre read, and the pay-table analyser.
entry=$prefix/share/applications/$app_id.desktop
for f in bin/orvat-poker "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" share/doc/orvat-poker/LICENSE \
         bin/paytable share/man/man1/paytable.1; do
  [[ -f $prefix/$f ]] || fail "$f was not installed"
done
"$prefix/bin/paytable" --help >/dev/null || fail "the installed paytable does not answer --help"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $icon == "$app_id" ]] || fail "the entry's icon '$icon' is not the installed icon '$app_id'"
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [[ -f $png ]] || fail "no $size px icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [[ $w == "$size" && $h == "$size" ]] || fail "the $size px icon is $w x $h"
done
command=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $prefix/bin/$command ]] || fail "the entry starts '$command', which is not installed"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

# The player: not the owner of the program's folder. As root, whom no folder stops, the
# player is nobody.
home=$work/home
mkdir -p "$home"
as_player=()
if [[ $(id -u) -eq 0 ]]; then
  chown 65534:65534 "$home"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  chmod -R a-w "$prefix/bin"
fi

start_xvfb
display=$DISPLAY

"${as_player[@]}" env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" DISPLAY="$display" \
  QT_QPA_PLATFORM=xcb "$command" >"$work/game.log" 2>&1 &
pids+=($!)

table=$(window_named '^\.orvat Poker [0-9]' "the table" 150)

# The task bar groups the window under the entry by its class, and shows its icon.
classes=$(xdotool search --class "^$wm_class\$")
grep -qx "$table" <<<"$classes" ||
  fail "the table's window class is not the entry's StartupWMClass '$wm_class'"
# Read whole before matching: grep -q would stop reading the icon pictures early, and under
# pipefail xprop's broken pipe would count as no icon.
icon_property=$(xprop -id "$table" _NET_WM_ICON 2>&1)
[[ $icon_property == *"Icon ("* ]] || fail "the table's window carries no icon: ${icon_property:0:200}"

xdotool windowfocus --sync "$table"
xdotool key ctrl+F3
save_window=$(window_named '^Save game$' "the save window" 150)
xdotool windowfocus --sync "$save_window"
xdotool key Return  # the first slot is chosen when the window opens

save=$home/.local/share/orvat-poker/Save/Save1.psv
for _ in $(seq 100); do [[ -s $save ]] && break; sleep 0.1; done
[[ -s $save ]] || fail "no save in the player's data folder: $(find "$home" -type f)"
grep -q '^Cash=2000' "$save" || fail "the save does not hold the starting coins: $(cat "$save")"
[[ ! -e $prefix/bin/Save ]] || fail "a Save folder was made beside the installed program"

# A deal shows the first faces. card_look reads them from the window's pixels: a face is a
# white card with its picture, a face the program could not draw is a red cross, a card not
# yet dealt shows the back.
# The five places in the client area (361 px high) are 71 x 96 at x = 24 + 108 i, y = 176;
# the menu bar (21 px with the fonts scripts/setup.sh installs) fills the window above it.
read -r height < <(xwininfo -id "$table" | sed -n 's/^ *Height: *//p')
menu=$((height - 361))
(( menu > 0 && menu < 60 )) || fail "the table is $height px high: no menu bar above its client area"
places=()
for i in 0 1 2 3 4; do places+=("$((24 + 108 * i)),$((menu + 176))"); done
looks() { "$card_look" "$table" "${places[@]}"; }
# Reads the places until they show the look wanted, for at most 10 s; prints the last look.
look_for() {
  local now
  for _ in $(seq 100); do
    now=$(looks)
    [[ $now == "$1" ]] && break
    sleep 0.1
  done
  echo "$now"
}

# The save window may still be over the table for a moment.
look=$(look_for "back back back back back")
[[ $look == "back back back back back" ]] || fail "before the deal the cards show: $look"
xdotool windowfocus --sync "$table"
xdotool key Return
look=$(look_for "face face face face face")
if [[ $look != "face face face face face" ]]; then
  "$card_look" -o "$build/install_test_table.ppm" "$table" "${places[@]}" >/dev/null || true
  fail "after the deal the cards show: $look (the table's picture is in" \
    "$build/install_test_table.ppm)$(grep -m1 'Card faces' "$work/game.log" | sed 's/^/; /')"
fi
echo "install test: saved to $save, dealt a hand: $look"
