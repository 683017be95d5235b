#!/usr/bin/env bash
# The pistol ladder's ends, as tools/difficulty.sh measures them over seeds 1-20: level 1 stays gentle (the thumb
# wins at least 18) and level 10 is about an even fight (at most 11). The outcome of a seed is chaotic, so a change
# to the fights may move these by a win or two; measure the whole ladder over 40 seeds before moving a bound.
# Usage: ladder_check.sh PLAYTEST
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
table=$("$here/../../tools/difficulty.sh" "$1" 1,10 20 --no-idle)
echo "$table"
wins() { echo "$table" | awk -v level="$1" '$1 == level { print $2 }'; }
[ "$(wins 1)" -ge 18 ] && [ "$(wins 10)" -le 11 ]
