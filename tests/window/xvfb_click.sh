#!/usr/bin/env bash
# The real game in a window on a virtual X display: a first start boots through the loading screen into the
# tutorial, where the coach talks in a white bubble; mouse clicks on the panel tap through the bubbles until the
# cream hint over the controls shows. Both are read off the screen's pixels.
# Usage: xvfb_click.sh GAME_BINARY. Exits 77 (skipped) when Xvfb, xdotool, xwd or python3 is missing.
set -euo pipefail

game="$1"
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null || {
    echo "skipped: $tool is missing"
    exit 77
  }
done

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display: the server picks its number and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || {
  echo "Xvfb did not start"
  cat "$work/xvfb.log"
  exit 1
}
export DISPLAY=":$(head -n1 "$work/display")"

"$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!

window="$(timeout 60 xdotool search --sync --name '^Duel$' | head -n1)" || {
  echo "no game window"
  cat "$work/game.log"
  exit 1
}
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH and HEIGHT among others

# Reference layout (1080 x 1920, scaled by the geometric mean of the two ratios) to window pixels, y down.
point() {
  python3 -c "
import math, sys
w, h, dx, top, bottom = map(float, sys.argv[1:])
s = math.sqrt(w / 1080 * h / 1920)
y = top * s if top >= 0 else h - bottom * s
print(round(w / 2 + dx * s), round(y))" "$WIDTH" "$HEIGHT" "$@"
}
# dx from the centre; then a distance from the top, or -1 and a distance from the bottom.
read -r bubble_x bubble_y < <(point -460 -1 720)  # the coach's bubble, left of its text
read -r tap_x tap_y < <(point 0 400 0)            # the dialogue panel's tap area, above the fighters
read -r hint_x hint_y < <(point -300 -1 648)      # the hint over the controls, left of its text

# The colour of one window pixel as "R G B".
pixel() {
  xwd -id "$window" -silent >"$work/screen.xwd"
  python3 - "$work/screen.xwd" "$1" "$2" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
x, y = int(sys.argv[2]), int(sys.argv[3])
header = struct.unpack(">25I", data[:100])
size, width, line, ncolors = header[0], header[4], header[12], header[19]
step = line // width  # bytes per pixel, padding included
at = size + ncolors * 12 + y * line + x * step
value = int.from_bytes(data[at:at + step], "little" if header[7] == 0 else "big")
print((value >> 16) & 255, (value >> 8) & 255, value & 255)
EOF
}
# Cream, the colour of the game's panels; white, the bubble's.
is_cream() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -gt 225 ] && [ "$g" -gt 215 ] && [ "$b" -gt 180 ] && [ "$b" -lt 245 ]; }
is_white() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -gt 245 ] && [ "$g" -gt 245 ] && [ "$b" -gt 245 ]; }
wait_for() {
  for _ in $(seq "$4"); do
    "$1" "$2" "$3" && return 0
    sleep 0.25
  done
  return 1
}

# Booted: the coach's bubble stands where the loading screen was.
wait_for is_white "$bubble_x" "$bubble_y" 240 || {
  echo "the coach's bubble did not appear; pixel $(pixel "$bubble_x" "$bubble_y")"
  cat "$work/game.log"
  exit 1
}
if is_cream "$hint_x" "$hint_y"; then
  echo "the hint shows during the dialogue"
  exit 1
fi

# Each click completes a typing bubble or shows the next; after the last the dialogue ends and the hint shows.
for _ in $(seq 12); do
  is_cream "$hint_x" "$hint_y" && break
  xdotool mousemove --window "$window" "$tap_x" "$tap_y" click 1
  sleep 0.6
done
wait_for is_cream "$hint_x" "$hint_y" 40 || {
  echo "the clicks did not end the dialogue; pixel $(pixel "$hint_x" "$hint_y")"
  cat "$work/game.log"
  exit 1
}

# A quit from outside ends the game cleanly.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status"
  cat "$work/game.log"
  exit 1
fi
echo "booted into the tutorial, the clicks went through the coach's bubbles, and the game quit cleanly"
