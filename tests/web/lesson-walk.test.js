// The learning path walked from stage 1 to stage 6 in headless Chromium, on a phone, a tablet held
// either way and a desktop: every stage passed with real input somewhere (answers tapped or
// clicked after reading the dial off the screen, hands dragged by finger or mouse or turned with
// the arrows), and at every size each stage's questions checked to fit: every button in view and
// large enough to press, the dial whole, nothing wider than the screen, the verdict's つぎへ and
// the celebration within reach.
import { describe, test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.js";
import { startServer } from "./server.js";
import { dialBox, finger, onDial, openPage, readClock } from "./page-tools.js";
import {
    DIAL,
    answerRightly,
    beginStage,
    chooseChild,
    grownUps,
    mode,
    next,
    setByArrows,
} from "./lesson-tools.js";

const TIMEOUT = { timeout: 120000 };
const STAGES = 6;

const SIZES = {
    phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
    "tablet upright": { viewport: { width: 820, height: 1180 }, hasTouch: true, isMobile: true },
    "tablet on its side": {
        viewport: { width: 1180, height: 820 },
        hasTouch: true,
        isMobile: true,
    },
    desktop: { viewport: { width: 1280, height: 800 } },
};

let server, browser;
before(async () => {
    server = await startServer();
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// The page at a size, with the hand that uses it: taps and a finger where there is a touch screen,
// clicks and the mouse elsewhere.
async function openAt(size) {
    const options = SIZES[size];
    const page = await openPage(browser, server.url, options);
    page.press = options.hasTouch ? (locator) => locator.tap() : (locator) => locator.click();
    if (options.hasTouch) {
        const touch = await finger(page);
        page.drag = async (points) => {
            await touch.down(points[0].x, points[0].y);
            for (const { x, y } of points.slice(1)) await touch.move(x, y);
            // The finger rests before it lifts, as a child's does: lifted moving, it would fling,
            // and the browser swallows the tap that stops a fling (the next button's press).
            await new Promise((resolve) => setTimeout(resolve, 100));
            const last = points.at(-1);
            await touch.move(last.x, last.y);
            await touch.up();
        };
    } else {
        page.drag = async (points) => {
            await page.mouse.move(points[0].x, points[0].y);
            await page.mouse.down();
            for (const { x, y } of points.slice(1)) await page.mouse.move(x, y);
            await page.mouse.up();
        };
    }
    return page;
}

const two = (n) => String(n).padStart(2, "0");

// What is off: the screen wider than the view; each thing in #lesson to press (a button, the
// file picker's label, a summary to open) too small for a finger; and each of `whole` (selectors)
// not wholly in view.
const faults = (page, whole) =>
    page.evaluate((whole) => {
        const found = [];
        const inView = (box) =>
            box.left >= 0 &&
            box.top >= 0 &&
            box.right <= innerWidth + 0.5 &&
            box.bottom <= innerHeight + 0.5;
        const root = document.getElementById("lesson");
        if (
            root.scrollWidth > root.clientWidth ||
            document.documentElement.scrollWidth > innerWidth
        )
            found.push(`wider than the view: ${root.scrollWidth} > ${root.clientWidth}`);
        const name = (node) => `${node.className} "${node.ariaLabel ?? node.textContent}"`;
        for (const node of root.querySelectorAll("button, .lesson-load, summary")) {
            const box = node.getBoundingClientRect();
            if (box.width < 44 || box.height < 44)
                found.push(`${name(node)}: ${box.width} x ${box.height}`);
        }
        for (const node of root.querySelectorAll(whole)) {
            const box = node.getBoundingClientRect();
            if (!inView(box)) found.push(`${name(node)}: out of view at ${box.top}..${box.bottom}`);
        }
        return found;
    }, whole);

// A question shows whole, without scrolling: the dial and every button. Its verdict, once given,
// is brought into view (on the next frame) with its つぎへ; the celebration shows its button.
const QUESTION = "#lesson button, .lesson-dial";
const VERDICT = ".lesson-verdict, .lesson-next";

async function assertFits(page, whole, where) {
    await page.clock.runFor(50);
    assert.deepEqual(await faults(page, whole), [], where);
}

// Each answer's digits and its reading (its accessible name) tell the same time.
async function assertAnswersAgree(page, where) {
    const answers = await page.locator(".lesson-answer").evaluateAll((all) =>
        all.map((b) => ({
            name: b.ariaLabel,
            digits: b.querySelector(".lesson-digits").textContent,
            reading: b.querySelector(".lesson-reading").textContent,
        })),
    );
    for (const { name, digits, reading } of answers) {
        assert.equal(name, reading, where);
        const [, hour, rest] = /^(\d+)じ (.*)$/.exec(reading) ?? [];
        const minute =
            rest === "ちょうど" ? 0 : Number(/^(\d+)[ふぷ]ん(（はん）)?$/.exec(rest)?.[1] ?? NaN);
        if (rest?.includes("はん")) assert.equal(minute, 30, `${where}: ${reading}`);
        assert.equal(`${hour}:${two(minute)}`, digits, `${where}: ${reading}`);
    }
}

// The way round the dial from one place to another (in minutes, 0 to 60), by the shorter side, in
// steps of at most five minutes: a finger's path along the dial.
function arc(from, to) {
    const turn = ((((to - from) % 60) + 90) % 60) - 30;
    const steps = Math.max(1, Math.ceil(Math.abs(turn) / 5));
    return Array.from({ length: steps + 1 }, (_, k) => from + (turn * k) / steps);
}

// Sets the hands to the time asked by dragging them: the long hand out near its tip round to the
// minute, then the short hand near the centre round to where it belongs at that time (between
// two numerals once the minutes are past the hour).
async function setByDragging(page, hour, minute) {
    const box = await dialBox(page, DIAL);
    const now = await readClock(page, DIAL);
    await page.drag(arc(now.minute, minute).map((m) => onDial(box, m, 0.8)));
    const set = await readClock(page, DIAL);
    assert.equal(set.minute, minute, "the long hand dragged");
    const hourAt = (h, m) => (h % 12) * 5 + m / 12;
    await page.drag(
        arc(hourAt(set.hour, minute), hourAt(hour, minute)).map((m) => onDial(box, m, 0.35)),
    );
}

// Answers the question shown rightly, then on. How: "drag" or "arrows" for an あわせる question.
// check: the question's fit and its answers checked before answering, its verdict's after.
async function answerAndGoOn(page, how, check) {
    const asked = await mode(page);
    if (check) {
        await assertFits(page, QUESTION, `${check}, ${asked}`);
        if (asked === "read") await assertAnswersAgree(page, check);
    }
    const set = how === "drag" ? setByDragging : setByArrows;
    await answerRightly(page, { press: page.press, set });
    if (check) await assertFits(page, VERDICT, `${check}, ${asked}: the verdict`);
    await next(page, page.press);
    return asked;
}

// From the question shown, answers until both kinds were asked (checked at the first of each);
// with pass, on until the stage is passed. Answers the number of questions.
async function playStage(page, { where, how, pass = false }) {
    const checked = new Set();
    for (let asked = 1; asked <= 25; asked++) {
        const now = await mode(page);
        await answerAndGoOn(page, how, checked.has(now) ? null : where);
        checked.add(now);
        const after = await mode(page);
        if (after === "celebrating") {
            assert.ok(pass, `${where}: passed unasked`);
            await assertFits(page, QUESTION, `${where}: the celebration`);
            return asked;
        }
        if (!pass && checked.size === 2) return asked;
    }
    throw new Error(`${where}: ${pass ? "not passed" : "no あわせる question"}`);
}

// The stages screen of the child with picture: each stage open, passed, or neither.
async function stagesOf(page, picture) {
    await chooseChild(page, picture, page.press);
    return page
        .locator(".lesson-stage")
        .evaluateAll((all) =>
            all.map((b) =>
                b.classList.contains("passed") ? "passed" : b.disabled ? "shut" : "open",
            ),
        );
}

// The grown-ups' view, with a child in it, checked to fit.
async function grownUpsChecked(page) {
    await grownUps(page, page.press);
    await page.locator(".lesson-child").waitFor();
    // It scrolls; everything in it is large enough to press, and no wider than the screen.
    await assertFits(page, ".lesson-bar", "the grown-ups' view");
}

// The grown-ups' view opens every stage for the child with picture.
async function openEveryStage(page, picture) {
    await stagesOf(page, picture);
    await page.press(page.locator(".lesson-back"));
    await grownUpsChecked(page);
    for (let k = 1; k < STAGES; k++) await page.press(page.locator(".lesson-open-stage").first());
    assert.equal(await page.locator(".lesson-open-stage").count(), 0);
    await page.press(page.locator(".lesson-back"));
}

// Two at a time: each size in a context of its own, and the walk takes the longest.
describe("the learning path at each size", { concurrency: 2 }, () => {
    test("a new child goes from stage 1 to stage 6 on a phone", TIMEOUT, async () => {
        const page = await openAt("phone");
        assert.deepEqual(await stagesOf(page, 4), ["open", "shut", "shut", "shut", "shut", "shut"]);
        await beginStage(page, 1, page.press);
        for (let stage = 1; stage <= STAGES; stage++) {
            const asked = await playStage(page, {
                where: `phone, stage ${stage}`,
                how: "drag",
                pass: true,
            });
            assert.ok(asked >= 10, `stage ${stage} passed after ${asked} questions`);
            const celebration = page.locator(".lesson-celebration");
            assert.match(await celebration.textContent(), /クリア/);
            if (stage === STAGES) {
                // The last celebration's button goes back to the stages, every one passed.
                await page.press(celebration.locator(".lesson-next"));
                await page.locator(".lesson-stage").first().waitFor();
                assert.equal(await page.locator(".lesson-stage.passed").count(), STAGES);
                await page.press(page.locator(".lesson-back"));
                await grownUpsChecked(page);
                assert.equal(
                    await page.locator(".lesson-table td", { hasText: /^クリア$/ }).count(),
                    STAGES,
                );
            } else if (stage % 2 === 1) {
                // On at once to the next stage.
                await page.press(celebration.locator(".lesson-next"));
                await page.waitForSelector(DIAL);
            } else {
                // Back to the stages: each one passed so far shows so, the next one is open.
                await page.press(page.locator(".lesson-back"));
                assert.deepEqual(
                    await stagesOf(page, 4),
                    Array.from({ length: STAGES }, (_, k) =>
                        k < stage ? "passed" : k === stage ? "open" : "shut",
                    ),
                    `after stage ${stage}`,
                );
                await beginStage(page, stage + 1, page.press);
            }
        }
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });

    for (const [size, passing] of [
        ["tablet upright", 2],
        ["tablet on its side", 5],
        ["desktop", 3],
    ]) {
        test(
            `every stage's questions fit and work on a ${size}; stage ${passing} passed there`,
            TIMEOUT,
            async () => {
                const page = await openAt(size);
                await openEveryStage(page, 6);
                for (let stage = 1; stage <= STAGES; stage++) {
                    assert.equal((await stagesOf(page, 6))[stage - 1], "open");
                    await beginStage(page, stage, page.press);
                    await playStage(page, {
                        where: `${size}, stage ${stage}`,
                        how: stage % 2 ? "drag" : "arrows",
                        pass: stage === passing,
                    });
                    await page.press(page.locator(".lesson-back"));
                }
                const after = await stagesOf(page, 6);
                assert.equal(after[passing - 1], "passed");
                assert.equal(after.filter((shown) => shown === "passed").length, 1);
                assert.deepEqual(page.errors, []);
                await page.context().close();
            },
        );
    }
});
