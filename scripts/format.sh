#!/usr/bin/env bash
# Usage: scripts/format.sh [--check]
# Formats all C++ sources. With --check, changes nothing and fails if any would change.
set -euo pipefail
cd "$(dirname "$0")/.."

case "$*" in
    "") mode=(-i) ;;
    --check) mode=(--dry-run --Werror) ;;
    *) echo "Usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

scripts/setup.sh
find . \( -path ./build -o -path './.*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-19 "${mode[@]}"
