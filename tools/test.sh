#!/usr/bin/env bash
# Builds the release and the ASan+UBSan builds, runs the whole test suite in
# both under a virtual X server, then fuzzes briefly when tools/fuzz.sh exists.
# Exits non-zero on any failure; the last line is "N passed, N failed",
# summed over both test runs.
#
# Environment knobs (all optional):
#   TW_BUILD_PREFIX  where the builds go, default "build/" (build/release, build/asan)
#   TW_JOBS          parallel compile jobs and tests, default 2
#   TW_FUZZ_SECONDS  seconds handed to tools/fuzz.sh, default 60; 0 skips fuzzing
#
# Also checks that every C++ source is formatted as .clang-format says.
set -uo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1
root=$PWD
prefix=${TW_BUILD_PREFIX:-build/}
jobs=${TW_JOBS:-2}
fuzz_seconds=${TW_FUZZ_SECONDS:-60}
start=$SECONDS
failures=()
passed=0
failed=0

note() { printf '== %s (%ds)\n' "$*" $((SECONDS - start)); }

if ! bash tools/install-deps.sh; then
  echo "0 passed, 1 failed"
  exit 1
fi
note "dependencies ready"

# Every C++ source of the tree in the repository's clang-format style.
note "checking the format"
mapfile -d '' sources < <(find . -path ./build -prune -o -path './build*' -prune -o -path ./.git -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
if ! format_log=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  grep -E '^[^ ].*(error|warning):' <<< "$format_log" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  failures+=("format")
  failed=$((failed + 1))
fi

# Sanitizer settings for every process the tests start. Leaks are reported;
# tools/lsan.supp lists only those inside Qt's own dependencies.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"

# The tests must not read or write the settings of whoever runs this.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintwright-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8

# Builds one preset; on a compile error it goes on with the other targets so
# that every test that does build still runs. build_priority (a command
# prefix, e.g. nice) runs the build.
build_priority=()
build() {
  local preset=$1 dir=$prefix$1 log=$scratch/build-$1.log
  # Ninja schedules the whole build at once (faster than make's per-target
  # steps); a folder configured earlier keeps its generator.
  local generator=()
  command -v ninja > /dev/null && [[ ! -f $dir/CMakeCache.txt ]] && generator=(-G Ninja)
  if ! cmake --preset "$preset" -B "$dir" "${generator[@]}" > "$log" 2>&1; then
    cat "$log"
    failures+=("configure $preset")
    return 1
  fi
  local keep_going=(-k)
  grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt" && keep_going=(-k 0)
  if ! "${build_priority[@]}" cmake --build "$dir" -j"$jobs" -- "${keep_going[@]}" > "$log" 2>&1; then
    # The errors, then the tail for the linker's and make's last words.
    grep -E -A8 '(error|Error)[: ]' "$log" | head -n 300
    echo "--- last lines of the $preset build:"
    tail -n 40 "$log"
    failures+=("build $preset")
    return 1
  fi
  grep -E 'warning:' "$log" | sort -u | head -n 50 || true
}

# Runs one build's tests under a fresh X server; the output goes to
# $scratch/ctest-<preset>.log, ctest's exit status to $scratch/ctest-<preset>.rc.
run_tests() {
  local preset=$1 dir=$prefix$1 log=$scratch/ctest-$1.log
  rm -f "$scratch/ctest-$1.rc"
  [[ -f $dir/CTestTestfile.cmake ]] || return 1
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 300 -j"$jobs" > "$log" 2>&1 < /dev/null
  echo $? > "$scratch/ctest-$1.rc"
}

# Shows one build's test output and adds up the counts.
count_tests() {
  local preset=$1 log=$scratch/ctest-$1.log
  if [[ ! -f $scratch/ctest-$1.rc ]]; then
    failures+=("tests $preset (not configured)")
    return
  fi
  cat "$log"
  local rc
  rc=$(cat "$scratch/ctest-$1.rc")
  # ctest's own summary: "NN% tests passed, F tests failed out of T"
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [[ -n $summary ]]; then
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<< "$summary")
    t=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<< "$summary")
    passed=$((passed + t - f))
    failed=$((failed + f))
  elif [[ $rc -ne 0 ]]; then
    failed=$((failed + 1))
  fi
  [[ $rc -eq 0 ]] || failures+=("tests $preset")
}

note "building release"
build release
# The release tests spend most of their time waiting on the X server (the
# x11 tests run one at a time), so the ASan build runs beside them, at a
# lower priority so that the tests' own waits stay as short as alone.
note "testing release beside the asan build"
run_tests release &
release_tests=$!
note "building asan"
build_priority=(nice -n 10)
build asan
wait "$release_tests"
note "release tests done"
count_tests release
# The fuzz targets build beside the ASan tests, at a lower priority, as the
# ASan build did beside the release tests; the run below finds them built
# (or builds what is missing and reports its errors).
fuzz_build=""
if [[ -f tools/fuzz.sh && $fuzz_seconds != 0 ]]; then
  nice -n 10 bash tools/fuzz.sh --build-only > "$scratch/fuzz-build.log" 2>&1 < /dev/null &
  fuzz_build=$!
fi
note "testing asan"
run_tests asan
count_tests asan

if [[ -f tools/fuzz.sh && $fuzz_seconds != 0 ]]; then
  [[ -n $fuzz_build ]] && wait "$fuzz_build"
  note "fuzzing ${fuzz_seconds}s"
  # libFuzzer reports every new input; keep its last words unless it fails.
  if bash tools/fuzz.sh "$fuzz_seconds" > "$scratch/fuzz.log" 2>&1 < /dev/null; then
    tail -n 15 "$scratch/fuzz.log"
  else
    cat "$scratch/fuzz.log"
    failures+=("fuzz")
  fi
fi

note "done"
if [[ ${#failures[@]} -gt 0 ]]; then
  echo "FAILED: ${failures[*]}"
  echo "$passed passed, $failed failed"
  exit 1
fi
echo "$passed passed, $failed failed"
