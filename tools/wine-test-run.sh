#!/usr/bin/env bash
# Runs a test program under Wine in the tests' own prefix (build/wine-test), on a virtual
# display when there is no display. CMake uses it to run the cross-compiled tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
"$here/wine-prefix.sh" test
. "$here/wine-env.sh" test
# No sound device in tests: clips that reach the platform fail at once instead of playing.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winealsa.drv,winepulse.drv,wineoss.drv=d"
exec wine "$@"
