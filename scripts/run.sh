#!/usr/bin/env bash
# Builds the client and starts it against the sandbox. Arguments go to the client: try --help; --city NAME chooses
# the real city on the map.
# PRESET=dev takes the build with the sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${PRESET:-release}

(
    cd "$root"
    scripts/setup.sh
    cmake --preset "$preset" >/dev/null
    cmake --build "build/$preset" --target corvane_host
) >&2
exec "$root/build/$preset/bin/corvane" "$@"
