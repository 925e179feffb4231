// The voice clips with Web Audio: the 76 clips fetched once and decoded; one plays at a time.
//
// Browsers start sound only after a touch, a click or a key: the audio context is made at once
// (it may wait, suspended) and resumed on the first such gesture. A clip that cannot play then
// (no gesture yet, or a file that did not load) is skipped silently.

// The clip numbers of the program's resources and their files.
function fileOf(clip) {
    const two = (n) => String(n).padStart(2, "0");
    if (clip === 600) return "cue-wrong";
    if (clip === 601) return "cue-right";
    if (clip === 602) return "cue-question";
    if (clip === 814) return "startup";
    if (clip >= 700 && clip <= 759) return `minute-${two(clip - 700)}`;
    if (clip >= 801 && clip <= 812) return `hour-${two(clip - 800)}`;
    return null;
}

const CLIPS = [600, 601, 602, 814];
for (let m = 0; m < 60; m++) CLIPS.push(700 + m);
for (let h = 1; h <= 12; h++) CLIPS.push(800 + h);

let context = null;
let resuming = null;
const buffers = new Map(); // clip -> Promise of AudioBuffer (null when it did not load)
let playing = null; // { source, done }

function makeContext() {
    if (context) return;
    try {
        context = new AudioContext();
    } catch {
        context = null;
    }
}

// A clip's decoded sound, fetched the first time it is asked for.
function bufferOf(clip) {
    if (!buffers.has(clip)) {
        const buffer = fetch(`voice/${fileOf(clip)}.wav`)
            .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject()))
            .then((bytes) => context.decodeAudioData(bytes))
            .catch(() => null);
        buffers.set(clip, buffer);
    }
    return buffers.get(clip);
}

// Fetches and decodes every clip; clips become playable one by one as they arrive. Called once
// the dial shows, so that the clips do not hold up the page's own files; a clip asked for before
// then is fetched at once.
export function loadClips() {
    makeContext();
    if (!context) return;
    for (const clip of CLIPS) bufferOf(clip);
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
    stopPlaying();
    const ticket = {};
    playing = { source: null, done: () => {}, ticket };
    const starting = soundStarting();
    if (starting) await starting;
    const buffer =
        context && context.state === "running" && fileOf(clip) ? await bufferOf(clip) : null;
    // Skipped: no sound yet, no such clip, or another clip came first meanwhile.
    if (!buffer || playing?.ticket !== ticket) {
        if (playing?.ticket === ticket) playing = null;
        return;
    }
    await new Promise((resolve) => {
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        playing = { source, done: resolve, ticket };
        source.addEventListener("ended", () => {
            if (playing?.source === source) playing = null;
            resolve();
        });
        source.start();
    });
}
