#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game played by keyboard alone with its accessibility bridge on, while a client listens on
# the accessibility bus as a screen reader does (tests/screen_reader_client.py): on a private X
# display under openbox, with a session bus and an accessibility bus of the test's own. Every
# step must take effect and its words reach the bus: the cards dealt, each hold and release,
# the final hand and its win, the double-up card, the coins taken and the balance.
#   screen_reader_test.sh GAME [SOURCE-DIR]
set -euo pipefail
game=$1 source=${2:-$(dirname "$0")/..}

# A session bus of the test's own, for the accessibility bus to be found on.
if [[ ${ORVAT_SCREEN_READER_SESSION:-} != 1 ]]; then
  command -v dbus-run-session >/dev/null ||
    { echo "screen reader test: dbus-run-session is missing: run scripts/setup.sh" >&2; exit 1; }
  ORVAT_SCREEN_READER_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

test_name="screen reader test"
source "$source/tests/lib.sh"
need_tools Xvfb xdotool openbox
libexec=
for dir in /usr/libexec /usr/lib/at-spi2-core; do
  [[ -x $dir/at-spi-bus-launcher ]] && libexec=$dir
done
[[ -n $libexec ]] || fail "at-spi-bus-launcher is missing: run scripts/setup.sh (at-spi2-core)"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  fail "the Python bindings of the accessibility bus are missing: run scripts/setup.sh"

# The game in a folder of its own, the slot it loads beside it: 1500 coins, and a deck that
# deals A♠ 2♣ A♥ 3♦ 9♣, then A♦ 9♦ 2♥.
mkdir -p "$work/bin/Save" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$game" "$work/bin/orvat-poker"
write_slot "$work/bin/Save/Save1.psv" 1500 52 27 13 15 34 26 21
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime

start_xvfb
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The accessibility bus; its registry starts on it when first asked for.
"$libexec/at-spi-bus-launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
    break
  sleep 0.1
done
# Its registry up before the game, as on a desktop where a screen reader runs: a game that
# starts it itself waits for it in Qt's bridge, and on a busy machine that wait outlasts the
# test's (the splash stayed up and the table came only after D-Bus's 25 s).
/usr/bin/python3 -c '
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
Atspi.get_desktop(0).get_child_count()' >"$work/registry.log" 2>&1 ||
  fail "the accessibility registry did not start: $(cat "$work/registry.log" "$work/bus.log")"

# Only what a desktop gives its programs, as in the keyboard test: a sanitizer build then runs
# with the sanitizers' own settings, which take no offence at libxkbcommon's reading of X's
# strings.
env -i HOME="$HOME" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" \
  DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/bin/orvat-poker" >"$work/game.log" 2>&1 &
pids+=($!)

played=0
/usr/bin/python3 "$source/tests/screen_reader_client.py" "$work/heard.log" || played=$?
# A sanitizer build reports what it finds on the game's output.
if (( played != 0 )) || grep -qE 'Sanitizer|runtime error' "$work/game.log"; then
  echo "--- what the bus delivered" >&2
  cat "$work/heard.log" >&2
  echo "--- the accessibility bus's output" >&2
  cat "$work/bus.log" >&2
  echo "--- the game's output" >&2
  cat "$work/game.log" >&2
  exit 1
fi
