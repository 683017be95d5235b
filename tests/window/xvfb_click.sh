#!/usr/bin/env bash
# The real game in a window on a virtual X display: a first start boots through the loading screen into the
# tutorial, where the coach talks in a white bubble; mouse clicks on the panel tap through the bubbles until the
# cream hint over the controls shows. Both are read off the screen's pixels.
# Usage: xvfb_click.sh GAME_BINARY. Exits 77 (skipped) when Xvfb, xdotool, xwd or python3 is missing.
set -euo pipefail

game="$1"
# shellcheck source=xvfb_common.sh
. "$(dirname "$0")/xvfb_common.sh"
start_game "$game"

# Places in the reference layout (see point).
read -r bubble_x bubble_y < <(point -460 -1 720)  # the coach's bubble, left of its text
read -r tap_x tap_y < <(point 0 400 0)            # the dialogue panel's tap area, above the fighters
read -r hint_x hint_y < <(point -300 -1 648)      # the hint over the controls, left of its text

# Cream, the colour of the game's panels; white, the bubble's.
is_cream() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -gt 225 ] && [ "$g" -gt 215 ] && [ "$b" -gt 180 ] && [ "$b" -lt 245 ]; }
is_white() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -gt 245 ] && [ "$g" -gt 245 ] && [ "$b" -gt 245 ]; }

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

quit_game
echo "booted into the tutorial, the clicks went through the coach's bubbles, and the game quit cleanly"
