#!/usr/bin/env bash
# Speed and steady memory, measured on a release build: each figure with its goal and PASS or FAIL. It takes several
# minutes, so CI runs only the short leak check (CTest's play.leak). docs/tools.md says what each figure means.
# Usage: ./bench.sh [MATCHES]   (the long run's matches, 200 by default)
# Exits 1 when a figure misses its goal, 2 when a measurement could not be taken.
set -euo pipefail
cd "$(dirname "$0")"
matches="${1:-200}"
cmake --preset release >/dev/null
cmake --build --preset release --target duel playtest >/dev/null
game="$PWD/build/release/duel"
play="$PWD/build/release/playtest"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0

# FIGURE MEASURED GOAL PASSED(1/0)
row() {
  local verdict=PASS
  [ "$4" = 1 ] || {
    verdict=FAIL
    failed=1
  }
  printf '%-44s %14s   %-24s %s\n' "$1" "$2" "$3" "$verdict"
}
# Arithmetic and comparisons on measured numbers.
calc() { python3 -c "import sys; print($1)"; }

source tests/play/matches.sh
field() { python3 -c "import json, sys; print(json.loads(sys.stdin.readlines()[$1])['$2'])"; }

echo "Measured on $(git rev-parse --short HEAD)$(git diff --quiet HEAD || echo ' with local changes'), $(nproc) cores"
echo

# --- A minigun duel with all effects, the second of the run, so that pools, lists and sounds are warm. Frame times
# leave drawing out; the median of three runs is shown, since other work on the machine shows in the slow frames.
{
  echo "until MainMenuScreen 30"
  echo "gone LoadingScreen 20"
  match
  printf 'weapon Minigun\ntap PlayButton\nuntil Match 30\nwait 1\nstats\nfight 240\nstats\n'
} >"$work/duel.play"
for run in 1 2 3; do
  saves "$work/duel-saves"
  "$play" --seed 1 --scene menu --data-dir "$work/duel-saves" "$work/duel.play" 2>"$work/duel.log" |
    grep '^{' | tail -n1 >"$work/duel-$run.json" || {
    echo "the duel did not run:"
    tail -n 20 "$work/duel.log"
    exit 2
  }
done
median() { for run in 1 2 3; do field 0 "$1" <"$work/duel-$run.json"; done | sort -g | sed -n 2p; }
frame=$(median frame_us_mean)
physics=$(median physics_us_mean)
p99=$(median frame_us_p99)
substeps=$(median physics_substeps_per_step)
quiet=$(field 0 quiet_allocations <"$work/duel-1.json")
quiet_frames=$(field 0 quiet_frames <"$work/duel-1.json")
ratio=$(calc "round($frame / $physics, 2)")
row "duel frame_us_mean" "$(calc "round($frame)") us" "" 1
row "duel physics_us_mean" "$(calc "round($physics)") us" "" 1
row "duel physics substeps a step" "$(calc "round($substeps, 2)")" "" 1
row "duel frame / physics" "$ratio" "at most 1.5" "$(calc "int($ratio <= 1.5)")"
row "duel frame_us_p99" "$(calc "round($p99)") us" "at most 4 x mean" "$(calc "int($p99 <= 4 * $frame)")"
row "duel allocations in quiet frames" "$quiet in $quiet_frames" "none" "$(calc "int($quiet == 0)")"

# Draw calls: the same duel drawn every frame (one duel: drawing on the software rasteriser is slow).
printf 'until Match 30\nwait 1\nstats\nfight 240\nstats\n' >"$work/drawn.play"
"$play" --seed 1 --scene level --draw --cheat "WeaponsCheat.SelectWeapon Minigun" "$work/drawn.play" \
  2>"$work/drawn.log" | grep '^{' | tail -n1 >"$work/drawn.json" || {
  echo "the drawn duel did not run:"
  tail -n 20 "$work/drawn.log"
  exit 2
}
calls=$(field 0 draw_calls_max <"$work/drawn.json")
row "duel draw calls, most in a frame" "$calls" "at most 100" "$(calc "int($calls <= 100)")"
row "duel triangles, most in a frame" "$(field 0 triangles_max <"$work/drawn.json")" "" 1

# --- The real window at 540x960 on the software rasteriser: a virtual display whose usable height makes the game
# open its window at exactly that size, and Mesa's llvmpipe.
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1080x1044x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$work/display")" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
  # A duel played by the bot against an idle player: the frame rate over its first 12 s, from the second report on.
  saves "$work/window-saves"
  "$game" --data-dir "$work/window-saves" --scene level --report-frames 2 \
    --cheat "WeaponsCheat.SelectWeapon Minigun" >"$work/window.log" 2>&1 &
  game_pid=$!
  sleep 16
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  fps=$(grep 'frames a second' "$work/window.log" | sed -n '2,7p' | awk '{print $2}')
  if [ -z "$fps" ]; then
    echo "the window reported no frame rate:"
    tail -n 20 "$work/window.log"
    exit 2
  fi
  mean=$(echo "$fps" | python3 -c "import sys; v=[float(x) for x in sys.stdin]; print(round(sum(v)/len(v), 1))")
  row "window frames a second (540x960)" "$mean" "at least 30, aim for 60" "$(calc "int($mean >= 30)")"

  # Launch to the menu: from the start of the process to the menu group shown, less the half second that the loading
  # manager holds its screen after the group has loaded (the only wait the loading sequence prescribes). The log is
  # looked at every 10 ms.
  saves "$work/launch-saves"
  start=$(date +%s.%N)
  "$game" --data-dir "$work/launch-saves" >"$work/launch.log" 2>&1 &
  game_pid=$!
  shown=""
  for _ in $(seq 3000); do
    if grep -q 'Shown: scenes/menu' "$work/launch.log"; then
      shown=$(date +%s.%N)
      break
    fi
    sleep 0.01
  done
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  if [ -z "$shown" ]; then
    echo "the menu did not show:"
    tail -n 20 "$work/launch.log"
    exit 2
  fi
  beyond=$(calc "round($shown - $start - 0.5, 2)")
  row "launch to menu, beyond the waits" "$beyond s" "at most 0.5 s" "$(calc "int($beyond <= 0.5)")"
  kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
else
  echo "Xvfb is missing: the window figures are not measured"
  failed=1
fi

# --- Steady memory: many matches in one run, the figures at the menu after each.
matches "$matches" >"$work/long.play"
saves "$work/long-saves"
"$play" --seed 1 --scene menu --data-dir "$work/long-saves" "$work/long.play" 2>"$work/long.log" |
  grep '^{' >"$work/long.json" || {
  echo "the long run did not finish:"
  tail -n 20 "$work/long.log"
  exit 2
}
after() { field "$(($1 - 1))" "$2" <"$work/long.json"; }
rss20=$(after 20 rss_mb)
rssN=$(after "$matches" rss_mb)
growth=$(calc "round(100 * ($rssN - $rss20) / $rss20, 1)")
row "rss_mb after $matches matches" "$(calc "round($rssN, 1)") MB" "within 5% of 20's" "$(calc "int(abs($growth) <= 5)")"
row "  (after 20 matches; growth)" "$(calc "round($rss20, 1)") MB" "$growth %" 1
live20=$(after 20 live_objects)
liveN=$(after "$matches" live_objects)
row "live_objects after $matches matches" "$liveN" "as after 20: $live20" "$(calc "int($liveN == $live20)")"
live5=$(after 5 live_objects)
row "live_objects at the menu after 20 duels" "$live20" "as after 5: $live5" "$(calc "int($live20 == $live5)")"

exit $failed
