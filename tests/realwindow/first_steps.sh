#!/usr/bin/env bash
# Plays the first steps in a real window on a display of its own, with the pointer and the keys only: skips the
# opening, accepts the terms, logs in, reaches the base, finds a HUD button again after the window is made narrower,
# goes to the map and back, closes a box and a window with Escape, and quits from the commander window. Each step is
# checked by the client's own log. Each target is tapped where the pilot finds it, playing the same steps in a window of
# the same size and in the same language (first_steps.pilot), so the run goes through in every language.
#   tests/realwindow/first_steps.sh BUILD_FOLDER [LANGUAGE]
# On a failure it prints the log and, where ImageMagick is installed, writes BUILD_FOLDER/shots/realwindow.png.

set -euo pipefail

programs=$(readlink -f "${1:-build}")
language=${2:-en}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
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

# A tap at a point of the window, in its own pixels: "X Y".
tap() {
  local x=${1% *} y=${1#* }
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.3
}

# Where the pilot found the target at PATH the Nth time (1) that it looked: "X Y".
at() {
  local line
  line=$(grep -F "where $1 " <<< "$places" | sed -n "${2:-1}p")
  [[ -n $line ]] || fail "the pilot gave no place for $1"
  echo "${line#"where $1 "}"
}

# The targets, each where the same steps lead the pilot at this size and in this language.
places=$("$programs/pilot" --language "$language" --size 1334x750 --shots "$work/shots" "$here/first_steps.pilot" 2>&1) ||
  fail "the pilot could not play the steps: $places"
accept=$(at LoginWin/agreementBox/chooseBox/confirmBt)
signIn=$(at LoginWin/quickLoginBox/accountList/accountBt)
region=$(at LoginWin/server0_E)
server=$(at LoginWin/serverBox_0/server1)
start=$(at LoginWin/serverBox_0/noRoleBox/createBt)
calendar=$(at SysWin/activeCenterBt)
calendarWhenNarrow=$(at SysWin/activeCenterBt 2)
mapButton=$(at SysWin/mapBt)
baseButton=$(at SysWin/cityBt)
commander=$(at SysWin/userImg)
settings=$(at OperationWin/operation7)
quit=$(at OperationWin/operation12)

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

mkdir -p "$work/home"
echo "{\"Laguage\": \"$language\"}" > "$work/home/preferences.json"
"$programs/pelundo" --web "$web" --home "$work/home" > "$work/client.log" 2>&1 &
client=$!
pids+=("$client")
window=$(timeout 20 xdotool search --sync --name '^Pelundo$' | head -n 1) || fail "no window appeared"

# The opening, skipped with Escape; the terms, accepted.
expect "Opened CGACT"
key Escape
expect "Opened LoginWin"
sleep 0.5
tap "$accept"
# The account, typed; Tab goes on to the password, and Enter sends it.
tap "$signIn"
xdotool type --window "$window" --delay 20 "firststeps"
key Tab
xdotool type --window "$window" --delay 20 "firststeps1"
key Return
expect "Opened WaitWin"
# The first region, its first server, and in. The list comes when the web server has answered, so a busy machine may
# need a second round of taps.
for ((round = 1; ; ++round)); do
  sleep 1
  tap "$region"
  tap "$server"
  tap "$start"
  logs "Showing the scene City" 1 15 && break
  ((round < 3)) || fail "the base did not come"
done

# A narrower window lays the HUD out for its width: the event calendar's button is found where it now stands, and
# Escape closes its window. Back at the first size, it is found where it stood at first.
[[ $calendarWhenNarrow != "$calendar" ]] || fail "the calendar's button stands at $calendar at both widths"
xdotool windowsize "$window" 1000 750
sleep 1
tap "$calendarWhenNarrow"
expect "Opened ActiveCenterWin"
key Escape
xdotool windowsize "$window" 1334 750
sleep 1
tap "$calendar"
expect "Opened ActiveCenterWin" 2
key Escape

# To the map and home by the button in the corner.
tap "$mapButton"
expect "Showing the scene Map" 1 30
tap "$baseButton"
expect "Showing the scene City" 2 30

# The commander window: Escape closes its settings box and leaves the window, whose last entry quits.
tap "$commander"
expect "Opened OperationWin"
sleep 0.5
tap "$settings"
key Escape
tap "$quit"
for ((tenth = 0; tenth < 100; ++tenth)); do
  kill -0 "$client" 2> /dev/null || break
  sleep 0.1
done
kill -0 "$client" 2> /dev/null && fail "the client did not quit"
wait "$client" || fail "the client quit with status $?"
echo "realwindow: the first steps went through"
