#!/usr/bin/env bash
# The window under a window manager (openbox) on a virtual X server: two round trips of F11 to
# the full screen and back leave the window where it was and as large as it was, and a resize
# after them stops at the window's minimum, 640x480 (640x350 with --square-pixels). Starts and
# stops its own X server, on a display number the server picks itself, and its own openbox.
#   xvfb_window_manager_test.sh ZORET_BINARY
# Exit status: 0 passed, 1 failed, 77 skipped (openbox is not installed).
set -euo pipefail
zoret="$1"
command -v openbox >/dev/null || { echo "SKIPPED: openbox is not installed"; exit 77; }
source "$(dirname "$0")/xvfb.sh"
begin_run 1600x1200x24
HOME="$work" openbox >"$work/openbox.log" 2>&1 &
helpers=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The window's place and size as the window manager has it: the client area's top-left corner
# on the display, and its width and height.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
# Waits, a bounded time, until the window's geometry is not `away` (when given) and then stays
# the same over a second; prints it.
settled() {
  local window="$1" away="${2:-}" last="" now="" same=0
  for _ in $(seq 120); do
    sleep 0.25
    now="$(geometry "$window")"
    if [ "$now" = "$away" ]; then
      continue
    fi
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 4 ] && break
    else
      same=0
    fi
    last="$now"
  done
  echo "$now"
}
# Waits, a bounded time, until the window covers the whole display.
covers() {
  for _ in $(seq 120); do
    [ "$(geometry "$1")" = "0 0 1600 1200" ] && return 0
    sleep 0.25
  done
  return 1
}

failed=0
check_window() {
  local label="$1" least_width="$2" least_height="$3"
  shift 3
  "$zoret" "$@" >"$work/game.out" 2>"$work/game.err" &
  game=$!
  local window
  window="$(timeout 30 xdotool search --sync --name '^Zoret$' | tail -1 || true)"
  [ -n "$window" ] || { echo "$label: the window did not appear"; cat "$work/game.err"; exit 1; }
  for _ in $(seq 50); do
    sleep 0.2
    local now
    now="$(xdotool search --name '^Zoret$' | tail -1 || true)"
    [ "$now" = "$window" ] && break
    window="$now"
  done
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  local before after
  before="$(settled "$window")"
  for trip in 1 2; do
    xdotool key --window "$window" F11
    covers "$window" || { echo "$label: F11 did not cover the display"; failed=1; }
    xdotool key --window "$window" F11
    after="$(settled "$window" "0 0 1600 1200")"
    if [ "$after" != "$before" ]; then
      echo "$label: after F11 round trip $trip the window is at $after, not $before"
      failed=1
    fi
  done
  xdotool windowsize --sync "$window" 300 200 2>/dev/null || xdotool windowsize "$window" 300 200
  local small width height
  small="$(settled "$window")"
  read -r _ _ width height <<<"$small"
  if [ "$width" -lt "$least_width" ] || [ "$height" -lt "$least_height" ]; then
    echo "$label: asked for 300x200 the window became ${width}x$height, under" \
      "${least_width}x$least_height"
    failed=1
  fi
  echo "$label: at $before, after two F11 round trips at $after, resized to 300x200: $small"
  stop_process "$game"
  game=""
}

check_window "4:3" 640 480 --scale 1
check_window "square pixels" 640 350 --scale 1 --square-pixels
[ "$failed" = 0 ] || exit 1
echo "passed"
