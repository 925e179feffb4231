// A small static file server for the page, used by the tests and by tools/web.sh. It serves, by
// URL path:
//   /horlo.wasm     build/web/horlo.wasm (the web preset's output)
//   /fonts/NAME.woff2 build/web/fonts/NAME.woff2 (the page's font, made by the web preset)
//   /voice/NAME.wav res/voice/NAME.wav (the voice clips)
//   /fixtures/...   tests/web/fixtures/... (only when started with fixtures: true)
//   /bench/...      bench/web/... (only when started with bench: true, by the web benchmark)
//   /...            web/... ; a path ending in "/" serves its index.html
// Anything else, or a path that leaves its folder (also by a symbolic link), is 404. Every answer
// says "no-cache", so a test never sees a stale file, and "nosniff".
//
// It answers GET and HEAD only (others 405), and only requests addressed to it by name, Host
// 127.0.0.1:PORT or localhost:PORT (others 421): a page on another site whose name is made to
// point at 127.0.0.1 cannot read it. A request target that is no URL is 400.
//
// From the command line: node tests/web/server.js [--port N]  (default 8080)

import { STATUS_CODES, createServer } from "node:http";
import { readFile, realpath, stat } from "node:fs/promises";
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
    ".woff2": "font/woff2",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
};

// URL path prefix -> folder, or exact URL path -> file; the first that matches wins.
function mounts(fixtures, bench) {
    return [
        { path: "/horlo.wasm", file: path.join(ROOT, "build/web/horlo.wasm") },
        { prefix: "/fonts/", dir: path.join(ROOT, "build/web/fonts"), only: ".woff2" },
        { prefix: "/voice/", dir: path.join(ROOT, "res/voice"), only: ".wav" },
        ...(fixtures ? [{ prefix: "/fixtures/", dir: path.join(ROOT, "tests/web/fixtures") }] : []),
        ...(bench ? [{ prefix: "/bench/", dir: path.join(ROOT, "bench/web") }] : []),
        { prefix: "/", dir: path.join(ROOT, "web") },
    ];
}

// The file a URL path names and the folder it must stay in, or null.
function locate(urlPath, { fixtures = false, bench = false } = {}) {
    let decoded;
    try {
        decoded = decodeURIComponent(urlPath);
    } catch {
        return null;
    }
    if (decoded.includes("\0")) return null;
    for (const mount of mounts(fixtures, bench)) {
        if (mount.path !== undefined) {
            if (decoded === mount.path) return { file: mount.file, dir: path.dirname(mount.file) };
            continue;
        }
        if (!decoded.startsWith(mount.prefix)) continue;
        let relative = decoded.slice(mount.prefix.length);
        if (relative === "" || relative.endsWith("/")) relative += "index.html";
        const file = path.resolve(mount.dir, relative);
        if (!file.startsWith(mount.dir + path.sep)) return null;
        if (mount.only && path.extname(file) !== mount.only) return null;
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

// Starts serving on 127.0.0.1; port 0 picks a free one. Resolves to { url, port, close() },
// url without a trailing slash, e.g. "http://127.0.0.1:41234".
export function startServer({ port = 0, fixtures = false, bench = false } = {}) {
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
            const found = locate(url.pathname, { fixtures, bench });
            const body = await contentsOf(found);
            if (body === null) return refuse(response, 404);
            response.writeHead(200, {
                ...SAFETY,
                "Content-Type": MIME_TYPES[path.extname(found.file)] ?? "application/octet-stream",
                "Content-Length": body.length,
                "Cache-Control": "no-cache",
            });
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
