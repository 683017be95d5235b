#!/usr/bin/env bash
# The real game in a window on a virtual X display, straight into the level with the pistol: the mouse aims and
# fires through the joystick, as a thumb would. A press and release without a drag fires along the lowered arm into
# the ground and leaves the enemy's health bar full; a drag upward raises the aim to the enemy's chest, and the
# release fires the shot that takes the left end of the enemy's bar from red to the dark of a lost share. The bar is
# read off the screen's pixels.
# Usage: xvfb_drag.sh GAME_BINARY. Exits 77 (skipped) when Xvfb, xdotool, xwd or python3 is missing.
set -euo pipefail

game="$1"
# shellcheck source=xvfb_common.sh
. "$(dirname "$0")/xvfb_common.sh"
start_game "$game" --scene level

# Places in the reference layout (see point).
read -r bar_x bar_y < <(point 60 164 0)     # the left end of the enemy's health bar, at the top right
read -r stick_x stick_y < <(point 0 -1 300) # the press, low on the joystick's area
read -r _ aim_y < <(point 0 -1 360)         # the drag's end, a little higher: the aim rises to the chest

is_red() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -gt 230 ] && [ "$g" -lt 140 ] && [ "$b" -lt 120 ]; }
is_dark() { read -r r g b < <(pixel "$1" "$2") && [ "$r" -lt 160 ] && [ "$g" -lt 140 ] && [ "$b" -lt 120 ]; }

# press_drag_release TO_Y: presses on the joystick, moves up to TO_Y a pixel at a time and lets go. The aim turns
# faster for a faster drag, and a window drawn in software may show only a few frames a second, so the drag is slow
# enough that no frame sees more than a pixel or two of it.
press_drag_release() {
  xdotool mousemove --window "$window" "$stick_x" "$stick_y" mousedown 1
  sleep 0.2
  for ((y = stick_y - 1; y >= $1; y--)); do
    xdotool mousemove --window "$window" "$stick_x" "$y"
    sleep 0.05
  done
  sleep 0.4
  xdotool mouseup 1
}

# In the match: the HUD shows the enemy's full bar; the controls wake a moment after the start list.
wait_for is_red "$bar_x" "$bar_y" 240 || {
  echo "the enemy's health bar did not appear; pixel $(pixel "$bar_x" "$bar_y")"
  cat "$work/game.log"
  exit 1
}
sleep 2

press_drag_release "$stick_y"
sleep 1.5
if ! is_red "$bar_x" "$bar_y"; then
  echo "a release without a drag hit the enemy; pixel $(pixel "$bar_x" "$bar_y")"
  exit 1
fi

press_drag_release "$aim_y"
wait_for is_dark "$bar_x" "$bar_y" 12 || {
  echo "the aimed shot did not reach the enemy; pixel $(pixel "$bar_x" "$bar_y")"
  cat "$work/game.log"
  exit 1
}

quit_game
echo "a press without a drag fired into the ground, a drag raised the aim and its release hit the enemy"
