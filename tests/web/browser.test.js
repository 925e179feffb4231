// The browser test tools on a small fixture page: the clips it plays, in order, and its canvas.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, screenPixels } from "./browser.js";
import { clipEvents, recordClips, waitForClips } from "./recorder.js";
import { startServer } from "./server.js";

let server, browser;
before(async () => {
    [server, browser] = await Promise.all([startServer({ fixtures: true }), launchBrowser()]);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

test(
    "the clips a page plays are recorded in order, without help from the page",
    { timeout: 30000 },
    async () => {
        const page = await browser.newPage();
        await recordClips(page);
        await page.goto(`${server.url}/fixtures/clips.html`);
        assert.deepEqual(await waitForClips(page, 2), [
            "/voice/hour-03.mp3",
            "/voice/minute-30.mp3",
        ]);
        await page.waitForFunction(() => document.title === "done");
        // The second started only once the first had ended.
        const events = (await clipEvents(page)).map((e) => `${e.event} ${e.path}`);
        assert.deepEqual(events, [
            "start /voice/hour-03.mp3",
            "ended /voice/hour-03.mp3",
            "start /voice/minute-30.mp3",
            "ended /voice/minute-30.mp3",
        ]);
        await page.close();
    },
);

test("the canvas is read off the screen", { timeout: 30000 }, async () => {
    const page = await browser.newPage({ viewport: { width: 400, height: 300 } });
    await page.goto(`${server.url}/fixtures/clips.html`);
    const shot = await screenPixels(page, { x: 0, y: 0, width: 200, height: 100 });
    assert.deepEqual(shot.pixel(50, 50), [255, 0, 0, 255]);
    assert.deepEqual(shot.pixel(150, 50), [0, 0, 255, 255]);
    await page.close();
});
