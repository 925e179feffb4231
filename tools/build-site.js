// Assembles the served site from the page's sources: what tests/web/server.js, the release zip
// and any static web host serve. Run by the web preset's `site` target:
//   node tools/build-site.js --wasm build/web/horlo.wasm [--wasm build/web/lesson.wasm ...]
//        [--font build/web/fonts/horlo-maru.woff2] --out build/web/site
//
// - main.js: web/main.js and every module it imports, bundled and minified by esbuild;
// - lesson/lesson.js: the learning path's screens (web/lesson/), bundled apart: main.js imports
//   it only when れんしゅう is opened;
// - index.html: web/index.html with the stylesheet inline (minified) and no module preloads;
// - the modules (horlo.wasm, lesson.wasm), manifest.webmanifest, icons/ as they are;
// - fonts/NAME.woff2: the page's font, cut by tools/make-font.js;
// - voice/NAME.mp3 (and voice/lesson/NAME.mp3): the clips of res/voice, MP3 for the page (the
//   Windows program keeps its WAVE resources);
// - sw.js: web/sw.js with the precache manifest in front: every file above with the hash of its
//   contents, and the version, a hash of them all. Any change of a served file makes a new sw.js,
//   which is what tells a browser that a new version is there.
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import { cp, mkdir, readFile, readdir, rename, rm, stat, writeFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import * as esbuild from "esbuild";

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const WEB = path.join(ROOT, "web");
// The learning path's module, under web/ and in the site alike.
const LESSON = "lesson/lesson.js";

// 22.05 kHz (MPEG-2 layer III, which every browser's decoder takes) mono, variable bit rate at
// quality 5 (about 40 kbit/s): the sources are 11.025 kHz voices, so nothing they hold is lost.
// VBR also makes LAME write its tag, which tells decoders the encoder's delay and padding, so
// that decodeAudioData cuts both off and a clip lasts as long as its WAVE (a constant 32 kbit/s
// frame at 22.05 kHz is too small to hold the tag: Chromium then adds 73 ms of silence a clip).
export const LAME_ARGS = ["--quiet", "-m", "m", "--resample", "22.05", "-V", "5"];

// Every value given for the option `name`.
function argumentsOf(name) {
    return process.argv.flatMap((arg, i) => (arg === name ? [process.argv[i + 1]] : []));
}

async function newer(source, target) {
    try {
        return (await stat(source)).mtimeMs > (await stat(target)).mtimeMs;
    } catch {
        return true;
    }
}

async function filesUnder(dir) {
    const entries = await readdir(dir, { recursive: true, withFileTypes: true });
    return entries
        .filter((entry) => entry.isFile())
        .map((entry) =>
            path
                .relative(dir, path.join(entry.parentPath ?? entry.path, entry.name))
                .split(path.sep)
                .join("/"),
        )
        .sort();
}

// The clips, encoded once into `cache` (again only when a source is newer) and copied to out.
async function clips(cache, out) {
    const run = promisify(execFile);
    const jobs = [];
    for (const folder of ["", "lesson/"]) {
        let names;
        try {
            names = (await readdir(path.join(ROOT, "res/voice", folder))).filter((name) =>
                name.endsWith(".wav"),
            );
        } catch {
            continue; // no lessons yet
        }
        await mkdir(path.join(cache, folder), { recursive: true });
        await mkdir(path.join(out, "voice", folder), { recursive: true });
        for (const name of names) {
            const source = path.join(ROOT, "res/voice", folder, name);
            const mp3 = folder + name.replace(/\.wav$/, ".mp3");
            jobs.push({
                source,
                cached: path.join(cache, mp3),
                served: path.join(out, "voice", mp3),
            });
        }
    }
    // Two encoders at a time: the build machines have two cores.
    const queue = [...jobs];
    const worker = async () => {
        for (let job = queue.shift(); job; job = queue.shift()) {
            if (await newer(job.source, job.cached)) {
                await run("lame", [...LAME_ARGS, job.source, `${job.cached}.part`]);
                await rename(`${job.cached}.part`, job.cached);
            }
            await cp(job.cached, job.served);
        }
    };
    await Promise.all([worker(), worker()]);
    return jobs.length;
}

async function page(out) {
    // The learning path is imported only when opened: a bundle of its own, at the address
    // main.js imports it from, sharing no module with the clock's (it is handed the page's
    // loader and sound when opened).
    const bundle = (entry, options = {}) =>
        esbuild.build({
            entryPoints: [path.join(WEB, entry)],
            bundle: true,
            format: "esm",
            minify: true,
            target: ["es2020"],
            legalComments: "none",
            write: false,
            ...options,
        });
    const main = await bundle("main.js", { external: [`./${LESSON}`] });
    await writeFile(path.join(out, "main.js"), main.outputFiles[0].contents);
    const lesson = await bundle(LESSON);
    await mkdir(path.join(out, path.dirname(LESSON)), { recursive: true });
    await writeFile(path.join(out, LESSON), lesson.outputFiles[0].contents);

    const css = await esbuild.transform(await readFile(path.join(WEB, "style.css"), "utf8"), {
        loader: "css",
        minify: true,
    });
    let html = await readFile(path.join(WEB, "index.html"), "utf8");
    const replace = (pattern, by) => {
        if (!pattern.test(html)) throw new Error(`build-site: index.html has no ${pattern}`);
        html = html.replace(pattern, by);
    };
    replace(
        /<link rel="stylesheet" href="style.css" \/>/,
        () => `<style>${css.code.trim()}</style>`,
    );
    // One module now: its preloads go; the module's preload stays.
    replace(/\s*<link rel="modulepreload"[^>]*>/g, "");
    // Comments and indentation go; a line break stays wherever there was white space.
    html = html.replace(/<!--[\s\S]*?-->/g, "").replace(/\n\s+/g, "\n");
    await writeFile(path.join(out, "index.html"), html);

    await cp(path.join(WEB, "manifest.webmanifest"), path.join(out, "manifest.webmanifest"));
    await cp(path.join(WEB, "icons"), path.join(out, "icons"), { recursive: true });
}

const hash = (bytes) => createHash("sha256").update(bytes).digest("hex");

// The worker for the files in `out`: the manifest, then web/sw.js. Answers the manifest.
export async function writeWorker(out) {
    const files = [];
    for (const file of await filesUnder(out)) {
        if (file === "sw.js") continue;
        const revision = hash(await readFile(path.join(out, file)));
        // The folder's own address is its index.html.
        if (file === "index.html") files.push({ url: "./", revision });
        files.push({ url: file, revision });
    }
    const version = hash(files.map((file) => `${file.url} ${file.revision}\n`).join("")).slice(
        0,
        16,
    );
    const manifest = { version, files };
    const worker = await esbuild.transform(await readFile(path.join(WEB, "sw.js"), "utf8"), {
        minify: true,
        target: ["es2020"],
    });
    await writeFile(
        path.join(out, "sw.js"),
        `self.HORLO_PRECACHE=${JSON.stringify(manifest)};\n${worker.code}`,
    );
    return manifest;
}

// Builds the site into a new folder beside `out`, then puts it in out's place at once.
// wasm: the modules' files; fonts: the font files.
export async function buildSite({ wasm, fonts = [], out }) {
    const next = `${out}.next`;
    await rm(next, { recursive: true, force: true });
    await mkdir(next, { recursive: true });
    await page(next);
    for (const module of wasm) await cp(module, path.join(next, path.basename(module)));
    if (fonts.length > 0) await mkdir(path.join(next, "fonts"), { recursive: true });
    for (const font of fonts) await cp(font, path.join(next, "fonts", path.basename(font)));
    const count = await clips(path.join(path.dirname(out), "clips"), next);
    const manifest = await writeWorker(next);
    await rm(out, { recursive: true, force: true });
    await rename(next, out);
    return { count, manifest };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const given = argumentsOf("--wasm");
    const wasm = (given.length > 0 ? given : [path.join(ROOT, "build/web/horlo.wasm")]).map(
        (file) => path.resolve(file),
    );
    const out = path.resolve(argumentsOf("--out")[0] ?? path.join(ROOT, "build/web/site"));
    try {
        const fonts = argumentsOf("--font").map((file) => path.resolve(file));
        const { count, manifest } = await buildSite({ wasm, fonts, out });
        console.log(
            `site: ${path.relative(process.cwd(), out) || "."} (${manifest.files.length} files, ` +
                `${count} clips, version ${manifest.version})`,
        );
    } catch (error) {
        console.error(`build-site: ${error.message}`);
        process.exit(1);
    }
}
