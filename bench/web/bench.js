// The web page's speed, measured in headless Chromium against floors measured in the same run,
// all served by the test server on 127.0.0.1. A program that prints figures, not a test
// (tools/bench-web.sh runs it).
//
//   node bench/web/bench.js [--runs N] [--follow SECONDS] [--window-only]
//
// - Start-up: from navigation to the first painted dial, in a fresh browser context each run (so
//   nothing is cached), against a bare page that draws one circle on a canvas; runs alternate.
// - Bytes before the first paint: what the page fetched up to then, the voice clips aside.
// - Opening れんしゅう (after a first touch): from pressing it to its first screen, and from
//   pressing a stage to its first question, against the clock's own first paint in the same
//   run; with the files it fetched.
// - Paint: the dial with its second hand on 1000 x 1000 CSS pixels at device pixel ratio 2,
//   against one copy of a canvas of that size (bench/web/paint.js).
// - Following the time: the renderer's main-thread task time (Chromium's Performance.getMetrics
//   TaskDuration) over a stretch with the clock following, after pressing いまのじかん.
// - Following the time in a window: the page in a Chromium window of its own (app mode, software
//   compositing, on the display given, Xvfb under tools/bench-web.sh), the processor time of
//   every process of the browser summed over a stretch with the clock following, against the
//   same stretch with the page standing still.
import { mkdtemp, readdir, readFile, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { chromium } from "playwright-core";
import { CHROMIUM, CHROMIUM_ARGS, launchBrowser } from "../../tests/web/browser.js";
import { ROOT, startServer } from "../../tests/web/server.js";

function option(name, fallback) {
    const at = process.argv.indexOf(`--${name}`);
    return at > 0 ? Number(process.argv[at + 1]) : fallback;
}
const RUNS = option("runs", 9);
const FOLLOW_SECONDS = option("follow", 30);
const WINDOW_ONLY = process.argv.includes("--window-only");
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

// The learning path opened on a started page once touched, fresh each run (nothing of it
// cached): from pressing れんしゅう to its first screen shown (its code, lesson.wasm and the
// record fetched and read), and from pressing a stage to its first question drawn; with the
// bytes fetched for it.
async function lessonOnce(browser, url) {
    const context = await browser.newContext({ viewport: VIEWPORT, serviceWorkers: "block" });
    const page = await context.newPage();
    try {
        await page.goto(url);
        const painted = await paintedAt(page);
        const shown = (selector) =>
            page.evaluate(
                (selector) =>
                    new Promise((resolve) => {
                        const start = performance.now();
                        const look = () => {
                            if (document.querySelector(selector)) {
                                requestAnimationFrame(() => resolve(performance.now() - start));
                            } else {
                                requestAnimationFrame(look);
                            }
                        };
                        look();
                    }),
                selector,
            );
        // A touch first, as a child's would be: the page's sound and its own clips start there,
        // and are not the learning path's to pay for.
        await page.click('[data-id="IDC_READOUT"]');
        await page.waitForTimeout(1500);
        const before = await page.evaluate(() => performance.getEntriesByType("resource").length);
        const [opened] = await Promise.all([shown(".lesson-picture"), page.click("#lesson-open")]);
        await page.click('.lesson-picture[data-picture="0"]');
        const [asked] = await Promise.all([
            shown(".lesson-dial"),
            page.click('.lesson-stage[data-stage="1"]'),
        ]);
        const fetched = await page.evaluate(
            (before) =>
                performance
                    .getEntriesByType("resource")
                    .slice(before)
                    .map((entry) => ({
                        path: new URL(entry.name).pathname,
                        body: entry.encodedBodySize,
                    })),
            before,
        );
        return { painted, opened, asked, fetched };
    } finally {
        await context.close();
    }
}

async function lesson(browser, server) {
    await lessonOnce(browser, `${server.url}/`); // the first warms up
    const runs = [];
    for (let run = 0; run < RUNS; run++) runs.push(await lessonOnce(browser, `${server.url}/`));
    return runs;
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

// Processor time (user and system, in clock ticks) of each process, by pid, and its parent.
async function processTimes() {
    const times = new Map();
    for (const name of await readdir("/proc")) {
        if (!/^\d+$/.test(name)) continue;
        try {
            const stat = await readFile(`/proc/${name}/stat`, "utf8");
            // The fields after the command's name, which may itself hold spaces and parentheses.
            const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
            times.set(Number(name), {
                parent: Number(fields[1]),
                ticks: Number(fields[11]) + Number(fields[12]),
            });
        } catch {
            // gone meanwhile
        }
    }
    return times;
}

// The processes descended from root, root included.
function tree(times, root) {
    const pids = new Set([root]);
    for (let grown = true; grown;) {
        grown = false;
        for (const [pid, { parent }] of times)
            if (pids.has(parent) && !pids.has(pid)) grown = pids.add(pid) !== null;
    }
    return pids;
}

// The ticks the browser's processes spent over `seconds`, in all and by the kind of process
// (its --type, "browser" for the first), counting processes that start meanwhile from nothing.
async function treeTicks(root, seconds) {
    const before = await processTimes();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const after = await processTimes();
    const byKind = {};
    let total = 0;
    for (const pid of tree(after, root)) {
        const spent = after.get(pid).ticks - (before.get(pid)?.ticks ?? 0);
        const line = await readFile(`/proc/${pid}/cmdline`, "utf8").catch(() => "");
        const kind = line.match(/--type=([\w-]+)/)?.[1] ?? "browser";
        byKind[kind] = (byKind[kind] ?? 0) + spent;
        total += spent;
    }
    return { total, byKind };
}

const TICKS_PER_SECOND = 100; // USER_HZ on Linux

async function followInWindow(server) {
    if (!process.env.DISPLAY) return null;
    const profile = await mkdtemp(path.join(tmpdir(), "horlo-bench-"));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: CHROMIUM,
        headless: false,
        viewport: null,
        // As a child's browser: sound waits for the first gesture.
        args: [
            ...CHROMIUM_ARGS.filter((arg) => !arg.startsWith("--autoplay-policy")),
            "--disable-gpu-compositing",
            `--app=${server.url}/`,
            `--window-size=${VIEWPORT.width},${VIEWPORT.height}`,
        ],
    });
    try {
        const page =
            context.pages().find((p) => p.url().startsWith(server.url)) ?? context.pages()[0];
        await page.waitForFunction(() => document.documentElement.dataset.started !== undefined);
        // The browser: the process whose command line names this profile, with no --type.
        const times = await processTimes();
        let root = null;
        for (const pid of times.keys()) {
            const line = await readFile(`/proc/${pid}/cmdline`, "utf8").catch(() => "");
            if (line.includes(profile) && !line.includes("--type=")) root = pid;
        }
        if (root === null) return null;
        // The clips are fetched and decoded after the first paint: the floor starts after them.
        await page.waitForTimeout(8000);
        const still = await treeTicks(root, FOLLOW_SECONDS);
        // A touch that changes nothing but lets the page's sound start, as any touch does.
        await page.locator('[data-id="IDC_READOUT"]').click();
        await page.waitForTimeout(2000);
        const touched = await treeTicks(root, FOLLOW_SECONDS);
        await page.getByRole("button", { name: "いまのじかん", exact: true }).first().click();
        await page.waitForTimeout(2000);
        const following = await treeTicks(root, FOLLOW_SECONDS);
        const share = (ticks) => (ticks / TICKS_PER_SECOND / FOLLOW_SECONDS) * 100;
        const byKind = Object.entries(following.byKind).map(([kind, ticks]) => [
            kind,
            share(ticks),
        ]);
        return {
            still: share(still.total),
            touched: share(touched.total),
            following: share(following.total),
            byKind,
        };
    } finally {
        await context.close();
        await rm(profile, { recursive: true, force: true });
    }
}

const [server, browser] = await Promise.all([startServer({ bench: true }), launchBrowser()]);
try {
    console.log(`horlo web benchmark: Chromium ${browser.version()}, ${RUNS} cold starts each`);
    if (!WINDOW_ONLY) await measureInBrowser();
    const windowed = await followInWindow(server);
    if (windowed === null) {
        console.log("Following the time in a window: no display (tools/bench-web.sh gives one)");
    } else {
        const percent = (value) => `${value.toFixed(2)} % of a core`;
        console.log(
            `Following the time in a window, every process of the browser, ${FOLLOW_SECONDS} s each:`,
        );
        console.log(`  the page standing still (floor)            ${percent(windowed.still)}`);
        console.log(`  … still after a touch (its sound started)  ${percent(windowed.touched)}`);
        console.log(`  following, いまのじかん pressed             ${percent(windowed.following)}`);
        for (const [kind, value] of windowed.byKind)
            console.log(`    … of it the ${kind.padEnd(36)} ${percent(value)}`);
        console.log(
            `  ratio to the floor                         ${(windowed.following / windowed.still).toFixed(1)}`,
        );
    }
} finally {
    await browser.close();
    await server.close();
}

async function measureInBrowser() {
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

    const lessons = await lesson(browser, server);
    if (lessons.every((run) => run.painted !== null)) {
        console.log("Opening れんしゅう on a started page after a touch, nothing of it cached:");
        row(
            "れんしゅう pressed to its first screen",
            lessons.map((run) => run.opened),
        );
        row(
            "a stage pressed to its first question",
            lessons.map((run) => run.asked),
        );
        row(
            "the clock's first painted dial (floor)",
            lessons.map((run) => run.painted),
        );
        const ratios = lessons.map((run) => run.opened / run.painted);
        console.log(`  ${"ratio of the first two".padEnd(44)} median ${median(ratios).toFixed(2)}`);
        const files = lessons[lessons.length - 1].fetched;
        const clips = files.filter((entry) => entry.path.startsWith("/voice/"));
        const code = files.filter((entry) => !entry.path.startsWith("/voice/"));
        for (const entry of code) {
            console.log(`  ${entry.path.padEnd(30)} ${String(entry.body).padStart(8)} bytes`);
        }
        console.log(
            `  ${`${clips.length} clips`.padEnd(30)} ` +
                `${String(clips.reduce((sum, entry) => sum + entry.body, 0)).padStart(8)} bytes`,
        );
    }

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
}
