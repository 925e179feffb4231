#!/usr/bin/env bash
# Builds the dial benchmark and runs it under Wine, in a prefix of its own (build/wine-bench),
# on a virtual display when there is no display. Prints microseconds per call.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target horlo_bench
tools/wine-prefix.sh bench
. tools/wine-env.sh bench

run=(wine build/cross/horlo_bench.exe)
if [ -z "${DISPLAY:-}" ]; then
    run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
fi
"${run[@]}"
