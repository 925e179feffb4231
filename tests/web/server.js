// A small static file server for the page, used by the tests and by tools/web.sh. It serves, by
// URL path:
//   /fixtures/...   tests/web/fixtures/... (only when started with fixtures: true)
//   /bench/...      bench/web/... (only when started with bench: true, by the web benchmark)
//   /src/...        web/..., the page's sources unbundled (only with bench: true)
//   /...            the site, build/web/site/... (the web preset's site target; `site` to serve
//                   another folder); a path ending in "/" serves its index.html
// Anything else, or a path that leaves its folder (also by a symbolic link), is 404. Every answer
// says "no-cache", so a test never sees a stale file, unless `headers(urlPath)` gives headers of
// its own, and "nosniff"; `hook(request, response)` may answer a request itself (answering true),
// as a failing host would. Text, the module and the manifest go out compressed when the browser
// accepts it: brotli when asked for, gzip otherwise.
//
// It answers GET and HEAD only (others 405), and only requests addressed to it by name, Host
// 127.0.0.1:PORT or localhost:PORT (others 421): a page on another site whose name is made to
// point at 127.0.0.1 cannot read it. A request target that is no URL is 400.
//
// From the command line: node tests/web/server.js [--port N]  (default 8080)

import { createHash } from "node:crypto";
import { STATUS_CODES, createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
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
    ".woff2": "font/woff2",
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

// The file a URL path names and the folder it must stay in, or null.
function locate(urlPath, { fixtures = false, bench = false, site = SITE } = {}) {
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
        return { file, dir: mount.dir };
    }
    return null;
}

// The file a URL path names, or null.
export function fileFor(urlPath, options) {
    return locate(urlPath, options)?.file ?? null;
}

// The contents of a file locate() found, or null: none, not a plain file, or one that a symbolic
// link puts outside its folder.
async function contentsOf(found) {
    if (!found) return null;
    try {
        const [file, dir] = await Promise.all([realpath(found.file), realpath(found.dir)]);
        if (!file.startsWith(dir + path.sep) || !(await stat(file)).isFile()) return null;
        return await readFile(file);
    } catch {
        return null;
    }
}

// What a request target names, { pathname, host }, or null when it is no URL: "/path?query", or
// "http://host:port/path" as to a proxy (host null for the first).
function targetOf(target) {
    try {
        if (target.startsWith("/")) {
            return { pathname: new URL(`http://localhost${target}`).pathname, host: null };
        }
        const url = new URL(target);
        return url.protocol === "http:" ? { pathname: url.pathname, host: url.host } : null;
    } catch {
        return null;
    }
}

// Sent with every answer: a browser takes each file as its Content-Type says, never by its looks.
const SAFETY = { "X-Content-Type-Options": "nosniff" };

// The status of an answer without a file: its reason phrase is its body.
function refuse(response, status, headers = {}) {
    const body = `${STATUS_CODES[status]}\n`;
    response.writeHead(status, {
        ...SAFETY,
        "Content-Type": "text/plain; charset=utf-8",
        "Content-Length": Buffer.byteLength(body),
        ...headers,
    });
    response.end(body);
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

// Compressed once for each contents and coding: brotli at its best is slow.
const compressions = new Map();
function compressed(body, encoding) {
    const key = `${encoding} ${createHash("sha256").update(body).digest("hex")}`;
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
    let names = [];
    // A request without a Host header comes to the handler, to be answered like the rest.
    const server = createServer({ requireHostHeader: false }, async (request, response) => {
        try {
            const url = targetOf(request.url);
            const host = request.headers.host?.toLowerCase();
            if (!url) return refuse(response, 400);
            if (!names.includes(host) || (url.host !== null && !names.includes(url.host))) {
                return refuse(response, host === undefined ? 400 : 421);
            }
            if (request.method !== "GET" && request.method !== "HEAD") {
                return refuse(response, 405, { Allow: "GET, HEAD" });
            }
            if (await hook(request, response)) return;
            const found = locate(url.pathname, { fixtures, bench, site });
            let body = await contentsOf(found);
            if (body === null) return refuse(response, 404);
            const type = path.extname(found.file);
            const encoding = COMPRESSED.has(type) ? chooseEncoding(request) : null;
            if (encoding) body = compressed(body, encoding);
            const sent = {
                ...SAFETY,
                "Content-Type": MIME_TYPES[type] ?? "application/octet-stream",
                "Content-Length": body.length,
                "Cache-Control": "no-cache",
                ...(COMPRESSED.has(type) ? { Vary: "Accept-Encoding" } : {}),
                ...(encoding ? { "Content-Encoding": encoding } : {}),
                ...headers(url.pathname),
            };
            // A header given as undefined is not sent.
            for (const name of Object.keys(sent)) if (sent[name] === undefined) delete sent[name];
            response.writeHead(200, sent);
            response.end(request.method === "HEAD" ? undefined : body);
        } catch (error) {
            // One request gone wrong does not end the server.
            console.error(error);
            if (!response.headersSent) refuse(response, 500);
            else response.destroy();
        }
    });
    // What the HTTP parser itself refuses (no Host, a malformed line) is answered with the same
    // headers as the rest.
    server.on("clientError", (error, socket) => {
        if (!socket.writable || error.code === "ECONNRESET") return socket.destroy();
        const status = error.code === "HPE_HEADER_OVERFLOW" ? 431 : 400;
        socket.end(
            `HTTP/1.1 ${status} ${STATUS_CODES[status]}\r\nX-Content-Type-Options: nosniff\r\n` +
                "Content-Length: 0\r\nConnection: close\r\n\r\n",
        );
    });
    return new Promise((resolve, reject) => {
        server.once("error", reject);
        server.listen(port, "127.0.0.1", () => {
            const actual = server.address().port;
            // The names it answers to; a browser leaves the port out only when it is 80.
            names = [`127.0.0.1:${actual}`, `localhost:${actual}`];
            if (actual === 80) names.push("127.0.0.1", "localhost");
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
