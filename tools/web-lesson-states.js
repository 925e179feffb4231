// The learning path (れんしゅう) brought into each state worth a picture, for
// tools/web-screenshots.js (the README's) and tools/web-looks.js (every state at every size): a
// stage passed and its celebration, the children's screen with that child known, the stages with
// the first passed and the next open, a よむ question answered wrong (the hint shown and the dial
// lit), an あわせる question and its right answer, and the grown-ups' view. The dial is read off
// the screen, and the questions answered, with the page tests' tools (tests/web/lesson-tools.js).
import { readClock } from "../tests/web/page-tools.js";
import {
    DIAL,
    answerRightly,
    answersNotShowing,
    begin,
    beginStage,
    grownUps,
    mode,
    next,
    rightAnswer,
} from "../tests/web/lesson-tools.js";

// The verdict's words and the dial's highlight drawn, the clip's first words said.
const SHOWN = 400;

// Answers rightly (its verdict checked), then つぎへ.
async function answerAndGoOn(page) {
    await answerRightly(page);
    await next(page);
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
            await begin(page, 1, 1);
            for (let asked = 0; (await mode(page)) !== "celebrating"; asked++) {
                if (asked > 20) throw new Error("stage 1 was not passed");
                await answerAndGoOn(page);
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
            await beginStage(page, 2);
            while ((await mode(page)) !== "read") await answerAndGoOn(page);
            const { time } = await readClock(page, DIAL);
            await answersNotShowing(page, time).first().click();
            await page.waitForSelector(".lesson-hint");
            break;
        }
        case "lesson-set":
            await (await rightAnswer(page)).click();
            await next(page);
            while ((await mode(page)) !== "set") await answerAndGoOn(page);
            break;
        case "lesson-right":
            await answerRightly(page);
            break;
        case "lesson-grownups":
            await page.click(".lesson-back");
            await grownUps(page);
            break;
    }
    await page.waitForTimeout(SHOWN);
}
