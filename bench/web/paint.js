// The dial-paint benchmark, run in the page: the dial drawn by the page's own drawing code onto a
// canvas of 1000 x 1000 CSS pixels at the device's pixel ratio, against its floor, one copy of a
// canvas of the same size onto it. Each repetition ends by reading one pixel back, which makes
// the browser carry out the drawing it would otherwise defer to the next frame; the floor's
// repetitions end the same way.

const canvas = document.getElementById("dial");
// The copy's size; the dial module sizes the canvas the same way (CSS pixels x pixel ratio).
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

// The page's own core and dial module (web/core.js, web/dial.js, served unbundled under /src/) on
// this canvas, the clock following the time so that the second hand shows. Answers a function
// that paints the dial once, as the page does at every tick, a second on from the last.
async function dialPainter() {
    const core = await import("/src/core.js");
    const dial = await import("/src/dial.js");
    const { IDC_NOW } = await import("/src/ids.js"); // いまのじかん
    const effects = {
        readLocalTime: (address) => core.writeLocalTime(address),
        startTimer: () => 1,
        windowWidth: () => window.innerWidth,
    };
    // Every other effect does nothing here: only the picture is wanted.
    const quiet = () => 0;
    await core.openCore(
        "/horlo.wasm",
        new Proxy(effects, { get: (known, name) => known[name] ?? quiet, has: () => true }),
    );
    core.open(Math.floor(Date.now() / 1000));
    core.timerTick(); // the start-up, deferred to the first tick
    core.command(IDC_NOW);
    dial.attach(canvas);
    dial.resize(1000, 1000, { width: 20, height: 40 });
    const shot = dial.snapshot();
    if (!shot.drawn.some((primitive) => primitive.kind === "polyline"))
        throw new Error("the clock does not follow the time");
    // A second later, for a paint to alternate with: the dial skips a paint whose hands it
    // already shows, so each paint is of a time moved on, as at every tick.
    await new Promise((resolve) => setTimeout(resolve, 1100));
    core.timerTick();
    const later = dial.snapshot();
    if (JSON.stringify(later.drawn) === JSON.stringify(shot.drawn))
        throw new Error("the second hand did not move");
    let turn = 0;
    return () => dial.paint(turn++ % 2 ? later : shot);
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
