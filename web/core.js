// The clock's core, horlo.wasm: loaded with the effects the page carries out and the dial's
// drawing functions, and its exports wrapped so that the rest of the page speaks in numbers and
// plain objects. The integers the core hands out are read here, laid out as web/module.cpp
// describes them.
import { loadCore } from "./loader.js";

// What the core answers that the page tells apart, by name (made from the core's enums).
export {
    DIAL_PRESS_DRAG,
    HELD_PRESS_CUTS_IN,
    HELD_PRESS_DROPPED,
    HELD_PRESS_WAITS,
    QUIZ_MARK_RIGHT,
} from "./ids.js";

let core = null;
let drawing = {};

// count 32-bit integers at address, copied.
export function ints(address, count) {
    return new Int32Array(core.memory.buffer, address, count).slice();
}

// The dial's drawing functions (module "horlo"), given before the core is opened.
export function useDrawing(functions) {
    drawing = functions;
}

// effects: the functions of the module "horlo", each called with the core's raw arguments; the
// dial's drawing functions come with them.
export async function openCore(source, effects) {
    const horlo = new Proxy(effects, {
        get: (given, name) => drawing[name] ?? given[name],
        has: (given, name) => name in drawing || name in given,
    });
    core = await loadCore(source, { horlo });
}

// The UTF-8 text at address, read at once.
export function text(address) {
    return core.readString(address);
}

// The local time now (or d), written as the fields year .. millisecond at the address the core gave.
export function writeLocalTime(address, d = new Date()) {
    new Int32Array(core.memory.buffer, address, 7).set([
        d.getFullYear(),
        d.getMonth() + 1,
        d.getDate(),
        d.getHours(),
        d.getMinutes(),
        d.getSeconds(),
        d.getMilliseconds(),
    ]);
}

const x = () => core.exports;

export const open = (seconds) => x().horlo_open(seconds);
export const timerTick = () => x().horlo_timer_tick();
export const command = (id) => x().horlo_command(id);
export const pressDial = () => x().horlo_press_dial();
export const pressDialSecondary = () => x().horlo_press_dial_secondary();
export const dragToward = (dx, dy, side) => x().horlo_drag_toward(dx, dy, side);
export const close = () => x().horlo_close();
export const dialWords = () => text(x().horlo_dial_words());
export const heldPress = (answering, id) => x().horlo_held_press(answering, id);
export const saveSettings = () => x().horlo_save_settings();
export const writeSettingsAtOnce = () => x().horlo_write_settings_at_once();
export const followSettings = () => x().horlo_follow_settings();
export const markWords = (mark) => text(x().horlo_mark_words(mark));

// A stored text (null when nothing is stored) written for the core at address, as much as fits
// in size bytes with a terminator. Answers the text's whole length in bytes, or -1.
export function writeStoredText(stored, address, size) {
    if (stored === null) return -1;
    const bytes = new TextEncoder().encode(stored);
    const room = new Uint8Array(core.memory.buffer, address, size);
    room.set(bytes.subarray(0, size - 1));
    room[Math.min(bytes.length, size - 1)] = 0;
    return bytes.length;
}

// The face of a w x h dial with its numerals in a labelWidth x labelHeight font, and a paint of
// it for the time shown now: drawn with the drawing functions.
export const drawFace = (w, h, labelWidth, labelHeight) =>
    x().horlo_draw_face(w, h, labelWidth, labelHeight);
export const paintDial = (w, h) => x().horlo_paint_dial(w, h);

// The layout of a W x H client area: { arrangement, places: Map id -> {x, y, width, height},
// label: {height, width}, readout: {height, width}, heading: {x, y, width, height},
// headingFont (its height), height (the page's, more than H where it scrolls), numerals: the
// dial's numerals' {height, width} }.
export function layout(W, H) {
    const address = x().horlo_layout(W, H);
    const head = ints(address, 2);
    const n = ints(address, 2 + 5 * head[1] + 4 + 6 + 2);
    const places = new Map();
    for (let k = 0; k < head[1]; k++) {
        const at = 2 + 5 * k;
        places.set(n[at], { x: n[at + 1], y: n[at + 2], width: n[at + 3], height: n[at + 4] });
    }
    const fonts = 2 + 5 * head[1];
    return {
        arrangement: head[0],
        places,
        label: { height: n[fonts], width: n[fonts + 1] },
        readout: { height: n[fonts + 2], width: n[fonts + 3] },
        heading: { x: n[fonts + 4], y: n[fonts + 5], width: n[fonts + 6], height: n[fonts + 7] },
        headingFont: n[fonts + 8],
        height: n[fonts + 9],
        numerals: { height: n[fonts + 10], width: n[fonts + 11] },
    };
}
