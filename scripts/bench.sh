#!/usr/bin/env bash
# Usage: scripts/bench.sh [FILTER]
# Measures every bound whose name contains FILTER, prints one table, and fails if a bound is missed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release -DCORVANE_REQUIRE_STORIES=ON >/dev/null
cmake --build build/release --target corvane_bench >&2
exec build/release/bin/corvane_bench "$@"
