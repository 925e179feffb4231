// The learning path's dial: the clock's face in the clock's colours (the hour hand red, the minute
// hand blue), the hands where the module says, the part it names highlighted, and the hands'
// drags handed to the module as pointer offsets from the centre (it turns them into times).
import { HAND_HOUR } from "./lesson-ids.js";

const HOUR_HAND = "#dc2626";
const MINUTE_HAND = "#2433d6";
const GLOW = "#ffd43b";

// Highlights (DialHighlight).
const BOTH_HANDS = 1;
const HOUR_ONLY = 2;
const MINUTE_ONLY = 3;
const NUMERALS = 4;
const DIRECTION = 5;

let canvas = null;
let hands = { hour: 12, minute: 0 };
let lit = 0;
let handlers = null;
let frozen = false;
let resize = null;

function paint() {
    if (!canvas) return;
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const w = Math.max(1, Math.round(box.width * ratio));
    const h = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
    }
    const g = canvas.getContext("2d");
    const r = (Math.min(w, h) / 2) * 0.94;
    const cx = w / 2;
    const cy = h / 2;
    const at = (turn, length) => [
        cx + length * Math.sin(turn * 2 * Math.PI),
        cy - length * Math.cos(turn * 2 * Math.PI),
    ];
    g.clearRect(0, 0, w, h);
    g.fillStyle = "#fffdf5";
    g.strokeStyle = "#5a4a3a";
    g.lineWidth = Math.max(2, r * 0.035);
    g.beginPath();
    g.arc(cx, cy, r, 0, 2 * Math.PI);
    g.fill();
    g.stroke();
    for (let m = 0; m < 60; m++) {
        const long = m % 5 === 0;
        g.lineWidth = Math.max(1, r * (long ? 0.025 : 0.01));
        g.beginPath();
        g.moveTo(...at(m / 60, r * (long ? 0.86 : 0.91)));
        g.lineTo(...at(m / 60, r * 0.96));
        g.stroke();
    }
    g.textAlign = "center";
    g.textBaseline = "middle";
    g.font = `bold ${Math.round(r * 0.17)}px "Horlo Maru", sans-serif`;
    for (let n = 1; n <= 12; n++) {
        const [x, y] = at(n / 12, r * 0.72);
        if (lit === NUMERALS) {
            g.fillStyle = GLOW;
            g.beginPath();
            g.arc(x, y, r * 0.12, 0, 2 * Math.PI);
            g.fill();
        }
        g.fillStyle = "#3a3128";
        g.fillText(String(n), x, y);
    }
    if (lit === NUMERALS) {
        // What the minute hand counts by each numeral, small outside it.
        g.font = `${Math.round(r * 0.075)}px sans-serif`;
        g.fillStyle = "#5c3d00";
        for (let n = 1; n <= 12; n++) g.fillText(String((n * 5) % 60), ...at(n / 12, r * 0.54));
    }
    if (lit === DIRECTION) {
        g.strokeStyle = GLOW;
        g.lineWidth = r * 0.06;
        g.beginPath();
        g.arc(cx, cy, r * 0.45, -Math.PI / 2, Math.PI * 0.9);
        g.stroke();
        const [ax, ay] = at(0.7, r * 0.45);
        g.fillStyle = GLOW;
        g.beginPath();
        g.moveTo(ax - r * 0.08, ay - r * 0.08);
        g.lineTo(ax + r * 0.1, ay - r * 0.02);
        g.lineTo(ax, ay + r * 0.1);
        g.fill();
    }
    const hourTurn = ((hands.hour % 12) + hands.minute / 60) / 12;
    const minuteTurn = hands.minute / 60;
    const hand = (turn, length, width, colour, glow) => {
        g.lineCap = "round";
        if (glow) {
            g.strokeStyle = GLOW;
            g.lineWidth = width * 2.4;
            g.beginPath();
            g.moveTo(cx, cy);
            g.lineTo(...at(turn, length));
            g.stroke();
        }
        g.strokeStyle = colour;
        g.lineWidth = width;
        g.beginPath();
        g.moveTo(cx, cy);
        g.lineTo(...at(turn, length));
        g.stroke();
    };
    hand(hourTurn, r * 0.5, r * 0.07, HOUR_HAND, lit === HOUR_ONLY || lit === BOTH_HANDS);
    hand(minuteTurn, r * 0.8, r * 0.045, MINUTE_HAND, lit === MINUTE_ONLY || lit === BOTH_HANDS);
    g.fillStyle = "#3a3128";
    g.beginPath();
    g.arc(cx, cy, r * 0.04, 0, 2 * Math.PI);
    g.fill();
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
