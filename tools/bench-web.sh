#!/usr/bin/env bash
# The web page's speed: builds the core as WebAssembly (the web preset) and runs the benchmark in
# headless Chromium against the test server, every ratio against a floor measured in the same
# run. Arguments go to bench/web/bench.js (--runs N cold starts, --follow SECONDS).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
# The window of the last figures needs a display: a virtual one when there is none.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" node bench/web/bench.js "$@"
fi
exec node bench/web/bench.js "$@"
