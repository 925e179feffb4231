// Pictures of the page in each state at each size, for looking at by eye: the clock at 3:30, a
// question open, the marks of a right and a wrong answer, and the talking clock. Writes
// <folder>/<state>-<width>x<height>.png (default folder build/web-looks). Needs build/web.
//   node tools/web-looks.js [folder]
import fs from "node:fs";
import path from "node:path";
import { launchBrowser } from "../tests/web/browser.js";
import { readClock } from "../tests/web/page-tools.js";
import { ROOT, startServer } from "../tests/web/server.js";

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

const settle = (page) =>
    page.waitForFunction(() => !window.__horloBusy?.(), null, { timeout: 20000 });

const hourButton = (hour) => `button[data-id="IDC_HOUR_${hour}"]`;
const minuteButton = (minute) => `button[data-id="IDC_MIN_${String(minute).padStart(2, "0")}"]`;

// Presses the button of the control named so in res/resource.h.
async function tap(page, name) {
    await page.locator(`button[data-id="${name}"]`).click();
    await settle(page);
}

const [server, browser] = await Promise.all([startServer(), launchBrowser()]);
try {
    for (const [width, height] of SIZES) {
        const touch = width < 1300;
        const context = await browser.newContext({
            viewport: { width, height },
            isMobile: touch,
            hasTouch: touch,
        });
        const page = await context.newPage();
        await page.goto(`${server.url}/`, { waitUntil: "networkidle" });
        await page.waitForFunction(() => "started" in document.documentElement.dataset);
        await page.waitForTimeout(300);
        await settle(page);
        const shot = async (state) => {
            const file = path.join(folder, `${state}-${width}x${height}.png`);
            await page.screenshot({ path: file });
            console.log(path.relative(ROOT, file));
        };
        await tap(page, "IDC_HOUR_3");
        await tap(page, "IDC_MIN_30");
        await shot("clock");
        await tap(page, "IDC_QUESTION");
        await shot("question");
        // A wrong hour, then the right answer: each mark photographed while it shows.
        const asked = await readClock(page);
        await page.locator(hourButton((asked.hour % 12) + 1)).click();
        await page.waitForSelector("#mark:not(:empty)");
        await page.waitForTimeout(250);
        await shot("wrong");
        await settle(page);
        await page.locator(hourButton(asked.hour)).click();
        if (asked.minute !== 0) {
            await settle(page);
            await page.locator(minuteButton(asked.minute)).click();
        }
        await page.waitForSelector('#mark[data-kind="right"]:not(:empty)');
        await page.waitForTimeout(250);
        await shot("right");
        await settle(page);
        await tap(page, "IDC_STOP");
        await page.evaluate(() =>
            document.querySelector('[data-command="IDM_TALKING_MODE"]').click(),
        );
        await settle(page);
        await page.waitForTimeout(200);
        await shot("talking");
        await context.close();
    }
} finally {
    await browser.close();
    await server.close();
}
