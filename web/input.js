// Input for the core: the panel's buttons, and the dial under a mouse, a pen or a finger.
//
// A press on the dial is the core's to judge (nothing during a question, the time spoken in
// the talking clock, else a drag); while a drag lasts each move is sent as the pointer's place
// relative to the dial's centre. A right click switches the talking clock as it does on Windows;
// a finger held on the dial does nothing more than a tap (a child's hand rests there, and the
// talking clock would hide the whole panel). Every input goes through the effect queue, so it
// waits while a clip holds the program, and a press is judged there as it arrives.
import * as core from "./core.js";
import * as dial from "./dial.js";
import { deliver } from "./effects.js";
import { ID_BY_NAME, IDC_DIAL, IDM_TALKING_MODE } from "./ids.js";

export function command(id) {
    deliver(() => core.command(id), "press", id);
}

// The press of a pointer on the dial: { id, dragging, released }.
let press = null;
let lastPointerType = "mouse"; // of the last pointer pressed on the dial

function sendMove(clientX, clientY) {
    const { dx, dy, side } = dial.fromCentre(clientX, clientY);
    const current = press;
    deliver(() => {
        if (current.dragging) core.dragToward(dx, dy, side);
    });
}

function onPointerDown(event, canvas) {
    lastPointerType = event.pointerType;
    if (!event.isPrimary || event.button !== 0) return;
    event.preventDefault();
    try {
        canvas.setPointerCapture(event.pointerId);
    } catch {
        // the pointer is already gone
    }
    const current = { id: event.pointerId, dragging: false, released: false };
    press = current;
    // The press reaches the core: a drag follows only when the core says so.
    deliver(
        () => {
            current.dragging = core.pressDial() === core.DIAL_PRESS_DRAG && !current.released;
        },
        "press",
        IDC_DIAL,
    );
}

function onPointerMove(event) {
    const current = press;
    if (!current || event.pointerId !== current.id || current.released) return;
    sendMove(event.clientX, event.clientY);
}

function onPointerEnd(event) {
    const current = press;
    if (!current || event.pointerId !== current.id) return;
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
        // The browser's own menu for a finger or pen held still is not a right click.
        const type = event.pointerType || lastPointerType;
        if (type === "touch" || type === "pen") return;
        // Judged as the command a right click sends on Windows: it acts at once.
        deliver(() => core.pressDialSecondary(), "press", IDM_TALKING_MODE);
    });
    // Sound may start with the first gesture.
    for (const type of ["pointerdown", "keydown", "touchend", "click"]) {
        window.addEventListener(type, onGesture, { capture: true, passive: true });
    }
}
