// The page's copy of the program's numbers against their source, the files the resource compiler
// reads; and every name the page's HTML uses is one of them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { readdir } from "node:fs/promises";
import {
    LESSON_OUTPUT,
    OUTPUT,
    evaluate,
    generate,
    generateLesson,
    parseClips,
    parseCppConstants,
    parseDefines,
    parseLessonClips,
} from "../../tools/gen-ids.js";
import { ROOT } from "./server.js";

test("web/ids.js is what res/resource.h and res/voice/clips.rc make", async () => {
    assert.equal(
        await readFile(OUTPUT, "utf8"),
        generate(),
        "run node tools/gen-ids.js after changing an id or a clip",
    );
});

test("web/lesson/lesson-ids.js is what core/lesson/lesson.h and web/lesson_module.cpp make", async () => {
    assert.equal(
        await readFile(LESSON_OUTPUT, "utf8"),
        generateLesson(),
        "run node tools/gen-ids.js after changing the learning path's enums or constants",
    );
});

test("the learning path's constants are read as the compiler reads them", () => {
    const known = parseCppConstants(
        [
            "#pragma once",
            '#define KEY "horlo-x" // where',
            "#define CALL(name) name",
            "const int A = 3;",
            "const size_t B = 4 + 3 * A; // note",
            "enum Kind {",
            "    KIND_A, // first, = 9 in a comment",
            "    KIND_B = 5,",
            "    KIND_C,",
            "};",
            "enum Hand { HAND_X, HAND_Y };",
            "struct S {",
            "    int not_a_constant;",
            "};",
            "    const int C = (A + 1) * 2 - B / 13;",
        ].join("\n"),
    );
    assert.deepEqual(Object.fromEntries(known), {
        KEY: "horlo-x",
        A: 3,
        B: 13,
        KIND_A: 0,
        KIND_B: 5,
        KIND_C: 6,
        HAND_X: 0,
        HAND_Y: 1,
        C: 7,
    });
    for (const bad of ["UNKNOWN + 1", "3 +", "(3", "3 3", "sizeof x"])
        assert.throws(() => evaluate(bad, known), bad);
    assert.equal(evaluate("-A + 10", known), 7);
});

test("the sources are read as the resource compiler reads them", () => {
    const ids = parseDefines(
        "#pragma once\n// note\n#define IDC_A 300\n#define IDC_B 301\n#define IDC_FIRST IDC_A\n",
    );
    assert.deepEqual(
        [...ids],
        [
            ["IDC_A", 300],
            ["IDC_B", 301],
            ["IDC_FIRST", 300],
        ],
    );
    assert.throws(() => parseDefines("#define IDC_FIRST IDC_LATER\n#define IDC_LATER 3\n"));
    const clips = parseClips(
        'LANGUAGE 0x11, 0x01\n600 WAVE "voice/cue-wrong.wav"\n701 WAVE "voice/minute-01.wav"\n',
    );
    assert.deepEqual(
        [...clips],
        [
            [600, "cue-wrong"],
            [701, "minute-01"],
        ],
    );
});

test("the learning path's clips: each number with its file, every file numbered, none twice", async () => {
    assert.deepEqual(
        parseLessonClips("#pragma once\n// note\n#define LESSON_CLIP_HAN 900 // lesson/han.wav\n"),
        [{ name: "LESSON_CLIP_HAN", clip: 900, file: "lesson/han" }],
    );
    assert.throws(() => parseLessonClips("#define LESSON_CLIP_HAN 900\n"));
    assert.throws(() => parseLessonClips("#define LESSON_CLIP_HAN 900 // han.wav\n"));

    const { CLIP_FILES, LESSON_CLIP_FILES } = await import("../../web/ids.js");
    const files = (await readdir(path.join(ROOT, "res/voice/lesson")))
        .filter((name) => name.endsWith(".wav"))
        .map((name) => `lesson/${name.slice(0, -4)}`);
    assert.deepEqual([...LESSON_CLIP_FILES.values()].sort(), files.sort());
    for (const clip of LESSON_CLIP_FILES.keys()) assert.ok(!CLIP_FILES.has(clip), `${clip} twice`);
});

test("every id and command the page's HTML names exists", async () => {
    const { ID_BY_NAME } = await import("../../web/ids.js");
    const html = await readFile(path.join(ROOT, "web/index.html"), "utf8");
    const names = [...html.matchAll(/data-(?:id|command)="([^"]*)"/g)].map((match) => match[1]);
    assert.ok(names.length > 40);
    for (const name of names) assert.ok(ID_BY_NAME.has(name), name);
});
