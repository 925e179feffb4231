// The built service worker (build/web/site/sw.js): its manifest against the site's files, and its
// install, activate and fetch handling, run in a bare context with stand-ins for the browser's
// caches and network. (sw-update.test.js runs it in the browser, through updates.)
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import vm from "node:vm";
import { SITE } from "./server.js";
import { writeWorker } from "../../tools/build-site.js";

const SOURCE = await readFile(path.join(SITE, "sw.js"), "utf8");

// The site's files as the worker's URLs.
async function siteFiles(dir = SITE) {
    const entries = await readdir(dir, { recursive: true, withFileTypes: true });
    return entries
        .filter((entry) => entry.isFile())
        .map((entry) => path.relative(dir, path.join(entry.parentPath ?? entry.path, entry.name)));
}

// Runs sw.js against a network that answers every URL with `serve(url)`: { status, body } (body
// a string or Buffer; status 200 by default), or rejects when serve throws. Returns the
// worker's handlers and manifest, its caches and the requests it made.
function runWorker({ serve = () => ({ body: "" }), existingCaches = [] } = {}) {
    const handlers = {};
    const stores = new Map(existingCaches.map((name) => [name, new Map()]));
    const requests = [];
    const caches = {
        open: async (name) => {
            if (!stores.has(name)) stores.set(name, new Map());
            const store = stores.get(name);
            return {
                put: async (url, response) => store.set(url, response),
                match: async (request) => store.get(request.url),
            };
        },
        keys: async () => [...stores.keys()],
        delete: async (name) => stores.delete(name),
    };
    const self = {
        addEventListener: (type, handler) => (handlers[type] = handler),
        skipWaiting: async () => {},
        clients: { claim: async () => {} },
    };
    const fetch = async (request) => {
        const url = typeof request === "string" ? request : request.url;
        requests.push({ url, cache: request.cache });
        const { status = 200, body } = serve(url);
        return new Response(body, { status, headers: { "Content-Type": "text/plain" } });
    };
    // URLs relative to the worker resolve against its address.
    class LocalRequest extends Request {
        constructor(url, init) {
            super(new URL(url, "http://host/"), init);
        }
    }
    const context = vm.createContext({
        self,
        caches,
        fetch,
        crypto,
        Request: LocalRequest,
        Response,
        AbortController,
        URL,
        setTimeout,
        clearTimeout,
    });
    vm.runInContext(SOURCE, context);
    // The manifest copied into this realm, to be compared with its arrays.
    const manifest = JSON.parse(JSON.stringify(self.HORLO_PRECACHE));
    return { handlers, manifest, stores, requests };
}

// Sends one event to a handler and waits for what it passed to waitUntil or respondWith.
async function dispatch(handler, fields = {}) {
    let pending;
    handler({ ...fields, waitUntil: (p) => (pending = p), respondWith: (p) => (pending = p) });
    return pending;
}

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// A network serving the site's files as built.
async function siteNetwork() {
    const bodies = new Map();
    for (const file of await siteFiles()) bodies.set(file, await readFile(path.join(SITE, file)));
    bodies.set("", bodies.get("index.html"));
    return (url) => ({ body: bodies.get(new URL(url).pathname.slice(1)) });
}

test("the manifest lists every file of the site with the hash of its contents", async () => {
    const { manifest } = runWorker();
    const urls = manifest.files.map((file) => file.url);
    assert.equal(new Set(urls).size, urls.length, "no file listed twice");
    const expected = (await siteFiles()).filter((file) => file !== "sw.js");
    assert.deepEqual(urls.filter((url) => url !== "./").sort(), expected.sort());
    assert.ok(urls.includes("./") && urls.includes("horlo.wasm") && urls.includes("main.js"));
    assert.ok(urls.includes("fonts/horlo-maru.woff2"), "the page's font");
    assert.equal(urls.filter((url) => url.startsWith("voice/")).length >= 76, true);
    for (const { url, revision } of manifest.files) {
        const file = url === "./" ? "index.html" : url;
        assert.equal(revision, sha256(await readFile(path.join(SITE, file))), url);
    }
});

test("a change of any one file is a new worker and a new version", async () => {
    const dir = await mkdtemp(path.join(tmpdir(), "horlo-site-"));
    try {
        await cp(SITE, dir, { recursive: true });
        const before = await writeWorker(dir);
        const worker = await readFile(path.join(dir, "sw.js"));
        assert.deepEqual(await writeWorker(dir), before, "the same files, the same manifest");
        const clip = path.join(dir, "voice/hour-03.mp3");
        await writeFile(clip, Buffer.concat([await readFile(clip), Buffer.from([0])]));
        const after = await writeWorker(dir);
        assert.notEqual(after.version, before.version);
        const changed = after.files.filter((file, i) => file.revision !== before.files[i].revision);
        assert.deepEqual(
            changed.map((file) => file.url),
            ["voice/hour-03.mp3"],
        );
        assert.ok(!worker.equals(await readFile(path.join(dir, "sw.js"))));
    } finally {
        await rm(dir, { recursive: true, force: true });
    }
});

test("install fetches every file past the HTTP cache and keeps them in this version's cache", async () => {
    const { handlers, manifest, stores, requests } = runWorker({ serve: await siteNetwork() });
    await dispatch(handlers.install);
    const cache = `horlo-${manifest.version}`;
    assert.deepEqual([...stores.keys()], [cache]);
    assert.deepEqual(
        [...stores.get(cache).keys()].sort(),
        manifest.files.map((file) => file.url).sort(),
    );
    assert.equal(requests.length, manifest.files.length);
    assert.ok(requests.every((request) => request.cache === "reload"));
    const kept = await stores.get(cache).get("horlo.wasm").arrayBuffer();
    assert.ok(Buffer.from(kept).equals(await readFile(path.join(SITE, "horlo.wasm"))));
});

test("an install that cannot fetch every file of its version keeps nothing", async () => {
    const site = await siteNetwork();
    const faults = [
        ["a file missing", (url) => (url.endsWith("/main.js") ? { status: 404 } : site(url))],
        ["a server error", (url) => (url.endsWith(".wasm") ? { status: 500 } : site(url))],
        [
            "another version's file",
            (url) => (url.endsWith("/main.js") ? { body: "old main.js" } : site(url)),
        ],
        [
            "the network gone",
            (url) => {
                if (url.endsWith("hour-12.mp3")) throw new TypeError("Failed to fetch");
                return site(url);
            },
        ],
    ];
    for (const [name, serve] of faults) {
        const { handlers, stores } = runWorker({ serve, existingCaches: ["horlo-old"] });
        await assert.rejects(dispatch(handlers.install), undefined, name);
        assert.deepEqual([...stores.keys()], ["horlo-old"], name);
        assert.equal(stores.get("horlo-old").size, 0, name);
    }
});

test("activate deletes the older versions' caches and no one else's", async () => {
    const { handlers, manifest, stores } = runWorker({
        serve: await siteNetwork(),
        existingCaches: ["horlo-4", "another-page", "horlo-0123456789abcdef"],
    });
    await dispatch(handlers.install);
    await dispatch(handlers.activate);
    assert.deepEqual([...stores.keys()].sort(), ["another-page", `horlo-${manifest.version}`]);
});

test("fetch answers from the cache first and from the network otherwise", async () => {
    const { handlers, requests } = runWorker({ serve: await siteNetwork() });
    await dispatch(handlers.install);
    const fetched = requests.length;
    const get = (url) => dispatch(handlers.fetch, { request: { method: "GET", url } });
    assert.ok(await get("./"));
    assert.ok(await get("main.js"));
    assert.equal(requests.length, fetched, "the kept files come from the cache");
    await get("http://host/elsewhere.js");
    assert.deepEqual(
        requests.slice(fetched).map((request) => request.url),
        ["http://host/elsewhere.js"],
    );
    // Anything but GET goes its own way: no answer from the worker.
    assert.equal(
        await dispatch(handlers.fetch, { request: { method: "POST", url: "x" } }),
        undefined,
    );
});
