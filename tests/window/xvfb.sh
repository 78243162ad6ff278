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

# end_run: for a trap on EXIT, ends the game (its process in $game) and the X server ($xvfb) where
# they still run, and removes the folder $work.
end_run() {
  local process
  for process in "${game:-}" "${xvfb:-}"; do
    if [ -n "$process" ]; then
      kill "$process" 2>/dev/null || true
      wait "$process" 2>/dev/null || true
    fi
  done
  rm -rf "$work"
}
