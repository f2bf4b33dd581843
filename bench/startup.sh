#!/usr/bin/env bash
# Start-up time and peak memory of Tintwright beside a bare Qt Widgets window
# of the same size (bench_bare_window), once with 41 common widgets and once
# with the program's census of widgets and menu items ("bare-census"), all
# from the release build; then, in the same run, the command line for scripts
# (tintwright --print) from start to exit, which must take at most a third of
# the window's start-up.
#
# Usage: bench/startup.sh [runs]      (default 20 runs per program)
#   TW_BUILD_DIR   build folder to take the programs from (default build/release)
#   TW_COMPARE     another build of tintwright, measured in the same rounds
#   TW_CHECK       "off": the version check at start switched off
#   TW_SETTLE      seconds to wait after the window is mapped before memory is read (default 0.5)
#
# Start-up time: from just before the program is started (bash's $EPOCHREALTIME,
# microseconds, no extra process) to the X server's MapNotify for its top-level
# window. The MapNotify is read from an xev that watches the root window's
# substructure, so the map is seen as an event, with no polling interval; the
# remaining error is the pipe from xev, well under a millisecond.
# Peak memory: VmHWM (peak resident set size) from /proc/<pid>/status, read
# TW_SETTLE seconds after the map, once the first paint is done.
# Processor time to the map: what all its threads had run when the map was
# seen (/proc/<pid>/task/*/schedstat); on a loaded machine it varies far less
# than the start-up time, which also counts waiting for a processor.
#
# Each program runs with an empty HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR,
# QT_QPA_PLATFORM=xcb and no other environment, once untimed to warm the
# file cache, then RUNS times, the programs taking turns. Xvfb is started when
# DISPLAY is unset. The script command runs the same way but with no DISPLAY
# and no QT_QPA_PLATFORM at all: from just before it starts to its exit.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=${1:-20}
build=${TW_BUILD_DIR:-build/release}
settle=${TW_SETTLE:-0.5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [runs]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tintwright-startup.XXXXXX")
xvfb_pid="" xev_pid=""
cleanup() {
  [[ -n $xev_pid ]] && kill "$xev_pid" 2> /dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z ${DISPLAY:-} ]]; then
  # Xvfb writes the display number to the descriptor once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2> /dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
  done
  [[ -s $work/display ]] || { echo "startup: Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
fi

mkfifo "$work/xev"
xev -root -event substructure > "$work/xev" 2> /dev/null &
xev_pid=$!
exec {xev_fd}< "$work/xev"
sleep 0.3  # xev selects its events just after it opens the display

# Starts a program once; prints "<start-up µs> <VmHWM kB> <processor ns to the map>"
# or fails.
measure() {
  local home line t0 t1="" pid win hwm cpu=0
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -p "$home/.config/Duskmoor" "$home/run"
  chmod 700 "$home/run"
  # The version check at start runs as for any user, but against a local
  # port nobody listens on, so no run reaches the network; TW_CHECK=off
  # switches it off.
  printf '[General]\nupdatebase=http://127.0.0.1:9/\n' > "$home/.config/Duskmoor/Tintwright.conf"
  [[ ${TW_CHECK:-on} == off ]] && printf 'CheckNewVersion=FALSE\n' >> "$home/.config/Duskmoor/Tintwright.conf"
  # Events left over from the previous run (unmap, destroy).
  while IFS= read -r -t 0.05 -u "$xev_fd" line; do :; done

  t0=$EPOCHREALTIME
  env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=xcb \
    "$@" > "$home/output.log" 2>&1 < /dev/null &
  pid=$!
  # "MapNotify event, ..." then "    event 0x.., window 0x.., override NO";
  # override-redirect windows (menus, tool tips) are not the main window.
  while IFS= read -r -t 30 -u "$xev_fd" line; do
    if [[ $line == MapNotify* ]]; then
      t1=$EPOCHREALTIME
      # Processor time of all its threads so far, in ns.
      cpu=$(cat /proc/"$pid"/task/*/schedstat 2> /dev/null | awk '{ s += $1 } END { print s + 0 }')
      IFS= read -r -t 1 -u "$xev_fd" line || true
      [[ $line == *"override NO"* ]] && break
      t1=""
    fi
  done
  if [[ -z $t1 ]]; then
    echo "startup: $1 mapped no window within 30 s; its output:" >&2
    cat "$home/output.log" >&2
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    return 1
  fi
  sleep "$settle"
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2> /dev/null || true)
  win=$(xdotool search --onlyvisible --pid "$pid" 2> /dev/null | head -n 1 || true)
  kill -TERM "$pid" 2> /dev/null || true
  for _ in $(seq 40); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
  kill -KILL "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  if [[ -z $hwm || -z $win ]]; then
    echo "startup: the window mapped was not $1's, or it ended early; its output:" >&2
    cat "$home/output.log" >&2
    return 1
  fi
  rm -rf "$home"
  echo "$(( ${t1/./} - ${t0/./} )) $hwm $cpu"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The programs take turns, one run each per round, so that a change in the
# machine's load falls on all of them alike.
names=() commands=()
declare -A median_ms
add() {
  local name=$1 exe=$2
  if [[ ! -x $exe ]]; then
    printf '%-12s not built: %s (cmake --build --preset release)\n' "$name" "$exe" >&2
    exit 1
  fi
  names+=("$name")
  commands+=("${*:2}")
}
add tintwright "$build/tintwright" /multi /notray
# TW_COMPARE: another build of the program to measure in the same rounds.
[[ -n ${TW_COMPARE:-} ]] && add compared "$TW_COMPARE" /multi /notray
add bare-window "$build/bench/bench_bare_window"
# The same with as many widgets and menu items of each kind as the program.
add bare-census "$build/bench/bench_bare_window" --census

for i in "${!names[@]}"; do
  : > "$work/${names[i]}.txt"
  read -r -a cmd <<< "${commands[i]}"
  measure "${cmd[@]}" > /dev/null  # warm-up
done
for _ in $(seq "$runs"); do
  for i in "${!names[@]}"; do
    read -r -a cmd <<< "${commands[i]}"
    measure "${cmd[@]}" >> "$work/${names[i]}.txt"
  done
done

printf '%-12s %5s %14s %20s %16s %14s\n' program runs "start-up (ms)" "min..max (ms)" "peak RSS (MiB)" "CPU to map (ms)"
for name in "${names[@]}"; do
  results=$work/$name.txt
  ms=$(awk '{ print $1 / 1000 }' "$results" | median)
  min=$(awk '{ print $1 / 1000 }' "$results" | sort -n | head -n 1)
  max=$(awk '{ print $1 / 1000 }' "$results" | sort -n | tail -n 1)
  mib=$(awk '{ print $2 / 1024 }' "$results" | median)
  cpu=$(awk '{ print $3 / 1000000 }' "$results" | median)
  printf '%-12s %5d %14.1f %20s %16.1f %14.1f\n' "$name" "$runs" "$ms" "$(printf '%.1f..%.1f' "$min" "$max")" "$mib" "$cpu"
  median_ms[$name]=$ms
done

status=0
# The command line for scripts, start to exit, with no display anywhere in
# its environment; prints the microseconds or fails.
script_run() {
  local t0 t1
  t0=$EPOCHREALTIME
  env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" "$@" > "$work/script.out" 2>&1 < /dev/null || {
    echo "startup: $* failed:" >&2
    cat "$work/script.out" >&2
    return 1
  }
  t1=$EPOCHREALTIME
  echo "$(( ${t1/./} - ${t0/./} ))"
}

bench_script() {
  local exe=$1
  shift
  [[ -x $exe ]] || return
  local results=$work/script.txt
  : > "$results"
  script_run "$exe" "$@" > /dev/null || { status=1; return; }  # warm-up
  for _ in $(seq "$runs"); do
    script_run "$exe" "$@" >> "$results" || { status=1; return; }
  done
  local ms min max
  ms=$(awk '{ print $1 / 1000 }' "$results" | median)
  min=$(awk '{ print $1 / 1000 }' "$results" | sort -n | head -n 1)
  max=$(awk '{ print $1 / 1000 }' "$results" | sort -n | tail -n 1)
  printf '%-12s %5d %14.1f %20s %16s\n' "--print" "$runs" "$ms" "$(printf '%.1f..%.1f' "$min" "$max")" "-"
  median_ms[script]=$ms
}

bench_script "$build/tintwright" --print oklch '#1E90FF'

# The script command's goal: at most a third of the window's start-up.
if [[ -n ${median_ms[tintwright]:-} && -n ${median_ms[script]:-} ]]; then
  ratio=$(awk -v s="${median_ms[script]}" -v w="${median_ms[tintwright]}" 'BEGIN { printf "%.3f", s / w }')
  verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 1 / 3) ? "within" : "OVER" }')
  printf '\n--print takes %s of the window start-up (goal: at most 0.333): %s\n' "$ratio" "$verdict"
  [[ $verdict == within ]] || status=1
fi
exit "$status"
