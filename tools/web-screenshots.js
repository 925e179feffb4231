// Takes the README's pictures of the web page in headless Chromium: a phone (390 x 844) with a
// question and a wrong answer's mark, the same phone on its side with a right answer's mark and
// in the talking clock, a tablet upright and on its side (820 x 1180, 1180 x 820), a desktop
// (1920 x 1080) and the phone in the dark colour scheme, the clock at 3:30 where no question is
// open; and the learning path (れんしゅう) on the phone and the tablet on its side: the children,
// the stages, a よむ question with a wrong answer's hint (docs/web-lesson.png on the phone), an
// あわせる question, a stage's celebration and the grown-ups' view. Writes docs/web-*.png. Needs
// the web preset built (tools/screenshots.sh builds it and runs this).
//   node tools/web-screenshots.js
import path from "node:path";
import { launchBrowser } from "../tests/web/browser.js";
import { ROOT, startServer } from "../tests/web/server.js";
import { STATES, openAt, reach } from "./web-states.js";
import { LESSON_STATES, reachLesson } from "./web-lesson-states.js";

const SHOTS = [
    { name: "web-phone", width: 390, height: 844, state: "wrong" },
    { name: "web-phone-landscape", width: 844, height: 390, state: "right" },
    { name: "web-phone-talking", width: 390, height: 844, state: "talking" },
    { name: "web-phone-dark", width: 390, height: 844, state: "clock", dark: true },
    { name: "web-tablet-portrait", width: 820, height: 1180, state: "question" },
    { name: "web-tablet-landscape", width: 1180, height: 820, state: "clock" },
    { name: "web-desktop", width: 1920, height: 1080, state: "clock", touch: false },
];

// The learning path's states (tools/web-lesson-states.js) pictured, by the name of each picture; its
// times are drawn at random, from the time held here.
const LESSON_SIZES = [
    { name: "phone", width: 390, height: 844 },
    { name: "tablet", width: 1180, height: 820 },
];
const LESSON_SHOTS = {
    "lesson-children": "children",
    "lesson-stages": "stages",
    "lesson-hint": "hint",
    "lesson-set": "set",
    "lesson-celebration": "celebration",
    "lesson-grownups": "grownups",
};
const LESSON_TIME = new Date(2026, 11, 6, 16, 20, 0);

async function shoot(page, name) {
    const file = path.join(ROOT, "docs", `${name}.png`);
    await page.screenshot({ path: file });
    console.log(path.relative(ROOT, file));
}

const [server, browser] = await Promise.all([startServer(), launchBrowser()]);
try {
    for (const { name, state, ...options } of SHOTS) {
        const page = await openAt(browser, server.url, options);
        for (const step of STATES.slice(0, STATES.indexOf(state) + 1)) await reach(page, step);
        await shoot(page, name);
        await page.context().close();
    }
    for (const { name: size, ...options } of LESSON_SIZES) {
        const page = await openAt(browser, server.url, { ...options, time: LESSON_TIME });
        for (const state of LESSON_STATES) {
            await reachLesson(page, state);
            const shot = LESSON_SHOTS[state];
            if (!shot) continue;
            // The README's picture of the learning path: the phone's hint.
            await shoot(
                page,
                size === "phone" && shot === "hint" ? "web-lesson" : `web-lesson-${size}-${shot}`,
            );
        }
        await page.context().close();
    }
} finally {
    await browser.close();
    await server.close();
}
