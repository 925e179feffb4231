// Input for the core: the panel's buttons, and the dial under a mouse, a pen or a finger.
//
// A press on the dial is the core's to judge (nothing during a question, the time spoken in
// the talking clock, else a drag); while a drag lasts each move is sent as the pointer's place
// relative to the dial's centre. A right click, or a finger or pen held still for a moment,
// switches the talking clock as the right click does on Windows. Every input goes through the
// effect queue, so it waits while a clip holds the program.
import * as core from "./core.js";
import * as dial from "./dial.js";
import { deliver } from "./effects.js";
import { ID_BY_NAME } from "./ids.js";

const LONG_PRESS_MS = 600;
const LONG_PRESS_SLOP = 10; // CSS pixels a held finger may wander

export function command(id) {
    deliver(() => core.command(id));
}

// The press of a pointer on the dial: { id, dragging, x, y, timer, pressed }.
let press = null;

function sendMove(clientX, clientY) {
    const { dx, dy, side } = dial.fromCentre(clientX, clientY);
    const current = press;
    deliver(() => {
        if (current.dragging) core.dragToward(dx, dy, side);
    });
}

// The press reaches the core: a drag follows only when the core says so.
function pressDial(current) {
    current.pressed = true;
    deliver(() => {
        current.dragging = core.pressDial() === core.DIAL_PRESS_DRAG && !current.released;
    });
}

function cancelLongPress(current) {
    if (current?.timer) clearTimeout(current.timer);
    if (current) current.timer = null;
}

function onPointerDown(event, canvas) {
    if (!event.isPrimary || event.button !== 0) return;
    event.preventDefault();
    try {
        canvas.setPointerCapture(event.pointerId);
    } catch {
        // the pointer is already gone
    }
    const current = {
        id: event.pointerId,
        dragging: false,
        pressed: false,
        released: false,
        x: event.clientX,
        y: event.clientY,
        timer: null,
    };
    press = current;
    if (event.pointerType === "mouse") {
        pressDial(current);
        return;
    }
    // A finger or a pen: a press once it moves or lifts, a switch of mode if it stays put.
    current.timer = setTimeout(() => {
        current.timer = null;
        if (press !== current || current.pressed) return;
        current.longPress = true;
        deliver(() => core.pressDialSecondary());
    }, LONG_PRESS_MS);
}

function onPointerMove(event) {
    const current = press;
    if (!current || event.pointerId !== current.id || current.released || current.longPress) return;
    if (!current.pressed) {
        const far = Math.hypot(event.clientX - current.x, event.clientY - current.y);
        if (far <= LONG_PRESS_SLOP) return;
        cancelLongPress(current);
        pressDial(current);
    }
    sendMove(event.clientX, event.clientY);
}

function onPointerEnd(event) {
    const current = press;
    if (!current || event.pointerId !== current.id) return;
    cancelLongPress(current);
    // A short tap of a finger or pen is a press, as a click is.
    if (!current.pressed && !current.longPress && event.type === "pointerup") pressDial(current);
    current.released = true;
    deliver(() => (current.dragging = false));
    press = null;
}

export function attach({ client, canvas, onGesture }) {
    for (const button of client.querySelectorAll("button[data-id]")) {
        const id = ID_BY_NAME.get(button.dataset.id);
        button.addEventListener("click", () => command(id));
    }
    canvas.addEventListener("pointerdown", (event) => onPointerDown(event, canvas));
    canvas.addEventListener("pointermove", onPointerMove);
    canvas.addEventListener("pointerup", onPointerEnd);
    canvas.addEventListener("pointercancel", onPointerEnd);
    canvas.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        // A held finger or pen has its own timer: the browser's own long-press menu is not a
        // second switch.
        if (event.pointerType === "touch" || event.pointerType === "pen" || press?.timer) return;
        if (press?.longPress) return;
        deliver(() => core.pressDialSecondary());
    });
    // Sound may start with the first gesture.
    for (const type of ["pointerdown", "keydown", "touchend", "click"]) {
        window.addEventListener(type, onGesture, { capture: true, passive: true });
    }
}
