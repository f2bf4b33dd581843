#!/bin/sh
# Builds the libFuzzer targets of tests/fuzz against the core library through
# CMake (preset "fuzz": clang, address and undefined-behaviour sanitizers),
# then runs each of them, TW_JOBS (default 2) at a time.
#
#   tools/fuzz.sh [seconds]     (default 60, shared among the targets)
#   tools/fuzz.sh --build-only  builds the targets and stops
#
# Run from anywhere; works in the repository root. New inputs go to
# build/fuzz/corpus/<target> (the committed seeds in tests/fuzz/corpus are
# only read), crash reproducers to build/fuzz/. Exits non-zero when a target
# crashes.
set -eu

build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
out=build/fuzz
# Ninja when there is one, for a folder not configured before.
generator=""
command -v ninja > /dev/null && [ ! -f "$out/CMakeCache.txt" ] && generator="-G Ninja"
cmake --preset fuzz $generator > "$out.configure.log" 2>&1 || { cat "$out.configure.log"; exit 1; }
cmake --build "$out" -j"${TW_JOBS:-2}" > "$out.build.log" 2>&1 || { tail -n 60 "$out.build.log"; exit 1; }
if $build_only; then exit 0; fi

# Every target the build made, with its dictionary and seeds when it has them.
targets=$(cd "$out/tests/fuzz" && ls fuzz_* 2> /dev/null | sort)
[ -n "$targets" ] || { echo "no fuzz targets were built" >&2; exit 1; }
count=$(echo "$targets" | wc -l)
each=$((seconds / count))
[ "$each" -ge 1 ] || each=1

# Runs one target for its share of the time; its output goes to
# $out/<target>.log, its exit status to $out/<target>.rc.
fuzz_one() {
  target=$1
  name=${target#fuzz_}
  mkdir -p "$out/corpus/$name"
  set -- "$out/corpus/$name"
  [ -d "tests/fuzz/corpus/$name" ] && set -- "$@" "tests/fuzz/corpus/$name"
  [ "$name" = translatecolor ] && set -- "$@" tests/fuzz/corpus
  [ -f "tests/fuzz/$name.dict" ] && set -- "$@" -dict="tests/fuzz/$name.dict"
  rc=0
  "$out/tests/fuzz/$target" "$@" -max_total_time="$each" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out/$target-" > "$out/$target.log" 2>&1 || rc=$?
  echo "$rc" > "$out/$target.rc"
}

# TW_JOBS targets at a time (each on a core of its own), their output in turn.
jobs=${TW_JOBS:-2}
status=0
set -- $targets
while [ $# -gt 0 ]; do
  batch=""
  while [ $# -gt 0 ] && [ "$(echo $batch | wc -w)" -lt "$jobs" ]; do
    batch="$batch $1"
    shift
  done
  for target in $batch; do fuzz_one "$target" & done
  wait
  for target in $batch; do
    cat "$out/$target.log"
    rc=$(cat "$out/$target.rc")
    if [ "$rc" -ne 0 ]; then
      echo "$target failed (exit $rc); reproducer in $out/" >&2
      status=$rc
    else
      echo "$target: no crash in ${each}s"
    fi
  done
done
exit "$status"
