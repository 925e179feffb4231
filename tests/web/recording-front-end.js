// A front end for the module that carries nothing out: it writes down each effect the core asks
// for, in the words of the native tests' recording front end (tests/unit/recording_front_end.cpp)
// and of the shared tables, and answers the core's questions from values the test sets.
const DIAL_REPAINTS = ["dial later", "dial now", "dial direct"];

// core: a function answering the loaded module ({ memory, readString }).
export function recordingFrontEnd(core) {
    const recording = {
        effects: [],
        now: [2026, 12, 6, 13, 45, 10, 500],
        timerResult: 1,
        windowWidth: 560,
        stored: new Map(), // the settings' stored texts, by key
    };
    const note = (effect) => recording.effects.push(effect);
    const text = (address) => core().readString(address);
    const effects = {
        readLocalTime(fields) {
            note("time?");
            new Int32Array(core().memory.buffer, fields, 7).set(recording.now);
        },
        startTimer: (ms) => (note(`timer ${ms}`), recording.timerResult),
        stopTimer: () => note("timer stop"),
        reportTimerFailure: () => note("timer failure"),
        setReadout: (address) => note(`readout ${text(address)}`),
        setTitle: (address) => note(`title ${text(address)}`),
        repaintDial: (how) => note(DIAL_REPAINTS[how]),
        showPanel: (shown) => note(shown ? "panel shown" : "panel hidden"),
        checkMenuItem: (id, checked) => note(`check ${id} ${checked ? "on" : "off"}`),
        windowWidth: () => (note("width?"), recording.windowWidth),
        setWindowWidth(width) {
            note(`width ${width}`);
            recording.windowWidth = width;
        },
        placeWindow: (place) => note(place === 0 ? "place saved" : "place default"),
        playClip: (clip, wait) => note(wait ? `clip ${clip} wait` : `clip ${clip}`),
        readSetting(key, address, size) {
            const name = text(key);
            note(`setting? ${name}`);
            if (!recording.stored.has(name)) return -1;
            const bytes = new TextEncoder().encode(recording.stored.get(name));
            const room = new Uint8Array(core().memory.buffer, address, size);
            room.set(bytes.subarray(0, size - 1));
            room[Math.min(bytes.length, size - 1)] = 0;
            return bytes.length;
        },
        writeSetting: (key, value) => note(`setting ${text(key)} ${value}`),
        restoreDefaultFont: () => note("font defaults"),
        readOwnSettings: () => note("own settings?"),
        finishOpening: () => note("opening done"),
        freeResources: () => note("resources freed"),
        writeOwnSettings: () => note("own settings written"),
        confinePointer: (held, l, t, r, b) =>
            note(held ? `confine ${l} ${t} ${r} ${b}` : "confine none"),
        movePointer: (x, y) => note(`pointer ${x} ${y}`),
        showAbout: () => note("about box"),
        confirmQuit: () => note("quit?"),
        pickFont: () => note("font dialog"),
        showHelp: () => note("help"),
        runSibling: () => note("sibling"),
    };
    // Effects the module asks for that this list does not know (a drawing call, say) are
    // carried out as nothing.
    const horlo = new Proxy(effects, {
        get: (known, name) => known[name] ?? (() => 0),
        has: () => true,
    });
    return { recording, horlo, take: () => recording.effects.splice(0) };
}
