// Writes web/ids.js, the page's copy of the program's numbers, from the two files that the
// resource compiler reads: res/resource.h (the ids of the menu, the controls and the clips) and
// res/voice/clips.rc (each clip's number and file); and from res/voice/lesson/clips.h, the
// learning path's clips, which only the page carries (each number with its file); and the members
// of the few enums of the core whose answers the page tells apart. The page, its HTML (by name)
// and its tests take every id, clip and such answer from web/ids.js.
// Writes web/lesson/lesson-ids.js, the learning path's numbers for its screens and tests: every
// constant, enum and storage key of core/lesson/lesson.h, and the sizes of the arrays that
// web/lesson_module.cpp hands to the page. tests/web/ids.test.js fails when either file differs
// from what this script makes.
//
//   node tools/gen-ids.js          writes both
//   node tools/gen-ids.js --check  exits 1 when either is not what it would write
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const OUTPUT = path.join(ROOT, "web/ids.js");
export const LESSON_OUTPUT = path.join(ROOT, "web/lesson/lesson-ids.js");
// The enums of the core whose members the clock's page reads: each file and enum.
const CORE_ENUMS = [
    ["core/input/input.h", "DialPressResult"],
    ["core/display/layout.h", "LayoutArrangement"],
    ["core/page/page_rules.h", "HeldPress"],
    ["core/page/page_rules.h", "QuizMark"],
];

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
    const answers = new Map();
    for (const [file, name] of CORE_ENUMS)
        parseEnum(readFileSync(path.join(ROOT, file), "utf8"), name, answers);
    const lines = [
        "// The program's ids and clips for the page. Made by tools/gen-ids.js from res/resource.h,",
        "// res/voice/clips.rc, res/voice/lesson/clips.h and a few enums of core/: change those and run",
        "// it again, never this file.",
        "",
        ...[...ids].map(([name, value]) => `export const ${name} = ${value};`),
        "",
        "// Every id by its name, for the names the page's HTML gives its controls and menu items.",
        "export const ID_BY_NAME = new Map([",
        ...[...ids].map(([name, value]) => `    ["${name}", ${value}],`),
        "]);",
        "",
        `// What the core answers that the page tells apart (${CORE_ENUMS.map(([, name]) => name).join(", ")}).`,
        ...[...answers].map(([name, value]) => `export const ${name} = ${value};`),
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

// The value of a constant expression of whole numbers, + - * / and parentheses, and names
// already known.
export function evaluate(expression, known) {
    const tokens = expression.match(/\d+|[A-Za-z_]\w*|[-+*/()]|\S/g) ?? [];
    let at = 0;
    const fail = () => {
        throw new Error(`not a constant expression: ${expression}`);
    };
    const primary = () => {
        const token = tokens[at++];
        if (token === "(") {
            const value = sum();
            if (tokens[at++] !== ")") fail();
            return value;
        }
        if (token === "-") return -primary();
        if (/^\d+$/.test(token ?? "")) return Number(token);
        if (typeof known.get(token) === "number") return known.get(token);
        return fail();
    };
    const product = () => {
        let value = primary();
        while (tokens[at] === "*" || tokens[at] === "/") {
            const op = tokens[at++];
            const right = primary();
            value = op === "*" ? value * right : Math.trunc(value / right);
        }
        return value;
    };
    const sum = () => {
        let value = product();
        while (tokens[at] === "+" || tokens[at] === "-") {
            const op = tokens[at++];
            const right = product();
            value = op === "+" ? value + right : value - right;
        }
        return value;
    };
    const value = sum();
    if (at !== tokens.length) fail();
    return value;
}

// Every name a C++ source gives a value the page needs, in order, into known: `#define NAME
// "text"`, `const int NAME = expression;` (or size_t), and each enum's members, counted from 0
// or from a value given.
export function parseCppConstants(source, known = new Map()) {
    const code = source.replace(/\/\/.*$/gm, "");
    const pattern =
        /#define\s+([A-Z][A-Z0-9_]*)\s+("[^"\\]*")[ \t]*$|^\s*const\s+(?:int|size_t)\s+([A-Z][A-Z0-9_]*)\s*=\s*([^;]+);|\benum\s+\w+\s*\{([^}]*)\}/gm;
    for (const match of code.matchAll(pattern)) {
        const [, defined, quoted, constant, expression, members] = match;
        if (defined) known.set(defined, JSON.parse(quoted));
        else if (constant) known.set(constant, evaluate(expression, known));
        else addMembers(members, known);
    }
    return known;
}

// An enum's members, counted from 0 or from a value given, into known.
function addMembers(members, known) {
    let next = 0;
    for (const member of members.split(",").map((part) => part.trim())) {
        if (!member) continue;
        const [name, given] = member.split("=").map((part) => part.trim());
        if (!/^[A-Z][A-Z0-9_]*$/.test(name)) throw new Error(`not an enum member: ${member}`);
        const value = given === undefined ? next : evaluate(given, known);
        known.set(name, value);
        next = value + 1;
    }
}

// The members of the enum called name in a C++ source, into known.
export function parseEnum(source, name, known = new Map()) {
    const code = source.replace(/\/\/.*$/gm, "");
    const match = code.match(new RegExp(`\\benum\\s+${name}\\s*\\{([^}]*)\\}`));
    if (!match) throw new Error(`no enum ${name}`);
    addMembers(match[1], known);
    return known;
}

export function generateLesson() {
    const known = parseCppConstants(readFileSync(path.join(ROOT, "core/lesson/lesson.h"), "utf8"));
    parseCppConstants(readFileSync(path.join(ROOT, "web/lesson_module.cpp"), "utf8"), known);
    const lines = [
        "// The learning path's numbers and storage keys for its screens and tests. Made by",
        "// tools/gen-ids.js from core/lesson/lesson.h and web/lesson_module.cpp: change those and run",
        "// it again, never this file.",
        "",
        ...[...known].map(([name, value]) => `export const ${name} = ${JSON.stringify(value)};`),
        "",
    ];
    return lines.join("\n");
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const made = [
        [OUTPUT, generate()],
        [LESSON_OUTPUT, generateLesson()],
    ];
    if (process.argv.includes("--check")) {
        for (const [file, text] of made) {
            if (readFileSync(file, "utf8") !== text) {
                console.error(`${path.relative(ROOT, file)} differs from its sources:`);
                console.error("run node tools/gen-ids.js");
                process.exit(1);
            }
        }
    } else {
        for (const [file, text] of made) writeFileSync(file, text);
    }
}
