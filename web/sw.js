// The service worker: on the first visit it keeps every file of the page in a cache, so that the
// clock then works with no network. Answers come from the cache first, from the network for
// anything not kept.
//
// The build (tools/build-site.js) puts the manifest in front of this file: self.HORLO_PRECACHE =
// { version, files: [{ url, revision }] }, each revision the SHA-256 of the file's contents and
// the version a hash of them all. So any change of a served file is a new worker, a new version
// and a new cache, and the browser installs it at the next visit.
//
// An install stores a version whole or not at all, and only the files of that version:
// - each file is fetched past the browser's HTTP cache (cache: "reload"), which would otherwise
//   hand back the previous version's files wherever the host lets them be cached;
// - each must match its revision, or the host is still serving another version (a site half
//   uploaded, a proxy's old copy) and the install fails;
// - nothing is put in the cache before every file has arrived and matched.
// A failed install leaves the worker in use, and its cache, as they were; the browser tries
// again at a later visit. Once the new version is kept it takes over at once, and the caches of
// every other version (any other "horlo-" cache) are deleted.

const PRECACHE = self.HORLO_PRECACHE ?? { version: "unbuilt", files: [] };
const CACHE = `horlo-${PRECACHE.version}`;

// A file that has not arrived by then fails the install.
const FETCH_TIMEOUT_MS = 60000;

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// The file's response, fetched past the HTTP cache and checked against its revision.
async function fetchRevision({ url, revision }) {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), FETCH_TIMEOUT_MS);
    try {
        const response = await fetch(new Request(url, { cache: "reload", signal: abort.signal }));
        if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
        const bytes = await response.arrayBuffer();
        if ((await sha256(bytes)) !== revision) throw new Error(`${url}: not this version`);
        // A response of its own: the body has been read, and neither a redirect's URL nor the
        // transfer's encoding and length are kept.
        const type = response.headers.get("Content-Type");
        return new Response(bytes, { headers: type ? { "Content-Type": type } : {} });
    } finally {
        clearTimeout(timer);
    }
}

async function install() {
    const responses = await Promise.all(PRECACHE.files.map(fetchRevision));
    const cache = await caches.open(CACHE);
    try {
        await Promise.all(PRECACHE.files.map(({ url }, i) => cache.put(url, responses[i])));
    } catch (error) {
        await caches.delete(CACHE);
        throw error;
    }
}

self.addEventListener("install", (event) => {
    event.waitUntil(install().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith("horlo-") && name !== CACHE)
                        .map((name) => caches.delete(name)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(
        caches
            .open(CACHE)
            .then((cache) =>
                cache
                    .match(event.request, { ignoreSearch: true })
                    .then((kept) => kept ?? fetch(event.request)),
            ),
    );
});
