#!/usr/bin/env bash
# The advisor in the real window under a virtual X server, with real key events: the second F5 at
# "Action:" weighs the choices while the window stays live, and a key typed meanwhile stops the
# weighing, whose line never comes, and reaches the game as usual: the screen it leaves is the one
# a headless run of the game's keys leaves. Starts and stops its own X server.
#   xvfb_advice_test.sh ZORET_BINARY
set -euo pipefail
zoret="$1"
source "$(dirname "$0")/xvfb.sh"
begin_run 1024x768x24

# The largest budget, so that the weighing is still under way when the key comes.
"$zoret" --pace none --keep-nothing --speak --advisor-budget 100000 \
  --screenshot "$work/window.png" >"$work/game.out" 2>"$work/game.err" &
game=$!
await_window "$work/game.err"

# Waits, a bounded time, until the game has said this line.
awaitSaid() {
  for _ in $(seq 300); do
    grep -qxF "$1" "$work/game.out" && return 0
    sleep 0.1
  done
  echo "the game never said '$1'"; cat "$work/game.out"; exit 1
}

# Four players from seed 4 (the human starts), the norm, the key after the deal: "Action:".
for k in 4 Return y Return 4 Return Return x; do
  xdotool key "$k"
done
awaitSaid "Action:"
xdotool key F5 F5
awaitSaid "Weighing the choices: 0%"
# t, typed during the weighing, is the game's: it asks which two cards to trade.
xdotool key t
awaitSaid "Which 2 cards?"
xdotool key ctrl+c
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "the window ended with status $status"; cat "$work/game.err"; exit 1; }
if grep -q '^Best: ' "$work/game.out"; then
  echo "the weighing stopped by a key still gave its line"; exit 1
fi
"$zoret" --headless --clock 0 --keys-text '4\ny\n4\n\nxt' --screenshot "$work/headless.png" \
  >/dev/null 2>&1 || [ $? -eq 3 ]
cmp "$work/window.png" "$work/headless.png" || { echo "the window's game differs from headless"; exit 1; }
echo "window advice stopped by a key ok"
