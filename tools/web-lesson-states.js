// The learning path (れんしゅう) brought into each state worth a picture, for
// tools/web-screenshots.js (the README's) and tools/web-looks.js (every state at every size): a
// stage passed and its celebration, the children's screen with that child known, the stages with
// the first passed and the next open, a よむ question answered wrong (the hint shown and the dial
// lit), an あわせる question and its right answer, and the grown-ups' view. The dial is read off the screen, as the
// page tests read it.
import { readClock } from "../tests/web/page-tools.js";

const DIAL = ".lesson-dial";
// The verdict's words and the dial's highlight drawn, the clip's first words said.
const SHOWN = 400;

const mode = (page) =>
    page.evaluate(() =>
        document.querySelector(".lesson-celebration")
            ? "celebrating"
            : document.querySelector(".lesson-answer:not(:disabled)")
              ? "read"
              : "set",
    );

const answerShowing = (page, time, right = true) =>
    page.locator(".lesson-answer").filter({
        [right ? "has" : "hasNot"]: page.locator(".lesson-digits", {
            hasText: new RegExp(`^${time}$`),
        }),
    });

// Answers the question shown rightly: the answer that reads the dial, or the hands turned with the
// arrows to the time asked; then つぎへ unless stay.
async function answerRightly(page, stay = false) {
    if ((await mode(page)) === "read") {
        await answerShowing(page, (await readClock(page, DIAL)).time).click();
    } else {
        const asked = await page.locator(".lesson-target .lesson-digits").textContent();
        const [hour, minute] = asked.trim().split(":").map(Number);
        for (;;) {
            const now = await readClock(page, DIAL);
            if (now.minute === minute) break;
            const up = (minute - now.minute + 60) % 60 <= 30;
            await page.locator(`.lesson-arrow.minute >> nth=${up ? 0 : 1}`).click();
        }
        for (;;) {
            const now = await readClock(page, DIAL);
            if (now.hour % 12 === hour % 12) break;
            await page.locator(".lesson-arrow.hour >> nth=0").click();
        }
        await page.locator(".lesson-done").click();
    }
    if (!stay) await page.locator(".lesson-next").click();
}

async function grownUps(page) {
    await page.getByRole("menuitem", { name: "ヘルプ" }).click();
    await page.getByRole("menuitem", { name: "おうちのひとへ" }).click();
    await page.locator(".lesson-grownups").waitFor();
}

// The states in the order they can be reached one after the other on one page.
export const LESSON_STATES = [
    "lesson-celebration",
    "lesson-children",
    "lesson-stages",
    "lesson-hint",
    "lesson-set",
    "lesson-right",
    "lesson-grownups",
];

// Brings the page from the state before `state` (in LESSON_STATES; the clock for the first) to it.
export async function reachLesson(page, state) {
    switch (state) {
        case "lesson-celebration":
            await page.click("#lesson-open");
            await page.click('.lesson-picture[data-picture="1"]');
            await page.click('.lesson-stage[data-stage="1"]');
            await page.waitForSelector(DIAL);
            for (let asked = 0; (await mode(page)) !== "celebrating"; asked++) {
                if (asked > 20) throw new Error("stage 1 was not passed");
                await answerRightly(page);
            }
            break;
        case "lesson-children":
            await page.click(".lesson-back");
            await page.click("#lesson-open");
            await page.waitForSelector(".lesson-picture.known");
            break;
        case "lesson-stages":
            await page.click(".lesson-picture.known");
            await page.waitForSelector(".lesson-stage.passed");
            break;
        case "lesson-hint": {
            await page.click('.lesson-stage[data-stage="2"]');
            await page.waitForSelector(DIAL);
            while ((await mode(page)) !== "read") await answerRightly(page);
            const { time } = await readClock(page, DIAL);
            await answerShowing(page, time, false).first().click();
            await page.waitForSelector(".lesson-hint");
            break;
        }
        case "lesson-set":
            await answerShowing(page, (await readClock(page, DIAL)).time).click();
            await page.locator(".lesson-next").click();
            while ((await mode(page)) !== "set") await answerRightly(page);
            break;
        case "lesson-right":
            await answerRightly(page, true);
            break;
        case "lesson-grownups":
            await page.click(".lesson-back");
            await grownUps(page);
            break;
    }
    await page.waitForTimeout(SHOWN);
}
