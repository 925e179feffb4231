// The tables under tests/shared, read as the native tests read them (tests/shared/tables.h), for
// running against the WebAssembly module: one table, each build.
import { readFile } from "node:fs/promises";
import path from "node:path";
import { ID_BY_NAME } from "../../web/ids.js";
import { ROOT } from "./server.js";

const tableText = (name) => readFile(path.join(ROOT, "tests/shared", name), "utf8");

// A quoted text at the start of line, with \t, \" and \\ unescaped: [text, rest] or null.
function quoted(line) {
    if (!line.startsWith('"')) return null;
    let text = "";
    for (let at = 1; at < line.length; at++) {
        let c = line[at];
        if (c === '"') return [text, line.slice(at + 1)];
        if (c === "\\" && at + 1 < line.length) {
            c = line[++at];
            if (c === "t") c = "\t";
        }
        text += c;
    }
    return null;
}

// stored_settings.txt: [{ text, value, line }].
export async function storedSettingCases() {
    const cases = [];
    (await tableText("stored_settings.txt")).split("\n").forEach((line, index) => {
        if (line.startsWith("#")) return;
        const parsed = quoted(line);
        if (parsed)
            cases.push({ text: parsed[0], value: parseInt(parsed[1], 10), line: index + 1 });
    });
    return cases;
}
export const STORED_SETTING_FALLBACK = 9;

// {NAME} and {NAME+N} replaced by the id's number.
function expandIds(text) {
    return text.replace(/\{([A-Z0-9_]+)(?:\+(\d+))?\}/g, (whole, name, plus) =>
        ID_BY_NAME.has(name) ? String(ID_BY_NAME.get(name) + Number(plus ?? 0)) : whole,
    );
}

// sequences.txt (or another table of sequences, such as lesson_sequences.txt): [{ title, steps:
// [{ words, rest, effects, line }] }], ids and clips named in the steps and effects given their
// numbers.
export async function sequences(name = "sequences.txt") {
    const all = [];
    (await tableText(name)).split("\n").forEach((line, index) => {
        if (line === "" || line.startsWith("#")) return;
        if (line.startsWith("== ")) {
            all.push({ title: line.slice(3), steps: [] });
        } else if (line.startsWith("> ")) {
            all.at(-1)
                ?.steps.at(-1)
                ?.effects.push(expandIds(line.slice(2)));
        } else if (all.length > 0) {
            const words = line
                .split(" ")
                .map((word) => (ID_BY_NAME.has(word) ? String(ID_BY_NAME.get(word)) : word));
            const rest = line.split(" ").slice(2).join(" ");
            all.at(-1).steps.push({ words, rest, effects: [], line: index + 1 });
        }
    });
    return all;
}
