// Writes web/ids.js, the page's copy of the program's numbers, from the two files that the
// resource compiler reads: res/resource.h (the ids of the menu, the controls and the clips) and
// res/voice/clips.rc (each clip's number and file); and from res/voice/lesson/clips.h, the
// learning path's clips, which only the page carries (each number with its file). The page, its
// HTML (by name) and its tests take every id and clip from web/ids.js; tests/web/ids.test.js
// fails when it differs from what this script makes.
//
//   node tools/gen-ids.js          writes web/ids.js
//   node tools/gen-ids.js --check  exits 1 when web/ids.js is not what it would write
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const OUTPUT = path.join(ROOT, "web/ids.js");

// Every `#define NAME value` of the header, in order, a value that names another id resolved.
export function parseDefines(header) {
    const values = new Map();
    for (const line of header.split("\n")) {
        const match = /^#define\s+([A-Z][A-Z0-9_]*)\s+(\S+)\s*$/.exec(line);
        if (!match) continue;
        const [, name, value] = match;
        if (/^\d+$/.test(value)) values.set(name, Number(value));
        else if (values.has(value)) values.set(name, values.get(value));
        else
            throw new Error(`resource.h: ${name} is ${value}, neither a number nor an id above it`);
    }
    return values;
}

// Every `NUMBER WAVE "voice/FILE.wav"` line: number -> FILE.
export function parseClips(script) {
    const clips = new Map();
    for (const line of script.split("\n")) {
        const match = /^(\d+)\s+WAVE\s+"voice\/([a-z0-9-]+)\.wav"\s*$/.exec(line);
        if (match) clips.set(Number(match[1]), match[2]);
    }
    return clips;
}

// Every `#define LESSON_CLIP_NAME number // lesson/FILE.wav` line: [{ name, clip, file }], FILE
// with its folder and without its extension.
export function parseLessonClips(header) {
    const clips = [];
    for (const line of header.split("\n")) {
        if (!line.startsWith("#define")) continue;
        const match =
            /^#define\s+(LESSON_CLIP_[A-Z0-9_]+)\s+(\d+)\s*\/\/\s*(lesson\/[a-z0-9-]+)\.wav\s*$/.exec(
                line,
            );
        if (!match) throw new Error(`lesson/clips.h: not a clip with its file: ${line}`);
        clips.push({ name: match[1], clip: Number(match[2]), file: match[3] });
    }
    return clips;
}

export function generate() {
    const ids = parseDefines(readFileSync(path.join(ROOT, "res/resource.h"), "utf8"));
    const clips = parseClips(readFileSync(path.join(ROOT, "res/voice/clips.rc"), "utf8"));
    const lessonClips = parseLessonClips(
        readFileSync(path.join(ROOT, "res/voice/lesson/clips.h"), "utf8"),
    );
    for (const { name, clip } of lessonClips) ids.set(name, clip);
    const lines = [
        "// The program's ids and clips for the page. Made by tools/gen-ids.js from res/resource.h,",
        "// res/voice/clips.rc and res/voice/lesson/clips.h: change those and run it again, never this",
        "// file.",
        "",
        ...[...ids].map(([name, value]) => `export const ${name} = ${value};`),
        "",
        "// Every id by its name, for the names the page's HTML gives its controls and menu items.",
        "export const ID_BY_NAME = new Map([",
        ...[...ids].map(([name, value]) => `    ["${name}", ${value}],`),
        "]);",
        "",
        "// Each clip's file under voice/, without its extension.",
        "export const CLIP_FILES = new Map([",
        ...[...clips].map(([clip, file]) => `    [${clip}, "${file}"],`),
        "]);",
        "",
        "// The learning path's clips, fetched only once it is opened: each one's file under voice/.",
        "export const LESSON_CLIP_FILES = new Map([",
        ...lessonClips.map(({ clip, file }) => `    [${clip}, "${file}"],`),
        "]);",
        "",
    ];
    return lines.join("\n");
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const text = generate();
    if (process.argv.includes("--check")) {
        if (readFileSync(OUTPUT, "utf8") !== text) {
            console.error("web/ids.js differs from res/resource.h and the clips' tables:");
            console.error("run node tools/gen-ids.js");
            process.exit(1);
        }
    } else {
        writeFileSync(OUTPUT, text);
    }
}
