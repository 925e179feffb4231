#!/usr/bin/env bash
# Builds the core as WebAssembly (the web preset) and serves the page on
# http://127.0.0.1:8080/ (HORLO_WEB_PORT to change it) until stopped with Ctrl+C. With no display
# it also saves a screenshot taken with headless Chromium as build/web-screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web
port=${HORLO_WEB_PORT:-8080}

node tests/web/server.js --port "$port" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 1 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    kill -0 $server 2>/dev/null || exit 1
    sleep 0.1
done
if [ -z "${DISPLAY:-}" ]; then
    node tools/web-screenshot.js "http://127.0.0.1:$port/" build/web-screenshot.png
    echo "screenshot: build/web-screenshot.png"
fi
wait $server
