# SPDX-License-Identifier: GPL-3.0-or-later
# What the shell tests that start the game share: failing with the test's name, the tools it
# needs, a folder of its own with the processes it started, both gone at its end, a private X
# display, waiting for a window or a condition, and a saved game whose deck is known.
# Sourced after the test sets test_name ("keyboard test"); the folder is made at once.

fail() { echo "$test_name: $*" >&2; exit 1; }

need_tools() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup.sh"
  done
}

# The test's folder and the processes to end with it. A test that must do more before the
# folder goes (make a read-only folder writable again) defines before_removal.
work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if declare -F before_removal >/dev/null; then before_removal; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Waits for a command to succeed, for at most that many tenths of a second.
within() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return
    sleep 0.1
  done
  return 1
}

# Starts Xvfb on a 1280 x 1024 screen and exports its DISPLAY. Xvfb takes the first free
# display itself and writes its number once it accepts clients, so on a busy machine that
# starts it slowly nothing is started before there is a screen.
start_xvfb() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  local xvfb=$!
  pids+=($xvfb)
  local number=
  for _ in $(seq 600); do
    (( $(wc -l <"$work/display") > 0 )) && break  # the number is whole once its line ends
    kill -0 $xvfb 2>/dev/null || fail "Xvfb stopped: $(cat "$work/xvfb.log")"
    sleep 0.1
  done
  read -r number <"$work/display" || true
  [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb gave no display within 60 s: $(cat "$work/xvfb.log")"
  export DISPLAY=:$number
}

# Prints the id of the visible X window whose name matches, once there is one; fails after
# that many tenths of a second (100 unless given), naming what was waited for and showing
# what the game printed ($work/game.log).
window_named() {
  local pattern=$1 what=${2:-} tenths=${3:-100} id
  for _ in $(seq "$tenths"); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && { echo "$id"; return; }
    sleep 0.1
  done
  cat "$work/game.log" >&2 2>/dev/null || true
  fail "no window named '$pattern' within $((tenths / 10)) s${what:+ ($what)}"
}

# Waits for every visible X window whose name matches to be gone, for at most 10 s.
gone() {
  local pattern=$1 what=${2:-}
  for _ in $(seq 100); do
    [[ -z $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true) ]] && return
    sleep 0.1
  done
  fail "the window named '$pattern' is still there${what:+ ($what)}"
}

# write_slot FILE CASH CODE...: a saved game of the table's own game holding CASH coins and a
# bet of 1, whose deck deals the codes given first (13 * suit + rank; hearts, diamonds, clubs,
# spades; rank 1 is a Two, 13 an Ace), then the others in order.
write_slot() {
  local file=$1 cash=$2 code i
  shift 2
  local deck=("$@")
  for code in $(seq 52); do [[ " ${deck[*]} " == *" $code "* ]] || deck+=("$code"); done
  {
    printf '[Poker]\nVersion=1\nCash=%s\nRate=1\nCurrentCard=1\n' "$cash"
    for i in "${!deck[@]}"; do printf 'Card%d=%d\n' $((i + 1)) "${deck[i]}"; done
  } >"$file"
}
