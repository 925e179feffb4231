// The loader against a missing module and against a tiny module that needs system calls and
// a page function (fixtures/imports.wat).
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { loadCore } from "../../web/loader.js";
import { ROOT, startServer } from "./server.js";

const fixture = () => readFile(path.join(ROOT, "tests/web/fixtures/imports.wasm"));

let server;
before(async () => {
    server = await startServer();
});
after(() => server.close());

test("a missing module or a failed request rejects with the status", async () => {
    await assert.rejects(loadCore(`${server.url}/nothing.wasm`), /HTTP 404/);
});

test("system calls are answered and the page's functions reach the module", async () => {
    const told = [];
    const core = await loadCore(await fixture(), {
        env: { tell: (x) => (told.push(x), x * 10) },
    });
    const { exports } = core;
    assert.equal(exports.initialized(), 1, "_initialize ran");
    assert.equal(exports.tell_plus_one(4), 41);
    assert.deepEqual(told, [4]);

    const before = BigInt(Date.now()) * 1000000n;
    const now = exports.now_ns();
    assert.ok(now >= before && now < before + 5000000000n, `clock ${now}`);

    assert.equal(exports.fill_random(1000, 70000), 0);
    const random = core.readBytes(1000, 70000);
    // Both getRandomValues calls filled their part: no long run of zeros at either end.
    assert.ok(random.subarray(0, 64).some((b) => b !== 0));
    assert.ok(random.subarray(70000 - 64).some((b) => b !== 0));

    assert.equal(exports.close(3), 52, "an unanswered system call is 'not supported'");
});

test("texts decode in the encoding asked for", async () => {
    const core = await loadCore(await fixture(), { env: { tell: () => 0 } });
    assert.equal(core.readString(16), "ほるろ");
    assert.equal(core.readString(32, "shift_jis"), "ほるろ");
});

test("a page function the module needs but was not given is named", async () => {
    await assert.rejects(loadCore(await fixture()), /needs imports that were not given: env\.tell/);
});

test("a system call given by the caller replaces the loader's own", async () => {
    const core = await loadCore(await fixture(), {
        env: { tell: () => 0 },
        wasi_snapshot_preview1: { fd_close: () => 8 },
    });
    assert.equal(core.exports.close(3), 8);
});
