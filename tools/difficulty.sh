#!/usr/bin/env bash
# How hard the bot is, level by level: for each level, one duel a seed played by `fight`'s thumb and one against a
# player who never touches, each from a fresh save folder at that level, in the level scene with the given weapon.
# Prints, a level a row, the thumb's wins and the duel's mean and longest length, then how many idle players the bot
# killed and its mean and longest time to do so (game seconds).
# The stronger opponent is kept out (the guaranteed levels had theirs, no match since the last), or with --smurf
# brought in (none had theirs, six matches since the last); either way the counter left after the match tells
# whether it came, and a duel that went against the wish is counted as "wrong".
# LEVELS is a list such as 1,3,5 or a range FIRST-LAST; SEEDS a count (seeds 1 to N) or a range FIRST-LAST.
# Usage: difficulty.sh PLAYTEST LEVELS SEEDS [--weapon NAME] [--smurf] [--no-idle] [--parallel N]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 3 ]; then
  sed -n '2,10p' "$0" >&2
  exit 2
fi
playtest=$(realpath "$1")
case $2 in
  *-*) levels=$(seq "${2%-*}" "${2#*-}") ;;
  *) levels=${2//,/ } ;;
esac
case $3 in
  *-*) seeds=$(seq "${3%-*}" "${3#*-}") ;;
  *) seeds=$(seq 1 "$3") ;;
esac
shift 3
weapon=Pistol smurf=0 kinds="fight idle" parallel=6
while [ $# -gt 0 ]; do
  case $1 in
    --weapon) weapon=$2; shift 2 ;;
    --smurf) smurf=1; shift ;;
    --no-idle) kinds=fight; shift ;;
    --parallel) parallel=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
work=$(mktemp -d)
keep=0
trap '[ $keep -eq 1 ] || rm -rf "$work"' EXIT
printf 'until Match 10\nfight 240\n' >"$work/fight.play"
printf 'until Match 10\nfight 240 idle\n' >"$work/idle.play"

# One duel: KIND LEVEL SEED. Its result line: kind level seed won(1/0/-) seconds smurf(1/0) exit.
run_one() {
  local kind=$1 level=$2 seed=$3 dir="$work/$1-$2-$3" code=0
  source "$here/../tests/play/matches.sh"
  saves "$dir"
  printf '{ "$type": "Dictionary<String, Int32>, Game", "main": %d }\n' "$level" >"$dir/Levels.database"
  # The counter's file holds the bare number, without a newline.
  if [ "$smurf" = 1 ]; then
    printf '{ "$type": "List<Int32>, Game", "$values": [] }\n' >"$dir/SmurfManager.database"
    printf 6 >"$dir/GamesSinceLastSmurf.database"
  else
    printf '{ "$type": "List<Int32>, Game", "$values": [5, 9] }\n' >"$dir/SmurfManager.database"
    printf 0 >"$dir/GamesSinceLastSmurf.database"
  fi
  "$playtest" --seed "$seed" --scene level --data-dir "$dir" --cheat "WeaponsCheat.SelectWeapon $weapon" \
    "$work/$kind.play" >"$dir.out" 2>"$dir.log" || code=$?
  local line won=- seconds=-
  line=$(grep -o 'ended after [0-9.]* s.*player [a-z]*' "$dir.out" || true)
  if [ -n "$line" ]; then
    seconds=$(echo "$line" | awk '{print $3}')
    case $line in *won) won=1 ;; *) won=0 ;; esac
  fi
  # A stronger opponent resets the counter; an ordinary one raises it.
  local came=0
  [ "$(cat "$dir/GamesSinceLastSmurf.database")" = 0 ] && came=1
  echo "$kind $level $seed $won $seconds $came $code" >"$dir.result"
}
export -f run_one
export playtest work here weapon smurf

for level in $levels; do
  for seed in $seeds; do
    for kind in $kinds; do echo "$kind $level $seed"; done
  done
done | xargs -P "$parallel" -L 1 bash -c 'run_one "$@"' _

cat "$work"/*.result >"$work/results"
echo "weapon $weapon, $(echo "$seeds" | wc -w) seeds ($(echo "$seeds" | head -n1)-$(echo "$seeds" | tail -n1))," \
  "the stronger opponent $([ $smurf = 1 ] && echo in || echo out)"
printf '%-6s %-9s %-18s %-10s %-18s %s\n' level wins "duel mean / max" killed "kill mean / max" wrong
for level in $levels; do
  awk -v level="$level" -v smurf="$smurf" '
    $2 == level {
      if ($6 != smurf) wrong++
      if ($1 == "fight") {
        fights++
        if ($4 == "1") wins++
        if ($5 != "-") { n++; sum += $5; if ($5 > max) max = $5 }
      } else {
        idles++
        if ($4 == "0") { killed++; ksum += $5; if ($5 > kmax) kmax = $5 }
      }
    }
    END {
      duel = n ? sprintf("%.1f / %.1f s", sum / n, max) : "-"
      kill = killed ? sprintf("%.1f / %.1f s", ksum / killed, kmax) : "-"
      printf "%-6s %-9s %-18s %-10s %-18s %d\n", level, sprintf("%d of %d", wins, fights), duel,
        idles ? sprintf("%d of %d", killed, idles) : "-", kill, wrong
    }' "$work/results"
done
# A duel that did not end, or a game that logged an error, keeps its logs.
if awk '$7 != 0 { bad = 1 } END { exit !bad }' "$work/results"; then
  keep=1
  echo "runs that failed (kind level seed: exit), logs in $work:"
  awk '$7 != 0 { print "  " $1, $2, $3 ": " $7 }' "$work/results"
fi
