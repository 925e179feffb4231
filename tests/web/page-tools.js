// Tools for the page's scenario tests: the page opened with a clock of the test's own, the
// clips it plays, and the dial read off the screen as a child reads it, from the colours alone.
import { screenPixels } from "./browser.js";
import { ID_BY_NAME, IDC_QUESTION } from "../../web/ids.js";
import { clipsStarted, recordClips } from "./recorder.js";

// 13:45:40 on 6 December 2026, local time.
export const NOW = new Date(2026, 11, 6, 13, 45, 40);

// A fresh context and page at viewport with the page loaded, its clock held at `time` (page.clock:
// timers run only when the test lets the time run). storage: local storage to find on arrival;
// hasTouch and isMobile as for a phone or a tablet.
export async function openPage(
    browser,
    url,
    {
        viewport = { width: 1280, height: 800 },
        time = NOW,
        storage = null,
        hasTouch = false,
        isMobile = false,
    } = {},
) {
    // A browser, or a context of one already made (its own options then hold).
    const context =
        typeof browser.newContext === "function"
            ? await browser.newContext({ viewport, hasTouch, isMobile })
            : browser;
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error));
    page.errors = errors;
    await recordClips(page);
    if (storage) {
        await page.addInitScript((entries) => {
            if (sessionStorage.getItem("seeded")) return;
            sessionStorage.setItem("seeded", "1");
            for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
        }, storage);
    }
    await page.clock.install({ time: time.getTime() - 1000 });
    await page.clock.pauseAt(time);
    await page.goto(`${url}/`);
    await started(page);
    // The start-up delay's tick: the program is ready.
    await page.clock.runFor(1000);
    await settled(page);
    return page;
}

export async function started(page) {
    await until(page, () => document.documentElement.dataset.started !== undefined);
}

// Polls fn in the page from outside (the page's own timers are the test's clock) until it
// answers something truthy; answers that.
export async function until(page, fn, arg, timeout = 8000) {
    const end = Date.now() + timeout;
    for (;;) {
        const value = await page.evaluate(fn, arg);
        if (value) return value;
        if (Date.now() > end) throw new Error(`timed out waiting for ${fn}`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Waits until the page has carried out every effect and handed over every input (a clip played
// "waiting" holds it until the clip ends).
export async function settled(page) {
    await until(page, () => !window.__horloBusy?.());
}

export const readout = (page) => page.locator('[data-id="IDC_READOUT"]').textContent();

// The page names its controls and menu items by their ids' names (data-id, data-command).
export const nameOf = (id) => {
    for (const [name, value] of ID_BY_NAME) if (value === id) return name;
    throw new Error(`no id ${id}`);
};

export const button = (page, id) => page.locator(`button[data-id="${nameOf(id)}"]`);

// Clicks control id; the page then finishes what the click set going.
export async function press(page, id) {
    await button(page, id).click();
    await settled(page);
}

// The clips started since `from` (a count of earlier ones), as file names without the folder.
export async function clipsSince(page, from = 0) {
    return (await clipsStarted(page)).slice(from).map((path) => path.replace("/voice/", ""));
}

export async function clipCount(page) {
    return (await clipsStarted(page)).length;
}

// The box of the dial: the clock's, or another canvas's (selector).
export async function dialBox(page, selector = "canvas") {
    const box = await page.locator(selector).boundingBox();
    return {
        x: Math.round(box.x),
        y: Math.round(box.y),
        width: Math.round(box.width),
        height: Math.round(box.height),
    };
}

const isRed = ([r, g, b]) => r > 200 && g < 90 && b < 90;
const isBlue = ([r, g, b]) => b > 200 && r < 90 && g < 90;
const isBlack = ([r, g, b]) => r < 100 && g < 100 && b < 100;

// The angle, clockwise from twelve in degrees, of the middle of the pixels that pass the test.
function angleOf(shot, test) {
    const cx = shot.width / 2;
    const cy = shot.height / 2;
    let sx = 0;
    let sy = 0;
    let count = 0;
    for (let y = 0; y < shot.height; y++) {
        for (let x = 0; x < shot.width; x++) {
            if (!test(shot.pixel(x, y))) continue;
            sx += x + 0.5 - cx;
            sy += y + 0.5 - cy;
            count++;
        }
    }
    if (count === 0) return null;
    return ((Math.atan2(sx, -sy) * 180) / Math.PI + 360) % 360;
}

// The time the dial shows, read from where its red hour hand and blue minute hand point:
// { hour 1..12, minute, secondHandAt(seconds) -> true when a black line runs that way }.
export async function readClock(page, selector = "canvas") {
    const shot = await screenPixels(page, await dialBox(page, selector));
    const minuteAngle = angleOf(shot, isBlue);
    const hourAngle = angleOf(shot, isRed) ?? minuteAngle;
    if (minuteAngle === null) throw new Error("no minute hand on the dial");
    // The minute the hand has reached (while the clock follows the time it moves on between
    // minutes), and the hour hand less the way the minutes have moved it.
    const minute = Math.floor(minuteAngle / 6 + 0.2) % 60;
    const past = ((minuteAngle - minute * 6 + 540) % 360) - 180; // a hair before the mark or after
    const minutes = minute + past / 6;
    const hour = ((Math.round((hourAngle - minutes / 2) / 30) % 12) + 12) % 12 || 12;
    // A black line from near the centre outward within a degree or two of the second's mark.
    const secondHandAt = (second) => {
        const side = Math.min(shot.width, shot.height);
        let black = 0;
        let samples = 0;
        for (let r = side * 0.12; r < side * 0.3; r += 1, samples++) {
            const hit = [-2, -1, 0, 1, 2].some((d) => {
                const a = ((second * 6 + d) * Math.PI) / 180;
                const x = Math.round(shot.width / 2 + r * Math.sin(a));
                const y = Math.round(shot.height / 2 - r * Math.cos(a));
                return isBlack(shot.pixel(x, y));
            });
            if (hit) black++;
        }
        return black > samples * 0.8;
    };
    return { hour, minute, time: `${hour}:${String(minute).padStart(2, "0")}`, secondHandAt };
}

// A finger on the screen, through the browser's own touch input (pointer events follow).
export async function finger(page) {
    const session = await page.context().newCDPSession(page);
    const send = (type, points) =>
        session.send("Input.dispatchTouchEvent", { type, touchPoints: points });
    return {
        down: (x, y) => send("touchStart", [{ x, y }]),
        move: (x, y) => send("touchMove", [{ x, y }]),
        up: () => send("touchEnd", []),
    };
}

// The point on the dial at `minute` (0..59.x) and a fraction of the radius from the centre, in
// CSS pixels of the page.
export function onDial(box, minute, fraction = 0.6) {
    const a = (minute * 6 * Math.PI) / 180;
    const r = (Math.min(box.width, box.height) / 2) * fraction;
    return {
        x: box.x + box.width / 2 + r * Math.sin(a),
        y: box.y + box.height / 2 - r * Math.cos(a),
    };
}

// Whether the panel of buttons shows.
export const panelShown = (page) => button(page, IDC_QUESTION).isVisible();

// A menu item's check mark, "true" or "false".
export const checked = (page, id) =>
    page.locator(`#menubar [data-command="${nameOf(id)}"]`).getAttribute("aria-checked");

// Opens the menu whose head reads head and chooses the item of command id.
export async function menuItem(page, head, id) {
    await page.locator("#menubar [aria-haspopup]", { hasText: head }).click();
    await page.locator(`#menubar [data-command="${nameOf(id)}"]`).click();
    await settled(page);
}
