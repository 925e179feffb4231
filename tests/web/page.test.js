// The page as served: the core loads and answers, and after one visit the page works offline.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.js";
import { startServer } from "./server.js";

let server, browser;
before(async () => {
    [server, browser] = await Promise.all([startServer(), launchBrowser()]);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

test("the page loads the core, and works offline after one visit", { timeout: 30000 }, async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(`${server.url}/`);
    assert.equal(await page.title(), "ほるろ");
    await page.waitForFunction(() =>
        document.getElementById("status").textContent.startsWith("とけい"),
    );
    // Once the worker controls the page, everything is kept.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    await context.setOffline(true);
    await page.reload({ timeout: 10000 });
    await page.waitForFunction(() =>
        document.getElementById("status").textContent.startsWith("とけい"),
    );
    const clip = await page.evaluate(async () => (await fetch("voice/minute-59.wav")).status);
    assert.equal(clip, 200);
    await context.close();
});
