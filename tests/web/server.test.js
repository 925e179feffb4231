// The static server: paths, MIME types, compression, nothing served from outside its folders, and
// hostile requests answered without harm.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtemp, readFile, rm, symlink, writeFile } from "node:fs/promises";
import { request as httpRequest } from "node:http";
import { connect } from "node:net";
import os from "node:os";
import path from "node:path";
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
        "/module.cpp",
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

// Sends the raw request text over a fresh connection, which the server closes after its reply
// (each request says "Connection: close"); answers { status, headers } of the reply.
function rawRequest(port, text) {
    return new Promise((resolve, reject) => {
        const socket = connect(port, "127.0.0.1", () => socket.write(text));
        const chunks = [];
        socket.on("data", (chunk) => chunks.push(chunk));
        socket.on("error", reject);
        socket.setTimeout(5000, () => socket.destroy(new Error("no reply")));
        socket.on("close", () => {
            const [head] = Buffer.concat(chunks).toString("latin1").split("\r\n\r\n");
            const [statusLine, ...lines] = head.split("\r\n");
            const headers = new Map();
            for (const line of lines) {
                const at = line.indexOf(":");
                headers.set(line.slice(0, at).trim().toLowerCase(), line.slice(at + 1).trim());
            }
            resolve({ status: Number(statusLine.split(" ")[1]), headers });
        });
    });
}

test("hostile requests get their status, and the server goes on serving", async () => {
    const own = `127.0.0.1:${server.port}`;
    const request = (line, host = own) =>
        `${line}\r\n${host === null ? "" : `Host: ${host}\r\n`}Connection: close\r\n\r\n`;
    const cases = [
        // Request targets that are no URL.
        [request("GET http://[ HTTP/1.1"), 400],
        [request("GET http://a:b/ HTTP/1.1"), 400],
        [request("GET http://%zz/ HTTP/1.1"), 400],
        [request("GET http://x:99999/ HTTP/1.1"), 400],
        [request("GET ftp://x/ HTTP/1.1"), 400],
        // Addressed to another name: a page elsewhere whose name was made to point here.
        [request("GET / HTTP/1.1", `evil.example:${server.port}`), 421],
        [request("GET / HTTP/1.1", `127.0.0.1:${server.port + 1}`), 421],
        [request("GET / HTTP/1.1", "127.0.0.1"), 421],
        [request(`GET http://evil.example:${server.port}/ HTTP/1.1`), 421],
        [request("GET / HTTP/1.0", null), 400],
        [request("GET / HTTP/1.1", null), 400],
        // Only GET and HEAD.
        ...["PUT", "DELETE", "PATCH", "OPTIONS", "TRACE", "POST"].map((method) => [
            request(`${method} / HTTP/1.1`),
            405,
        ]),
        // What it does serve.
        [request("GET / HTTP/1.1"), 200],
        [request("HEAD /voice/hour-03.mp3 HTTP/1.1"), 200],
        [request("GET / HTTP/1.1", `localhost:${server.port}`), 200],
        [request(`GET http://${own}/sw.js HTTP/1.1`), 200],
        [request("GET /no-such-file.js HTTP/1.1"), 404],
    ];
    for (const [text, status] of cases) {
        const line = text.split("\r\n").slice(0, 2).join(" | ");
        const reply = await rawRequest(server.port, text);
        assert.equal(reply.status, status, line);
        assert.equal(reply.headers.get("x-content-type-options"), "nosniff", line);
        assert.equal(reply.headers.get("allow"), status === 405 ? "GET, HEAD" : undefined, line);
    }
    const response = await fetch(`${server.url}/`);
    assert.equal(response.status, 200);
    await response.arrayBuffer();
});

test("a symbolic link is followed only within its folder", async () => {
    const outside = await mkdtemp(path.join(os.tmpdir(), "horlo-outside-"));
    await writeFile(path.join(outside, "secret.txt"), "secret\n");
    const fixtures = path.join(ROOT, "tests/web/fixtures");
    const name = `link-${process.pid}`;
    const links = [
        [`${name}-out.txt`, path.join(outside, "secret.txt")],
        [`${name}-dir`, outside],
        [`${name}-in.html`, path.join(fixtures, "clips.html")],
    ];
    const cases = [
        [`/fixtures/${name}-out.txt`, 404],
        [`/fixtures/${name}-dir/secret.txt`, 404],
        [`/fixtures/${name}-in.html`, 200],
    ];
    try {
        for (const [link, target] of links) await symlink(target, path.join(fixtures, link));
        for (const [urlPath, status] of cases) {
            const response = await fetch(server.url + urlPath);
            assert.equal(response.status, status, urlPath);
            await response.arrayBuffer();
        }
    } finally {
        for (const [link] of links) await rm(path.join(fixtures, link), { force: true });
        await rm(outside, { recursive: true, force: true });
    }
});

// GET path with these request headers: { headers, body } as sent, not decoded.
function get(urlPath, headers) {
    return new Promise((resolve, reject) => {
        const req = httpRequest(server.url + urlPath, { headers }, (response) => {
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
