// The page brought into each state worth a picture, for tools/web-screenshots.js (the README's)
// and tools/web-looks.js (every state at every size): the clock at 3:30, a question open, the
// marks of a wrong and a right answer while they show, and the talking clock.
import { readClock } from "../tests/web/page-tools.js";

const settle = (page) =>
    page.waitForFunction(() => !window.__horloBusy?.(), null, { timeout: 20000 });
const hourButton = (hour) => `button[data-id="IDC_HOUR_${hour}"]`;
const minuteButton = (minute) => `button[data-id="IDC_MIN_${String(minute).padStart(2, "0")}"]`;

// Presses the button of the control named so in res/resource.h.
async function tap(page, name) {
    await page.locator(`button[data-id="${name}"]`).click();
    await settle(page);
}

// Opens the page in a new context of browser at width x height; touch for a phone or tablet; time
// (a Date) held still, so that what is drawn at random is drawn the same each time.
export async function openAt(browser, url, { width, height, touch = true, dark = false, time }) {
    const context = await browser.newContext({
        viewport: { width, height },
        isMobile: touch,
        hasTouch: touch,
        colorScheme: dark ? "dark" : "light",
    });
    const page = await context.newPage();
    if (time) await page.clock.setFixedTime(time);
    await page.goto(`${url}/`, { waitUntil: "networkidle" });
    await page.waitForFunction(() => "started" in document.documentElement.dataset);
    await page.evaluate(() => document.fonts.ready);
    await page.waitForTimeout(300);
    await settle(page);
    return page;
}

// The states in the order they can be reached one after the other on one page.
export const STATES = ["clock", "question", "wrong", "right", "talking"];

// Brings the page from the state before `state` (in STATES) to it.
export async function reach(page, state) {
    switch (state) {
        case "clock":
            await tap(page, "IDC_HOUR_3");
            await tap(page, "IDC_MIN_30");
            break;
        case "question":
            await tap(page, "IDC_QUESTION");
            break;
        case "wrong": {
            const asked = await readClock(page);
            await page.locator(hourButton((asked.hour % 12) + 1)).click();
            await page.waitForSelector('#mark[data-kind="wrong"]:not(:empty)');
            await page.waitForTimeout(250);
            page.asked = asked;
            break;
        }
        case "right": {
            await settle(page);
            const asked = page.asked ?? (await readClock(page));
            await page.locator(hourButton(asked.hour)).click();
            if (asked.minute !== 0) {
                await settle(page);
                await page.locator(minuteButton(asked.minute)).click();
            }
            await page.waitForSelector('#mark[data-kind="right"]:not(:empty)');
            await page.waitForTimeout(250);
            break;
        }
        case "talking":
            await settle(page);
            await tap(page, "IDC_STOP");
            await page.evaluate(() =>
                document.querySelector('[data-command="IDM_TALKING_MODE"]').click(),
            );
            await settle(page);
            await page.waitForTimeout(300);
            break;
    }
}
