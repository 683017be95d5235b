#!/usr/bin/env bash
# Installs, checks the formatting, builds with ASan and UBSan and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
./cmake/install-deps.sh
files=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h')
if [ -n "$files" ]; then
  clang-format-19 --dry-run --Werror $files
fi
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
