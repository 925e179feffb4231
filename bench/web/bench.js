// The web page's speed, measured in headless Chromium against floors measured in the same run,
// all served by the test server on 127.0.0.1. A program that prints figures, not a test
// (tools/bench-web.sh runs it).
//
//   node bench/web/bench.js [--runs N] [--follow SECONDS]
//
// - Start-up: from navigation to the first painted dial, in a fresh browser context each run (so
//   nothing is cached), against a bare page that draws one circle on a canvas; runs alternate.
// - Bytes before the first paint: what the page fetched up to then, the voice clips aside.
// - Paint: the dial with its second hand on 1000 x 1000 CSS pixels at device pixel ratio 2,
//   against one copy of a canvas of that size (bench/web/paint.js).
// - Following the time: the renderer's main-thread task time (Chromium's Performance.getMetrics
//   TaskDuration) over a stretch with the clock following, after pressing いまのじかん.
import { readFile, stat } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { launchBrowser } from "../../tests/web/browser.js";
import { ROOT, startServer } from "../../tests/web/server.js";

function option(name, fallback) {
    const at = process.argv.indexOf(`--${name}`);
    return at > 0 ? Number(process.argv[at + 1]) : fallback;
}
const RUNS = option("runs", 9);
const FOLLOW_SECONDS = option("follow", 30);
const VIEWPORT = { width: 1280, height: 800 };

const WATCH = await readFile(path.join(ROOT, "bench/web/watch-paint.js"), "utf8");

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}
const range = (values) => [Math.min(...values), Math.max(...values)];
const ms = (value) => `${value.toFixed(0)} ms`;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// Waits until the page has painted its dial: the page's own mark if it sets one, else the frame
// after its first drawing on a canvas. Resolves to milliseconds since navigation, or null.
async function paintedAt(page, timeout = 15000) {
    try {
        const handle = await page.waitForFunction(
            () => {
                const [mark] = performance.getEntriesByName("horlo-dial-painted", "mark");
                if (mark) return mark.startTime;
                return window.__horloPaintWatch.painted;
            },
            null,
            { timeout, polling: 10 },
        );
        return await handle.jsonValue();
    } catch {
        return null;
    }
}

// One cold start of `url`: its first painted dial, its first contentful paint, and the bytes it
// fetched (the document and every resource finished by the dial's paint).
async function startOnce(browser, url) {
    const context = await browser.newContext({ viewport: VIEWPORT });
    await context.addInitScript(WATCH);
    const page = await context.newPage();
    try {
        await page.goto(url);
        const painted = await paintedAt(page);
        return await page.evaluate((painted) => {
            const [paint] = performance.getEntriesByName("first-contentful-paint");
            const until = painted ?? performance.now();
            const fetched = [
                ...performance.getEntriesByType("navigation"),
                ...performance.getEntriesByType("resource"),
            ]
                .filter((entry) => entry.responseEnd <= until)
                .filter((entry) => !new URL(entry.name).pathname.startsWith("/voice/"))
                .map((entry) => ({
                    path: new URL(entry.name).pathname,
                    bytes: entry.transferSize,
                    body: entry.encodedBodySize,
                }));
            return { painted, contentful: paint?.startTime ?? null, fetched };
        }, painted);
    } finally {
        await context.close();
    }
}

async function startUp(browser, server) {
    const page = [];
    const floor = [];
    await startOnce(browser, `${server.url}/bench/circle.html`); // the first start warms up
    for (let run = 0; run < RUNS; run++) {
        floor.push(await startOnce(browser, `${server.url}/bench/circle.html`));
        page.push(await startOnce(browser, `${server.url}/`));
    }
    return { page, floor };
}

async function paint(browser, server) {
    const context = await browser.newContext({
        viewport: { width: 1000, height: 1000 },
        deviceScaleFactor: 2,
    });
    const page = await context.newPage();
    try {
        await page.goto(`${server.url}/bench/paint.html`);
        await page.waitForFunction(() => typeof window.paintBench === "function");
        return await page.evaluate((repeat) => window.paintBench(repeat), 50);
    } finally {
        await context.close();
    }
}

async function follow(browser, server) {
    const context = await browser.newContext({ viewport: VIEWPORT });
    await context.addInitScript(WATCH);
    const page = await context.newPage();
    try {
        await page.goto(`${server.url}/`);
        await paintedAt(page);
        const button = page.getByRole("button", { name: "いまのじかん", exact: true });
        const pressed = (await button.count()) > 0;
        if (pressed) await button.first().click();
        await page.waitForTimeout(2000);
        const cdp = await context.newCDPSession(page);
        await cdp.send("Performance.enable", { timeDomain: "threadTicks" });
        const metrics = async () => {
            const { metrics } = await cdp.send("Performance.getMetrics");
            const draws = await page.evaluate(() => window.__horloPaintWatch.draws);
            return { ...Object.fromEntries(metrics.map((m) => [m.name, m.value])), draws };
        };
        const before = await metrics();
        const wallStart = performance.now();
        await page.waitForTimeout(FOLLOW_SECONDS * 1000);
        const after = await metrics();
        const seconds = (performance.now() - wallStart) / 1000;
        const spent = (name) => after[name] - before[name];
        return {
            pressed,
            seconds,
            task: spent("TaskDuration"),
            script: spent("ScriptDuration"),
            layout: spent("LayoutDuration") + spent("RecalcStyleDuration"),
            draws: after.draws - before.draws,
        };
    } finally {
        await context.close();
    }
}

const [server, browser] = await Promise.all([startServer({ bench: true }), launchBrowser()]);
try {
    console.log(`horlo web benchmark: Chromium ${browser.version()}, ${RUNS} cold starts each`);

    const starts = await startUp(browser, server);
    const dial = starts.page.map((run) => run.painted);
    const circle = starts.floor.map((run) => run.painted);
    const row = (what, values) =>
        console.log(
            `  ${what.padEnd(44)} median ${ms(median(values))}, ${range(values).map(ms).join(" – ")}`,
        );
    console.log("Start-up, from navigation:");
    if (dial.every((value) => value !== null)) {
        row("to the first painted dial", dial);
        row("the bare circle page to its paint (floor)", circle);
        const ratios = dial.map((value, i) => value / circle[i]);
        console.log(
            `  ${"ratio".padEnd(44)} median ${median(ratios).toFixed(2)}, ` +
                `${range(ratios)
                    .map((r) => r.toFixed(2))
                    .join(" – ")}; of the medians ${(median(dial) / median(circle)).toFixed(2)}`,
        );
    } else {
        console.log("  the page drew no dial on a canvas (no first painted dial to measure)");
        row("the bare circle page to its paint (floor)", circle);
    }
    row(
        "the page's first contentful paint",
        starts.page.map((run) => run.contentful),
    );

    const last = starts.page[starts.page.length - 1];
    const bytes = last.fetched.reduce((sum, entry) => sum + entry.bytes, 0);
    console.log(`Bytes before the first paint, clips aside: ${kib(bytes)} (with headers)`);
    for (const entry of last.fetched) {
        console.log(`  ${entry.path.padEnd(30)} ${String(entry.body).padStart(8)} bytes`);
    }
    const wasm = await readFile(path.join(ROOT, "build/web/horlo.wasm"));
    console.log(
        `  horlo.wasm: ${(await stat(path.join(ROOT, "build/web/horlo.wasm"))).size} bytes ` +
            `(${gzipSync(wasm, { level: 9 }).length} gzipped)`,
    );

    const painted = await paint(browser, server);
    console.log(`Paint, ${painted.width} x ${painted.height} device pixels (medians):`);
    console.log(
        `  one copy of a canvas of that size (floor)    ${painted.median.copy.toFixed(2)} ms`,
    );
    console.log(
        `  reading one pixel back alone               ${painted.median.readBack.toFixed(3)} ms`,
    );
    if (painted.median.dial !== undefined) {
        console.log(
            `  the dial with its second hand              ${painted.median.dial.toFixed(2)} ms`,
        );
        console.log(
            `  ratio                                      ${(painted.median.dial / painted.median.copy).toFixed(2)}`,
        );
    } else {
        console.log("  no dial module to paint with yet");
    }

    const followed = await follow(browser, server);
    console.log(
        `Following the time for ${followed.seconds.toFixed(0)} s` +
            (followed.pressed
                ? " (いまのじかん pressed):"
                : " (no いまのじかん button: the page idle):"),
    );
    const share = (seconds) => `${((seconds / followed.seconds) * 100).toFixed(2)} % of a core`;
    console.log(`  renderer main thread, all tasks            ${share(followed.task)}`);
    console.log(`  … of it script                             ${share(followed.script)}`);
    console.log(`  … of it style and layout                   ${share(followed.layout)}`);
    console.log(`  drawing calls on the page's canvas         ${followed.draws}`);
} finally {
    await browser.close();
    await server.close();
}
