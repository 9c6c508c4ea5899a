#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pay-table analyser as a user runs it: wrong input is refused with one line on standard
# error naming the mistake, status 2 and nothing else; right input prints the figures.
#   paytable_test.sh PAYTABLE
set -uo pipefail
paytable=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0
fail() { echo "paytable test: $*" >&2; failures=$((failures + 1)); }

# refused MISTAKE ARGUMENTS...: status 2, no output, one line on stderr that holds MISTAKE.
refused() {
  local mistake=$1; shift
  "$paytable" "$@" >"$out" 2>"$err"
  local status=$?
  [[ $status == 2 ]] || fail "$* gave status $status, not 2"
  [[ ! -s $out ]] || fail "$* printed on standard output: $(head -c 200 "$out")"
  [[ $(wc -l <"$err") == 1 ]] || fail "$* wrote other than one line: $(cat "$err")"
  grep -qF -- "$mistake" "$err" || fail "$* did not say \"$mistake\": $(cat "$err")"
}

# prints LINE ARGUMENTS...: status 0, nothing on stderr, LINE among the output's lines.
prints() {
  local line=$1; shift
  "$paytable" "$@" >"$out" 2>"$err"
  local status=$?
  [[ $status == 0 ]] || fail "$* gave status $status: $(cat "$err")"
  [[ ! -s $err ]] || fail "$* wrote on standard error: $(cat "$err")"
  grep -qxF -- "$line" "$out" || fail "$* did not print \"$line\""
}

refused 'unknown game "poker"' --game poker
refused '--game needs a game' --game
refused 'As is written twice' --hand "As As 2c 9h 9s"
refused 'the joker Jk is not in a deck of 52 cards' --game jacks --hand "Jk As 2c 9h 9s"
refused '"9x" is not a card' --game deuces-wild --hand "As Kd 2c 9h 9x"
refused 'a hand is five cards, not 4' --hand "As Kd 2c 9h"
refused 'has 10 rows, so 10 multipliers, not 9' --game deuces-wild 800 200 25 15 9 5 3 2 2
refused 'the multiplier -1 is negative' --game jacks 800 50 25 9 6 4 3 2 -1
refused 'is not a whole number from 0 to 1000000' 800 50 25 9 6 4 3 2 1e3
refused '"--fast" is neither an option nor a multiplier' --fast
refused '--game is given twice' --game=bonus --game jacks

prints 'Usage: paytable [--game ID] [--ace-low] [MULTIPLIER...]' --help
prints 'Return 0.9954390437 per coin bet (99.54390437 %)' --ace-low 800 50 25 9 6 4 3 2 1
# The made flush first, then the other 31 holds, the joker with two hearts next.
prints 'Jk 4h 7h 9h Qh     5.0000000000              1' --game joker --hand "Jk 4h 7h 9h Qh"
lines=$(wc -l <"$out")
[[ $lines == 38 ]] || fail "--hand printed $lines lines, not the 6 of its header and 32 holds"
[[ $(sed -n 7p "$out") == "Jk 4h 7h 9h Qh "* ]] || fail "--hand did not list the made flush first"

exit $((failures > 0))
