// The voice clips with Web Audio: each clip fetched once (MP3, made from the program's clips at
// build time) and decoded; one plays at a time.
//
// Browsers start sound only after a touch, a click or a key: the audio context is made at the
// first such gesture (making one takes a long task of its own, kept out of the start) and resumed
// on each gesture until it runs. A clip that cannot play then (no gesture yet, or a file that did
// not load) is skipped silently, and so is one that has not arrived within a moment: the program
// goes on as if it had played.

import { CLIP_FILES, LESSON_CLIP_FILES } from "./ids.js";

// The file of a clip of the program's resources or of the learning path, or null.
function fileOf(clip) {
    return CLIP_FILES.get(clip) ?? LESSON_CLIP_FILES.get(clip) ?? null;
}

// The clips' files, voice/NAME.mp3 (the build makes them from res/voice/NAME.wav).
const CLIP_TYPE = ".mp3";
const urlOf = (clip) => `voice/${fileOf(clip)}${CLIP_TYPE}`;

// How long the program waits for a clip that has not arrived (fetched and decoded) when asked
// for. Most clips are under a second long and any clip arrives in a fraction of a second on a
// working network, so 1.5 s is long enough not to skip clips merely slow to come, and short
// enough that a child pressing the buttons sees them answer rather than a page that hangs.
const ARRIVAL_LIMIT_MS = 1500;

// A running audio context keeps the device's sound path busy, a steady share of a processor even
// in silence; after a moment with nothing to play it rests. Every clip the page plays follows a
// touch, click or key, and that gesture wakes it again before the clip starts.
const REST_AFTER_MS = 2000;

let context = null;
let resuming = null;
let restTimer = 0;
const buffers = new Map(); // clip -> AudioBuffer, once it has arrived
const loading = new Map(); // clip -> { arrived: Promise of AudioBuffer or null, ... } on its way
let playing = null; // { source, done }

function makeContext() {
    if (context) return;
    try {
        context = new AudioContext();
    } catch {
        context = null;
    }
}

// The fetch of a clip's sound on its way, started the first time it is asked for and again
// after one failed or was given up. A fetch given up may still arrive and fill the cache, until
// the clip is asked for again: that starts a new one and ends it, so that no more than one
// request a server never answers is kept open for each clip.
function fetchOf(clip) {
    const pending = loading.get(clip);
    if (pending && !pending.givenUp) return pending;
    pending?.controller.abort();
    const attempt = { controller: new AbortController(), givenUp: false };
    attempt.arrived = fetch(urlOf(clip), { signal: attempt.controller.signal })
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject()))
        .then((bytes) => context.decodeAudioData(bytes))
        .then((buffer) => {
            buffers.set(clip, buffer);
            return buffer;
        })
        .catch(() => null)
        .finally(() => {
            if (loading.get(clip) === attempt) loading.delete(clip);
        });
    loading.set(clip, attempt);
    return attempt;
}

// A clip's decoded sound, or null when it did not arrive within ARRIVAL_LIMIT_MS.
async function bufferOf(clip) {
    if (buffers.has(clip)) return buffers.get(clip);
    const attempt = fetchOf(clip);
    let timer;
    const limit = new Promise((resolve) => {
        timer = setTimeout(() => resolve(null), ARRIVAL_LIMIT_MS);
    });
    const buffer = await Promise.race([attempt.arrived, limit]);
    clearTimeout(timer);
    if (!buffer) attempt.givenUp = true;
    return buffer;
}

// Fetches and decodes every clip; clips become playable one by one as they arrive. Called once
// the dial shows, so that the clips do not hold up the page's own files; a clip asked for before
// then is fetched at once.
export function loadClips() {
    makeContext();
    if (!context) return;
    for (const clip of CLIP_FILES.keys()) if (!buffers.has(clip)) fetchOf(clip);
}

// The learning path's own clips, fetched when it is opened.
export function loadLessonClips() {
    makeContext();
    if (!context) return;
    for (const clip of LESSON_CLIP_FILES.keys()) if (!buffers.has(clip)) fetchOf(clip);
}

function restLater() {
    clearTimeout(restTimer);
    restTimer = setTimeout(() => {
        if (!playing && !resuming && context?.state === "running")
            context.suspend().catch(() => {});
    }, REST_AFTER_MS);
}

// A touch, click or key: the sound may start now. Every gesture tries again, since a browser
// may not count the first one (a finger's pointerdown) as letting sound start.
export function unlock() {
    makeContext();
    if (!context || context.state === "running") return;
    const attempt = context.resume().catch(() => {});
    resuming = attempt;
    attempt.finally(() => {
        if (resuming === attempt) resuming = null;
        if (!playing) restLater();
    });
}

// The sound a gesture has just asked to start, waited for a moment at most.
function soundStarting() {
    if (!resuming) return null;
    return Promise.race([resuming, new Promise((resolve) => setTimeout(resolve, 300))]);
}

// Cuts off the clip playing, or about to start; its promise settles.
export function stopPlaying() {
    if (!playing) return;
    const { source, done } = playing;
    playing = null;
    try {
        source.stop();
    } catch {
        // already stopped
    }
    done();
}

// Plays a clip, cutting off the one playing. Answers a promise that settles when the clip ends,
// is cut off, or is skipped.
export async function play(clip) {
    clearTimeout(restTimer);
    stopPlaying();
    const ticket = {};
    playing = { source: null, done: () => {}, ticket };
    const starting = soundStarting();
    if (starting) await starting;
    const buffer =
        context && context.state === "running" && fileOf(clip) ? await bufferOf(clip) : null;
    // Skipped: no sound yet, no such clip, or another clip came first meanwhile.
    if (!buffer || playing?.ticket !== ticket) {
        if (playing?.ticket === ticket) {
            playing = null;
            restLater();
        }
        return;
    }
    await new Promise((resolve) => {
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        playing = { source, done: resolve, ticket };
        source.addEventListener("ended", () => {
            if (playing?.source === source) {
                playing = null;
                restLater();
            }
            resolve();
        });
        source.start();
    });
}
