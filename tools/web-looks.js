// Pictures of the page in each state at each size, for looking at by eye: the clock at 3:30, a
// question open, the marks of a wrong and a right answer, and the talking clock; the clock once
// more in the dark colour scheme; the learning path's screens (tools/web-lesson-states.js).
// Writes <folder>/<state>-<width>x<height>.png (default folder build/web-looks). Needs the web
// preset built.
//   node tools/web-looks.js [folder]
import fs from "node:fs";
import path from "node:path";
import { launchBrowser } from "../tests/web/browser.js";
import { ROOT, startServer } from "../tests/web/server.js";
import { STATES, openAt, reach } from "./web-states.js";
import { LESSON_STATES, reachLesson } from "./web-lesson-states.js";

const SIZES = [
    [360, 640],
    [640, 360],
    [390, 844],
    [844, 390],
    [820, 1180],
    [1180, 820],
    [1920, 1080],
];
const folder = path.resolve(process.argv[2] ?? path.join(ROOT, "build", "web-looks"));
fs.mkdirSync(folder, { recursive: true });

const [server, browser] = await Promise.all([startServer(), launchBrowser()]);
try {
    for (const [width, height] of SIZES) {
        for (const dark of [false, true]) {
            const page = await openAt(browser, server.url, {
                width,
                height,
                touch: width < 1300,
                dark,
            });
            for (const state of dark ? ["clock"] : STATES) {
                await reach(page, state);
                const file = path.join(
                    folder,
                    `${state}${dark ? "-dark" : ""}-${width}x${height}.png`,
                );
                await page.screenshot({ path: file });
                console.log(path.relative(ROOT, file));
            }
            await page.context().close();
        }
        const page = await openAt(browser, server.url, { width, height, touch: width < 1300 });
        for (const state of LESSON_STATES) {
            await reachLesson(page, state);
            const file = path.join(folder, `${state}-${width}x${height}.png`);
            await page.screenshot({ path: file });
            console.log(path.relative(ROOT, file));
        }
        await page.context().close();
    }
} finally {
    await browser.close();
    await server.close();
}
