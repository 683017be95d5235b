#!/bin/sh
# The generator tool refuses a class name or namespace that could reach outside its folder, says why, and writes
# nothing; good names are written.
# Usage: generate_names.sh GENERATE
set -eu
generate=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/out/inner"
refused() {
  if "$generate" "$@" 2>"$dir/err.log"; then echo "accepted: $*"; exit 1; fi
  grep -q "$expected" "$dir/err.log" || { echo "no reason for: $*"; cat "$dir/err.log"; exit 1; }
}
expected="is not a C++ identifier"
refused simple ../x IntAttribute --out "$dir/out/inner" --handler int32_t
refused attribute IntAttribute ../../x --out "$dir/out/inner"
expected="is not C++ identifiers joined by ::"
refused attribute IntAttribute Fuel --out "$dir/out/inner" --namespace ../x
refused handler LevelAttribute --out "$dir/out/inner" --namespace "A/B"
written=$(find "$dir" -type f ! -name err.log)
[ -z "$written" ] || { echo "written: $written"; exit 1; }
"$generate" attribute IntAttribute Fuel --out "$dir/out/inner" --namespace Game::Items
grep -q "namespace Game::Items {" "$dir/out/inner/Fuel.h" || { echo "Fuel.h was not written"; exit 1; }
