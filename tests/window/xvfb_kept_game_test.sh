#!/usr/bin/env bash
# The window keeps the game under a virtual X server, with real key events: a few keys played and
# the window closed with Ctrl+C, it starts again with the same state folders and asks over the
# title whether to carry the game on. Enter carries it on, and the screen at exit is the one left
# before; closed and started once more, n begins a new game, and the record then holds the left
# game while no game is kept any longer. A second window started while the first plays keeps
# nothing and says so, in its title and in words. Starts and stops its own X server.
#   xvfb_kept_game_test.sh ZORET_BINARY
set -euo pipefail
zoret="$1"
work="$(mktemp -d)"
game=""
second=""
xvfb=""
source "$(dirname "$0")/xvfb.sh"
trap '[ -z "$second" ] || kill -KILL "$second" 2>/dev/null; end_run' EXIT
start_xvfb 1024x768x24 "$work/xvfb.log"
# Fresh state folders, never the home of whoever runs the test.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
kept="$work/state/zoret/game-in-progress.rec"

# Starts the window; the pauses end at once, and the keyboard goes to the window.
start() {
  "$zoret" --pace none --screenshot "$work/$1.png" >"$work/$1.out" 2>"$work/$1.err" &
  game=$!
  window="$(timeout 30 xdotool search --sync --name '^Zoret' | tail -1 || true)"
  [ -n "$window" ] || { echo "the window did not appear"; cat "$work/$1.err"; exit 1; }
  sleep 1
  window="$(xdotool search --name '^Zoret' | tail -1)"
  xdotool mousemove --window "$window" 100 100
}
# Ctrl+C closes the window, the screen written at exit.
stop() {
  xdotool key ctrl+c
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || { echo "the window ended with status $status"; cat "$work/$1.err"; exit 1; }
}
# Waits, a bounded time, until the kept game holds this many keys.
awaitKeys() {
  for _ in $(seq 100); do
    [ "$(grep -c '^key ' "$kept" 2>/dev/null || true)" -ge "$1" ] && return 0
    sleep 0.1
  done
  echo "the kept game never held $1 keys"; exit 1
}

start first
# Four players from seed 4 (the human starts), the norm, the key after the deal, then a trade.
for k in 4 Return y Return 4 Return Return x t 1 comma 2 Return; do
  xdotool key "$k"
done
awaitKeys 13

# Meanwhile a second window: it leaves the first one's game alone.
"$zoret" --pace none --speak >"$work/second.out" 2>"$work/second.err" &
second=$!
unkept="^Zoret \\(pace: none, not kept\\)$"
for _ in $(seq 300); do
  xdotool search --name "$unkept" >/dev/null 2>&1 && grep -q '^The game is not being kept' "$work/second.out" && break
  sleep 0.1
done
xdotool search --name "$unkept" >/dev/null || { echo "the second window's title does not say it keeps nothing"; exit 1; }
grep -q '^The game is not being kept: another zoret is playing the game kept in ' "$work/second.out" || {
  echo "the second window does not say in words that it keeps nothing"; cat "$work/second.out" "$work/second.err"; exit 1
}
[ "$(grep -c '^The game is not being kept' "$work/second.out")" -eq 1 ] || { echo "the second window says more than once that it keeps nothing"; exit 1; }
kill -KILL "$second"
wait "$second" 2>/dev/null || true
second=""
[ "$(grep -c '^key ' "$kept")" -eq 13 ] || { echo "the second window touched the first one's game"; exit 1; }
# The keyboard goes back to the first window, which the second covered.
xdotool windowfocus --sync "$window"
sleep 1
stop first

start carried
xdotool key Return
sleep 2
stop carried
cmp "$work/first.png" "$work/carried.png" || { echo "the game carried on is not where it was left"; exit 1; }

start anew
xdotool key n
sleep 1
stop anew
grep -q ' winner=left ' "$work/state/zoret/games.txt" || { echo "the left game is not in the record"; cat "$work/state/zoret/games.txt" 2>/dev/null; exit 1; }
[ ! -e "$kept" ] || { echo "the left game is still kept"; exit 1; }
echo "window keeps the game ok"
