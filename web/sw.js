// The service worker: on the first visit it keeps every file of the page in a cache, so that the
// clock then works with no network. Answers come from the cache first, from the network for
// anything not kept. A new VERSION (change it whenever a file changes) makes a new cache and the
// old one (any other "horlo-" cache) is deleted once the new worker takes over.

const VERSION = "horlo-5";

// Every file of the page, relative to this worker, in one list. (The worker itself is not kept:
// the browser fetches it on its own.)
const PAGE_FILES = [
    "./",
    "index.html",
    "style.css",
    "main.js",
    "core.js",
    "loader.js",
    "effects.js",
    "sound.js",
    "dial.js",
    "layout.js",
    "menu.js",
    "input.js",
    "storage.js",
    "ids.js",
    "horlo.wasm",
    "fonts/horlo-maru.woff2",
    "manifest.webmanifest",
    "icons/horlo-192.png",
    "icons/horlo-512.png",
    "icons/horlo-maskable-512.png",
];

function twoDigits(n) {
    return String(n).padStart(2, "0");
}

// The voice clips: the hours 1 to 12, the minutes 0 to 59, the quiz cues and the start-up clip.
const CLIPS = [
    ...Array.from({ length: 12 }, (_, i) => `hour-${twoDigits(i + 1)}`),
    ...Array.from({ length: 60 }, (_, i) => `minute-${twoDigits(i)}`),
    "cue-question",
    "cue-right",
    "cue-wrong",
    "startup",
].map((name) => `voice/${name}.wav`);

const FILES = [...PAGE_FILES, ...CLIPS];

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(VERSION)
            .then((cache) => cache.addAll(FILES))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith("horlo-") && name !== VERSION)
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
            .open(VERSION)
            .then((cache) =>
                cache
                    .match(event.request, { ignoreSearch: true })
                    .then((kept) => kept ?? fetch(event.request)),
            ),
    );
});
