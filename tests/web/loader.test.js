// The loader against the real core module and against a tiny module that needs system calls and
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

test("the core loads over HTTP and answers from its own tables and texts", async () => {
    const core = await loadCore(`${server.url}/horlo.wasm`);
    const { horlo_hour_clip, horlo_minute_clip, horlo_date_title } = core.exports;
    assert.deepEqual(
        [0, 1, 11].map((h) => horlo_hour_clip(h)),
        [812, 801, 811],
    );
    assert.equal(horlo_minute_clip(59), 759);
    // The texts of the web build are UTF-8.
    assert.equal(
        core.readString(horlo_date_title(2026, 12, 6)),
        "きょうは 2026ねん 12がつ 6にち です",
    );
    assert.ok(core.memory instanceof WebAssembly.Memory);
});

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
