#!/usr/bin/env bash
# Builds everything and runs every test: the window-free core natively (also under the address
# and undefined-behaviour sanitizers), the static checks, the program's end-to-end tests under
# Wine on a virtual display, then the web page's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native
cmake --preset native-sanitize >/dev/null
cmake --build --preset native-sanitize
cmake --preset cross >/dev/null
cmake --build --preset cross
cmake --preset web >/dev/null
cmake --build --preset web

tools/wine-prefix.sh test
status=0
ctest --preset native || status=1
ctest --preset native-sanitize || status=1
echo "Static checks (clang-tidy, cppcheck):"
if tools/lint.sh; then echo "no findings"; else status=1; fi
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset cross || status=1
echo "Web tests (node --test tests/web/):"
node --test tests/web/ || status=1
exit $status
