#!/usr/bin/env bash
# The real window under a virtual X server, with real key and mouse events: the window's class
# names the desktop entry, the help holds the title's pause while it is open, the set-up dialog is
# played, F1 shows the help over the game, a key turns its page and Escape closes it, F3 sets the
# pace (named in the title, and for two seconds over the picture), and clicks on T rade and on two cards of the hand, then Enter, trade
# them; F11 then covers the whole display, which has no window manager. None of the window's own
# keys reaches the game, and the clicks type what the keys would: the screen it leaves is the one
# a headless run of the typed keys leaves. Ctrl+C typed in the window ends it with status 0, and
# SIGTERM ends it by that signal. Starts and stops its own X server.
#   xvfb_end_to_end_test.sh ZORET_BINARY XWD_PIXELS_TOOL APP_ID
set -euo pipefail
zoret="$1"
pixels="$2"
id="$3"
source "$(dirname "$0")/xvfb.sh"
begin_run 1600x1200x24

"$zoret" --scale 2 --screenshot "$work/window.png" >"$work/game.out" 2>"$work/game.err" &
game=$!
window="$(timeout 30 xdotool search --sync --name '^Zoret$' | tail -1 || true)"
[ -n "$window" ] || { echo "the window did not appear"; cat "$work/game.err"; exit 1; }
# SDL may make the window again while it chooses how to draw: wait until it stays the same.
for _ in $(seq 50); do
  sleep 0.2
  now="$(xdotool search --name '^Zoret$' | tail -1 || true)"
  [ "$now" = "$window" ] && break
  window="$now"
done
# A dock groups the window with the launcher whose StartupWMClass is the same.
class="$(xprop -id "$window" WM_CLASS)"
[ "$class" = "WM_CLASS(STRING) = \"$id\", \"$id\"" ] || { echo "the window's class: $class"; exit 1; }
# Without a window manager the keyboard goes to the window under the pointer.
xdotool mousemove --window "$window" 100 100

key() { xdotool key "$@"; }
# The colour of screen pixel (x, y) in a capture of the 1280x960 window, as RRGGBB: the picture
# is twice as wide as the screen and 960/350 times as high.
capture() { xwd -id "$window" -silent >"$work/$1.xwd"; }
colour() { "$pixels" "$work/$1.xwd" $((2 * $2 + 1)) $(($3 * 960 / 350 + 1)); }
# Waits, a bounded time, until screen pixel (x, y) shows this colour.
await() {
  local name="$1" x="$2" y="$3" want="$4"
  for _ in $(seq 100); do
    capture "$name"
    if [ "$(colour "$name" "$x" "$y")" = "$want" ]; then
      return 0
    fi
    sleep 0.1
  done
  echo "screen pixel ($x, $y) never became $want in $name (it is $(colour "$name" "$x" "$y"))"
  return 1
}

# The help holds the game: opened during the title's pause of 3 seconds and kept open longer
# than that, it leaves the title on the screen, which stays after the help is closed until the
# rest of the pause has run.
await title 100 141 ffffff
key F1
await titleHelp 100 141 000055
sleep 4
key Escape
await titleAgain 100 141 ffffff
# The rest of the pause runs, and the set-up dialog clears the screen.
await dialog 100 141 555555

# The set-up dialog, typed ahead as a player would: four players, seed 4 (the human starts),
# the norm; then the key after the deal. The game goes on to "Action:".
for k in 4 Return y Return 4 Return Return x; do
  key "$k"
done
# The PLAYERS' HOLDINGS pane is dark green once the game screen is up.
await game 400 300 005500
sleep 2

# F1: the help's panel, framed in white, dark blue over the holdings pane.
key F1
await help 400 300 000055
[ "$(colour help 12 6)" = ffffff ] || { echo "the help has no white frame"; exit 1; }
# "q" turns the page (and would abandon the game, did it reach it); Escape closes the help.
key q
sleep 0.5
capture page2
key Escape
await closed 400 300 005500
cmp -s "$work/help.xwd" "$work/page2.xwd" && { echo "the page did not turn"; exit 1; }

# F3 twice: the pauses end at once from now on, and the title says so, as does a box over the
# top of the picture for two seconds (its inside in the help's dark blue).
key F3 F3
await paceShown 280 12 000055
title="$(xdotool getwindowname "$window")"
[ "$title" = "Zoret (pace: none)" ] || { echo "the title is '$title'"; exit 1; }
# Clicks where the screen shows T rade, then the cards of slots 1 and 2 (each a moment after the
# last, as a player clicks, so that the game has asked its question), then Enter: the trade.
# Screen pixel (x, y) is at (2x + 1, 960y/350 + 1) in the window.
click() { xdotool mousemove --window "$window" $((2 * $1 + 1)) $(($2 * 960 / 350 + 1)) click 1; }
click 180 331
sleep 0.5
click 18 18
sleep 0.5
click 47 18
sleep 0.5
key Return
# The G of "Going on?" once the trade is done.
await goingOn 136 195 ffffff
# The pace goes from the picture by itself.
gone=no
for _ in $(seq 50); do
  capture paceGone
  [ "$(colour paceGone 280 12)" != 000055 ] && { gone=yes; break; }
  sleep 0.1
done
[ "$gone" = yes ] || { echo "the pace is still shown over the picture"; exit 1; }

# F11 with no window manager: the window covers the 1600x1200 display, and a capture of the
# whole display shows the whole picture, its far corner and the panes at their places.
key F11
rootColour() { "$pixels" "$work/root.xwd" $((5 * $1 / 2 + 1)) $(($2 * 1200 / 350 + 1)); }
shown=no
for _ in $(seq 50); do
  sleep 0.1
  xwd -root -silent >"$work/root.xwd"
  if [ "$(rootColour 620 340)" = 005500 ] && [ "$(rootColour 638 348)" = 555555 ] &&
     [ "$(rootColour 300 200)" = 000055 ] && [ "$(rootColour 600 200)" = 000000 ] &&
     [ "$(rootColour 2 2)" = 555555 ]; then
    shown=yes
    break
  fi
done
[ "$shown" = yes ] || { echo "full screen does not show the whole picture: $(xwininfo -id "$window" | grep -E 'Width|Height')"; exit 1; }
# F11 again: the window as it was.
key F11
restored=no
for _ in $(seq 50); do
  sleep 0.1
  if xwininfo -id "$window" | grep -q 'Width: 1280'; then
    restored=yes
    break
  fi
done
[ "$restored" = yes ] || { echo "the window did not come back from full screen"; exit 1; }

# Ctrl+C ends the program at the action prompt; the screen is written at exit.
key ctrl+c
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/game.err"; exit 1; }

# The same game keys without a window leave the same screen: F1, q, Escape and F3 never reached
# it, the help never touched the game's screen, and the clicks typed t, 1, a comma and 2.
"$zoret" --headless --clock 0 --keys-text '4\ny\n4\n\nxt1,2\n' --screenshot "$work/headless.png" \
  >/dev/null 2>&1 || [ $? -eq 3 ]
cmp "$work/window.png" "$work/headless.png" || { echo "the window's game differs from headless"; exit 1; }
# SIGTERM ends a window run by that signal, after the recording's entries so far and without
# the screenshot at exit.
# It keeps its state apart: the game above was kept, and would be offered to carry on.
XDG_STATE_HOME="$work/term-state" "$zoret" --record "$work/term.rec" --screenshot "$work/term.png" \
  >/dev/null 2>"$work/term.err" &
game=$!
timeout 30 xdotool search --sync --name '^Zoret$' >/dev/null || true
# The game is under way once its recording has begun.
for _ in $(seq 300); do
  [ "$(head -1 "$work/term.rec" 2>/dev/null)" = "zoret recording 1" ] && break
  sleep 0.1
done
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 143 ] || { echo "SIGTERM ended the window with status $status"; cat "$work/term.err"; exit 1; }
[ ! -e "$work/term.png" ] || { echo "a screenshot was taken after SIGTERM"; exit 1; }
[ "$(head -1 "$work/term.rec")" = "zoret recording 1" ] || { echo "no recording after SIGTERM"; exit 1; }
echo "window end to end ok"
