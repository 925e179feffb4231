#!/usr/bin/env bash
# Creates the project's Wine prefix once: build/wine-NAME, with "ＭＳ ゴシック" drawn in the
# installed Japanese gothic font, so the window looks as on Japanese Windows.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh" "${1:-run}"

[ -f "$WINEPREFIX/.horlo-ready" ] && exit 0
mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ ゴシック' /t REG_SZ /d IPAGothic /f \
    >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Gothic' /t REG_SZ /d IPAGothic /f \
    >/dev/null 2>&1
case "${1:-run}" in
test | sound)
    # The tests run on a virtual display with no window manager. Wine then waits two seconds for
    # a manager to withdraw every managed window that is hidden or destroyed; unmanaged windows
    # go at once.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    ;;
esac
wineserver -w
touch "$WINEPREFIX/.horlo-ready"
