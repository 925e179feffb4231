// The static server: paths, MIME types, and nothing served from outside its folders.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { ROOT, fileFor, startServer } from "./server.js";

let server;
before(async () => {
    server = await startServer({ fixtures: true });
});
after(() => server.close());

test("each kind of file is served with its MIME type", async () => {
    const cases = [
        ["/", "text/html; charset=utf-8"],
        ["/loader.js", "text/javascript; charset=utf-8"],
        ["/manifest.webmanifest", "application/manifest+json"],
        ["/horlo.wasm", "application/wasm"],
        ["/voice/hour-03.wav", "audio/wav"],
        ["/icons/horlo-192.png", "image/png"],
        ["/fixtures/clips.html", "text/html; charset=utf-8"],
    ];
    for (const [urlPath, type] of cases) {
        const response = await fetch(server.url + urlPath);
        assert.equal(response.status, 200, urlPath);
        assert.equal(response.headers.get("content-type"), type, urlPath);
        await response.arrayBuffer();
    }
});

test("paths map to the page, the clips, the module, the fixtures and the benchmark pages", () => {
    const cases = [
        ["/", "web/index.html"],
        ["/sw.js", "web/sw.js"],
        ["/icons/", "web/icons/index.html"],
        ["/horlo.wasm", "build/web/horlo.wasm"],
        ["/voice/minute-05.wav", "res/voice/minute-05.wav"],
        ["/voice/%6Dinute-05.wav", "res/voice/minute-05.wav"],
    ];
    for (const [urlPath, file] of cases) assert.equal(fileFor(urlPath), path.join(ROOT, file));
    assert.equal(fileFor("/fixtures/clips.html"), path.join(ROOT, "web/fixtures/clips.html"));
    assert.equal(
        fileFor("/fixtures/clips.html", { fixtures: true }),
        path.join(ROOT, "tests/web/fixtures/clips.html"),
    );
    assert.equal(fileFor("/bench/circle.html"), path.join(ROOT, "web/bench/circle.html"));
    assert.equal(
        fileFor("/bench/circle.html", { bench: true }),
        path.join(ROOT, "bench/web/circle.html"),
    );
    assert.equal(fileFor("/bench/%2e%2e/dial_bench.cpp", { bench: true }), null);
});

test("nothing outside the served folders, nor other files beside the clips", async () => {
    const refused = [
        "/%2e%2e/README.md",
        "/voice/%2e%2e/horlo.rc",
        "/voice/clips.rc",
        "/voice/WORDS.md",
        "/%00",
        "/%E0%A4%A",
        "/no-such-file.js",
    ];
    for (const urlPath of refused) {
        const response = await fetch(server.url + urlPath);
        assert.equal(response.status, 404, urlPath);
        await response.arrayBuffer();
    }
});
