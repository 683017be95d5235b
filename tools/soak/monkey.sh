#!/usr/bin/env bash
# Random touches over the whole game: SEEDS runs of MINUTES of game time each, every run on a fresh data folder.
# A run fails on a sanitizer finding, on any error the game logs, and on a screen the player cannot leave (playtest's
# monkey: nothing to press for 30 s, or the same screens for 5 minutes outside a match). Use the sanitizer build's
# playtest.
# SEEDS is a count (seeds 1 to N) or a range FIRST-LAST; MINUTES may have decimals.
# Usage: monkey.sh PLAYTEST SEEDS MINUTES [PARALLEL]
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 PLAYTEST SEEDS MINUTES [PARALLEL]" >&2
  exit 2
fi
playtest=$(realpath "$1")
case $2 in
  *-*) first=${2%-*} last=${2#*-} ;;
  *) first=1 last=$2 ;;
esac
seeds=$((last - first + 1))
minutes=$3
parallel=${4:-1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
keep=0
trap '[ $keep -eq 1 ] || rm -rf "$work"' EXIT
echo "monkey $(awk -v m="$minutes" 'BEGIN { print m * 60 }')" >"$work/script.play"

run_seed() {
  local seed=$1 start code
  start=$(date +%s)
  code=0
  "$playtest" --seed "$seed" --data-dir "$work/data-$seed" "$work/script.play" >"$work/out-$seed" 2>"$work/log-$seed" ||
    code=$?
  # Matches begun, as the analytics log them.
  local matches
  matches=$(grep -c "\[Analytics\] game started" "$work/log-$seed" || true)
  echo "$code $seed $matches $(($(date +%s) - start))" >"$work/result-$seed"
}
export -f run_seed
export playtest work
seq "$first" "$last" | xargs -P "$parallel" -I{} bash -c 'run_seed {}'

failed=0
for seed in $(seq "$first" "$last"); do
  read -r code _ matches seconds <"$work/result-$seed"
  if [ "$code" -eq 0 ]; then
    echo "seed $seed: passed, $matches matches begun, $seconds s"
  else
    failed=$((failed + 1))
    echo "seed $seed: FAILED (exit $code), $matches matches begun"
    # The findings: failed commands, errors and sanitizer reports. A run killed from outside has none, and the
    # other seeds and the kept logs must still be reported.
    { grep -E "playtest: |\[error\]|ERROR: |runtime error|SUMMARY" "$work/log-$seed" || true; } | head -20 |
      sed 's/^/  /'
  fi
done
echo "monkey: $seeds seeds of $minutes min, $((seeds - failed)) passed, $failed failed"
if [ "$failed" -ne 0 ]; then
  keep=1
  echo "the logs and data folders are kept in $work"
fi
[ "$failed" -eq 0 ]
