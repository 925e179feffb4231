// Updates as a visitor meets them, in the browser: version 1 of the site served with caching
// headers as hosts send them, visited, then version 2 put in its place; the visitor reloads until
// the new worker takes over. Every file the page then runs must be version 2, online and offline.
// And an install of version 2 that fails half-way must leave version 1 working offline.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { launchBrowser } from "./browser.js";
import { SITE, startServer } from "./server.js";
import { writeWorker } from "../../tools/build-site.js";

const TIMEOUT = { timeout: 90000 };
const MONTH_AGO = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();

// How hosts let the browser keep files: every file for ten minutes; only a month-old
// Last-Modified, which browsers take as fresh for days; and each kind of file its own age.
const POLICIES = [
    ["max-age=600 on every file", () => ({ "Cache-Control": "max-age=600" })],
    [
        "a month-old Last-Modified and no Cache-Control",
        () => ({ "Cache-Control": undefined, "Last-Modified": MONTH_AGO }),
    ],
    [
        "each kind of file its own age",
        (urlPath) => ({
            "Cache-Control": urlPath.endsWith(".js")
                ? "max-age=86400"
                : urlPath.endsWith(".wasm")
                  ? "max-age=600"
                  : "no-cache",
        }),
    ],
];

let browser, work, versions;

// A WebAssembly custom section "horlo-build" holding the text `build`: the module unchanged but
// for its bytes.
function customSection(build) {
    const name = Buffer.from("horlo-build");
    const payload = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(build)]);
    return Buffer.concat([Buffer.from([0, payload.length]), payload]);
}

// The built site, marked as version `build` in its document, its module and its script, with
// its worker made anew. Answers { dir, manifest }.
async function makeVersion(build) {
    const dir = path.join(work, `v${build}`);
    await cp(SITE, dir, { recursive: true });
    const edit = async (file, change) =>
        writeFile(path.join(dir, file), change(await readFile(path.join(dir, file))));
    await edit("index.html", (html) =>
        html.toString().replace("<head>", `<head>\n<meta name="horlo-build" content="${build}" />`),
    );
    await edit("main.js", (js) => `document.documentElement.dataset.build="${build}";\n${js}`);
    await edit("horlo.wasm", (wasm) => Buffer.concat([wasm, customSection(build)]));
    return { dir, manifest: await writeWorker(dir) };
}

before(async () => {
    work = await mkdtemp(path.join(tmpdir(), "horlo-update-"));
    versions = { 1: await makeVersion("1"), 2: await makeVersion("2") };
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    if (work) await rm(work, { recursive: true, force: true });
});

// A server of the folder `live`, whose files the test swaps, with the policy's headers; `fault`
// (a URL path and "500" or "hang") and `offline` are switched by the test.
async function host(policy) {
    const live = path.join(work, `live-${Math.random().toString(36).slice(2)}`);
    await cp(versions[1].dir, live, { recursive: true });
    const state = { fault: null, offline: false };
    const server = await startServer({
        site: live,
        headers: policy,
        hook(request, response) {
            if (state.offline) {
                request.socket.destroy();
                return true;
            }
            const { pathname } = new URL(request.url, "http://localhost");
            if (state.fault?.path !== pathname) return false;
            if (state.fault.kind === "500") {
                response.writeHead(500, { "Content-Type": "text/plain" });
                response.end("error\n");
            }
            return true; // "hang": never answered
        },
    });
    return {
        server,
        state,
        put: (build) => cp(versions[build].dir, live, { recursive: true, force: true }),
    };
}

// Which build the running page is: its document and its script.
async function running(page) {
    return page.evaluate(() => ({
        started: "started" in document.documentElement.dataset,
        document: document.querySelector('meta[name="horlo-build"]')?.content,
        script: document.documentElement.dataset.build,
    }));
}

// Each file of the manifest as the page gets it now (through its worker), by its SHA-256.
async function filesSeen(page, manifest) {
    const urls = manifest.files.map((file) => file.url);
    const digests = await page.evaluate(async (urls) => {
        const hex = (buffer) =>
            Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
        return Promise.all(
            urls.map(async (url) => {
                try {
                    const bytes = await (await fetch(url)).arrayBuffer();
                    return hex(await crypto.subtle.digest("SHA-256", bytes));
                } catch {
                    return "unreachable";
                }
            }),
        );
    }, urls);
    return Object.fromEntries(urls.map((url, i) => [url, digests[i]]));
}

const revisions = (manifest) =>
    Object.fromEntries(manifest.files.map((file) => [file.url, file.revision]));

async function controlled(page) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {
        timeout: 20000,
    });
}

// What a visitor's browser does while the page is in use after a navigation: checks for a new
// worker (a moment after the page has loaded) and installs it. Waits until an install has begun
// and ended, or the new worker has taken over, or 8 s have passed.
async function installSettled(page) {
    await page.evaluate(
        () =>
            new Promise((resolve) => {
                const end = performance.now() + 8000;
                navigator.serviceWorker.addEventListener("controllerchange", resolve, {
                    once: true,
                });
                let seen = false;
                const poll = async () => {
                    const registration = await navigator.serviceWorker.getRegistration();
                    if (registration?.installing) seen = true;
                    else if (seen) return resolve();
                    if (performance.now() > end) return resolve();
                    setTimeout(poll, 20);
                };
                poll();
            }),
    );
}

// A first visit to version 1, kept by its worker.
async function visit(server) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}/`);
    await controlled(page);
    await page.reload();
    assert.deepEqual(await running(page), { started: true, document: "1", script: "1" });
    return page;
}

for (const [name, policy] of POLICIES) {
    test(`an update takes over whole, served with ${name}`, TIMEOUT, async () => {
        const { server, state, put } = await host(policy);
        try {
            const page = await visit(server);
            await put(2);
            // The visitor reloads until the new version shows: the new worker installs at the
            // first reload and takes over; the one after runs it.
            let now;
            for (let reloads = 0; reloads < 5; reloads++) {
                await page.reload();
                await installSettled(page);
                now = await running(page);
                if (now.document === "2") break;
            }
            assert.deepEqual(now, { started: true, document: "2", script: "2" });
            assert.deepEqual(
                await filesSeen(page, versions[2].manifest),
                revisions(versions[2].manifest),
            );

            state.offline = true;
            await page.reload();
            await page.waitForFunction(() => "started" in document.documentElement.dataset);
            assert.deepEqual(await running(page), { started: true, document: "2", script: "2" });
            assert.deepEqual(
                await filesSeen(page, versions[2].manifest),
                revisions(versions[2].manifest),
            );
            await page.context().close();
        } finally {
            await server.close();
        }
    });
}

for (const [file, kind] of [
    ["/horlo.wasm", "500"],
    ["/voice/minute-30.mp3", "hang"],
]) {
    test(
        `an install of the update that fails (${file} ${kind}) leaves the old version working`,
        TIMEOUT,
        async () => {
            const { server, state, put } = await host(POLICIES[0][1]);
            try {
                const page = await visit(server);
                state.fault = { path: file, kind };
                await put(2);
                for (let reloads = 0; reloads < 2; reloads++) {
                    await page.reload();
                    await installSettled(page);
                    assert.deepEqual(await running(page), {
                        started: true,
                        document: "1",
                        script: "1",
                    });
                }
                state.offline = true;
                await page.reload();
                await page.waitForFunction(() => "started" in document.documentElement.dataset);
                assert.deepEqual(await running(page), {
                    started: true,
                    document: "1",
                    script: "1",
                });
                assert.deepEqual(
                    await filesSeen(page, versions[1].manifest),
                    revisions(versions[1].manifest),
                );
                await page.context().close();
            } finally {
                await server.close();
            }
        },
    );
}
