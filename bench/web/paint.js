// The dial-paint benchmark, run in the page: the dial drawn by the page's own drawing code onto a
// canvas of 1000 x 1000 CSS pixels at the device's pixel ratio, against its floor, one copy of a
// canvas of the same size onto it. Each repetition ends by reading one pixel back, which makes
// the browser carry out the drawing it would otherwise defer to the next frame; the floor's
// repetitions end the same way.

const canvas = document.getElementById("dial");
const ratio = window.devicePixelRatio;
canvas.width = Math.round(1000 * ratio);
canvas.height = Math.round(1000 * ratio);
const context = canvas.getContext("2d");

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds of each of `repeat` runs of `work`, after `warm` runs not counted.
function time(work, repeat, warm = 5) {
    const times = [];
    for (let i = 0; i < warm + repeat; i++) {
        const start = performance.now();
        work();
        context.getImageData(0, 0, 1, 1);
        const end = performance.now();
        if (i >= warm) times.push(end - start);
    }
    return times;
}

// The page's dial, drawn once on `canvas` as the page draws it; null while there is none.
async function dialPainter() {
    return null;
}

window.paintBench = async (repeat) => {
    const paintDial = await dialPainter();
    // The copy's source: a canvas of the same size holding the dial (or a circle without one).
    const source = document.createElement("canvas");
    source.width = canvas.width;
    source.height = canvas.height;
    const sourceContext = source.getContext("2d");
    sourceContext.fillStyle = "#f0f0f0";
    sourceContext.fillRect(0, 0, source.width, source.height);
    sourceContext.beginPath();
    sourceContext.arc(source.width / 2, source.height / 2, source.width * 0.45, 0, 2 * Math.PI);
    sourceContext.stroke();
    if (paintDial) {
        paintDial();
        sourceContext.drawImage(canvas, 0, 0);
    }
    const result = {
        width: canvas.width,
        height: canvas.height,
        copy: [],
        dial: [],
        readBack: time(() => {}, repeat),
    };
    // Alternated in rounds, so that a busy moment of the machine falls on both alike.
    for (let round = 0; round < 5; round++) {
        result.copy.push(...time(() => context.drawImage(source, 0, 0), repeat / 5));
        if (paintDial) result.dial.push(...time(paintDial, repeat / 5));
    }
    result.median = { copy: median(result.copy), readBack: median(result.readBack) };
    if (paintDial) result.median.dial = median(result.dial);
    return result;
};
