// A small static file server for the page, used by the tests and by tools/web.sh. It serves, by
// URL path:
//   /horlo.wasm     build/web/horlo.wasm (the web preset's output)
//   /voice/NAME.wav res/voice/NAME.wav (the voice clips)
//   /fixtures/...   tests/web/fixtures/... (only when started with fixtures: true)
//   /bench/...      bench/web/... (only when started with bench: true, by the web benchmark)
//   /...            web/... ; a path ending in "/" serves its index.html
// Anything else, or a path that leaves its folder, is 404. Every answer says "no-cache", so a
// test never sees a stale file.
//
// From the command line: node tests/web/server.js [--port N]  (default 8080)

import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

const MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".wav": "audio/wav",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
};

// URL path prefix -> folder, or exact URL path -> file; the first that matches wins.
function mounts(fixtures, bench) {
    return [
        { path: "/horlo.wasm", file: path.join(ROOT, "build/web/horlo.wasm") },
        { prefix: "/voice/", dir: path.join(ROOT, "res/voice"), only: ".wav" },
        ...(fixtures ? [{ prefix: "/fixtures/", dir: path.join(ROOT, "tests/web/fixtures") }] : []),
        ...(bench ? [{ prefix: "/bench/", dir: path.join(ROOT, "bench/web") }] : []),
        { prefix: "/", dir: path.join(ROOT, "web") },
    ];
}

// The file a URL path names, or null.
export function fileFor(urlPath, { fixtures = false, bench = false } = {}) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    if (decoded.includes("\0")) return null;
    for (const mount of mounts(fixtures, bench)) {
        if (mount.path !== undefined) {
            if (decoded === mount.path) return mount.file;
            continue;
        }
        if (!decoded.startsWith(mount.prefix)) continue;
        let relative = decoded.slice(mount.prefix.length);
        if (relative === "" || relative.endsWith("/")) relative += "index.html";
        const file = path.resolve(mount.dir, relative);
        if (!file.startsWith(mount.dir + path.sep)) return null;
        if (mount.only && path.extname(file) !== mount.only) return null;
        return file;
    }
    return null;
}

// Starts serving on 127.0.0.1; port 0 picks a free one. Resolves to { url, port, close() },
// url without a trailing slash, e.g. "http://127.0.0.1:41234".
export function startServer({ port = 0, fixtures = false, bench = false } = {}) {
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, "http://localhost");
        const file = fileFor(pathname, { fixtures, bench });
        let body = null;
        try {
            if (file && request.method !== "POST" && (await stat(file)).isFile()) {
                body = await readFile(file);
            }
        } catch {
            body = null;
        }
        if (body === null) {
            response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
            response.end("not found\n");
            return;
        }
        response.writeHead(200, {
            "Content-Type": MIME_TYPES[path.extname(file)] ?? "application/octet-stream",
            "Content-Length": body.length,
            "Cache-Control": "no-cache",
        });
        response.end(request.method === "HEAD" ? undefined : body);
    });
    return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, "127.0.0.1", () => {
            const actual = server.address().port;
            resolve({
                url: `http://127.0.0.1:${actual}`,
                port: actual,
                close: () =>
                    new Promise((done) => {
                        server.closeAllConnections?.();
                        server.close(() => done());
                    }),
            });
        });
    });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const at = process.argv.indexOf("--port");
    const port = at > 0 ? Number(process.argv[at + 1]) : 8080;
    try {
        const { url } = await startServer({ port });
        console.log(`horlo: serving on ${url}/  (Ctrl+C stops)`);
    } catch (error) {
        console.error(`horlo: cannot serve on port ${port}: ${error.message}`);
        process.exit(1);
    }
}
