// The dial on a canvas, drawn from the core's picture of it in device pixels, one to one, so that
// it is sharp at any devicePixelRatio. The face is drawn once for each size into a canvas of its
// own; a paint copies it and draws the hands over it.
import * as core from "./core.js";

// The page's own face first (an unslashed zero, the same on every device), once it has arrived.
const LABEL_FONT = '"Horlo Maru", "MS Gothic", "IPAGothic", "Noto Sans Mono CJK JP", monospace';

let canvas = null;
let context = null;
let faceCanvas = null;
let colours = null;

export function attach(element) {
    canvas = element;
    context = canvas.getContext("2d");
    faceCanvas = document.createElement("canvas");
    colours = core.colours();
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

function drawLines(target, lines, width) {
    const o = pen(target, width);
    target.beginPath();
    for (const [x1, y1, x2, y2] of lines) {
        target.moveTo(x1 + o, y1 + o);
        target.lineTo(x2 + o, y2 + o);
    }
    target.stroke();
}

function drawFace(w, h, labelWidth, labelHeight) {
    faceCanvas.width = w;
    faceCanvas.height = h;
    const target = faceCanvas.getContext("2d");
    target.fillStyle = colours.ground;
    target.fillRect(0, 0, w, h);
    if (w === 0 || h === 0) return;
    const picture = core.face(w, h, labelWidth, labelHeight);
    target.strokeStyle = colours.tick;
    target.lineCap = "square";
    drawLines(target, picture.ticks, picture.tickPenWidth);
    drawLines(target, picture.spokes, picture.spokePenWidth);
    // Each digit fills a cell of the label font, on an opaque white cell as the window system
    // draws its text; the glyphs are stretched to the cell's width.
    target.font = `${labelHeight}px ${LABEL_FONT}`;
    target.textBaseline = "top";
    const advance = target.measureText("0").width || labelWidth;
    for (const { text, left, top } of picture.numerals) {
        target.fillStyle = colours.ground;
        target.fillRect(left, top, labelWidth * text.length, labelHeight);
        target.fillStyle = colours.numeral;
        target.save();
        target.translate(left, top);
        target.scale(labelWidth / advance, 1);
        target.fillText(text, 0, 0);
        target.restore();
    }
}

// Lays the dial out at width x height CSS pixels with the label font of the layout.
export function resize(width, height, label) {
    const { w, h } = deviceSize(width, height);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.width = w;
    canvas.height = h;
    const ratio = window.devicePixelRatio || 1;
    drawFace(
        w,
        h,
        Math.max(1, Math.round(label.width * ratio)),
        Math.max(1, Math.round(label.height * ratio)),
    );
    paint(snapshot());
}

// The hands and the words for the time the core shows now, for the dial's present size.
export function snapshot() {
    return {
        w: canvas.width,
        h: canvas.height,
        hands: core.hands(canvas.width, canvas.height),
        words: core.dialWords(),
    };
}

function drawHand(corners, colour) {
    context.fillStyle = colour;
    context.strokeStyle = colour;
    context.lineWidth = 1;
    context.beginPath();
    corners.forEach(([x, y], i) =>
        (i === 0 ? context.moveTo : context.lineTo).call(context, x + 0.5, y + 0.5),
    );
    context.closePath();
    context.fill();
    context.stroke();
}

// Shows a snapshot: the face copied, the hour hand, the minute hand over it, the second hand.
export function paint(shot) {
    // Taken for another size: the hands are asked for again at this one.
    const { hands, words } =
        shot.w === canvas.width && shot.h === canvas.height ? shot : snapshot();
    canvas.setAttribute("aria-label", words);
    if (canvas.width === 0 || canvas.height === 0) return;
    context.drawImage(faceCanvas, 0, 0);
    drawHand(hands.hour, colours.hour);
    drawHand(hands.minute, colours.minute);
    if (hands.hasSecondHand) {
        context.strokeStyle = colours.second;
        context.lineCap = "butt";
        const o = pen(context, hands.secondPenWidth);
        context.beginPath();
        hands.second.forEach(([x, y], i) =>
            (i === 0 ? context.moveTo : context.lineTo).call(context, x + o, y + o),
        );
        context.stroke();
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
