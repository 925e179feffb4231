#!/usr/bin/env bash
# The running costs of horlo.exe under Wine, as shares of one core measured from Linux
# (/proc/PID/stat): following the local time for 30 s, and a drag of the minute hand held still
# for 10 s. The Wine server's own share, which the program's timer and messages cause, is
# reported beside it. Expects DISPLAY and the Wine environment to be set (tools/bench.sh).
set -euo pipefail
build=${1:-build/cross}

ticks_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

measure() { # seconds label
    local seconds=$1 label=$2
    local program=$(pgrep -f 'cross/horlo\.exe' | head -n 1)
    local server=$(pgrep -f 'wineserver' | head -n 1)
    local p0=$(ticks_of "$program") s0=$(ticks_of "$server")
    sleep "$seconds"
    local p1=$(ticks_of "$program") s1=$(ticks_of "$server")
    awk -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$seconds" -v l="$label" \
        'BEGIN { printf "%-40s program %5.2f %% of a core, Wine server %5.2f %%\n", l, 100 * p / hz / t, 100 * s / hz / t }'
}

wine "$build/horlo.exe" >/dev/null 2>&1 &
sleep 3
measure 10 "standing still (the baseline), 10 s:"
wine "$build/poke.exe" now
sleep 1
measure 30 "following the local time, 30 s:"
wine "$build/poke.exe" press
sleep 1
measure 10 "drag held still, 10 s:"
wine "$build/poke.exe" release
wine "$build/poke.exe" close
wait
