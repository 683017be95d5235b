#!/bin/sh
# Items given by a cheat are saved like any others: a second start over the same data folder still holds them.
# Usage: cheat_restart.sh PLAYTEST
set -eu
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "wait 1" > "$data/script.play"
"$playtest" --data-dir "$data/saves" --cheat "InventoryCheat.AddItem Player stars 250" "$data/script.play" 2>"$data/first.log" ||
  { cat "$data/first.log"; exit 1; }
"$playtest" --data-dir "$data/saves" --cheat "InventoryCheat.GetItems Player" "$data/script.play" 2>"$data/second.log" ||
  { cat "$data/second.log"; exit 1; }
grep -q "Player: stars 250" "$data/second.log" || { echo "the stars are gone after the restart"; cat "$data/second.log"; exit 1; }
# A bad cheat stops the tool before it starts, with the reason.
if "$playtest" --cheat "InventoryCheat.AddItem Player stars lots" "$data/script.play" 2>"$data/bad.log" >&2; then
  echo "a bad cheat was accepted"; exit 1
fi
grep -q "AMOUNT must be a whole number" "$data/bad.log" || { cat "$data/bad.log"; exit 1; }
