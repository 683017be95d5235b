#!/usr/bin/env bash
# The pistol ladder as tools/difficulty.sh measures it over seeds 1-20: level 1 stays gentle (the thumb wins at least
# 18), each later level is no easier than the one before, and level 10 is about an even fight (at most 11). The
# outcome of a seed is chaotic, so a change to the fights may move a level by a win or two; measure the whole ladder
# over 80 seeds before moving a step.
# Usage: ladder_check.sh PLAYTEST
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# Two hundred duels: every core plays one at a time.
table=$("$here/../../tools/difficulty.sh" "$1" 1-10 20 --no-idle --parallel "$(nproc)")
echo "$table"
echo "$table" | awk '
  $1 ~ /^[0-9]+$/ {
    wins = $2
    if ($1 == 1 && wins < 18) { print "level 1 is not gentle"; bad = 1 }
    if ($1 == 10 && wins > 11) { print "level 10 is easier than an even fight"; bad = 1 }
    if ($1 > 1 && wins > last) { print "level " $1 " is easier than level " $1 - 1; bad = 1 }
    last = wins
  }
  END { exit bad }'
