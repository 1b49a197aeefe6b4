#!/usr/bin/env bash
# Runs the test suites whose names end in "Threads" under the thread sanitizer, a split suite's cases too.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t targets < <(grep -rlE '^TEST(_[FP])?\(\w*Threads,' tests | cut -d/ -f2 | sort -u | sed 's/$/_tests/')
((${#targets[@]})) || { echo "No suite's name ends in Threads"; exit 0; }

scripts/setup.sh
cmake --preset tsan -DCORVANE_REQUIRE_STORIES=ON >/dev/null
cmake --build build/tsan --target "${targets[@]}"
# Libraries built without the sanitizer hide their own locking from it; their reports are waived there only.
export TSAN_OPTIONS="suppressions=$PWD/tests/support/thread-sanitizer.supp${TSAN_OPTIONS:+ $TSAN_OPTIONS}"
ctest --test-dir build/tsan --parallel "$(nproc)" --output-on-failure --no-tests=error -R 'Threads($|\.)'
