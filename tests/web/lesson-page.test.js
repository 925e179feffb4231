// The learning path (れんしゅう) in headless Chromium, as a child and a grown-up use it: the dial
// read off the screen as a child reads it, answers picked, hands dragged with a finger or turned
// with the arrows, progress kept across a reload offline and apart for each child, the grown-ups'
// view, a stored record that cannot be read, and the whole way through by keyboard alone.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { launchBrowser } from "./browser.js";
import { startServer } from "./server.js";
import { LESSON_ASIDE_KEY, LESSON_RECORD_KEY } from "../../web/lesson/lesson-ids.js";
import {
    clipsSince,
    clipCount,
    dialBox,
    finger,
    onDial,
    openPage,
    readClock,
    started,
    until,
} from "./page-tools.js";
import {
    DIAL,
    answerRightly,
    answerShowing,
    answersNotShowing,
    begin,
    beginStage,
    click,
    grownUps,
    mode,
    next,
    starsOf,
    targetTime,
} from "./lesson-tools.js";

const TIMEOUT = { timeout: 120000 };
const RECORD_KEY = LESSON_RECORD_KEY;
const ASIDE_KEY = LESSON_ASIDE_KEY;
const HINT_SWAPPED = "みじかい はりは 「じ」、ながい はりは 「ふん」 だよ";

let server, browser;
before(async () => {
    server = await startServer();
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

const open = (options) => openPage(browser, server.url, options);

const verdict = (page) =>
    page.evaluate(() => {
        const shown = document.querySelector(".lesson-verdict");
        return {
            kind: shown.className.replace("lesson-verdict", "").trim(),
            words: shown.textContent,
        };
    });

// Answers rightly until the stage's celebration; answers how many questions it took.
async function passStage(page, press = click) {
    for (let asked = 1; asked <= 20; asked++) {
        await answerRightly(page, { press });
        // The celebration follows the verdict that passed the stage.
        await next(page, press);
        if ((await mode(page)) === "celebrating") return asked;
    }
    throw new Error("the stage was not passed");
}

test("a new child passes stage 1 by reading the dial and setting the hands", TIMEOUT, async () => {
    const page = await open({ viewport: { width: 390, height: 844 } });
    await begin(page);
    // The dial never tells the answer.
    assert.doesNotMatch(await page.locator(DIAL).getAttribute("aria-label"), /\d|じ\s/);
    // Each answer is named by its reading and shows its digits over it.
    const names = await page
        .locator(".lesson-answer")
        .evaluateAll((all) => all.map((b) => b.ariaLabel));
    for (const name of names) assert.match(name, /^\d+じ (ちょうど|\d+[ふぷ]ん|はん)/);
    const asked = await passStage(page);
    assert.ok(asked >= 10, `passed after ${asked} questions`);
    assert.match(await page.locator(".lesson-celebration").textContent(), /ちょうど クリア/);
    await page.click(".lesson-next");
    // The next stage goes on at once.
    await page.waitForSelector(DIAL);
    assert.match(await page.locator(".lesson-title").textContent(), /はん/);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test(
    "a swapped-hands answer says and shows its hint; the same question stays",
    TIMEOUT,
    async () => {
        const page = await open();
        await begin(page);
        for (let k = 0; k < 12; k++) {
            if ((await mode(page)) === "read") {
                const { hour, minute, time } = await readClock(page, DIAL);
                // The hour read from the minute hand, the minute from the hour hand.
                const swapped = `${minute / 5 || 12}:${String((hour % 12) * 5).padStart(2, "0")}`;
                const answer = answerShowing(page, swapped);
                // (12:00 swapped is itself.)
                if (swapped !== time && (await answer.count()) === 1) {
                    const from = await clipCount(page);
                    await answer.click();
                    const shown = await verdict(page);
                    assert.equal(shown.kind, "again");
                    assert.match(shown.words, /おしいね/);
                    assert.match(shown.words, new RegExp(HINT_SWAPPED));
                    await until(page, () =>
                        window.__horloClipEvents.some((e) => e.url?.includes("hint-swapped")),
                    );
                    assert.ok((await clipsSince(page, from)).includes("lesson/hint-swapped.mp3"));
                    // Still the same question: three answers to pick from.
                    assert.equal(await page.locator(".lesson-answer:not(:disabled)").count(), 3);
                    await page.context().close();
                    return;
                }
            }
            await answerRightly(page);
            await next(page);
        }
        throw new Error("no swapped answer was offered");
    },
);

test(
    "a set-the-clock question answered by dragging both hands with a finger",
    TIMEOUT,
    async () => {
        const page = await open({ viewport: { width: 820, height: 1180 }, hasTouch: true });
        await begin(page);
        while ((await mode(page)) !== "set") {
            await answerRightly(page);
            await next(page);
        }
        const [hour, minute] = await targetTime(page);
        const box = await dialBox(page, DIAL);
        const touch = await finger(page);
        const drag = async (from, to) => {
            await touch.down(from.x, from.y);
            for (let k = 1; k <= 4; k++) {
                await touch.move(
                    from.x + ((to.x - from.x) * k) / 4,
                    from.y + ((to.y - from.y) * k) / 4,
                );
            }
            await touch.up();
        };
        // The minute hand from where it points now, out near its tip; then the hour hand, near the
        // centre, from hour to hour.
        const start = await readClock(page, DIAL);
        await drag(onDial(box, start.minute, 0.8), onDial(box, minute, 0.8));
        await drag(
            onDial(box, ((await readClock(page, DIAL)).hour % 12) * 5, 0.35),
            onDial(box, (hour % 12) * 5, 0.35),
        );
        assert.equal(
            (await readClock(page, DIAL)).time,
            `${hour}:${String(minute).padStart(2, "0")}`,
        );
        await page.click(".lesson-done");
        assert.equal((await verdict(page)).kind, "right");
        // And the next one by the arrows, answerRightly's way.
        await next(page);
        while ((await mode(page)) !== "set") {
            await answerRightly(page);
            await next(page);
        }
        assert.equal(await answerRightly(page), "set");
        await page.context().close();
    },
);

test("progress survives a reload offline, and each child's stays apart", TIMEOUT, async () => {
    const page = await open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until(page, () => navigator.serviceWorker.controller !== null);
    await begin(page, 2);
    await answerRightly(page);
    await next(page);
    await answerRightly(page);
    assert.ok(await page.evaluate((key) => localStorage.getItem(key), RECORD_KEY));

    await page.context().setOffline(true);
    await page.reload();
    await started(page);
    await page.click("#lesson-open");
    // The child is known by the picture, first among them.
    await until(
        page,
        () => document.querySelector(".lesson-picture.known")?.dataset.picture === "2",
    );
    await page.click('.lesson-picture[data-picture="2"]');
    assert.equal(await starsOf(page, 1), "★2");
    await page.click(".lesson-change");
    await page.click('.lesson-picture[data-picture="5"]');
    assert.equal(await starsOf(page, 1), "★0");
    assert.equal(await page.locator('.lesson-stage[data-stage="2"]').isDisabled(), true);
    await page.context().close();
});

test("the grown-ups' view shows each child's stars and top mistake", TIMEOUT, async () => {
    const page = await open();
    await begin(page, 1);
    await answerRightly(page);
    await next(page);
    // A wrong answer: one that is not the dial's time.
    const { time } = await readClock(page, DIAL);
    await answersNotShowing(page, time).first().click();
    assert.equal((await verdict(page)).kind, "again");
    await page.click(".lesson-back");
    await grownUps(page);
    const child = page.locator(".lesson-child");
    await child.waitFor();
    assert.match(await child.locator("h3").textContent(), /あおい ほし/);
    assert.match(await child.textContent(), /もんだい 2 もん/);
    assert.match(await child.locator(".lesson-table").textContent(), /ちょうど★1/);
    assert.match(await child.locator(".lesson-advice").textContent(), /ので、.+ください。/);
    // Starting again is asked twice.
    await child.locator(".lesson-again").click();
    assert.match(await child.textContent(), /もんだい 2 もん/);
    await page.locator(".lesson-again").click();
    assert.match(await page.locator(".lesson-child").textContent(), /もんだい 0 もん/);
    await page.context().close();
});

test(
    "a corrupt stored record starts fresh, kept aside, and the grown-up is told",
    TIMEOUT,
    async () => {
        const broken = "horlo-lesson 1\nchildren 9 {{{";
        const page = await open({ storage: { [RECORD_KEY]: broken } });
        await grownUps(page);
        await page.locator(".lesson-notice").waitFor();
        assert.match(await page.locator(".lesson-notice").textContent(), /よめなかった/);
        assert.equal(await page.evaluate((key) => localStorage.getItem(key), ASIDE_KEY), broken);
        assert.match(await page.locator(".lesson-grownups").textContent(), /まだ だれも/);
        await page.click(".lesson-back");
        await page.click("#lesson-open");
        assert.equal(await page.locator(".lesson-picture.known").count(), 0);
        await page.context().close();
    },
);

test("keyboard alone: from the first screen to a passed stage", TIMEOUT, async () => {
    const page = await open();
    // Tab to れんしゅう from the start of the page.
    for (let k = 0; k < 60; k++) {
        await page.keyboard.press("Tab");
        if (await page.evaluate(() => document.activeElement?.id === "lesson-open")) break;
    }
    await page.keyboard.press("Enter");
    await page.waitForSelector(".lesson-picture");
    // Tab to a thing, then Enter: what a keyboard user does.
    const press = async (locator) => {
        const handle = await locator.elementHandle();
        for (let k = 0; k < 40; k++) {
            if (await handle.evaluate((node) => node === document.activeElement)) break;
            await page.keyboard.press("Tab");
        }
        assert.ok(await handle.evaluate((node) => node === document.activeElement));
        await page.keyboard.press("Enter");
    };
    await press(page.locator('.lesson-picture[data-picture="0"]'));
    await beginStage(page, 1, press);
    await passStage(page, press);
    assert.match(await page.locator(".lesson-celebration").textContent(), /クリア/);
    await page.context().close();
});

test(
    "the record saved to a file loads on another device, checked before it replaces anything",
    TIMEOUT,
    async () => {
        const first = await open();
        await begin(first, 3);
        await answerRightly(first);
        await first.click(".lesson-back");
        await grownUps(first);
        const [download] = await Promise.all([
            first.waitForEvent("download"),
            first.click(".lesson-save"),
        ]);
        const saved = await readFile(await download.path(), "utf8");
        assert.equal(saved, await first.evaluate((key) => localStorage.getItem(key), RECORD_KEY));
        await first.context().close();

        const other = await open();
        await grownUps(other);
        const file = other.locator(".lesson-file");
        const result = other.locator(".lesson-file-result");
        // A damaged file and one too large are refused, and nothing is replaced.
        for (const bad of [saved.replace("stage 1", "stage 9"), saved + " ".repeat(5000)]) {
            await file.setInputFiles({
                name: "horlo-lesson.txt",
                mimeType: "text/plain",
                buffer: Buffer.from(bad),
            });
            await until(other, () => document.querySelector(".lesson-file-result")?.textContent);
            assert.match(await result.textContent(), /よめませんでした/);
            assert.match(await other.locator(".lesson-grownups").textContent(), /まだ だれも/);
            assert.equal(
                await other.evaluate((key) => localStorage.getItem(key), RECORD_KEY),
                null,
            );
            await result.evaluate((node) => (node.textContent = ""));
        }
        await file.setInputFiles({
            name: "horlo-lesson.txt",
            mimeType: "text/plain",
            buffer: Buffer.from(saved),
        });
        await until(other, () => document.querySelector(".lesson-child"));
        assert.match(await other.locator(".lesson-child h3").textContent(), /みどりの しかく/);
        assert.match(await other.locator(".lesson-table").textContent(), /ちょうど★1/);
        assert.equal(await other.evaluate((key) => localStorage.getItem(key), RECORD_KEY), saved);
        await other.context().close();
    },
);
