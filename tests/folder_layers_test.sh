#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders include one another one way only: fails, naming the files, when a folder
# includes one that includes it back, directly or round a longer loop.
#   folder_layers_test.sh SOURCE-DIR
set -euo pipefail
cd "$1"
folders=(app art cards saves side table)

# Edges "from to file included" for every include of another of our folders.
edges=$(for from in "${folders[@]}"; do
  for file in "$from"/*.h "$from"/*.cpp; do
    [[ -f $file ]] || continue
    sed -n 's/^#include "\([a-z]*\)\/\([^"]*\)".*/\1 \2/p' "$file" | while read -r to header; do
      [[ $to != "$from" && " ${folders[*]} " == *" $to "* ]] && echo "$from $to $file $to/$header"
    done
  done
done)

# Which folder reaches which, through any chain of includes.
cycles=$(awk '
  { direct[$1 " " $2] = 1; names[$1] = 1; names[$2] = 1; via[$1 " " $2] = $3 " includes " $4 }
  END {
    for (k in names) for (i in names) for (j in names)
      if ((i " " k) in direct && (k " " j) in direct) direct[i " " j] = 1
    for (pair in via) {
      split(pair, p, " ")
      if ((p[2] " " p[1]) in direct) print p[1] " and " p[2] " include each other: " via[pair]
    }
  }' <<<"$edges" | sort)
if [[ -n $cycles ]]; then
  echo "folders that include each other:" >&2
  echo "$cycles" >&2
  exit 1
fi
echo "folder layers: $(awk '{print $1 " -> " $2}' <<<"$edges" | sort -u | paste -sd, -)"
