#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, KILLS times over one data folder. Each start must reach the
# menu or the tutorial (every fourth one opens the fog's scene instead) with nothing logged as an error and no save
# key set aside, so every save file the killed start left reads; then it plays on with random touches until a kill
# comes, between 0 and 4 s later (one start in five is killed while still starting). A last start checks the last
# kill.
# Usage: sudden_death.sh PLAYTEST KILLS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 2 ]; then
  sed -n '2,7p' "$0" >&2
  exit 2
fi
playtest=$(realpath "$1")
kills=$2
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
keep=0
trap '[ $keep -eq 1 ] || rm -rf "$work"' EXIT
saves="$work/saves"
mkdir -p "$saves"
RANDOM=1

# A start's complaints: errors, keys set aside, playtest's own failures, sanitizer reports.
complaints() { grep -aE '^\[error\]|cannot be read|^playtest: |ERROR: |runtime error' "$1" || true; }

failed() {
  echo "FAILED at start $1: $2"
  [ -f "$3" ] && complaints "$3" | head -20 | sed 's/^/  /'
  echo "the data folder and logs are kept in $work"
  keep=1
  exit 1
}

# Waits up to 180 s for the start's marker line; false when it ended or timed out first.
reached() {  # PID OUT
  for _ in $(seq 1 1800); do
    [ -s "$2" ] && return 0
    kill -0 "$1" 2>/dev/null || { [ -s "$2" ]; return; }
    sleep 0.1
  done
  return 1
}

started=0
killed_starting=0
for i in $(seq 1 "$kills"); do
  out="$work/out-$i"
  log="$work/log-$i"
  args=(--seed "$i" --data-dir "$saves" --allow-errors)
  script="$here/play_on.play"
  if [ $((i % 4)) -eq 0 ]; then
    args+=(--scene scenery)
    script="$here/scenery_on.play"
  fi
  "$playtest" "${args[@]}" "$script" >"$out" 2>"$log" &
  pid=$!
  if [ $((RANDOM % 5)) -eq 0 ]; then
    # Killed while starting: the next start checks what it left.
    sleep "$((RANDOM % 15 / 10)).$((RANDOM % 10))"
    killed_starting=$((killed_starting + 1))
  else
    reached $pid "$out" || { kill -9 $pid 2>/dev/null || true; failed "$i" "reached neither the menu nor the tutorial" "$log"; }
    started=$((started + 1))
    sleep "$((RANDOM % 4)).$((RANDOM % 10))"
  fi
  kill -9 $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  [ -z "$(complaints "$log")" ] || failed "$i" "the start logged an error" "$log"
  [ -z "$(find "$saves" -name '*.damaged*')" ] || failed "$i" "a save key was set aside: $(ls "$saves" | grep damaged)" "$log"
done
code=0
"$playtest" --seed 0 --data-dir "$saves" --allow-errors "$here/boot.play" >"$work/out-last" 2>"$work/log-last" || code=$?
if [ $code -ne 0 ] && ! grep -aq 'until MainMenuScreen 0: not active' "$work/log-last"; then
  failed last "reached neither the menu nor the tutorial" "$work/log-last"
fi
said=$(complaints "$work/log-last" | grep -v 'until MainMenuScreen 0: not active' || true)
[ -z "$said" ] || failed last "the start logged an error" "$work/log-last"
[ -z "$(find "$saves" -name '*.damaged*')" ] || failed last "a save key was set aside" "$work/log-last"
# A write cut short leaves its temporary file beside the old save, which the next write of the key replaces.
echo "sudden death: $kills kills ($started in play, $killed_starting while starting); every start reached the menu" \
  "or the tutorial with every key read; $(ls "$saves" | grep -vc '\.tmp$') save files," \
  "$(ls "$saves" | grep -c '\.tmp$' || true) temporary files of cut writes"
