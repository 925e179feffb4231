// Tools for the learning path's page tests and its pictures (tools/web-lesson-states.js): the
// question shown, its right answer found by reading the dial off the screen as a child does, the
// hands set with the arrows, and the ways to the children's, the stages' and the grown-ups'
// screens. press: how a button is pressed (a click unless the caller taps or uses the keyboard).
import assert from "node:assert/strict";
import { readClock } from "./page-tools.js";

export const DIAL = ".lesson-dial";

export const click = (locator) => locator.click();

// Which kind of question shows: "read" (よむ), "set" (あわせる), "celebrating" once a stage is
// passed, or "other" (a verdict shown, no question to answer).
export const mode = (page) =>
    page.evaluate(() =>
        document.querySelector(".lesson-celebration")
            ? "celebrating"
            : document.querySelector(".lesson-answer:not(:disabled)")
              ? "read"
              : document.querySelector(".lesson-done:not(:disabled)")
                ? "set"
                : "other",
    );

const digits = (page, time) => page.locator(".lesson-digits", { hasText: new RegExp(`^${time}$`) });

// The answer button that shows time ("3:55"), and the ones that do not.
export const answerShowing = (page, time) =>
    page.locator(".lesson-answer").filter({ has: digits(page, time) });
export const answersNotShowing = (page, time) =>
    page.locator(".lesson-answer").filter({ hasNot: digits(page, time) });

// The answer that tells the time the dial shows.
export async function rightAnswer(page) {
    return answerShowing(page, (await readClock(page, DIAL)).time);
}

// The time an あわせる question asks for, as [hour, minute].
export async function targetTime(page) {
    const asked = await page.locator(".lesson-target .lesson-digits").textContent();
    return asked.trim().split(":").map(Number);
}

// How far (in steps of one) and which way from one reading to another on a ring of size n.
export const shortest = (from, to, n) => {
    const up = (((to - from) % n) + n) % n;
    return up <= n / 2 ? { step: "▲", count: up } : { step: "▼", count: n - up };
};

// Turns the hands with the arrows to hour:minute: the minutes first (the hour follows past 12),
// then the hour from where that left it.
export async function setByArrows(page, hour, minute, press = click) {
    for (const [unit, want, ring] of [
        ["ふん", minute, 60],
        ["じ", hour % 12, 12],
    ]) {
        const now = await readClock(page, DIAL);
        const have = unit === "ふん" ? now.minute : now.hour % 12;
        const { step, count } = shortest(have, want, ring);
        const arrow = page
            .locator("#lesson")
            .getByRole("button", { name: `${unit} ${step}`, exact: true });
        for (let k = 0; k < count; k++) await press(arrow);
    }
}

// Answers the question shown rightly: the answer that tells the dial's time (よむ), or the hands
// set by `set` (setByArrows, or a caller's drag) to the time asked and ✓ pressed (あわせる). The
// verdict must be せいかい. Answers the kind of question it was.
export async function answerRightly(page, { press = click, set = setByArrows } = {}) {
    const kind = await mode(page);
    if (kind === "read") {
        await press(await rightAnswer(page));
    } else {
        assert.equal(kind, "set", "a question to answer");
        const [hour, minute] = await targetTime(page);
        await set(page, hour, minute, press);
        const time = `${hour}:${String(minute).padStart(2, "0")}`;
        assert.equal((await readClock(page, DIAL)).time, time, "the hands set");
        await press(page.locator(".lesson-done"));
    }
    const verdict = page.locator(".lesson-verdict:is(.right, .again, .shown)");
    await verdict.waitFor({ timeout: 3000 });
    assert.equal(await verdict.getAttribute("class"), "lesson-verdict right");
    return kind;
}

export const next = (page, press = click) => press(page.locator(".lesson-next"));

// れんしゅう pressed and the child with picture chosen: the stages shown.
export async function chooseChild(page, picture, press = click) {
    await press(page.locator("#lesson-open"));
    await press(page.locator(`.lesson-picture[data-picture="${picture}"]`));
    await page.locator(".lesson-stage").first().waitFor();
}

// From the stages, stage begun: its first question shown.
export async function beginStage(page, stage, press = click) {
    await press(page.locator(`.lesson-stage[data-stage="${stage}"]`));
    await page.waitForSelector(DIAL);
}

export async function begin(page, picture = 0, stage = 1, press = click) {
    await chooseChild(page, picture, press);
    await beginStage(page, stage, press);
}

export const starsOf = (page, stage) =>
    page.locator(`.lesson-stage[data-stage="${stage}"] .lesson-stars`).textContent();

// The grown-ups' view opened from the menu.
export async function grownUps(page, press = click) {
    await press(page.getByRole("menuitem", { name: "ヘルプ" }));
    await press(page.getByRole("menuitem", { name: "おうちのひとへ" }));
    await page.locator(".lesson-grownups").waitFor();
}
