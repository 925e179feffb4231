// A small static file server for the page, used by the tests and by tools/web.sh. It serves, by
// URL path:
//   /fixtures/...   tests/web/fixtures/... (only when started with fixtures: true)
//   /bench/...      bench/web/... (only when started with bench: true, by the web benchmark)
//   /src/...        web/..., the page's sources unbundled (only with bench: true)
//   /...            the site, build/web/site/... (the web preset's site target; `site` to serve
//                   another folder); a path ending in "/" serves its index.html
// Anything else, or a path that leaves its folder, is 404. Every answer says "no-cache", so a
// test never sees a stale file, unless `headers(urlPath)` gives headers of its own; `hook(request,
// response)` may answer a request itself (answering true), as a failing host would. Text, the
// module and the manifest go out compressed when the browser accepts it: brotli when asked for,
// gzip otherwise.
//
// From the command line: node tests/web/server.js [--port N]  (default 8080)

import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants as zlib, gzipSync } from "node:zlib";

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
    ".mp3": "audio/mpeg",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
};

export const SITE = path.join(ROOT, "build/web/site");

// The types worth compressing: everything but the images and the clips, compressed already.
const COMPRESSED = new Set([
    ".html",
    ".js",
    ".mjs",
    ".css",
    ".json",
    ".webmanifest",
    ".wasm",
    ".svg",
    ".txt",
]);

// URL path prefix -> folder; the first that matches wins.
function mounts(fixtures, bench, site) {
    return [
        ...(fixtures ? [{ prefix: "/fixtures/", dir: path.join(ROOT, "tests/web/fixtures") }] : []),
        ...(bench ? [{ prefix: "/bench/", dir: path.join(ROOT, "bench/web") }] : []),
        ...(bench ? [{ prefix: "/src/", dir: path.join(ROOT, "web") }] : []),
        { prefix: "/", dir: path.resolve(site) },
    ];
}

// The file a URL path names, or null.
export function fileFor(urlPath, { fixtures = false, bench = false, site = SITE } = {}) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    if (decoded.includes("\0")) return null;
    for (const mount of mounts(fixtures, bench, site)) {
        if (!decoded.startsWith(mount.prefix)) continue;
        let relative = decoded.slice(mount.prefix.length);
        if (relative === "" || relative.endsWith("/")) relative += "index.html";
        const file = path.resolve(mount.dir, relative);
        if (!file.startsWith(mount.dir + path.sep)) return null;
        return file;
    }
    return null;
}

// "br" or "gzip" as the request accepts them (brotli first), or null. A coding given "q=0" is
// refused.
function chooseEncoding(request) {
    const accepted = new Map();
    for (const part of String(request.headers["accept-encoding"] ?? "").split(",")) {
        const [name, ...params] = part.trim().toLowerCase().split(";");
        const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
        accepted.set(name, q ? Number(q.slice(2)) : 1);
    }
    for (const name of ["br", "gzip"]) if (accepted.get(name) > 0) return name;
    return null;
}

// Compressed once per file, version and coding: brotli at its best is slow.
const compressions = new Map();
function compressed(file, modified, encoding, body) {
    const key = `${encoding} ${modified} ${file}`;
    if (!compressions.has(key)) {
        compressions.set(
            key,
            encoding === "br"
                ? brotliCompressSync(body, { params: { [zlib.BROTLI_PARAM_QUALITY]: 11 } })
                : gzipSync(body, { level: 9 }),
        );
    }
    return compressions.get(key);
}

// Starts serving on 127.0.0.1; port 0 picks a free one. Resolves to { url, port, close() },
// url without a trailing slash, e.g. "http://127.0.0.1:41234".
export function startServer({
    port = 0,
    fixtures = false,
    bench = false,
    site = SITE,
    headers = () => ({}),
    hook = () => false,
} = {}) {
    const server = createServer(async (request, response) => {
        const { pathname } = new URL(request.url, "http://localhost");
        if (await hook(request, response)) return;
        const file = fileFor(pathname, { fixtures, bench, site });
        let body = null;
        let modified = 0;
        try {
            const info = file && request.method !== "POST" ? await stat(file) : null;
            if (info?.isFile()) {
                body = await readFile(file);
                modified = info.mtimeMs;
            }
        } catch {
            body = null;
        }
        if (body === null) {
            response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
            response.end("not found\n");
            return;
        }
        const type = path.extname(file);
        const encoding = COMPRESSED.has(type) ? chooseEncoding(request) : null;
        if (encoding) body = compressed(file, modified, encoding, body);
        const sent = {
            "Content-Type": MIME_TYPES[type] ?? "application/octet-stream",
            "Content-Length": body.length,
            "Cache-Control": "no-cache",
            ...(COMPRESSED.has(type) ? { Vary: "Accept-Encoding" } : {}),
            ...(encoding ? { "Content-Encoding": encoding } : {}),
            ...headers(pathname),
        };
        // A header given as undefined is not sent.
        for (const name of Object.keys(sent)) if (sent[name] === undefined) delete sent[name];
        response.writeHead(200, sent);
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
