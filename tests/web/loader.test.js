// The loader against the real core module and against a tiny module that needs system calls and
// a page function (fixtures/imports.wat).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import {
    IDC_HOUR_3,
    IDM_EASY,
    IDM_TALKING_MODE,
    WAVE_HOUR_BASE,
    WAVE_STARTUP,
} from "../../web/ids.js";
import { loadCore } from "../../web/loader.js";
import { ROOT, startServer } from "./server.js";

const fixture = () => readFile(path.join(ROOT, "tests/web/fixtures/imports.wasm"));

let server;
before(async () => {
    server = await startServer();
});
after(() => server.close());

// A front end that writes down each effect the core asks for, as the native tests' recording
// front end does.
function recordingFrontEnd(effects, core) {
    const note = (...parts) => effects.push(parts.join(" "));
    const text = (address) => core().readString(address);
    return {
        readLocalTime(fields) {
            new Int32Array(core().memory.buffer, fields, 7).set([2026, 12, 6, 13, 45, 10, 500]);
            note("time?");
        },
        startTimer: (ms) => (note("timer", ms), 1),
        stopTimer: () => note("timer stop"),
        reportTimerFailure: () => note("timer failure"),
        setReadout: (address) => note("readout", text(address)),
        setTitle: (address) => note("title", text(address)),
        repaintDial: (how) => note("dial", how),
        showPanel: (shown) => note("panel", shown),
        checkMenuItem: (id, checked) => note("check", id, checked),
        windowWidth: () => (note("width?"), 900),
        setWindowWidth: (width) => note("width", width),
        placeWindow: (place) => note("place", place),
        playClip: (clip, wait) => note("clip", clip, wait),
        writeSetting: (key, value) => note("setting", text(key), value),
        showAbout: () => note("about"),
        confirmQuit: () => note("quit?"),
    };
}

test("the core runs in the module: start-up, the first tick, texts in UTF-8", async () => {
    const effects = [];
    const core = await loadCore(`${server.url}/horlo.wasm`, {
        horlo: recordingFrontEnd(effects, () => core),
    });
    const { horlo_start, horlo_timer_tick, horlo_command, horlo_close } = core.exports;
    horlo_start(0, 1, 0); // talking-clock mode stored on
    horlo_timer_tick();
    assert.deepEqual(effects.splice(0), [
        `clip ${WAVE_STARTUP} 0`,
        `check ${IDM_EASY} 0`,
        `check ${IDM_TALKING_MODE} 1`,
        "timer 100",
        "timer stop",
        "panel 0",
        "place 0",
        "time?",
        "readout 12:00",
        "title きょうは 2026ねん 12がつ 6にち です",
        "timer 167",
    ]);
    horlo_command(IDM_TALKING_MODE); // the talking clock off
    horlo_command(IDC_HOUR_3);
    horlo_close();
    assert.deepEqual(effects.splice(0), [
        "title ムニムニ！（ほるろ）",
        "dial 0",
        `check ${IDM_TALKING_MODE} 0`,
        "timer stop",
        "panel 1",
        "width?",
        "width 1350",
        "readout 12:00", // the mode has changed
        "readout 03:00",
        "dial 1",
        `clip ${WAVE_HOUR_BASE + 3} 1`,
        "title ムニムニ！（ほるろ）",
        "dial 0",
        "setting Mode 0",
        "setting Level 0",
    ]);
    assert.equal(core.readString(core.exports.horlo_dial_words()), "とけい 3時0分");
});

test("stored settings are read by the core, strictly", async () => {
    const core = await loadCore(`${server.url}/horlo.wasm`, {
        horlo: recordingFrontEnd([], () => core),
    });
    const { horlo_text_buffer, horlo_stored_int } = core.exports;
    const stored = (text) => {
        if (text === null) return horlo_stored_int(-1, 7);
        const bytes = new TextEncoder().encode(text).subarray(0, 63);
        new Uint8Array(core.memory.buffer, horlo_text_buffer(), bytes.length).set(bytes);
        return horlo_stored_int(new TextEncoder().encode(text).length, 7);
    };
    assert.deepEqual(
        [null, "1", "0", "-1", "2", "", "yes", "1.5", " 1", "99999999999"].map(stored),
        [7, 1, 0, -1, 2, 7, 7, 7, 7, 7],
    );
    // Too long for the buffer: not read as the part that fits.
    assert.equal(stored("1".padEnd(64, "0")), 7);
    assert.equal(stored("0".repeat(62) + "1"), 1);
});

test("a missing module or a failed request rejects with the status", async () => {
    await assert.rejects(loadCore(`${server.url}/nothing.wasm`), /HTTP 404/);
});

test("system calls are answered and the page's functions reach the module", async () => {
    const told = [];
    const core = await loadCore(await fixture(), {
        env: { tell: (x) => (told.push(x), x * 10) },
    });
    const { exports } = core;
    assert.equal(exports.initialized(), 1, "_initialize ran");
    assert.equal(exports.tell_plus_one(4), 41);
    assert.deepEqual(told, [4]);

    const before = BigInt(Date.now()) * 1000000n;
    const now = exports.now_ns();
    assert.ok(now >= before && now < before + 5000000000n, `clock ${now}`);

    assert.equal(exports.fill_random(1000, 70000), 0);
    const random = core.readBytes(1000, 70000);
    // Both getRandomValues calls filled their part: no long run of zeros at either end.
    assert.ok(random.subarray(0, 64).some((b) => b !== 0));
    assert.ok(random.subarray(70000 - 64).some((b) => b !== 0));

    assert.equal(exports.close(3), 52, "an unanswered system call is 'not supported'");
});

test("texts decode in the encoding asked for", async () => {
    const core = await loadCore(await fixture(), { env: { tell: () => 0 } });
    assert.equal(core.readString(16), "ほるろ");
    assert.equal(core.readString(32, "shift_jis"), "ほるろ");
});

test("a page function the module needs but was not given is named", async () => {
    await assert.rejects(loadCore(await fixture()), /needs imports that were not given: env\.tell/);
});

test("a system call given by the caller replaces the loader's own", async () => {
    const core = await loadCore(await fixture(), {
        env: { tell: () => 0 },
        wasi_snapshot_preview1: { fd_close: () => 8 },
    });
    assert.equal(core.exports.close(3), 8);
});
