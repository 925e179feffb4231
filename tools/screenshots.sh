#!/usr/bin/env bash
# Takes the README's pictures of horlo.exe on a virtual display: the normal window, a quiz
# question and the talking clock. Writes docs/window.png, docs/quiz.png and docs/talking.png.
# Then the web page's, in headless Chromium (tools/web-screenshots.js): docs/web-*.png.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset cross >/dev/null
cmake --build --preset cross --target horlo poke >/dev/null
tools/wine-prefix.sh shots
. tools/wine-env.sh shots
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv,wineoss.drv=d"
if [ -z "${HORLO_SHOTS_DISPLAY:-}" ]; then
    export HORLO_SHOTS_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
ini="$WINEPREFIX/drive_c/windows/nur.ini"

shot() { # name width height mode commands...
    local name=$1 width=$2 height=$3 mode=$4
    shift 4
    printf '[Horlo]\r\nWinPosL=0\r\nWinPosT=0\r\nWinPosR=%d\r\nWinPosB=%d\r\nMode=%d\r\n' \
        "$width" "$height" "$mode" >"$ini"
    wine build/cross/horlo.exe >/dev/null 2>&1 &
    sleep 2
    for command in "$@"; do
        wine build/cross/poke.exe command "$command"
        sleep 0.5
    done
    sleep 1
    import -window root -crop "${width}x${height}+0+0" "docs/$name.png"
    wine build/cross/poke.exe close
    wait
}

shot window 640 480 0 313 329      # 3:30
shot quiz 640 480 0 309            # a question
shot talking 400 480 1             # the talking clock at the time now
wineserver -k 2>/dev/null || true
echo "docs/window.png docs/quiz.png docs/talking.png"

cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
node tools/web-screenshots.js
