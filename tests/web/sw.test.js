// The service worker's list of files against the files that exist, and its install, activate and
// fetch handling, run in a bare context with stand-ins for the browser's caches.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile, readdir } from "node:fs/promises";
import { existsSync } from "node:fs";
import path from "node:path";
import vm from "node:vm";
import { ROOT, fileFor } from "./server.js";

const SOURCE = await readFile(path.join(ROOT, "web/sw.js"), "utf8");

// Runs sw.js; returns its handlers, its FILES and VERSION, and the fakes it used.
function runWorker(existingCaches = []) {
    const handlers = {};
    const stores = new Map(existingCaches.map((name) => [name, new Map()]));
    const network = [];
    const caches = {
        open: async (name) => {
            if (!stores.has(name)) stores.set(name, new Map());
            const store = stores.get(name);
            return {
                addAll: async (urls) => urls.forEach((url) => store.set(url, `kept ${url}`)),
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
    const fetch = async (request) => (network.push(request.url), `network ${request.url}`);
    const context = vm.createContext({ self, caches, fetch });
    const [files, version] = vm.runInContext(`${SOURCE}\n;[FILES, VERSION]`, context);
    return { handlers, files: [...files], version, stores, network };
}

// Sends one event to a handler and waits for what it passed to waitUntil or respondWith.
async function dispatch(handler, fields = {}) {
    let pending;
    handler({ ...fields, waitUntil: (p) => (pending = p), respondWith: (p) => (pending = p) });
    return pending;
}

async function filesUnder(dir) {
    const entries = await readdir(dir, { recursive: true, withFileTypes: true });
    return entries
        .filter((entry) => entry.isFile())
        .map((entry) => path.relative(dir, path.join(entry.parentPath ?? entry.path, entry.name)));
}

test("the worker keeps every file of the page, the clips, the module and the font, nothing missing", async () => {
    const { files } = runWorker();
    assert.equal(new Set(files).size, files.length, "no file listed twice");

    // The page: every file under web/ but the worker itself and the C++ sources of the module.
    const page = (await filesUnder(path.join(ROOT, "web"))).filter(
        (file) => file !== "sw.js" && !/\.(cpp|h)$/.test(file),
    );
    const clips = (await readdir(path.join(ROOT, "res/voice")))
        .filter((file) => file.endsWith(".wav"))
        .map((file) => `voice/${file}`);
    const made = ["horlo.wasm", "fonts/horlo-maru.woff2"]; // by the web preset
    const expected = ["./", ...page, ...clips, ...made].sort();
    assert.deepEqual([...files].sort(), expected);
    assert.equal(clips.length, 76);

    // Each is served at the path the worker asks for.
    for (const file of files) {
        const served = fileFor(new URL(file, "http://host/").pathname);
        assert.ok(served && existsSync(served), `${file} is served`);
    }
});

test("install keeps the files in the cache of this version", async () => {
    const { handlers, files, version, stores } = runWorker();
    await dispatch(handlers.install);
    assert.deepEqual([...stores.get(version).keys()], files);
});

test("activate deletes the older versions' caches and no one else's", async () => {
    const { handlers, version, stores } = runWorker(["horlo-0", "another-page", "horlo-old"]);
    await dispatch(handlers.install);
    await dispatch(handlers.activate);
    assert.deepEqual([...stores.keys()].sort(), ["another-page", version].sort());
});

test("fetch answers from the cache first and from the network otherwise", async () => {
    const { handlers, network } = runWorker();
    await dispatch(handlers.install);
    const get = (url) => dispatch(handlers.fetch, { request: { method: "GET", url } });
    assert.equal(await get("index.html"), "kept index.html");
    assert.equal(await get("elsewhere.js"), "network elsewhere.js");
    assert.deepEqual(network, ["elsewhere.js"]);
    // Anything but GET goes its own way: no answer from the worker.
    assert.equal(
        await dispatch(handlers.fetch, { request: { method: "POST", url: "x" } }),
        undefined,
    );
});
