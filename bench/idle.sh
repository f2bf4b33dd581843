#!/usr/bin/env bash
# Processor time the idle program uses, from the release build, in each state
# it can wait in: the window shown, the window minimised (no notification
# area), the window minimised into the notification area, and started hidden
# in it (/autostart).
#
# Usage: bench/idle.sh [seconds]      (default 10 seconds per state)
#   TW_BUILD_DIR   build folder to take the programs from (default build/release)
#
# Each state is measured over the given wall time after a settling second:
# CPU time is the sum of every thread's run time (/proc/<pid>/task/*/schedstat,
# nanoseconds), wake-ups the sum of their context switches. A window manager
# (openbox) runs so that minimising works; bench_tray_host stands in for the
# notification area. Xvfb is started when DISPLAY is unset. The program runs
# with an empty HOME and config folder and QT_QPA_PLATFORM=xcb.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-10}
build=${TW_BUILD_DIR:-build/release}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds]" >&2; exit 2; }
for exe in "$build/tintwright" "$build/bench/bench_tray_host"; do
  [[ -x $exe ]] || { echo "idle: not built: $exe (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tintwright-idle.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null || true; done
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z ${DISPLAY:-} ]]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    sleep 0.05
  done
  [[ -s $work/display ]] || { echo "idle: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
fi
openbox --sm-disable > "$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.05
done

# "<CPU ns> <context switches>" of every thread of process $1.
usage() {
  local ns=0 switches=0 task run v n
  for task in /proc/"$1"/task/*; do
    read -r run _ < "$task/schedstat" || continue
    ns=$((ns + run))
    while read -r v n; do
      [[ $v == *ctxt_switches: ]] && switches=$((switches + n))
    done < "$task/status"
  done
  echo "$ns $switches"
}

# The main window of process $1 (its only top-level window while shown).
main_window() {
  local win=""
  for _ in $(seq 200); do
    win=$(xdotool search --onlyvisible --pid "$1" 2> /dev/null | head -n 1 || true)
    [[ -n $win ]] && break
    sleep 0.05
  done
  [[ -n $win ]] || { echo "idle: no window shown" >&2; return 1; }
  echo "$win"
}

# Waits up to 10 s until window $1's WM_STATE is $2: Normal, Iconic or
# Withdrawn (the property removed: off the screen and out of the task bar).
wait_state() {
  local state
  for _ in $(seq 200); do
    state=$(xprop -id "$1" WM_STATE 2> /dev/null | sed -n 's/.*window state: //p')
    [[ ${state:-Withdrawn} == "$2" ]] && return 0
    sleep 0.05
  done
  echo "idle: the window stayed ${state:-Withdrawn}, not $2" >&2
  return 1
}

# Prints one state's line: the program's CPU time and wake-ups over $seconds.
measure() {
  local pid=$1 state=$2 before after
  sleep 1
  before=$(usage "$pid")
  sleep "$seconds"
  after=$(usage "$pid")
  read -r ns0 sw0 <<< "$before"
  read -r ns1 sw1 <<< "$after"
  awk -v s="$state" -v ns=$((ns1 - ns0)) -v sw=$((sw1 - sw0)) -v t="$seconds" \
    'BEGIN { printf "%-32s %10.3f %10.4f %12.1f\n", s, ns / 1e6 / t, ns / 1e7 / t, sw / t }'
}

# Starts the program with a fresh home; prints its pid.
start() {
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/.config/Duskmoor" "$home/run"
  chmod 700 "$home/run"
  # No version check over the network while idling.
  printf '[General]\nCheckNewVersion=FALSE\n' > "$home/.config/Duskmoor/Tintwright.conf"
  env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb \
    "$build/tintwright" /multi "$@" > "$home/output.log" 2>&1 < /dev/null &
  echo $!
}

stop() {
  kill -TERM "$1" 2> /dev/null || true
  for _ in $(seq 40); do kill -0 "$1" 2> /dev/null || break; sleep 0.05; done
  kill -KILL "$1" 2> /dev/null || true
}

printf '%-32s %10s %10s %12s\n' state "CPU ms/s" "CPU %" "wake-ups/s"

# No notification area: shown, then minimised.
pid=$(start)
pids+=("$pid")
win=$(main_window "$pid")
wait_state "$win" Normal
measure "$pid" "shown"
xdotool windowminimize "$win"
wait_state "$win" Iconic
measure "$pid" "minimised (no tray)"
stop "$pid"

# With a notification area: minimising hides the window into it.
"$build/bench/bench_tray_host" > "$work/tray.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  grep -q ready "$work/tray.log" && break
  sleep 0.05
done
grep -q ready "$work/tray.log" || { echo "idle: the tray host did not start" >&2; cat "$work/tray.log" >&2; exit 1; }
pid=$(start)
pids+=("$pid")
win=$(main_window "$pid")
wait_state "$win" Normal
measure "$pid" "shown (tray present)"
xdotool windowminimize "$win"
wait_state "$win" Withdrawn
measure "$pid" "minimised into the tray"
stop "$pid"

pid=$(start /autostart)
pids+=("$pid")
sleep 1
if xdotool search --onlyvisible --pid "$pid" > /dev/null 2>&1; then
  echo "idle: /autostart showed the window; the tray was not seen" >&2
  exit 1
fi
measure "$pid" "started hidden in the tray"
stop "$pid"
