// The dial's pictures as the modules draw them with the page's drawing functions (web/dial.js for
// the clock's, the canvas painter the learning path's module is given for its own), against the
// table the native core is checked against too (tests/shared/dial_pictures.txt).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import * as core from "../../web/core.js";
import * as dial from "../../web/dial.js";
import { ID_BY_NAME } from "../../web/ids.js";
import { loadCore } from "../../web/loader.js";
import { lessonFrontEnd } from "./lesson-front-end.js";
import { ROOT, startServer } from "./server.js";

const HIGHLIGHTS = ["none", "both-hands", "hour-hand", "minute-hand", "numerals", "direction"];

let server;
before(async () => {
    server = await startServer();
});
after(() => server.close());

// Cases start at an unindented line; what they draw follows, one primitive a line, indented.
async function readTable() {
    const table = await readFile(path.join(ROOT, "tests/shared/dial_pictures.txt"), "utf8");
    const cases = [];
    for (const line of table.split("\n")) {
        if (line === "" || line.startsWith("#")) continue;
        if (!line.startsWith(" ")) cases.push({ title: line, drawn: [] });
        else cases.at(-1).drawn.push(line.trim());
    }
    return cases;
}

// A primitive in the table's words.
function words(p) {
    const point = ([x, y]) => `${x},${y}`;
    switch (p.kind) {
        case "rect":
            return `rect ${p.x} ${p.y} ${p.width} ${p.height} ${p.colour}`;
        case "lines":
            return [
                `lines ${p.penWidth} ${p.colour}`,
                ...p.lines.map(([x1, y1, x2, y2]) => `${x1},${y1}>${x2},${y2}`),
            ].join(" ");
        case "polyline":
            return [`polyline ${p.penWidth} ${p.colour}`, ...p.points.map(point)].join(" ");
        case "polygon":
            return [`polygon ${p.fill} ${p.outline}`, ...p.points.map(point)].join(" ");
        case "numerals":
            return [
                `numerals ${p.ink} ${p.cell}`,
                ...p.numerals.map((n) => `${n.text}@${n.left},${n.top}`),
            ].join(" ");
        default:
            return p.kind;
    }
}

// The page's effects, each doing nothing; the local time is now.at and timers are set.
function quietEffects(now) {
    const effects = {
        readLocalTime: (address) => core.writeLocalTime(address, now.at),
        startTimer: () => 1,
    };
    return new Proxy(effects, { get: (known, name) => known[name] ?? (() => 0), has: () => true });
}

// A canvas that draws nothing: a context whose every method does nothing.
function blankCanvas() {
    const context = new Proxy(
        { measureText: () => ({ width: 1 }) },
        { get: (target, name) => target[name] ?? (() => {}), set: () => true },
    );
    const attributes = new Map();
    return {
        width: 0,
        height: 0,
        style: {},
        getContext: () => context,
        getAttribute: (name) => attributes.get(name) ?? null,
        setAttribute: (name, value) => attributes.set(name, value),
    };
}

test("the module draws the dial's pictures as the table has them", async () => {
    globalThis.window = { devicePixelRatio: 1 };
    globalThis.document = { createElement: blankCanvas };
    const ids = Object.fromEntries(ID_BY_NAME);
    const cases = await readTable();
    assert.ok(cases.length >= 3);
    const now = { at: new Date() };
    await core.openCore(`${server.url}/horlo.wasm`, quietEffects(now));
    dial.attach(blankCanvas());
    core.open(0); // the dial's tables are built as the clock opens
    let lesson = null;
    const front = lessonFrontEnd(() => lesson);
    lesson = await loadCore(`${server.url}/lesson.wasm`, { lesson: front.lesson });
    const x = lesson.exports;
    x.lesson_open(0, 20261213, 0); // and as the learning path opens
    for (const { title, drawn } of cases) {
        const [what, w, h, ...rest] = title.split(" ");
        let actual;
        if (what === "lesson-face") {
            actual = front.painter.record(() => x.lesson_draw_face(+w, +h));
        } else if (what === "lesson-paint") {
            const [, time, highlight] = rest;
            const [hour, minute] = time.split(":").map(Number);
            assert.ok(HIGHLIGHTS.includes(highlight), highlight);
            const [height, width] = new Int32Array(
                lesson.memory.buffer,
                x.lesson_dial_font(+w, +h),
                2,
            );
            front.painter.keepFace(+w, +h, { width, height }, () => x.lesson_draw_face(+w, +h));
            actual = front.painter.record(() =>
                x.lesson_paint(+w, +h, hour, minute, HIGHLIGHTS.indexOf(highlight)),
            );
        } else if (what === "face") {
            const [labelWidth, labelHeight] = rest.map(Number);
            actual = dial.record(() => core.drawFace(+w, +h, labelWidth, labelHeight));
        } else {
            const [how, time] = rest;
            const [hour, minute, second, millisecond] = time.split(/[:.]/).map(Number);
            core.open(0);
            core.timerTick(); // the deferred start-up
            if (how === "at") {
                core.command(ids.IDC_HOUR_1 + ((hour + 11) % 12));
                core.command(ids.IDC_MIN_00 + minute / 5);
            } else {
                now.at = new Date(2026, 11, 6, hour, minute, second, millisecond);
                core.command(ids.IDC_NOW);
            }
            dial.resize(+w, +h, { width: 12, height: 24 });
            actual = dial.snapshot().drawn;
        }
        assert.deepEqual(actual.map(words), drawn, title);
    }
});
