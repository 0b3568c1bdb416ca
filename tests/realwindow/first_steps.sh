#!/usr/bin/env bash
# Plays the first steps in a real window on a display of its own, with the pointer and the keys only: skips the
# opening, accepts the terms, logs in, reaches the base, finds a HUD button again after the window is made narrower,
# goes to the map and back, closes a box and a window with Escape, and quits from the commander window. Each step is
# checked by the client's own log.
#   tests/realwindow/first_steps.sh BUILD_FOLDER
# On a failure it prints the log and, where ImageMagick is installed, writes BUILD_FOLDER/shots/realwindow.png.

set -euo pipefail

programs=$(readlink -f "${1:-build}")
work=$(mktemp -d)
log=$work/home/pelundo.log
pids=()

cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "realwindow: $*" >&2
  if command -v import > /dev/null && [[ -n ${DISPLAY-} ]]; then
    mkdir -p "$programs/shots"
    import -window root "$programs/shots/realwindow.png" 2> /dev/null && echo "screen: $programs/shots/realwindow.png" >&2
  fi
  [[ -f $log ]] && tail -n 30 "$log" >&2
  exit 1
}

# Whether the log comes to hold LINE COUNT times within SECONDS.
logs() {
  local line=$1 count=$2 seconds=$3
  for ((tenth = 0; tenth < seconds * 10; ++tenth)); do
    (($(grep -cF -- "$line" "$log" 2> /dev/null) >= count)) && return 0
    sleep 0.1
  done
  return 1
}

expect() {
  local line=$1 count=${2:-1} seconds=${3:-20}
  logs "$line" "$count" "$seconds" || fail "waited ${seconds} s for \"$line\" (${count} times)"
}

# A tap at a point of the window, in its own pixels.
tap() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
}

key() {
  xdotool key --window "$window" "$@"
  sleep 0.3
}

# A display of its own: Xvfb takes a free number and tells it.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
read -r -t 10 number < "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number

coproc STANDIN { exec "$programs/standin"; }
pids+=("$STANDIN_PID")
web=
while [[ -z $web ]] && read -r -t 30 line <&"${STANDIN[0]}"; do
  [[ $line =~ http://[^[:space:]]+ ]] && web=${BASH_REMATCH[0]}
done
[[ -n $web ]] || fail "the stand-in server did not start"

"$programs/pelundo" --web "$web" --home "$work/home" > "$work/client.log" 2>&1 &
client=$!
pids+=("$client")
window=$(timeout 20 xdotool search --sync --name '^Pelundo$' | head -n 1) || fail "no window appeared"

# The opening, skipped with Escape; the terms, accepted.
expect "Opened CGACT"
key Escape
expect "Opened LoginWin"
sleep 0.5
tap 775 484
# The account, typed; Tab goes on to the password, and Enter sends it.
tap 666 495
xdotool type --window "$window" --delay 20 "firststeps"
key Tab
xdotool type --window "$window" --delay 20 "firststeps1"
key Return
expect "Opened WaitWin"
# The first region, its first server, and in. The list comes when the web server has answered, so a busy machine may
# need a second round of taps.
for ((round = 1; ; ++round)); do
  sleep 1
  tap 266 287
  tap 580 284
  tap 983 633
  logs "Showing the scene City" 1 15 && break
  ((round < 3)) || fail "the base did not come"
done

# A narrower window lays the HUD out for its width: the event calendar's button is found where it now stands, and
# Escape closes its window. Back at the first size, that point holds no button.
xdotool windowsize "$window" 1000 750
sleep 1
tap 935 75
expect "Opened ActiveCenterWin"
key Escape
xdotool windowsize "$window" 1334 750
sleep 1
tap 935 75
(($(grep -cF "Opened ActiveCenterWin" "$log") == 1)) || fail "the calendar opened from where its button stood before"

# To the map and home by the button in the corner.
tap 49 700
expect "Showing the scene Map" 1 30
tap 49 700
expect "Showing the scene City" 2 30

# The commander window: Escape closes its settings box and leaves the window, whose last entry quits.
tap 57 57
expect "Opened OperationWin"
sleep 0.5
tap 917 121
key Escape
tap 917 581
for ((tenth = 0; tenth < 100; ++tenth)); do
  kill -0 "$client" 2> /dev/null || break
  sleep 0.1
done
kill -0 "$client" 2> /dev/null && fail "the client did not quit"
wait "$client" || fail "the client quit with status $?"
echo "realwindow: the first steps went through"
