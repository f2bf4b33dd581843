#!/bin/sh
# Builds the colour-code reader's fuzz target with clang's libFuzzer and the
# address and undefined-behaviour sanitizers, then runs it.
#
#   tools/fuzz.sh [seconds]     (default 60)
#
# Run from anywhere; works in the repository root. New inputs go to
# build/fuzz/corpus (the committed seeds in tests/fuzz/corpus are only read),
# crash reproducers to build/fuzz/. Exits non-zero when the target crashes.
set -eu

seconds=${1:-60}
case $seconds in
  '' | *[!0-9]*) echo "usage: $0 [seconds]" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
out=build/fuzz
mkdir -p "$out/corpus"

# -fno-sanitize-recover makes every UB report fatal, so it counts as a crash.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. color/HSVLibrary.cpp color/ColorCode.cpp tests/fuzz/fuzz_translatecolor.cpp \
  -o "$out/fuzz_translatecolor"

status=0
"$out/fuzz_translatecolor" "$out/corpus" tests/fuzz/corpus \
  -dict=tests/fuzz/translatecolor.dict \
  -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -artifact_prefix="$out/" || status=$?

if [ "$status" -ne 0 ]; then
  echo "fuzz_translatecolor failed (exit $status); reproducer in $out/" >&2
  exit "$status"
fi
echo "fuzz_translatecolor: no crash in ${seconds}s"
