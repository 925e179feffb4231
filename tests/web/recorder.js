// Records the voice clips a page plays, by wrapping the browser's own audio calls in a script
// that runs before the page's (page.addInitScript); the page knows nothing of it.
//
// A clip is known by the URL it was fetched from: the ArrayBuffer read from a fetch Response,
// the AudioBuffer decodeAudioData makes from it, and the AudioBufferSourceNode that plays that
// buffer all carry the URL along. Each start, stop and end of a source node is recorded in order.

// Runs in the page, before any of its scripts.
function wrapAudioCalls() {
    const events = [];
    Object.defineProperty(window, "__horloClipEvents", { value: events });
    const urlOf = new WeakMap();
    const now = () => performance.now();

    const arrayBuffer = Response.prototype.arrayBuffer;
    Response.prototype.arrayBuffer = async function () {
        const buffer = await arrayBuffer.call(this);
        urlOf.set(buffer, this.url);
        return buffer;
    };

    const decode = BaseAudioContext.prototype.decodeAudioData;
    BaseAudioContext.prototype.decodeAudioData = function (data, done, failed) {
        const url = urlOf.get(data) ?? null;
        const remember = (audio) => (urlOf.set(audio, url), audio);
        const whenDone = done && ((audio) => done(remember(audio)));
        return decode.call(this, data, whenDone, failed).then(remember);
    };

    const Source = AudioBufferSourceNode;
    const record = (node, event) =>
        events.push({ event, url: urlOf.get(node.buffer) ?? null, at: now() });
    // The end is heard as soon as a node is made, before the page can add a listener of its own
    // that starts the next clip: the end is then recorded before that start.
    const listen = (node) => (node.addEventListener("ended", () => record(node, "ended")), node);
    window.AudioBufferSourceNode = class AudioBufferSourceNode extends Source {
        constructor(...args) {
            super(...args);
            listen(this);
        }
    };
    const create = BaseAudioContext.prototype.createBufferSource;
    BaseAudioContext.prototype.createBufferSource = function () {
        return listen(create.call(this));
    };

    const start = Source.prototype.start;
    Source.prototype.start = function (...args) {
        record(this, "start");
        return start.apply(this, args);
    };
    // The audio context's rests and wakings, in order, apart from the clips.
    window.__horloAudioRests = [];
    for (const name of ["suspend", "resume"]) {
        const call = BaseAudioContext.prototype[name] ?? AudioContext.prototype[name];
        AudioContext.prototype[name] = function (...args) {
            window.__horloAudioRests.push(name);
            return call.apply(this, args);
        };
    }
    const stop = Source.prototype.stop;
    Source.prototype.stop = function (...args) {
        record(this, "stop");
        return stop.apply(this, args);
    };
}

// Call before page.goto: every document the page loads afterwards is recorded.
export function recordClips(page) {
    return page.addInitScript(wrapAudioCalls);
}

// Every recorded event so far, in order: { event: "start" | "stop" | "ended", path, at }, with
// path the clip's URL path (e.g. "/voice/hour-03.mp3", null for a buffer not fetched) and at the
// page's performance.now() in milliseconds. "ended" follows a natural end and a stop alike.
export async function clipEvents(page) {
    const events = await page.evaluate(() => window.__horloClipEvents ?? []);
    return events.map(({ event, url, at }) => ({
        event,
        path: url === null ? null : new URL(url).pathname,
        at,
    }));
}

// The paths of the clips started so far, in order.
export async function clipsStarted(page) {
    return (await clipEvents(page)).filter((e) => e.event === "start").map((e) => e.path);
}

// Waits until at least count clips have started, then answers their paths.
export async function waitForClips(page, count, timeout = 5000) {
    await page.waitForFunction(
        (n) => (window.__horloClipEvents ?? []).filter((e) => e.event === "start").length >= n,
        count,
        { timeout },
    );
    return clipsStarted(page);
}
