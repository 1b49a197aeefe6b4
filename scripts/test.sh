#!/usr/bin/env bash
# Builds the dev preset and runs every test and journey. Arguments go to ctest: try `-L engine`.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset dev -DCORVANE_REQUIRE_STORIES=ON >/dev/null
ln -sf build/dev/compile_commands.json .
cmake --build build/dev
ctest --test-dir build/dev --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
