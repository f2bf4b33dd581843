#!/usr/bin/env bash
# Builds the release preset and starts Tintwright with the given arguments.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash tools/install-deps.sh
log=$(mktemp "${TMPDIR:-/tmp}/tintwright-build.XXXXXX.log")
if ! { cmake --preset release && cmake --build --preset release -j"${TW_JOBS:-2}" --target tintwright; } > "$log" 2>&1; then
  cat "$log" >&2
  echo "run: the release build failed (log: $log)" >&2
  exit 1
fi
rm -f "$log"
exec build/release/tintwright "$@"
