#!/usr/bin/env bash
# The game window's share of one processor core at each kind of wait, under a virtual X server
# (Xvfb, whose own share is not counted). The window is 1280x960, the sharp 4:3 picture at
# scale 2; the keys are real key events from xdotool.
#   bench/window_cpu.sh [ZORET_BINARY] [SECONDS_PER_WAIT]
# Needs xvfb and xdotool (scripts/install-deps.sh --test).
set -euo pipefail
zoret="${1:-build/release/zoret}"
seconds="${2:-10}"
[ -x "$zoret" ] || { echo "no program at $zoret (build it, or name it)" >&2; exit 2; }

source "$(dirname "$0")/../tests/window/xvfb.sh"
xvfb=""
game=""
trap 'stop_process "$game" "$xvfb"' EXIT
start_xvfb 1920x1200x24

# Nothing of the window is kept: the measure never finds, or leaves, a game or settings.
"$zoret" --scale 2 --keep-nothing &
game=$!
window="$(timeout 20 xdotool search --sync --name '^Zoret$' | tail -1)"
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
# SDL may make the window again while it chooses how to draw: wait until it stays the same.
for _ in $(seq 50); do
  sleep 0.2
  now="$(xdotool search --name '^Zoret$' | tail -1 || true)"
  [ "$now" = "$window" ] && break
  window="$now"
done
# Without a window manager the keyboard goes to the window under the pointer.
xdotool mousemove --window "$window" 100 100

ticks_per_second="$(getconf CLK_TCK)"
# Processor time of the game so far, in clock ticks (user and system).
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
# The game's share of a core over `seconds` from now, in per cent.
share() {
  local before after
  before="$(ticks)"
  sleep "$1"
  after="$(ticks)"
  awk -v t="$((after - before))" -v hz="$ticks_per_second" -v s="$1" \
    'BEGIN { printf "%.2f", 100 * t / (hz * s) }'
}
key() { xdotool key "$@"; }
typeLine() {
  xdotool type --delay 30 "$1"
  key Return
}

printf '%-44s %s\n' "wait" "share of one core (%)"
# The title's pause of 3 seconds, counted from when the window stays.
printf '%-44s %s\n' "pause (the title, 2 s)" "$(share 2)"
sleep 1.5
printf '%-44s %s\n' "line input (number of players)" "$(share "$seconds")"
typeLine 4
typeLine y
typeLine 4
typeLine ""
# The announcement's pause, then the deal and its blinking key wait.
sleep 3
printf '%-44s %s\n' "blinking key wait (after the deal)" "$(share "$seconds")"
key F2
sleep 0.5
printf '%-44s %s\n' "blinking key wait with the colour letters" "$(share "$seconds")"
key F2
key x
# "Your Turn", a pause of 1 second, then the action prompt.
sleep 2
printf '%-44s %s\n' "key wait (Action:)" "$(share "$seconds")"
key F1
sleep 0.5
printf '%-44s %s\n' "the help open" "$(share "$seconds")"
key Escape
