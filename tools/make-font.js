// Makes the page's font: Zen Maru Gothic (SIL Open Font License 1.1, from the registry's
// @fontsource package), medium weight, cut down to the characters the page can show, as one
// WOFF2 file. Those characters are collected from the page's own sources (its document, its
// style sheet, its scripts, the learning path's and the core's texts) and every printable ASCII
// character; the same sources always give the same bytes.
//   node tools/make-font.js OUT.woff2
import { readFileSync, readdirSync, mkdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import subsetFont from "subset-font";
import fonteditor from "fonteditor-core";

const { Font, woff2 } = fonteditor;
const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const PACKAGE = path.dirname(
    createRequire(import.meta.url).resolve("@fontsource/zen-maru-gothic/package.json"),
);
const WEIGHT = 500;

// Every character outside ASCII in the sources the page shows text from, and printable ASCII.
export function pageCharacters() {
    const sources = [
        path.join(ROOT, "web/index.html"),
        path.join(ROOT, "web/style.css"),
        path.join(ROOT, "core/shell/texts.h"),
        path.join(ROOT, "core/lesson/lesson_texts.h"),
        ...["web", "web/lesson"].flatMap((folder) =>
            readdirSync(path.join(ROOT, folder))
                .filter((name) => name.endsWith(".js"))
                .map((name) => path.join(ROOT, folder, name)),
        ),
    ];
    const characters = new Set();
    for (let c = 0x20; c < 0x7f; c++) characters.add(String.fromCodePoint(c));
    for (const file of sources) {
        for (const c of readFileSync(file, "utf8")) if (c.codePointAt(0) > 0x7f) characters.add(c);
    }
    return [...characters].sort((a, b) => a.codePointAt(0) - b.codePointAt(0));
}

// The package's pieces of the face, each with the code points it covers.
function pieces() {
    const css = readFileSync(path.join(PACKAGE, `${WEIGHT}.css`), "utf8");
    const found = [];
    for (const block of css.split("@font-face").slice(1)) {
        const file = /url\(\.\/files\/([^)]+\.woff2)\)/.exec(block)?.[1];
        const range = /unicode-range:\s*([^;]+);/.exec(block)?.[1];
        if (!file || !range) continue;
        const spans = range.split(",").map((part) => {
            const [from, to = from] = part.trim().replace("U+", "").split("-");
            return [parseInt(from, 16), parseInt(to, 16)];
        });
        found.push({ file: path.join(PACKAGE, "files", file), spans });
    }
    return found;
}

export async function makeFont() {
    const characters = pageCharacters();
    const wanted = new Map(); // piece file -> its characters
    const all = pieces();
    const missing = [];
    for (const c of characters) {
        const code = c.codePointAt(0);
        const piece = all.find(({ spans }) => spans.some(([a, b]) => code >= a && code <= b));
        if (!piece) {
            missing.push(c);
            continue;
        }
        if (!wanted.has(piece.file)) wanted.set(piece.file, []);
        wanted.get(piece.file).push(c);
    }
    // The pieces cut down and joined into one face, in a fixed order.
    let font = null;
    for (const file of [...wanted.keys()].sort()) {
        const cut = await subsetFont(readFileSync(file), wanted.get(file).join(""), {
            targetFormat: "truetype",
            // The copyright, the licence's text and its address travel inside the font.
            preserveNameIds: [0, 13, 14],
        });
        const piece = Font.create(cut, { type: "ttf", hinting: true });
        if (font) font.merge(piece, { scale: 1 });
        else font = piece;
    }
    // A character a piece keeps besides those asked of it (the space) is kept once.
    const seen = new Set();
    for (const glyph of font.get().glyf) {
        glyph.unicode = (glyph.unicode ?? []).filter((code) => !seen.has(code) && seen.add(code));
    }
    await woff2.init();
    return {
        bytes: font.write({ type: "woff2", hinting: true }),
        characters: characters.length,
        missing,
    };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    const out = process.argv[2];
    if (!out) {
        console.error("usage: node tools/make-font.js OUT.woff2");
        process.exit(2);
    }
    const { bytes, characters, missing } = await makeFont();
    mkdirSync(path.dirname(out), { recursive: true });
    writeFileSync(out, bytes);
    console.log(
        `${path.basename(out)}: ${characters} characters, ${bytes.length} bytes` +
            (missing.length ? `; not in the face: ${missing.join(" ")}` : ""),
    );
}
