# Shared by the window tests: a virtual X display, the game in a window on it, and the colour of a window pixel.
# Source it, then call start_game with the game's arguments; DISPLAY, window, WIDTH, HEIGHT, work and game_pid are
# set. Exits 77 (skipped) when Xvfb, xdotool, xwd or python3 is missing.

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

# start_game GAME ARGS...: a free display (the server picks its number and writes it to the descriptor), the game on
# it with its saves in a fresh folder, and its window's size.
start_game() {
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

  "$@" --data-dir "$work/data" >"$work/game.log" 2>&1 &
  game_pid=$!

  window="$(timeout 60 xdotool search --sync --name '^Duel$' | head -n1)" || {
    echo "no game window"
    cat "$work/game.log"
    exit 1
  }
  eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH and HEIGHT among others
}

# Reference layout (1080 x 1920, scaled by the geometric mean of the two ratios) to window pixels, y down.
# point DX TOP BOTTOM: dx from the centre; then a distance from the top, or -1 and a distance from the bottom.
point() {
  python3 -c "
import math, sys
w, h, dx, top, bottom = map(float, sys.argv[1:])
s = math.sqrt(w / 1080 * h / 1920)
y = top * s if top >= 0 else h - bottom * s
print(round(w / 2 + dx * s), round(y))" "$WIDTH" "$HEIGHT" "$@"
}

# The colour of one window pixel as "R G B".
pixel() {
  xwd -id "$window" -silent >"$work/screen.xwd"
  python3 - "$work/screen.xwd" "$1" "$2" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
x, y = int(sys.argv[2]), int(sys.argv[3])
header = struct.unpack(">25I", data[:100])
size, width, line, ncolors = header[0], header[4], header[12], header[19]
step = line // width  # bytes per pixel, padding included
at = size + ncolors * 12 + y * line + x * step
value = int.from_bytes(data[at:at + step], "little" if header[7] == 0 else "big")
print((value >> 16) & 255, (value >> 8) & 255, value & 255)
PY
}

# wait_for CHECK X Y TRIES: runs CHECK X Y every quarter second until it holds.
wait_for() {
  for _ in $(seq "$4"); do
    "$1" "$2" "$3" && return 0
    sleep 0.25
  done
  return 1
}

# A quit from outside ends the game cleanly.
quit_game() {
  kill -TERM "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status"
    cat "$work/game.log"
    exit 1
  fi
}
