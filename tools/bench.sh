#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine, in a prefix of its own (build/wine-bench), on a
# virtual display when there is no display: the dial's drawing and the layout (microseconds per
# call), start-up against a minimal window program, the peak working set and file size, and the
# running costs of following the time and of a drag held still.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target horlo horlo_bench minimal_window startup_bench poke
tools/wine-prefix.sh bench
. tools/wine-env.sh bench

# A virtual display of its own, large enough for a 1920 x 1080 client area, so that figures do
# not depend on the desktop they are run from.
if [ -z "${HORLO_BENCH_DISPLAY:-}" ]; then
    export HORLO_BENCH_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 2560x1600x24" "$0" "$@"
fi
# Wine's sound drivers complain on the error stream of every process that opens the sound system
# on a machine without a sound card ("ALSA lib ..."); the programs still run as on any machine
# whose sound fails, and those lines are not theirs: only the rest is shown.
{
    wine build/cross/horlo_bench.exe
    wine build/cross/startup_bench.exe
    tools/bench-costs.sh build/cross
} 2> >(grep -v -e '^ALSA lib ' -e '^ALSA: ' -e 'snd_' >&2)
