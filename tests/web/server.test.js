// The static server: paths, MIME types, compression, and nothing served from outside its folders.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { request } from "node:http";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { ROOT, SITE, fileFor, startServer } from "./server.js";

let server;
before(async () => {
    server = await startServer({ fixtures: true });
});
after(() => server.close());

test("each kind of file is served with its MIME type", async () => {
    const cases = [
        ["/", "text/html; charset=utf-8"],
        ["/main.js", "text/javascript; charset=utf-8"],
        ["/manifest.webmanifest", "application/manifest+json"],
        ["/horlo.wasm", "application/wasm"],
        ["/voice/hour-03.mp3", "audio/mpeg"],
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

test("paths map to the site, the fixtures and the benchmark pages", () => {
    const cases = [
        ["/", "index.html"],
        ["/sw.js", "sw.js"],
        ["/icons/", "icons/index.html"],
        ["/horlo.wasm", "horlo.wasm"],
        ["/voice/minute-05.mp3", "voice/minute-05.mp3"],
        ["/voice/%6Dinute-05.mp3", "voice/minute-05.mp3"],
    ];
    for (const [urlPath, file] of cases) assert.equal(fileFor(urlPath), path.join(SITE, file));
    assert.equal(fileFor("/", { site: "/elsewhere" }), "/elsewhere/index.html");
    assert.equal(fileFor("/fixtures/clips.html"), path.join(SITE, "fixtures/clips.html"));
    assert.equal(
        fileFor("/fixtures/clips.html", { fixtures: true }),
        path.join(ROOT, "tests/web/fixtures/clips.html"),
    );
    assert.equal(fileFor("/bench/circle.html"), path.join(SITE, "bench/circle.html"));
    assert.equal(
        fileFor("/bench/circle.html", { bench: true }),
        path.join(ROOT, "bench/web/circle.html"),
    );
    assert.equal(fileFor("/src/core.js"), path.join(SITE, "src/core.js"));
    assert.equal(fileFor("/src/core.js", { bench: true }), path.join(ROOT, "web/core.js"));
    assert.equal(fileFor("/bench/%2e%2e/dial_bench.cpp", { bench: true }), null);
});

test("nothing outside the served folders, nor other files beside the clips", async () => {
    const refused = [
        "/%2e%2e/README.md",
        "/voice/%2e%2e/horlo.rc",
        "/voice/hour-03.wav",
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

// GET path with these request headers: { status, headers, body } as sent, not decoded.
function get(urlPath, headers) {
    return new Promise((resolve, reject) => {
        const req = request(server.url + urlPath, { headers }, (response) => {
            const chunks = [];
            response.on("data", (chunk) => chunks.push(chunk));
            response.on("end", () =>
                resolve({ headers: response.headers, body: Buffer.concat(chunks) }),
            );
        });
        req.on("error", reject);
        req.end();
    });
}

test("text and the module go out compressed as the browser accepts, clips as they are", async () => {
    const decoders = { br: brotliDecompressSync, gzip: gunzipSync, none: (body) => body };
    const cases = [
        ["/main.js", "gzip, deflate, br", "br"],
        ["/main.js", "gzip", "gzip"],
        ["/horlo.wasm", "br;q=0, gzip;q=0.5", "gzip"],
        ["/", "identity", "none"],
        ["/main.js", undefined, "none"],
        ["/voice/hour-03.mp3", "gzip, br", "none"],
    ];
    for (const [urlPath, accepted, coding] of cases) {
        const headers = accepted === undefined ? {} : { "Accept-Encoding": accepted };
        const { headers: sent, body } = await get(urlPath, headers);
        const label = `${urlPath} ${accepted}`;
        assert.equal(sent["content-encoding"] ?? "none", coding, label);
        assert.equal(Number(sent["content-length"]), body.length, label);
        if (!urlPath.endsWith(".mp3")) assert.equal(sent.vary, "Accept-Encoding", label);
        const file = await readFile(fileFor(urlPath));
        assert.ok(decoders[coding](body).equals(file), label);
        if (coding !== "none") assert.ok(body.length < file.length, label);
    }
});
