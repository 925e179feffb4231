// The dial on a canvas, drawn by the core with a canvas painter (web/canvas-painter.js): its
// drawing functions are the module "horlo"'s, one for each primitive of web/painter_imports.h.
// The face is drawn once for each size; a paint copies it into a back canvas, draws the hands
// over it there and shows the result on the dial.
import * as core from "./core.js";
import { canvasPainter } from "./canvas-painter.js";

let canvas = null;
let context = null;
let backCanvas = null;
let back = null;
// The hands on the canvas now, over the face as it is; null when the canvas needs all of it.
let shownHands = null;
let label = { width: 1, height: 1 }; // the label font's cell in device pixels

const painter = canvasPainter(core.ints);

// The module's drawing functions, each the primitive of web/painter_imports.h of the same name.
export const drawing = painter.drawing;
core.useDrawing(drawing);

// What the core draws while draw() runs, as a list of primitives.
export const record = painter.record;

export function attach(element) {
    canvas = element;
    context = canvas.getContext("2d");
    backCanvas = document.createElement("canvas");
    back = backCanvas.getContext("2d");
}

// The canvas's size in device pixels for its CSS box.
function deviceSize(width, height) {
    const ratio = window.devicePixelRatio || 1;
    return {
        w: Math.max(0, Math.round(width * ratio)),
        h: Math.max(0, Math.round(height * ratio)),
    };
}

function drawFace(w, h) {
    painter.keepFace(w, h, label, () => core.drawFace(w, h, label.width, label.height));
}

// Lays the dial out at width x height CSS pixels with the label font of the layout.
export function resize(width, height, labelFont) {
    const { w, h } = deviceSize(width, height);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.width = w;
    canvas.height = h;
    backCanvas.width = w;
    backCanvas.height = h;
    shownHands = null;
    const ratio = window.devicePixelRatio || 1;
    label = {
        width: Math.max(1, Math.round(labelFont.width * ratio)),
        height: Math.max(1, Math.round(labelFont.height * ratio)),
    };
    drawFace(w, h);
    paint(snapshot());
}

// The paint and the words for the time the core shows now, for the dial's present size.
export function snapshot() {
    const { width: w, height: h } = canvas;
    return { w, h, drawn: record(() => core.paintDial(w, h)), words: core.dialWords() };
}

// The pixels a primitive of the hands may touch, as a rectangle of whole pixels [x, y, w, h]:
// its points, widened by its pen, the half pixel that centres a thin pen and the smoothing of
// its edges.
function reach(primitive) {
    const xs = primitive.points.map(([x]) => x);
    const ys = primitive.points.map(([, y]) => y);
    const margin = 2 + (primitive.kind === "polyline" ? Math.max(1, primitive.penWidth) : 1);
    const left = Math.min(...xs) - margin;
    const top = Math.min(...ys) - margin;
    return [left, top, Math.max(...xs) + margin - left, Math.max(...ys) + margin - top];
}

// Where the hands shown and the hands to show differ: each hand that changed, where it was and
// where it goes.
function changedAreas(shown, hands) {
    const areas = [];
    for (let i = 0; i < Math.max(shown.length, hands.length); i++) {
        const [before, after] = [shown[i], hands[i]];
        if (before && after && JSON.stringify(before) === JSON.stringify(after)) continue;
        if (before) areas.push(reach(before));
        if (after) areas.push(reach(after));
    }
    return areas;
}

// Shows a snapshot: the face copied, the hour hand, the minute hand over it, the second hand,
// drawn on the back canvas. Once the dial holds a paint, only what a changed hand covered or
// covers is copied to it, on whole pixels: the picture is the same, and the browser composes
// less of the page six times a second while the clock follows the time.
export function paint(shot) {
    // Taken for another size: the paint is asked for again at this one.
    const { drawn: primitives, words } =
        shot.w === canvas.width && shot.h === canvas.height ? shot : snapshot();
    if (canvas.getAttribute("aria-label") !== words) canvas.setAttribute("aria-label", words);
    const { width: w, height: h } = canvas;
    if (w === 0 || h === 0 || !primitives.some((p) => p.kind === "copy face")) return;
    const hands = primitives.filter((p) => p.kind === "polygon" || p.kind === "polyline");
    const whole = shownHands === null;
    const areas = (whole ? [[0, 0, w, h]] : changedAreas(shownHands, hands))
        .map(([x, y, width, height]) => {
            const [left, top] = [Math.max(0, x), Math.max(0, y)];
            return [left, top, Math.min(w, x + width) - left, Math.min(h, y + height) - top];
        })
        .filter(([, , width, height]) => width > 0 && height > 0);
    shownHands = hands;
    if (areas.length === 0) return;
    // The face is copied to the back canvas only where the front will take it from; the hands are
    // drawn whole, so that each pixel there is as a whole paint makes it.
    for (const primitive of primitives) painter.draw(back, primitive, whole ? null : areas);
    for (const [x, y, width, height] of areas)
        context.drawImage(backCanvas, x, y, width, height, x, y, width, height);
}

// The dial's centre and shorter side in its own (device) pixels, for a pointer at clientX/Y.
export function fromCentre(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const sx = box.width > 0 ? canvas.width / box.width : 1;
    const sy = box.height > 0 ? canvas.height / box.height : 1;
    return {
        dx: Math.round((clientX - box.left - box.width / 2) * sx),
        dy: Math.round((clientY - box.top - box.height / 2) * sy),
        side: Math.min(canvas.width, canvas.height),
    };
}
