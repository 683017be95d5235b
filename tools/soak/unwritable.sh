#!/usr/bin/env bash
# Plays on a data folder that cannot be written: once read-only, once on a full disk. Each is a small memory file
# system in a mount namespace of this script's own (as root, or in a user namespace otherwise), holding a copy of
# DATA_FOLDER. The game must reach the menu, play a match, and open the fog's scene; it must log the failed saves
# once per kind of file (the save keys, the fog), log no other error, and leave every old save file byte for byte.
# Exit 77 when no mount namespace can be made here.
# Usage: unwritable.sh PLAYTEST DATA_FOLDER [read-only|full]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  sed -n '2,7p' "$0" >&2
  exit 2
fi
if [ -z "${DUEL_OWN_MOUNTS:-}" ]; then
  export DUEL_OWN_MOUNTS=1
  if unshare --mount true 2>/dev/null; then
    exec unshare --mount --propagation private "$0" "$@"
  elif unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount --propagation private "$0" "$@"
  fi
  echo "skipped: no mount namespace can be made here"
  exit 77
fi
playtest=$(realpath "$1")
data=$(realpath "$2")
kinds=${3:-read-only full}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
trap 'umount "$work/saves" 2>/dev/null || true; rm -rf "$work"' EXIT
game=("$playtest" --seed 1 --now 2026-06-01T12:00:00 --allow-errors)
failures=0

for kind in $kinds; do
  mkdir -p "$work/saves"
  used=$(du -sk "$data" | cut -f1)
  mount -t tmpfs -o "size=$((used + 256))k" tmpfs "$work/saves"
  cp -R "$data/." "$work/saves"
  if [ $kind = read-only ]; then
    mount -o remount,ro "$work/saves"
  else
    # Fill what is left, so the first byte of any new file finds no room.
    cat /dev/zero >"$work/saves/.filler" 2>/dev/null || true
  fi
  code=0
  "${game[@]}" --data-dir "$work/saves" "$here/match.play" >"$work/match.out" 2>"$work/match.log" || code=$?
  fog=0
  "${game[@]}" --data-dir "$work/saves" --scene scenery "$here/scenery.play" >/dev/null 2>"$work/fog.log" || fog=$?
  problems=""
  [ $code -eq 0 ] || problems="$problems; no match was played (exit $code)"
  [ $fog -eq 0 ] || problems="$problems; the fog's scene did not open (exit $fog)"
  for log in match fog; do
    saves=$(grep -ac 'Saves cannot be written' "$work/$log.log" || true)
    fogs=$(grep -ac 'fog of war cannot be saved' "$work/$log.log" || true)
    others=$(grep -a '^\[error\]' "$work/$log.log" | grep -av 'Saves cannot be written\|fog of war cannot be saved' || true)
    [ "$saves" -eq 1 ] || problems="$problems; the $log start logged $saves failures of the save keys"
    [ $log = match ] || [ "$fogs" -eq 1 ] || problems="$problems; the fog start logged $fogs failures of the fog"
    [ -z "$others" ] || problems="$problems; other errors: $others"
  done
  rm -f "$work/saves/.filler" 2>/dev/null || true
  changed=$(diff -rq "$data" "$work/saves" 2>&1 || true)
  [ -z "$changed" ] || problems="$problems; the saves changed: $changed"
  result=$(grep -o 'the player [a-z]*' "$work/match.out" || true)
  if [ -z "$problems" ]; then
    echo "ok $kind: $result, the failures logged once, every old save whole"
  else
    echo "FAILED $kind${problems}"
    grep -a '^\[error\]' "$work/match.log" "$work/fog.log" | head -10 | sed 's/^/  /'
    failures=$((failures + 1))
  fi
  umount "$work/saves"
done
[ $failures -eq 0 ]
