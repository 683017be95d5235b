#!/usr/bin/env bash
# Builds the release game and starts it. `--build-only` stops after building duel, playtest and generate.
set -euo pipefail
cd "$(dirname "$0")"
build_only=0
if [ "${1:-}" = "--build-only" ]; then build_only=1; shift; fi
./cmake/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target duel playtest generate
[ $build_only -eq 1 ] && exit 0
exec build/release/duel "$@"
