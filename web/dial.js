// The dial on a canvas: the drawing functions the core paints it with (module "horlo", one for
// each primitive web/module.cpp declares), in device pixels, one to one, so that it is sharp at
// any devicePixelRatio. The face is drawn once for each size into a canvas of its own; a paint
// copies it into a back canvas, draws the hands over it there and shows the result on the dial.
//
// What the core draws is written down as it draws (a list of primitives, each a plain object)
// and carried out on a canvas when the page's effects reach it.
import * as core from "./core.js";

// The page's own face first (an unslashed zero, the same on every device), once it has arrived.
const LABEL_FONT = '"Horlo Maru", "MS Gothic", "IPAGothic", "Noto Sans Mono CJK JP", monospace';

let canvas = null;
let context = null;
let faceCanvas = null;
let backCanvas = null;
let back = null;
// The hands on the canvas now, over the face as it is; null when the canvas needs all of it.
let shownHands = null;
let label = { width: 1, height: 1 }; // the label font's cell in device pixels

// Where the drawing functions write down what the core draws, while it draws.
let drawn = null;

const css = (colour) => `#${colour.toString(16).padStart(6, "0")}`;

function pairs(address, count) {
    const n = core.ints(address, 2 * count);
    const out = [];
    for (let i = 0; i < 2 * count; i += 2) out.push([n[i], n[i + 1]]);
    return out;
}

// The module's drawing functions, each the primitive of web/module.cpp of the same name.
export const drawing = {
    fillRect(x, y, width, height, colour) {
        drawn.push({ kind: "rect", x, y, width, height, colour: css(colour) });
    },
    lines(points, count, penWidth, colour) {
        const ends = pairs(points, 2 * count);
        const lines = [];
        for (let i = 0; i < ends.length; i += 2) lines.push([...ends[i], ...ends[i + 1]]);
        drawn.push({ kind: "lines", penWidth, colour: css(colour), lines });
    },
    polyline(points, count, penWidth, colour) {
        drawn.push({
            kind: "polyline",
            penWidth,
            colour: css(colour),
            points: pairs(points, count),
        });
    },
    polygon(points, count, fill, outline) {
        drawn.push({
            kind: "polygon",
            fill: css(fill),
            outline: css(outline),
            points: pairs(points, count),
        });
    },
    numerals(numbers, count, ink, cell) {
        const n = core.ints(numbers, 3 * count);
        const numerals = [];
        for (let i = 0; i < 3 * count; i += 3)
            numerals.push({ text: String(n[i]), left: n[i + 1], top: n[i + 2] });
        drawn.push({ kind: "numerals", ink: css(ink), cell: css(cell), numerals });
    },
    copyFace() {
        const hasFace = faceCanvas !== null && faceCanvas.width > 0 && faceCanvas.height > 0;
        drawn.push({ kind: hasFace ? "copy face" : "no face" });
        return hasFace ? 1 : 0;
    },
    showDial() {
        drawn.push({ kind: "show" });
    },
};
core.useDrawing(drawing);

// What the core draws while draw() runs, as a list of primitives.
export function record(draw) {
    drawn = [];
    try {
        draw();
        return drawn;
    } finally {
        drawn = null;
    }
}

export function attach(element) {
    canvas = element;
    context = canvas.getContext("2d");
    faceCanvas = document.createElement("canvas");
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

// A pen's width as the canvas draws it, and the offset that puts an odd width on whole pixels.
function pen(target, width) {
    const w = Math.max(1, width);
    target.lineWidth = w;
    return w % 2 === 1 ? 0.5 : 0;
}

// Each digit fills a cell of the label font, on an opaque cell as the window system draws its
// text; the glyphs are stretched to the cell's width.
function drawNumerals(target, { ink, cell, numerals }) {
    target.font = `${label.height}px ${LABEL_FONT}`;
    target.textBaseline = "top";
    const advance = target.measureText("0").width || label.width;
    for (const { text, left, top } of numerals) {
        target.fillStyle = cell;
        target.fillRect(left, top, label.width * text.length, label.height);
        target.fillStyle = ink;
        target.save();
        target.translate(left, top);
        target.scale(label.width / advance, 1);
        target.fillText(text, 0, 0);
        target.restore();
    }
}

// One primitive carried out on a canvas's context.
function draw(target, primitive) {
    switch (primitive.kind) {
        case "rect":
            target.fillStyle = primitive.colour;
            target.fillRect(primitive.x, primitive.y, primitive.width, primitive.height);
            break;
        case "lines": {
            // Square ends for the face's lines, as the page has always drawn them.
            target.strokeStyle = primitive.colour;
            target.lineCap = "square";
            const o = pen(target, primitive.penWidth);
            target.beginPath();
            for (const [x1, y1, x2, y2] of primitive.lines) {
                target.moveTo(x1 + o, y1 + o);
                target.lineTo(x2 + o, y2 + o);
            }
            target.stroke();
            break;
        }
        case "polyline": {
            target.strokeStyle = primitive.colour;
            target.lineCap = "butt";
            const o = pen(target, primitive.penWidth);
            target.beginPath();
            primitive.points.forEach(([x, y], i) =>
                (i === 0 ? target.moveTo : target.lineTo).call(target, x + o, y + o),
            );
            target.stroke();
            break;
        }
        case "polygon":
            target.fillStyle = primitive.fill;
            target.strokeStyle = primitive.outline;
            target.lineWidth = 1;
            target.beginPath();
            primitive.points.forEach(([x, y], i) =>
                (i === 0 ? target.moveTo : target.lineTo).call(target, x + 0.5, y + 0.5),
            );
            target.closePath();
            target.fill();
            target.stroke();
            break;
        case "numerals":
            drawNumerals(target, primitive);
            break;
        case "copy face":
            target.drawImage(faceCanvas, 0, 0);
            break;
    }
}

function drawFace(w, h) {
    faceCanvas.width = w;
    faceCanvas.height = h;
    if (w === 0 || h === 0) return;
    const target = faceCanvas.getContext("2d");
    for (const primitive of record(() => core.drawFace(w, h, label.width, label.height)))
        draw(target, primitive);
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
    const areas = shownHands === null ? [[0, 0, w, h]] : changedAreas(shownHands, hands);
    shownHands = hands;
    if (areas.length === 0) return;
    for (const primitive of primitives) draw(back, primitive);
    for (const [x, y, width, height] of areas) {
        const [left, top] = [Math.max(0, x), Math.max(0, y)];
        const right = Math.min(w, x + width);
        const bottom = Math.min(h, y + height);
        if (right > left && bottom > top)
            context.drawImage(
                backCanvas,
                left,
                top,
                right - left,
                bottom - top,
                left,
                top,
                right - left,
                bottom - top,
            );
    }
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
