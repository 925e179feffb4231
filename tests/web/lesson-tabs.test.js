// The learning path open in two tabs of one browser: each follows the record the other stores,
// on whatever screen it shows, and a record that cannot be read does not wipe the progress and is
// kept aside.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.js";
import { startServer } from "./server.js";
import { LESSON_ASIDE_KEY, LESSON_RECORD_KEY } from "../../web/lesson/lesson-ids.js";
import { openPage, until } from "./page-tools.js";
import { beginStage, chooseChild, grownUps, rightAnswer, starsOf } from "./lesson-tools.js";

const TIMEOUT = { timeout: 120000 };

let server, browser;
before(async () => {
    [server, browser] = await Promise.all([startServer(), launchBrowser()]);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// The first question of a visit is read off the dial: the answer showing its time.
async function answerFirstQuestion(page) {
    await (await rightAnswer(page)).click();
    assert.match(await page.locator(".lesson-verdict").getAttribute("class"), /right/);
}

const textOf = (page, selector) => page.locator(selector).textContent();

// Waits until the text of selector in page matches pattern.
const showing = (page, selector, pattern) =>
    until(
        page,
        ([s, source]) => new RegExp(source).test(document.querySelector(s)?.textContent ?? ""),
        [selector, pattern.source],
    );

test("two tabs follow each other's record", TIMEOUT, async () => {
    const context = await browser.newContext();
    const first = await openPage(context, server.url);
    const second = await openPage(context, server.url);
    await second.click("#lesson-open");
    await second.waitForSelector(".lesson-picture");

    // A child added in one tab shows among the known ones in the other.
    await chooseChild(first, 2);
    await until(
        second,
        () => document.querySelector(".lesson-picture.known")?.dataset.picture === "2",
    );
    await second.click('.lesson-picture[data-picture="2"]');
    assert.equal(await starsOf(second, 1), "★0");

    // A star earned in one tab shows on the other's stages.
    await beginStage(first, 1);
    await answerFirstQuestion(first);
    await showing(second, '.lesson-stage[data-stage="1"] .lesson-stars', /^★1$/);

    // The other tab's question goes on while this one answers; its next answer counts on from
    // both, instead of writing over this tab's star.
    await beginStage(second, 1);
    await answerFirstQuestion(second);
    assert.match(await textOf(second, ".lesson-title"), /★2$/);
    await first.click(".lesson-next");
    await first.waitForSelector(".lesson-answer:not(:disabled)");
    await (await rightAnswer(first)).click();
    assert.match(await textOf(first, ".lesson-title"), /★3$/);

    // A record that cannot be read, stored by another tab, leaves this tab's progress as it is.
    await second.evaluate(
        (key) => localStorage.setItem(key, "not a record {{{"),
        LESSON_RECORD_KEY,
    );
    await first.click(".lesson-back");
    await chooseChild(first, 2);
    assert.equal(await starsOf(first, 1), "★3");
    // ...and is kept aside before this tab's next answer writes over it.
    assert.equal(
        await first.evaluate((key) => localStorage.getItem(key), LESSON_ASIDE_KEY),
        "not a record {{{",
    );

    // The grown-ups' view follows too.
    await second.click(".lesson-back");
    await grownUps(second);
    await second.locator(".lesson-child").waitFor();
    assert.match(await textOf(second, ".lesson-child"), /もんだい 3 もん/);
    await beginStage(first, 1);
    await answerFirstQuestion(first);
    await showing(second, ".lesson-child", /もんだい 4 もん/);
    assert.match(await textOf(second, ".lesson-table"), /ちょうど★4/);
    assert.match(
        await first.evaluate((key) => localStorage.getItem(key), LESSON_RECORD_KEY),
        /^horlo-lesson 1\n/,
    );
    assert.deepEqual([...first.errors, ...second.errors], []);
    await context.close();
});
