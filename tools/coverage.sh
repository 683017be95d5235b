#!/usr/bin/env bash
# Builds with source-based coverage, runs every test and play script, and lists the game's source files by how
# much of their code ran. Files under 10 % of lines are printed last: code that no test or play script reaches.
# Usage: tools/coverage.sh [ctest arguments, e.g. -R play]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset coverage >/dev/null
cmake --build --preset coverage
out=build/coverage
rm -rf "$out/profiles"
ctest --preset coverage "$@" || echo "some tests failed; the report covers what ran"
llvm-profdata-19 merge -sparse "$out"/profiles/*.profraw -o "$out/duel.profdata"
objects=(-object "$out/duel_tests" -object "$out/playtest" -object "$out/duel")
llvm-cov-19 report "${objects[@]}" -instr-profile="$out/duel.profdata" -ignore-filename-regex='(tests|tools|build)/' \
  >"$out/report.txt"
echo "full report: $out/report.txt"
# Columns of the report: file, regions, missed, cover, functions, missed, executed, lines, missed, cover, ...
awk 'NR > 2 && $1 != "TOTAL" && $1 !~ /^-/ && $10+0 < 10 { print $10 "\t" $1 }' "$out/report.txt" | sort -n | sed 's/^/never reached: /'
tail -n 1 "$out/report.txt"
