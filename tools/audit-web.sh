#!/usr/bin/env bash
# The web page audited by Lighthouse (pinned in package-lock.json), mobile preset, in Debian's
# headless Chromium, against the server tools/web.sh starts (text compressed, as a host would).
# Prints the four category scores; the full report goes to build/web/lighthouse.report.json (and
# .report.html).
# Run by hand, not by the tests: its figures depend on the machine's load.
#   tools/audit-web.sh [--no-build]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --no-build ]; then
    tools/setup.sh
    cmake --preset web >/dev/null
    cmake --build --preset web >/dev/null
fi
port=${HORLO_AUDIT_PORT:-8093}
node tests/web/server.js --port "$port" >/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 1 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    kill -0 $server 2>/dev/null || exit 1
    sleep 0.1
done

mkdir -p build/web
CHROME_PATH=${HORLO_CHROMIUM:-/usr/bin/chromium} npx --no-install lighthouse \
    "http://127.0.0.1:$port/" \
    --chrome-flags="--headless --no-sandbox --disable-gpu" \
    --only-categories=performance,accessibility,best-practices,seo \
    --output=json --output=html --output-path=build/web/lighthouse \
    --quiet
node -e '
const report = JSON.parse(require("fs").readFileSync("build/web/lighthouse.report.json", "utf8"));
for (const [id, category] of Object.entries(report.categories))
    console.log(`${id.padEnd(15)} ${Math.round(category.score * 100)}`);
for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time",
    "cumulative-layout-shift", "speed-index"])
    console.log(`${id.padEnd(25)} ${report.audits[id].displayValue}`);
for (const audit of Object.values(report.audits))
    if (audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative" &&
        audit.scoreDisplayMode !== "manual" && audit.scoreDisplayMode !== "notApplicable")
        console.log(`  not passed: ${audit.id} (${audit.score})`);
'
