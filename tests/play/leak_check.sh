#!/usr/bin/env bash
# The short leak check: five minigun matches in one run of the game; the objects alive at the menu after the fifth are
# those alive after the third (the second is lost, so both result screens exist by then). bench.sh runs the long form.
# Usage: leak_check.sh PLAYTEST
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/matches.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
saves "$work/saves"
matches 5 >"$work/matches.play"
"$1" --seed 1 --scene menu --data-dir "$work/saves" "$work/matches.play" 2>"$work/log" | grep '^{' >"$work/stats" || {
  tail -n 20 "$work/log"
  exit 1
}
live() { sed -n "${1}p" "$work/stats" | grep -o '"live_objects":[0-9]*' | cut -d: -f2; }
third=$(live 3)
fifth=$(live 5)
echo "live objects at the menu after 3 matches: $third, after 5: $fifth"
[ -n "$third" ] && [ "$third" = "$fifth" ]
