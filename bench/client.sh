#!/usr/bin/env bash
# Measures the client as a player meets it, drawn by Mesa's software rasteriser into a window that nobody sees:
#   - the first frame: from starting the program to showing its first frame, five times;
#   - memory resident in the base, on the map and in a battle, each after twelve seconds there, and the most on the way;
#   - the frames over the base in the fifteen seconds after arriving, while windows are got ready ahead: the slowest;
#   - the time that each window takes to open over the base, the slowest ten and the median;
#   - memory while every window is opened and closed ten times over: after each round, the most, and the growth.
# Build first: build release build pelundo pilot standin content. Then: bench/client.sh [BUILD FOLDER]

set -euo pipefail
build=$(readlink -f "${1:-$(dirname "$0")/../build}")
scratch=$(mktemp -d)
standin=
cleanup() {
  [[ -z $standin ]] || kill "$standin" 2> /dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

# A fresh stand-in, whose web address goes to $web.
start_standin() {
  [[ -z $standin ]] || kill "$standin" 2> /dev/null || true
  "$build/standin" > "$scratch/standin.out" 2>&1 &
  standin=$!
  web=
  for _ in $(seq 100); do
    web=$(grep -o 'http://[^[:space:]]*' "$scratch/standin.out" || true)
    [[ -n $web ]] && return
    sleep 0.05
  done
  echo "the stand-in did not start" >&2
  exit 1
}

milliseconds_of_day() { # HH:MM:SS.mmm
  IFS=':.' read -r h m s ms <<< "$1"
  echo $(((10#$h * 3600 + 10#$m * 60 + 10#$s) * 1000 + 10#$ms))
}

first_frame() {
  local home=$scratch/home log started line shown
  rm -rf "$home"
  log=$home/pelundo.log
  started=$(milliseconds_of_day "$(date +%H:%M:%S.%3N)")
  "$build/pelundo" --web "$web" --home "$home" 2> /dev/null &
  local client=$!
  for _ in $(seq 1000); do
    line=$(grep -s 'The first frame is shown' "$log" || true)
    [[ -n $line ]] && break
    sleep 0.01
  done
  kill "$client" 2> /dev/null || true
  wait "$client" 2> /dev/null || true
  [[ -n $line ]] || { echo "no first frame in 10 s" >&2; exit 1; }
  shown=$(milliseconds_of_day "${line%% *}")
  echo $((shown - started))
}

start_standin
echo "first frame, in ms: $(for _ in 1 2 3 4 5; do first_frame; done | tr '\n' ' ')"

cat > "$scratch/memory.pilot" << 'SCRIPT'
enter
wait 12
memory in the base
tap SysWin/mapBt
see Map
wait 12
memory on the map
push recv_battle_id {"battle_id": 7001}
gone LoadingWin
wait 12
memory in a battle
SCRIPT
kill "$standin"
standin=
"$build/pilot" --draw --shots "$scratch" "$scratch/memory.pilot" 2> /dev/null

for _ in 1 2 3; do
  printf 'skip-help\nenter\ntime-idle 15 5\n' > "$scratch/idle.pilot"
  "$build/pilot" --draw --shots "$scratch" "$scratch/idle.pilot" 2> /dev/null
done

printf 'skip-help\nenter\nwait 2\ntime-windows 10 10\n' > "$scratch/windows.pilot"
"$build/pilot" --draw --shots "$scratch" "$scratch/windows.pilot" 2> /dev/null
