// The learning path's dial, drawn by its module (lesson.wasm) with the clock's canvas painter,
// which the page hands over: the clock's face, the hands where the module says, and the part of
// the dial a hint names highlighted, all decided by the module; the hands' drags handed to it as
// pointer offsets from the centre (it turns them into times).
import { HAND_HOUR } from "./lesson-ids.js";

// The canvas painter whose drawing functions the module imports, and the module's dial:
// { font(w, h) -> { width, height }, face(w, h), paint(w, h, hour, minute, highlight) }.
let painter = null;
let moduleDial = null;
let faceSize = ""; // the size the painter keeps a face for, "WxH"

let canvas = null;
let hands = { hour: 0, minute: 0 };
let lit = 0; // a DialHighlight; 0 for none
let handlers = null;
let frozen = false;
let resize = null;

// The painter the module draws with, and its dial's drawings (before the first attach).
export function use(givenPainter, dialOfModule) {
    painter = givenPainter;
    moduleDial = dialOfModule;
    faceSize = "";
}

// Drawn in device pixels, one to one, so that it is sharp at any devicePixelRatio: the face again
// when the size changed, then the paint straight onto the canvas (one task: no frame between).
function paint() {
    if (!canvas || !painter) return;
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(box.width * ratio));
    const h = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
    }
    if (faceSize !== `${w}x${h}`) {
        faceSize = `${w}x${h}`;
        painter.keepFace(w, h, moduleDial.font(w, h), () => moduleDial.face(w, h));
    }
    const context = canvas.getContext("2d");
    const primitives = painter.record(() => moduleDial.paint(w, h, hands.hour, hands.minute, lit));
    for (const primitive of primitives) painter.draw(context, primitive);
}

// A press on the dial takes hold of the hand the module names (LessonHand).
let dragging = null;
function pointerOffset(event) {
    const box = canvas.getBoundingClientRect();
    return {
        dx: Math.round(event.clientX - box.left - box.width / 2),
        dy: Math.round(event.clientY - box.top - box.height / 2),
        side: Math.round(Math.min(box.width, box.height)),
    };
}

function onDown(event) {
    if (!handlers?.settable || frozen) return;
    const { dx, dy, side } = pointerOffset(event);
    dragging = handlers.handAt(dx, dy, side) === HAND_HOUR ? "hour" : "minute";
    canvas.setPointerCapture?.(event.pointerId);
    event.preventDefault();
}

function onMove(event) {
    if (!dragging || frozen) return;
    const { dx, dy, side } = pointerOffset(event);
    if (dragging === "hour") handlers.dragHour(dx, dy, side);
    else handlers.dragMinute(dx, dy, side);
}

function onUp() {
    dragging = null;
}

export function attach(element, given) {
    detach();
    canvas = element;
    handlers = given;
    lit = 0;
    frozen = false;
    canvas.setAttribute("role", "img");
    // Says what it is (given.name), never what time it shows: that is the question.
    canvas.setAttribute("aria-label", given.name);
    canvas.addEventListener("pointerdown", onDown);
    canvas.addEventListener("pointermove", onMove);
    canvas.addEventListener("pointerup", onUp);
    canvas.addEventListener("pointercancel", onUp);
    resize = new ResizeObserver(paint);
    resize.observe(canvas);
    paint();
}

export function detach() {
    resize?.disconnect();
    resize = null;
    canvas = null;
    handlers = null;
    dragging = null;
}

export function setHands(hour, minute) {
    hands = { hour, minute };
    paint();
}

export function highlight(which) {
    lit = which;
    paint();
}

// The question is answered: the hands stay put.
export function freeze() {
    frozen = true;
    dragging = null;
}
