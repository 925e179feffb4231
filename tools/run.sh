#!/usr/bin/env bash
# Builds horlo.exe and opens it under Wine, in the project's own prefix (build/wine-run).
# With no display it runs on a virtual one, saves build/screenshot.png after a few seconds,
# and closes the program again.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset cross >/dev/null
cmake --build --preset cross --target horlo
tools/wine-prefix.sh run
. tools/wine-env.sh run
exe="build/cross/horlo.exe"

if [ -n "${DISPLAY:-}" ]; then
    exec wine "$exe"
fi

# No display: a virtual one, a screenshot, then a polite close through the window's close box.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
wine "$exe" 2>/dev/null &
program=$!
for _ in $(seq 1 60); do
    xdotool search --name 'ほるろ' >/dev/null 2>&1 && break
    sleep 0.5
done
sleep "${HORLO_SCREENSHOT_DELAY:-3}"
import -window root build/screenshot.png
echo "screenshot: build/screenshot.png"
# Alt+F4 reaches the window's close handling, which saves its settings.
for window in $(xdotool search --name 'ほるろ' 2>/dev/null); do
    xdotool windowfocus "$window" >/dev/null 2>&1 || true
    xdotool key --window "$window" alt+F4 >/dev/null 2>&1 || true
done
for _ in $(seq 1 20); do
    kill -0 $program 2>/dev/null || break
    sleep 0.5
done
wineserver -k 2>/dev/null || true
