// The core in its WebAssembly build, run in Node through a recording front end against the
// tables that the native tests run too (tests/shared): both builds ask for the same effects and
// read stored texts the same way.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { IDC_HOUR_3 } from "../../web/ids.js";
import { loadCore } from "../../web/loader.js";
import { recordingFrontEnd } from "./recording-front-end.js";
import { startServer } from "./server.js";
import { STORED_SETTING_FALLBACK, sequences, storedSettingCases } from "./tables.js";

let server;
before(async () => {
    server = await startServer();
});
after(() => server.close());

async function openModule() {
    let core = null;
    const front = recordingFrontEnd(() => core);
    core = await loadCore(`${server.url}/horlo.wasm`, { horlo: front.horlo });
    return { core, front };
}

const PRESS = ["ignored", "spoken", "drag"];

// Hands one step to the module; answers what the step itself answered ("" for most).
function run(core, front, { words, rest, line }) {
    const x = core.exports;
    const arg = (k) => Number(words[k]);
    switch (words[0]) {
        case "stored":
            front.recording.stored.set(words[1], rest);
            return "";
        case "now":
            front.recording.now = words.slice(1, 8).map(Number);
            return "";
        case "open":
            x.horlo_open(0);
            return "";
        case "tick":
            x.horlo_timer_tick();
            return "";
        case "command":
            x.horlo_command(arg(1));
            return "";
        case "press":
            return `-> ${PRESS[x.horlo_press_dial()]}`;
        case "secondary":
            x.horlo_press_dial_secondary();
            return "";
        case "toward":
            x.horlo_drag_toward(arg(1), arg(2), arg(3));
            return "";
        case "close":
            x.horlo_close();
            return "";
    }
    throw new Error(`unknown step '${words[0]}' on line ${line}`);
}

test("the shared sequences: the module asks for the effects the native core does", async () => {
    const all = await sequences();
    assert.ok(all.length > 0);
    for (const sequence of all) {
        const { core, front } = await openModule();
        for (const step of sequence.steps) {
            const answer = run(core, front, step);
            const effects = front.take();
            if (answer) effects.unshift(answer);
            assert.deepEqual(effects, step.effects, `${sequence.title}, line ${step.line}`);
        }
    }
});

test("the shared stored texts: the module reads each as the native core does", async () => {
    const { core } = await openModule();
    const { horlo_text_buffer, horlo_stored_setting, memory } = core.exports;
    const cases = await storedSettingCases();
    assert.ok(cases.length > 20);
    for (const { text, value, line } of cases) {
        const bytes = new TextEncoder().encode(text);
        const room = new Uint8Array(memory.buffer, horlo_text_buffer(), 64);
        room.set(bytes.subarray(0, 63));
        const read = horlo_stored_setting(bytes.length, STORED_SETTING_FALLBACK);
        assert.equal(read, value, `${JSON.stringify(text)}, line ${line}`);
    }
    assert.equal(horlo_stored_setting(-1, STORED_SETTING_FALLBACK), STORED_SETTING_FALLBACK);
    // Longer than the module's buffer: the part that fits is what the rule reads.
    const long = "7".padEnd(100, "x");
    new Uint8Array(memory.buffer, horlo_text_buffer(), 64).set(
        new TextEncoder().encode(long).subarray(0, 63),
    );
    assert.equal(horlo_stored_setting(long.length, STORED_SETTING_FALLBACK), 7);
});

test("texts cross as UTF-8: the dial in words", async () => {
    const { core } = await openModule();
    core.exports.horlo_open(0);
    core.exports.horlo_timer_tick();
    core.exports.horlo_command(IDC_HOUR_3);
    assert.equal(core.readString(core.exports.horlo_dial_words()), "とけい 3時0分");
});
