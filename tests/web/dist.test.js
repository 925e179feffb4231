// The release zip for a static web host (tools/dist-web.cmake, the dist target): it holds exactly
// the site's files that the service worker keeps, plus the worker itself, in one folder, and
// nothing else.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtemp, readFile, readdir, rm, stat } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import vm from "node:vm";
import { ROOT, SITE } from "./server.js";

// The built worker's list of files, run in a bare context that only takes its handlers.
async function workerFiles() {
    const source = await readFile(path.join(SITE, "sw.js"), "utf8");
    const self = { addEventListener: () => {} };
    vm.runInContext(source, vm.createContext({ self }));
    return self.HORLO_PRECACHE.files.map((file) => file.url);
}

test("the web zip holds the worker's files and nothing else", { timeout: 60000 }, async () => {
    const out = await mkdtemp(path.join(tmpdir(), "horlo-dist-"));
    try {
        const wasm = path.join(ROOT, "build/web/horlo.wasm");
        execFileSync("cmake", [
            `-DSITE=${SITE}`,
            "-DNAME=horlo-web",
            `-DOUT_DIR=${out}`,
            "-P",
            path.join(ROOT, "tools/dist-web.cmake"),
        ]);
        const listed = execFileSync("cmake", ["-E", "tar", "tf", "horlo-web.zip"], { cwd: out })
            .toString()
            .split("\n")
            .filter((name) => name !== "" && !name.endsWith("/"));
        assert.ok(
            listed.every((name) => name.startsWith("horlo-web/")),
            "all in one folder",
        );
        const inZip = listed.map((name) => name.slice("horlo-web/".length)).sort();

        // "./" is the folder's index.html; the worker is not in its own list.
        const kept = (await workerFiles()).map((file) => (file === "./" ? "index.html" : file));
        const expected = [...new Set([...kept, "sw.js"])].sort();
        assert.deepEqual(inZip, expected);

        // The module packed is the one built.
        const packed = await readFile(path.join(out, "horlo-web/horlo.wasm"));
        assert.ok(packed.equals(await readFile(wasm)));
    } finally {
        await rm(out, { recursive: true, force: true });
    }
});

// The learning path fetches its clips when it is opened: together they stay a small download.
test("the learning path's clips, as the page fetches them, weigh under 300 KiB", async () => {
    const folder = path.join(SITE, "voice/lesson");
    const names = (await readdir(folder)).filter((name) => name.endsWith(".mp3"));
    assert.ok(names.length > 0, "the lesson's clips are built");
    let bytes = 0;
    for (const name of names) bytes += (await stat(path.join(folder, name))).size;
    assert.ok(bytes < 300 * 1024, `${bytes} bytes`);
});
