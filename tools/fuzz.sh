#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, then runs each: the colour-code reader and
# the palette-file reader.
#
#   tools/fuzz.sh [seconds]     (default 60, for each target)
#
# Run from anywhere; works in the repository root. New inputs go to
# build/fuzz/<target>/corpus (the committed seeds under tests/fuzz are only
# read), crash reproducers to build/fuzz/<target>/. Exits non-zero when a
# target crashes.
set -eu

seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."

# fuzz NAME SEEDS MAX_LEN EXTRA_FLAGS SOURCES...
fuzz() {
  name=$1 seeds=$2 max_len=$3 extra=$4
  shift 4
  out=build/fuzz/$name
  mkdir -p "$out/corpus"
  # -fno-sanitize-recover makes every UB report fatal, so it counts as a crash.
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. "$@" -o "$out/$name"
  status=0
  # shellcheck disable=SC2086 # $extra holds zero or one option
  "$out/$name" "$out/corpus" "$seeds" $extra \
    -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$out/" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name failed (exit $status); reproducer in $out/" >&2
    exit "$status"
  fi
  echo "$name: no crash in ${seconds}s"
}

fuzz fuzz_translatecolor tests/fuzz/corpus 256 -dict=tests/fuzz/translatecolor.dict \
  color/HSVLibrary.cpp color/ColorCode.cpp tests/fuzz/fuzz_translatecolor.cpp
fuzz fuzz_paletteread tests/fuzz/palette_corpus 4096 "" \
  color/HSVLibrary.cpp state/IntegerText.cpp state/PaletteFile.cpp tests/fuzz/fuzz_paletteread.cpp
