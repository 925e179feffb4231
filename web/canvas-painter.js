// A Painter (core/display/draw.h) on canvases: the drawing functions a module imports, one for
// each primitive of web/painter_imports.h, written down as the module draws (a list of plain
// objects) and carried out on a canvas's context, in device pixels one to one, so that a dial is
// sharp at any devicePixelRatio. The face is drawn once for each size into a canvas of its own,
// which a paint copies first. The clock's dial and the learning path's (given this through the
// page, as its bundle shares no module with the clock's) draw with it alike.

// The page's own face first (an unslashed zero, the same on every device), once it has arrived.
const LABEL_FONT = '"Horlo Maru", "MS Gothic", "IPAGothic", "Noto Sans Mono CJK JP", monospace';

const css = (colour) => `#${colour.toString(16).padStart(6, "0")}`;

// A pen's width as the canvas draws it, and the offset that puts an odd width on whole pixels.
function pen(target, width) {
    const w = Math.max(1, width);
    target.lineWidth = w;
    return w % 2 === 1 ? 0.5 : 0;
}

// ints(address, count): count 32-bit integers at address in the drawing module's memory, copied.
export function canvasPainter(ints) {
    let faceCanvas = null; // made at the first face: a painter may be made before the page is
    let label = { width: 1, height: 1 }; // the label font's cell in device pixels
    // Where the drawing functions write down what the module draws, while it draws.
    let drawn = null;

    function pairs(address, count) {
        const n = ints(address, 2 * count);
        const out = [];
        for (let i = 0; i < 2 * count; i += 2) out.push([n[i], n[i + 1]]);
        return out;
    }

    // The module's drawing functions, each the primitive of the same name.
    const drawing = {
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
            const n = ints(numbers, 3 * count);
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

    // What the module draws while draw() runs, as a list of primitives.
    function record(draw) {
        drawn = [];
        try {
            draw();
            return drawn;
        } finally {
            drawn = null;
        }
    }

    // Each digit fills a cell of the label font, on an opaque cell as the window system draws
    // its text; the glyphs are stretched to the cell's width.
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

    // One primitive carried out on a canvas's context; the face copied only within areas
    // ([x, y, width, height] on whole pixels inside the canvas) when they are given.
    function draw(target, primitive, areas = null) {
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
                if (areas === null) target.drawImage(faceCanvas, 0, 0);
                else
                    for (const [x, y, w, h] of areas)
                        target.drawImage(faceCanvas, x, y, w, h, x, y, w, h);
                break;
        }
    }

    // The face of a w x h dial, its numerals in a font of labelCell ({ width, height } in device
    // pixels), as drawFace() has the module draw it, kept for the paints that follow.
    function keepFace(w, h, labelCell, drawFace) {
        faceCanvas ??= document.createElement("canvas");
        faceCanvas.width = w;
        faceCanvas.height = h;
        label = {
            width: Math.max(1, labelCell.width),
            height: Math.max(1, labelCell.height),
        };
        if (w === 0 || h === 0) return;
        const target = faceCanvas.getContext("2d");
        for (const primitive of record(drawFace)) draw(target, primitive);
    }

    return { drawing, record, draw, keepFace };
}
