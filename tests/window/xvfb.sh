# Sourced by the scripts that run the window under a virtual X server.
#
# start_xvfb SCREEN [LOG]: starts Xvfb with one screen of SCREEN (WIDTHxHEIGHTxDEPTH), its
# messages to LOG (or nowhere), sets xvfb to its process and exports DISPLAY once it takes
# connections. Xvfb takes the first free display number itself and says which it took: a number
# chosen beforehand by looking for lock files could be taken by another server starting at the
# same moment. Fails, with the server's messages, when it does not start within a minute.
start_xvfb() {
  local screen="$1" log="${2:-/dev/null}" pipe number=""
  pipe="$(mktemp -d)"
  mkfifo "$pipe/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$pipe/display" >"$log" 2>&1 &
  xvfb=$!
  read -r -t 60 number <"$pipe/display" || true
  rm -rf "$pipe"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    [ "$log" = /dev/null ] || cat "$log" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# stop_process PID...: ends each process given that still runs (an empty one is none).
stop_process() {
  local process
  for process in "$@"; do
    if [ -n "$process" ]; then
      kill "$process" 2>/dev/null || true
      wait "$process" 2>/dev/null || true
    fi
  done
}

# end_run: for a trap on EXIT, ends the game (its process in $game), any other process of the test
# ($helpers, a list), and the X server ($xvfb) where they still run, and removes the folder $work.
end_run() {
  # shellcheck disable=SC2086
  stop_process "${game:-}" ${helpers:-} "${xvfb:-}"
  rm -rf "$work"
}

# begin_run SCREEN: the start of a test of the window: a fresh folder in $work, removed at exit
# together with the game and the X server, an X server of SCREEN, state folders of the test's own
# (never the home of whoever runs it), and no leak count of what the X and GL libraries keep.
begin_run() {
  work="$(mktemp -d)"
  game=""
  xvfb=""
  trap end_run EXIT
  start_xvfb "$1" "$work/xvfb.log"
  export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# await_window ERRORS: once the game's window appears (or fails, saying ERRORS, the game's
# messages), sets window to it after SDL has settled on it, with the pointer over it so that the
# keyboard goes to it.
await_window() {
  window="$(timeout 30 xdotool search --sync --name '^Zoret' | tail -1 || true)"
  [ -n "$window" ] || { echo "the window did not appear"; cat "$1"; exit 1; }
  sleep 1
  window="$(xdotool search --name '^Zoret' | tail -1)"
  xdotool mousemove --window "$window" 100 100
}
