// The learning path's module, lesson.wasm, run in Node: the shared table of sequences that the
// native tests run too (tests/shared/lesson_sequences.txt), the stored record as the page hands it
// over, and the texts and numbers the page reads from it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { loadCore } from "../../web/loader.js";
import { lessonFrontEnd, timeWords } from "./lesson-front-end.js";
import {
    ARROW_HOUR_DOWN,
    ARROW_HOUR_UP,
    ARROW_MINUTE_DOWN,
    ARROW_MINUTE_UP,
    LESSON_ASIDE_KEY,
    LESSON_PICTURES,
    LESSON_RECORD_MAX,
    LESSON_STAGES,
    LESSON_TEXTS,
    PLACE_CHILD,
    PLACE_NUMBERS,
    PLACE_STAGE,
    RECORD_CORRUPT,
    RECORD_EMPTY,
    RECORD_NEWER,
    RECORD_READ,
    RECORD_TOO_LARGE,
    STAGE_FIELDS,
    STAGE_OPEN,
    STAGE_PASSED,
    STAGE_STARS,
    SUMMARY_LAST_DAY,
    SUMMARY_NUMBERS,
    SUMMARY_PICTURE,
    SUMMARY_QUESTIONS,
    SUMMARY_STAGES,
    SUMMARY_TOP_MISTAKE,
    TEXT_BACK_TO_CLOCK,
    TEXT_RIGHT,
    TEXT_UNREADABLE,
} from "../../web/lesson/lesson-ids.js";
import { ROOT } from "./server.js";
import { sequences } from "./tables.js";

const ARROWS = {
    "minute-up": ARROW_MINUTE_UP,
    "minute-down": ARROW_MINUTE_DOWN,
    "hour-up": ARROW_HOUR_UP,
    "hour-down": ARROW_HOUR_DOWN,
};

const bytes = readFile(path.join(ROOT, "build/web/lesson.wasm"));

async function openModule() {
    let core = null;
    const front = lessonFrontEnd(() => core);
    core = await loadCore(await bytes, { lesson: front.lesson });
    return { core, x: core.exports, front };
}

// Writes text in the record buffer as the page does, as much as fits; answers its length.
function put(core, text) {
    const encoded = new TextEncoder().encode(text);
    const room = new Uint8Array(
        core.memory.buffer,
        core.exports.lesson_record_buffer(),
        LESSON_RECORD_MAX,
    );
    room.set(encoded.subarray(0, LESSON_RECORD_MAX));
    return encoded.length;
}

// The stored text opened; answers lesson_open's.
const openWith = (core, text, today = 20261213) =>
    core.exports.lesson_open(put(core, text), today, 0);

// Hands one step to the module; answers what the step itself answered ("" for most).
function run(core, { words, line }) {
    const x = core.exports;
    const arg = (k) => Number(words[k]);
    switch (words[0]) {
        case "open":
            x.lesson_open(0, arg(1), 0);
            return "";
        case "child":
            return `-> ${x.lesson_choose_child(arg(1))}`;
        case "stage":
            return x.lesson_begin_stage(arg(1)) ? "-> yes" : "-> no";
        case "answer":
            x.lesson_answer(arg(1));
            return "";
        case "drag-minute":
            x.lesson_drag_minute(arg(1), arg(2), arg(3));
            return "";
        case "drag-hour":
            x.lesson_drag_hour(arg(1), arg(2), arg(3));
            return "";
        case "arrow":
            x.lesson_step(ARROWS[words[1]]);
            return "";
        case "done":
            x.lesson_done();
            return "";
        case "next":
            x.lesson_next();
            return "";
        case "leave":
            x.lesson_leave_stage();
            return "";
        case "open-stage":
            x.lesson_open_stage(arg(1), arg(2));
            return "";
        case "again":
            x.lesson_start_again(arg(1));
            return "";
        case "record":
            return `-> ${core.readString(x.lesson_record()).replaceAll("\n", "|")}`;
    }
    throw new Error(`unknown step '${words[0]}' on line ${line}`);
}

test("the shared sequences: the module asks for the effects the native core does", async () => {
    const all = await sequences("lesson_sequences.txt");
    assert.ok(all.length >= 4);
    for (const sequence of all) {
        const { core, front } = await openModule();
        for (const step of sequence.steps) {
            const answer = run(core, step);
            const effects = front.take();
            if (answer) effects.unshift(answer);
            assert.deepEqual(effects, step.effects, `${sequence.title}, line ${step.line}`);
        }
    }
});

test("a stored record is read back; a bad one leaves a fresh record for the page to keep aside", async () => {
    const { core, x, front } = await openModule();
    assert.equal(openWith(core, ""), RECORD_EMPTY);
    x.lesson_choose_child(6);
    x.lesson_open_stage(0, 3);
    const good = front.recording.stored;
    assert.match(good, /^horlo-lesson 1\nchild 6 0\n/);

    const again = await openModule();
    assert.equal(openWith(again.core, good), RECORD_READ);
    assert.equal(again.core.readString(again.x.lesson_record()), good);
    assert.deepEqual(
        [...new Int32Array(again.core.memory.buffer, again.x.lesson_children(), 2)],
        [1, 6],
    );

    const cases = [
        ["corrupt", good.replace("child 6", "child 9"), RECORD_CORRUPT],
        ["cut short", good.slice(0, 40), RECORD_CORRUPT],
        ["not a record", '{"children":[]}', RECORD_CORRUPT],
        ["newer", good.replace("lesson 1", "lesson 2"), RECORD_NEWER],
        ["too large", good + " ".repeat(LESSON_RECORD_MAX), RECORD_TOO_LARGE],
        ["too large, of many-byte characters", "ほ".repeat(2000), RECORD_TOO_LARGE],
    ];
    for (const [what, text, expected] of cases) {
        const { core: c, x: e } = await openModule();
        assert.equal(openWith(c, text), expected, what);
        assert.equal(c.readString(e.lesson_record()), "horlo-lesson 1\nend\n", what);
    }

    // A record loaded from a file is checked before anything is replaced.
    const { core: c, x: e } = await openModule();
    assert.equal(openWith(c, good), RECORD_READ);
    for (const [what, text, expected] of [["good", good, RECORD_READ], ...cases]) {
        const encoded = new TextEncoder().encode(text);
        new Uint8Array(c.memory.buffer, e.lesson_record_buffer(), LESSON_RECORD_MAX).set(
            encoded.subarray(0, LESSON_RECORD_MAX),
        );
        assert.equal(e.lesson_check_record(encoded.length), expected, what);
        assert.equal(c.readString(e.lesson_record()), good, what);
    }
});

test("the texts and numbers the page reads: readings, stages, hints, the grown-ups' summary", async () => {
    const { core, x, front } = await openModule();
    const text = (address) => core.readString(address);
    assert.equal(text(x.lesson_digits(3, 55)), "3:55");
    assert.equal(text(x.lesson_digits(0, 0)), "12:00");
    assert.equal(text(x.lesson_reading(3, 55, 4)), "3じ 55ふん");
    assert.equal(text(x.lesson_reading(4, 0, 1)), "4じ ちょうど");
    assert.equal(text(x.lesson_reading(7, 30, 2)), "7じ 30ぷん（はん）");
    assert.equal(text(x.lesson_kana(9, 1, 5)), "くじ いっぷん");
    assert.equal(text(x.lesson_stage_name(1)), "ちょうど");
    assert.equal(text(x.lesson_stage_name(6)), "まとめ");
    assert.equal(text(x.lesson_stage_name(7)), "");
    assert.equal(text(x.lesson_hint(1)), "みじかい はりは 「じ」、ながい はりは 「ふん」 だよ");
    assert.equal(text(x.lesson_hint(0)), "");
    assert.equal(timeWords(0, 5), "12:05");

    x.lesson_open(0, 20261213, 0);
    assert.equal(x.lesson_summary(0), 0, "no child yet");
    x.lesson_choose_child(2);
    x.lesson_begin_stage(1);
    // A wrong answer twice, then a right one.
    const ask = front.take().find((effect) => effect.startsWith("ask read"));
    const choices = ask.split(" ").slice(3);
    const wrong = choices.findIndex((choice) => !choice.endsWith("/right"));
    x.lesson_answer(wrong);
    x.lesson_answer(wrong);
    x.lesson_next();
    const next = front.take().find((effect) => effect.startsWith("ask read"));
    x.lesson_answer(
        next
            .split(" ")
            .slice(3)
            .findIndex((choice) => choice.endsWith("/right")),
    );
    const summary = [...new Int32Array(core.memory.buffer, x.lesson_summary(0), SUMMARY_NUMBERS)];
    assert.deepEqual(
        [summary[SUMMARY_PICTURE], summary[SUMMARY_QUESTIONS], summary[SUMMARY_LAST_DAY]],
        [2, 2, 20261213],
    );
    assert.ok(summary[SUMMARY_TOP_MISTAKE] > 0);
    const stage = (n) => {
        const at = SUMMARY_STAGES + STAGE_FIELDS * (n - 1);
        return {
            open: summary[at + STAGE_OPEN],
            passed: summary[at + STAGE_PASSED],
            stars: summary[at + STAGE_STARS],
        };
    };
    assert.deepEqual(
        [stage(1), stage(2), stage(LESSON_STAGES)],
        [
            { open: 1, passed: 0, stars: 1 },
            { open: 0, passed: 0, stars: 0 },
            { open: 0, passed: 0, stars: 0 },
        ],
        "stage 1 open with a star, stage 2 closed",
    );
    assert.match(text(x.lesson_advice(0)), /。$/);
    assert.equal(text(x.lesson_advice(1)), "");
});

test("another tab's record is followed; one that does not read changes nothing", async () => {
    const other = await openModule();
    openWith(other.core, "");
    other.x.lesson_choose_child(5);
    other.x.lesson_open_stage(0, 3);
    const stored = other.front.recording.stored;

    const { core, x } = await openModule();
    const place = () => {
        const n = new Int32Array(core.memory.buffer, x.lesson_place(), PLACE_NUMBERS);
        return [n[PLACE_CHILD], n[PLACE_STAGE]];
    };
    const record = () => core.readString(x.lesson_record());
    openWith(core, "");
    x.lesson_choose_child(2);
    x.lesson_choose_child(5);
    assert.equal(x.lesson_begin_stage(1), 1);
    assert.deepEqual(place(), [1, 1]);
    assert.equal(x.lesson_follow_record(put(core, stored)), RECORD_READ);
    // The child kept by its picture, now first; its stage still being visited.
    assert.deepEqual(place(), [0, 1]);
    assert.equal(record(), stored);
    for (const [text, expected] of [
        ["", RECORD_EMPTY],
        [stored.replace("child 5", "child 9"), RECORD_CORRUPT],
        [stored + " ".repeat(LESSON_RECORD_MAX), RECORD_TOO_LARGE],
    ]) {
        assert.equal(x.lesson_follow_record(put(core, text)), expected);
        assert.equal(record(), stored);
        assert.deepEqual(place(), [0, 1]);
    }
    // The child gone from the other tab's record: back to choosing.
    openWith(other.core, "");
    other.x.lesson_choose_child(7);
    assert.equal(x.lesson_follow_record(put(core, other.front.recording.stored)), RECORD_READ);
    assert.deepEqual(place(), [-1, 0]);
});

test("the screens' words, the pictures and the texts with numbers come from the module", async () => {
    const { core, x } = await openModule();
    const text = (address) => core.readString(address);
    assert.equal(text(x.lesson_text(TEXT_BACK_TO_CLOCK)), "とけいに もどる");
    assert.equal(text(x.lesson_text(TEXT_RIGHT)), "せいかい！");
    assert.match(text(x.lesson_text(TEXT_UNREADABLE)), new RegExp(`「${LESSON_ASIDE_KEY}」`));
    assert.equal(text(x.lesson_text(LESSON_TEXTS)), "");
    const names = new Set();
    for (let p = 0; p < LESSON_PICTURES; p++) names.add(text(x.lesson_picture_name(p)));
    assert.equal(names.size, LESSON_PICTURES);
    assert.equal(text(x.lesson_picture_name(1)), "あおい ほし");
    assert.equal(x.lesson_picture_colour(0), 0xe03131);
    assert.equal(text(x.lesson_stars(3)), "★3");
    assert.equal(text(x.lesson_stars_said(3)), "ほし 3");
    assert.equal(text(x.lesson_stage_cleared(1)), "ちょうど クリア！");
    assert.equal(text(x.lesson_shown_time(7, 30, 2)), "7:30「7じ 30ぷん（はん）」");
    x.lesson_open(0, 20270105, 0);
    assert.equal(text(x.lesson_child_line(0)), "");
    x.lesson_choose_child(4);
    assert.equal(text(x.lesson_child_line(0)), "もんだい 0 もん・さいごに れんしゅうした日 まだ");
    x.lesson_begin_stage(1);
    x.lesson_answer(0);
    assert.equal(
        text(x.lesson_child_line(0)),
        "もんだい 1 もん・さいごに れんしゅうした日 2027/1/5",
    );
});
