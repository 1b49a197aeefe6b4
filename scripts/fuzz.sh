#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS [NAME...]]
# Runs every fuzz target, or the named ones, for SECONDS each (30). Logs and failing inputs go to build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "Usage: scripts/fuzz.sh [SECONDS [NAME...]]" >&2; exit 2; }
names=("${@:2}")
((${#names[@]})) || mapfile -t names < <(basename -s Fuzz.cpp fuzz/*Fuzz.cpp)
for name in "${names[@]}"; do
    [[ -f fuzz/${name}Fuzz.cpp ]] || { echo "There is no fuzz/${name}Fuzz.cpp" >&2; exit 2; }
done

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target corvane_fuzz

run_target() {
    local name=$1 seconds=$2 folder=build/fuzz/runs/$1
    mkdir -p "$folder/corpus"
    # New inputs go to the first corpus, so the committed one stays small.
    if CORVANE_FUZZ_TARGET=$name build/fuzz/bin/corvane_fuzz -max_total_time="$seconds" -timeout=20 \
        -artifact_prefix="$folder/" "$folder/corpus" "fuzz/corpus/$name" >"$folder/log" 2>&1; then
        echo "$name: $(grep -a '^Done' "$folder/log")"
    else
        tail -n 40 "$folder/log"
        echo "$name: FAILED, see $folder/log"
        return 1
    fi
}
export -f run_target
printf '%s\n' "${names[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target "$@"' - {} "$seconds"
