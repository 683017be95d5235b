#!/usr/bin/env bash
# Damages each save file of a data folder in turn and checks how the game takes it. For every file and damage, on a
# fresh copy of the folder:
# - the first start reaches the menu or the tutorial (the fog of war: its scene), logs exactly one warning or error,
#   which names the key, moves the damaged file aside whole, and leaves every other key (but those that belong to
#   it) as a start over the sound folder leaves it;
# - the next start plays a match (and opens the fog's scene) without logging any warning or error.
# Usage: damaged_saves.sh PLAYTEST DATA_FOLDER [--damages "empty half noise null brackets"] [--files "A B"]
#        [--no-match]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -lt 2 ]; then
  sed -n '2,9p' "$0" >&2
  exit 2
fi
playtest=$(realpath "$1")
data=$(realpath "$2")
shift 2
damages="empty half noise null brackets"
files=$(cd "$data" && ls)
match=1
while [ $# -gt 0 ]; do
  case $1 in
    --damages) damages=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --no-match) match=0; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
work=$(mktemp -d)
keep=0
trap '[ $keep -eq 1 ] || rm -rf "$work"' EXIT
# The calendar is fixed so that two starts over equal folders write equal files.
game=("$playtest" --seed 1 --now 2026-06-01T12:00:00)

# The game's own complaints: its warnings and errors, not the sound library's.
complaints() { grep -aE '^\[(warning|error)\]|^playtest: ' "$1" || true; }

damage() {  # KIND FILE
  local size
  size=$(stat -c %s "$2")
  case $1 in
    empty) : >"$2" ;;
    half) head -c $((size / 2)) "$2" >"$2.cut" && mv "$2.cut" "$2" ;;
    noise) head -c "$size" /dev/urandom >"$2" ;;
    null) printf 'null' >"$2" ;;
    brackets) head -c 100000 /dev/zero | tr '\0' '[' >"$2" ;;
    *) echo "unknown damage $1" >&2; exit 2 ;;
  esac
}

# How a file's key is first read: the fog of war only in its own scene.
first_start() {  # FILE FOLDER LOG
  if [ "$1" = Fog.database ]; then
    "${game[@]}" --data-dir "$2" --scene scenery --allow-errors "$here/scenery.play" >/dev/null 2>"$3"
  else
    "${game[@]}" --data-dir "$2" --allow-errors "$here/boot.play" >/dev/null 2>"$3"
  fi
}

# Keys that belong to another key's state and start again with it: the playtime counts toward the day's task list,
# and a fresh list starts it from 0.
declare -A belongs=([DailyTasks.database]="Playtime.database")

# Damages after which a bare text is still a sound one: half a name, or the name "null", is a name, and the first
# half of a number of seconds is a number.
declare -A still_sound=([PlayerName.database]="half null" [Playtime.database]="half")

# What each kind of first start leaves in a sound folder.
for kind in boot scenery; do
  mkdir -p "$work/control-$kind"
  cp -R "$data/." "$work/control-$kind"
  probe=Levels.database
  [ $kind = scenery ] && probe=Fog.database
  first_start $probe "$work/control-$kind" "$work/control-$kind.log" || true
  if [ -n "$(complaints "$work/control-$kind.log" | grep -v 'until MainMenuScreen 0: not active')" ]; then
    echo "the sound folder does not start cleanly:"; complaints "$work/control-$kind.log"; exit 1
  fi
done

failures=0
checked=0
fail() {
  echo "FAILED $file $kind: $*"
  failures=$((failures + 1))
  keep=1
}
for file in $files; do
  key=${file%%.*}
  for kind in $damages; do
    checked=$((checked + 1))
    run="$work/$key-$kind"
    mkdir -p "$run/saves"
    cp -R "$data/." "$run/saves"
    damage "$kind" "$run/saves/$file"
    cp "$run/saves/$file" "$run/damaged"
    code=0
    first_start "$file" "$run/saves" "$run/first.log" || code=$?
    said=$(complaints "$run/first.log" | grep -v 'until MainMenuScreen 0: not active' || true)
    screen=menu
    if [ "$file" = Fog.database ]; then
      [ $code -eq 0 ] || { fail "the fog's scene did not open (exit $code)"; continue; }
      control="$work/control-scenery"
    else
      if [ $code -ne 0 ]; then
        if grep -aq 'until MainMenuScreen 0: not active' "$run/first.log"; then
          screen=tutorial
        else
          fail "reached neither the menu nor the tutorial (exit $code)"; complaints "$run/first.log"; continue
        fi
      fi
      control="$work/control-boot"
    fi
    if [[ " ${still_sound[$file]:-} " == *" $kind "* ]]; then
      [ -z "$said" ] || { fail "a sound text was refused: $said"; continue; }
      found="a sound text, taken"
    else
      if [ "$(printf '%s\n' "$said" | grep -c .)" -ne 1 ] || ! printf '%s\n' "$said" | grep -q "$key"; then
        fail "wanted one complaint naming $key, got:"; printf '%s\n' "$said" | sed 's/^/  /'; continue
      fi
      aside="$run/saves/$file.damaged"
      [ -f "$aside" ] && cmp -s "$aside" "$run/damaged" || { fail "the damaged file was not kept aside whole"; continue; }
      found="one complaint, kept aside"
    fi
    lost=""
    for other in $(cd "$control" && ls); do
      [ "$other" = "$file" ] && continue
      [[ " ${belongs[$file]:-} " == *" $other "* ]] && continue
      cmp -s "$control/$other" "$run/saves/$other" || lost="$lost $other"
    done
    [ -z "$lost" ] || { fail "other keys differ from a start over the sound folder:$lost"; continue; }
    if [ $match -eq 1 ]; then
      script="$here/match.play"
      [ $screen = tutorial ] && script="$here/tutorial_match.play"
      code=0
      "${game[@]}" --data-dir "$run/saves" "$script" >"$run/match.out" 2>"$run/match.log" || code=$?
      [ $code -eq 0 ] || { fail "the next start did not play a match (exit $code)"; complaints "$run/match.log"; continue; }
      said=$(complaints "$run/match.log")
      if [ "$file" = Fog.database ]; then
        "${game[@]}" --data-dir "$run/saves" --scene scenery "$here/scenery.play" >/dev/null 2>"$run/fog.log" ||
          { fail "the fog's scene did not open again"; continue; }
        said="$said$(complaints "$run/fog.log")"
      fi
      [ -z "$said" ] || { fail "the next start complained:"; printf '%s\n' "$said" | sed 's/^/  /'; continue; }
      result=$(grep -o 'the player [a-z]*' "$run/match.out" || true)
    else
      result="no match played"
    fi
    echo "ok $file $kind: $found, other keys whole, $screen; $result"
    rm -rf "$run"
  done
done
echo "damaged saves: $checked checked, $((checked - failures)) passed, $failures failed"
[ $failures -eq 0 ] || echo "the failing folders are kept in $work"
[ $failures -eq 0 ]
