#!/usr/bin/env bash
# The real game in a window on a virtual X display: it boots through the loading screen into the title screen, and a
# mouse click on the weapons button opens the weapons panel. Both are read off the screen's pixels.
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
read -r header_x header_y < <(point -380 260 0)   # the title card, left of its text
read -r button_x button_y < <(point 0 -1 300)     # the weapons button's centre
read -r panel_x panel_y < <(point -380 -1 960)     # the weapons panel, left of its text (the screen's middle)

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
# Cream, the colour of the game's panels.
is_cream() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -gt 225 ] && [ "$g" -gt 215 ] && [ "$b" -gt 180 ] && [ "$b" -lt 245 ]; }
wait_cream() {
  for _ in $(seq "$3"); do
    is_cream "$1" "$2" && return 0
    sleep 0.25
  done
  return 1
}

# Booted: the title card stands where the loading screen was.
wait_cream "$header_x" "$header_y" 240 || {
  echo "the title screen did not appear; pixel $(pixel "$header_x" "$header_y")"
  cat "$work/game.log"
  exit 1
}
if is_cream "$panel_x" "$panel_y"; then
  echo "the weapons panel is open before the click"
  exit 1
fi

xdotool mousemove --window "$window" "$button_x" "$button_y" click 1
wait_cream "$panel_x" "$panel_y" 40 || {
  echo "the click did not open the weapons panel; pixel $(pixel "$panel_x" "$panel_y")"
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
echo "booted into the title screen, the click opened the weapons panel, and the game quit cleanly"
