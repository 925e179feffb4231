// The page as a child uses it, read as a child reads it: the hands on the canvas, the readout,
// the page title, the panel, and the clips heard in order.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.js";
import { clipEvents } from "./recorder.js";
import { startServer } from "./server.js";
import {
    ID_BY_NAME,
    IDC_HOUR_1,
    IDC_HOUR_10,
    IDC_HOUR_11,
    IDC_HOUR_12,
    IDC_HOUR_3,
    IDC_HOUR_4,
    IDC_HOUR_6,
    IDC_HOUR_7,
    IDC_HOUR_9,
    IDC_HOUR_DOWN,
    IDC_HOUR_UP,
    IDC_MINUTE_DOWN,
    IDC_MINUTE_UP,
    IDC_MIN_00,
    IDC_MIN_05,
    IDC_MIN_25,
    IDC_MIN_30,
    IDC_MIN_40,
    IDC_MIN_50,
    IDC_MIN_55,
    IDC_NOW,
    IDC_QUESTION,
    IDC_QUIT,
    IDC_SPEAK,
    IDC_STOP,
    IDM_ABOUT,
    IDM_EASY,
    IDM_QUIT,
    IDM_RESET,
    IDM_TALKING_MODE,
} from "../../web/ids.js";
import {
    button,
    checked,
    clipCount,
    clipsSince,
    dialBox,
    finger,
    menuItem,
    NOW,
    onDial,
    openPage,
    panelShown,
    press,
    readClock,
    readout,
    settled,
    started,
    until,
} from "./page-tools.js";

const MAIN_TITLE = "ムニムニ！（ほるろ）";
// document.title gives the title with its runs of spaces collapsed, as a tab shows it.
const quizTitle = (level) => `${MAIN_TITLE} ---クイズモード（${level}）---`;
const TIMEOUT = { timeout: 60000 };

let server, browser;
before(async () => {
    [server, browser] = await Promise.all([startServer(), launchBrowser()]);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

const open = (options) => openPage(browser, server.url, options);

test("setting the clock with the buttons shows it on the dial and says it", TIMEOUT, async () => {
    const page = await open();
    assert.equal(await page.title(), MAIN_TITLE);
    assert.equal(await readout(page), "12:00");
    assert.equal((await readClock(page)).time, "12:00");

    const from = await clipCount(page);
    await press(page, IDC_HOUR_3); // 3
    assert.equal(await readout(page), "03:00");
    assert.equal((await readClock(page)).time, "3:00");
    await press(page, IDC_MIN_25); // 25
    assert.equal(await readout(page), "03:25");
    assert.equal((await readClock(page)).time, "3:25");
    await press(page, IDC_HOUR_12); // 12
    await press(page, IDC_MIN_55); // 55
    assert.equal((await readClock(page)).time, "12:55");
    assert.deepEqual(await clipsSince(page, from), [
        "hour-03.mp3",
        "minute-25.mp3",
        "hour-12.mp3",
        "minute-55.mp3",
    ]);

    // The arrows step silently, across twelve both ways.
    const quiet = await clipCount(page);
    for (const [id, shown] of [
        [IDC_MINUTE_UP, "12:56"],
        [IDC_HOUR_UP, "01:56"],
        [IDC_HOUR_DOWN, "12:56"],
        [IDC_HOUR_DOWN, "11:56"],
        [IDC_MINUTE_DOWN, "11:55"],
    ]) {
        await press(page, id);
        assert.equal(await readout(page), shown);
    }
    assert.equal((await readClock(page)).time, "11:55");
    assert.equal(await clipCount(page), quiet);
    assert.equal(await page.locator("canvas").getAttribute("aria-label"), "とけい 11時55分");
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test("the time now is followed with the second hand until stopped", TIMEOUT, async () => {
    const page = await open();
    await press(page, IDC_NOW); // いまのじかん
    await page.clock.runFor(200);
    await settled(page);
    assert.equal(await readout(page), "01:45");
    let dial = await readClock(page);
    assert.equal(dial.time, "1:45");
    const second = (NOW.getSeconds() + 1) % 60;
    assert.ok(dial.secondHandAt(second), "the second hand points at the seconds");
    assert.ok(!dial.secondHandAt((second + 30) % 60));

    await page.clock.runFor(20000); // past the minute
    await settled(page);
    assert.equal(await readout(page), "01:46");
    assert.equal((await readClock(page)).time, "1:46");
    // A hundred paints of only what the moving hands covered leave the picture a whole paint
    // gives: the window made narrower and wide again paints it whole, at the same moment.
    const pixels = () => page.locator("canvas").evaluate((canvas) => canvas.toDataURL());
    const followed = await pixels();
    const size = page.viewportSize();
    await page.setViewportSize({ width: size.width - 200, height: size.height });
    await until(page, (w) => innerWidth === w, size.width - 200);
    await page.setViewportSize(size);
    await until(page, (w) => innerWidth === w, size.width);
    await settled(page);
    assert.ok((await pixels()) === followed, "the followed dial is as a whole paint draws it");

    await press(page, IDC_STOP); // やめる
    dial = await readClock(page);
    assert.ok(![0, 10, 20, 30, 40, 50].some((s) => dial.secondHandAt(s + 1)), "no second hand");
    await page.clock.runFor(120000);
    await settled(page);
    assert.equal(await readout(page), "01:46");
    assert.equal((await readClock(page)).time, "1:46");
    await page.context().close();
});

test("reading aloud: the hour heard to its end, then the minute", TIMEOUT, async () => {
    const page = await open();
    await press(page, IDC_HOUR_9); // 9
    await press(page, IDC_MIN_40); // 40
    await press(page, IDC_MINUTE_UP); // ▲: 09:41
    const from = (await clipEvents(page)).length;
    await press(page, IDC_SPEAK); // よみあげ
    await until(page, () =>
        window.__horloClipEvents.some(
            (e) => e.event === "ended" && e.url.endsWith("minute-41.mp3"),
        ),
    );
    const events = (await clipEvents(page))
        .slice(from)
        .map((e) => `${e.event} ${e.path.replace("/voice/", "")}`);
    assert.deepEqual(events, [
        "start hour-09.mp3",
        "ended hour-09.mp3",
        "start minute-41.mp3",
        "ended minute-41.mp3",
    ]);
    await page.context().close();
});

test("a press while a clip holds the program waits for the clip's end", TIMEOUT, async () => {
    const page = await open();
    const from = (await clipEvents(page)).length;
    // Both at once: the minute button is handled once the hour has been said to its end.
    await button(page, IDC_HOUR_10).click(); // 10
    await button(page, IDC_MIN_50).click(); // 50
    assert.equal(await readout(page), "10:00");
    await settled(page);
    assert.equal(await readout(page), "10:50");
    const events = (await clipEvents(page))
        .slice(from)
        .map((e) => `${e.event} ${e.path.replace("/voice/", "")}`);
    assert.deepEqual(events, [
        "start hour-10.mp3",
        "ended hour-10.mp3",
        "start minute-50.mp3",
        "ended minute-50.mp3",
    ]);
    await page.context().close();
});

// A context whose requests all pass page.route: with no service worker to answer them first.
const unserved = () =>
    browser.newContext({ viewport: { width: 1280, height: 800 }, serviceWorkers: "block" });

test("the sound rests between clips and the next press wakes it", TIMEOUT, async () => {
    const page = await open();
    const from = await clipCount(page);
    await press(page, IDC_HOUR_3);
    await page.clock.runFor(2500);
    await until(page, () => window.__horloAudioRests.at(-1) === "suspend");
    await press(page, IDC_HOUR_4);
    assert.deepEqual(await clipsSince(page, from), ["hour-03.mp3", "hour-04.mp3"]);
    assert.equal(await page.evaluate(() => window.__horloAudioRests.at(-1)), "resume");
    await page.context().close();
});

test("a clip that never comes is skipped and the presses after it go on", TIMEOUT, async () => {
    const context = await unserved();
    await context.route("**/voice/hour-03.mp3", () => {}); // never answered
    const page = await openPage(context, server.url);
    const from = await clipCount(page);
    await button(page, IDC_HOUR_3).click();
    await button(page, IDC_HOUR_7).click();
    assert.equal(await readout(page), "03:00");
    // The page's time runs until the program has given up waiting for the clip.
    const end = Date.now() + 5000;
    while ((await readout(page)) !== "07:00" && Date.now() < end) await page.clock.runFor(250);
    assert.equal(await readout(page), "07:00");
    await settled(page);
    await press(page, IDC_MINUTE_UP);
    assert.equal(await readout(page), "07:01");
    assert.deepEqual(await clipsSince(page, from), ["hour-07.mp3"]);
    await context.close();
});

test("a clip that failed to come is fetched again when next asked for", TIMEOUT, async () => {
    const context = await unserved();
    let asked = 0;
    await context.route("**/voice/hour-03.mp3", (route) =>
        asked++ === 0 ? route.fulfill({ status: 503 }) : route.continue(),
    );
    const page = await openPage(context, server.url);
    // Refused once, as the page fetches every clip at the first gesture.
    await press(page, IDC_HOUR_7);
    const end = Date.now() + 5000;
    while (asked === 0 && Date.now() < end) await new Promise((resolve) => setTimeout(resolve, 20));
    assert.equal(asked, 1);
    const from = await clipCount(page);
    await press(page, IDC_HOUR_3);
    assert.deepEqual(await clipsSince(page, from), ["hour-03.mp3"]);
    await context.close();
});

// Answers the question on the dial, read off it; answers the clips heard from the answer on.
async function answer(page) {
    const asked = await readClock(page);
    const from = await clipCount(page);
    await button(page, IDC_HOUR_1 - 1 + asked.hour).click();
    if (asked.minute !== 0) await button(page, IDC_MIN_00 + asked.minute / 5).click();
    await settled(page);
    return { asked, heard: await clipsSince(page, from) };
}

for (const easy of [false, true]) {
    test(`the quiz${easy ? " at the easy level" : ""}, read off the dial`, TIMEOUT, async () => {
        const page = await open();
        if (easy) {
            await menuItem(page, "せってい", IDM_EASY);
            assert.equal(await checked(page, IDM_EASY), "true");
        }
        const from = await clipCount(page);
        await press(page, IDC_QUESTION); // もんだい
        assert.equal(await page.title(), quizTitle(easy ? "やさしい" : "ふつう"));
        assert.equal(await readout(page), " ");
        assert.deepEqual(await clipsSince(page, from), ["cue-question.mp3"]);
        // The dial's words never give the question away.
        assert.equal(await page.locator("canvas").getAttribute("aria-label"), "とけいの もんだい");

        for (let round = 0; round < 3; round++) {
            const { asked, heard } = await answer(page);
            const hour = `hour-${String(asked.hour).padStart(2, "0")}.mp3`;
            const minute = `minute-${String(asked.minute).padStart(2, "0")}.mp3`;
            if (easy) assert.equal(asked.minute, 0);
            assert.equal(asked.minute % 5, 0);
            assert.deepEqual(
                heard,
                asked.minute === 0
                    ? [hour, "cue-right.mp3", "cue-question.mp3"]
                    : [hour, minute, "cue-right.mp3", "cue-question.mp3"],
            );
        }

        // A wrong hour: the cue, and the question stays.
        const asked = await readClock(page);
        const wrong = (asked.hour % 12) + 1;
        const before = await clipCount(page);
        await press(page, IDC_HOUR_1 - 1 + wrong);
        assert.deepEqual(await clipsSince(page, before), ["cue-wrong.mp3"]);
        assert.equal((await readClock(page)).time, asked.time);
        assert.match(await page.title(), /クイズモード/);

        // Leaving the quiz: the clock's own time again.
        await press(page, IDC_STOP);
        assert.equal(await page.title(), MAIN_TITLE);
        assert.deepEqual(page.errors, []);
        await page.context().close();
    });
}

test("a finger drags the minute hand across twelve and back, silently", TIMEOUT, async () => {
    const page = await open({ hasTouch: true });
    await press(page, IDC_HOUR_11); // 11
    await press(page, IDC_MIN_50); // 50
    const from = await clipCount(page);
    const box = await dialBox(page);
    const touch = await finger(page);
    const at = (minute) => onDial(box, minute);
    await touch.down(at(50).x, at(50).y);
    for (const minute of [52, 55, 58, 0.2, 2.2]) await touch.move(at(minute).x, at(minute).y);
    await until(
        page,
        () => document.querySelector('[data-id="IDC_READOUT"]').textContent === "12:02",
    );
    assert.equal((await readClock(page)).time, "12:02");
    for (const minute of [1, 59.2, 57.2]) await touch.move(at(minute).x, at(minute).y);
    await touch.up();
    await until(
        page,
        () => document.querySelector('[data-id="IDC_READOUT"]').textContent === "11:57",
    );
    assert.equal((await readClock(page)).time, "11:57");
    assert.equal(await clipCount(page), from);
    // Not a long press: the panel stays.
    await page.clock.runFor(1000);
    assert.ok(await panelShown(page));

    // A mouse drags the same way.
    await page.mouse.move(at(57).x, at(57).y);
    await page.mouse.down();
    for (const minute of [59.2, 1.2, 5.2]) await page.mouse.move(at(minute).x, at(minute).y);
    await page.mouse.up();
    await until(
        page,
        () => document.querySelector('[data-id="IDC_READOUT"]').textContent === "12:05",
    );
    assert.equal((await readClock(page)).time, "12:05");
    assert.equal(await clipCount(page), from);
    await page.context().close();
});

test("a long press does nothing; a right click switches the talking clock", TIMEOUT, async () => {
    const page = await open({ hasTouch: true });
    const box = await dialBox(page);
    const touch = await finger(page);
    // A finger held on the dial, as a child's hand rests there: the panel stays.
    await touch.down(box.x + box.width / 2 + 40, box.y + box.height / 2);
    await page.clock.runFor(1500);
    await touch.up();
    await settled(page);
    assert.ok(await panelShown(page));
    assert.equal(await checked(page, IDM_TALKING_MODE), "false");

    // A right click switches.
    await page.locator("canvas").click({ button: "right" });
    await settled(page);
    assert.equal(await panelShown(page), false);
    assert.equal(await checked(page, IDM_TALKING_MODE), "true");
    await page.clock.runFor(200);
    await settled(page);
    assert.equal(await page.title(), "きょうは 2026ねん 12がつ 6にち です");
    assert.equal(await readout(page), "01:45");
    assert.equal((await readClock(page)).time, "1:45");
    // The dial fills the view, with the readout under it.
    const talking = await dialBox(page);
    assert.ok(talking.height > box.height);

    // A tap speaks the time; a finger held there speaks it once.
    for (const hold of [0, 1500]) {
        const from = await clipCount(page);
        await touch.down(talking.x + talking.width / 2, talking.y + talking.height / 2);
        if (hold) await page.clock.runFor(hold);
        await touch.up();
        await settled(page);
        assert.deepEqual(await clipsSince(page, from), ["hour-01.mp3", "minute-45.mp3"]);
        assert.equal(await panelShown(page), false);
    }

    // A right click switches back.
    await page.locator("canvas").click({ button: "right" });
    await settled(page);
    assert.ok(await panelShown(page));
    assert.equal(await checked(page, IDM_TALKING_MODE), "false");
    assert.equal(await page.title(), MAIN_TITLE);
    await page.context().close();
});

test(
    "the mode and level are kept across a reload; a stored text means what it means on Windows",
    TIMEOUT,
    async () => {
        const page = await open();
        await menuItem(page, "せってい", IDM_EASY);
        await menuItem(page, "せってい", IDM_TALKING_MODE);
        await page.reload();
        await started(page);
        await page.clock.runFor(1000);
        await settled(page);
        assert.equal(await checked(page, IDM_EASY), "true");
        assert.equal(await checked(page, IDM_TALKING_MODE), "true");
        assert.equal(await panelShown(page), false);

        // 初期設定に戻す: the defaults, kept.
        await menuItem(page, "せってい", IDM_RESET);
        assert.ok(await panelShown(page));
        assert.equal(await readout(page), "12:00");
        assert.deepEqual(
            await page.evaluate(() => [localStorage["horlo.Mode"], localStorage["horlo.Level"]]),
            ["0", "0"],
        );
        await page.context().close();

        // Texts read as the Windows program's settings file reads them (tests/shared has the
        // whole table): these mean off.
        for (const stored of ["yes", "x1", "", "  ", "-", "0".repeat(80) + "1"]) {
            const corrupt = await open({
                storage: { "horlo.Mode": stored, "horlo.Level": stored },
            });
            assert.equal(await checked(corrupt, IDM_TALKING_MODE), "false", JSON.stringify(stored));
            assert.equal(await checked(corrupt, IDM_EASY), "false");
            assert.ok(await panelShown(corrupt));
            await corrupt.context().close();
        }
        // ...and this, on both, talking-clock mode on and the level easy.
        const leading = await open({ storage: { "horlo.Mode": "1x", "horlo.Level": " 1.5" } });
        assert.equal(await checked(leading, IDM_TALKING_MODE), "true");
        assert.equal(await checked(leading, IDM_EASY), "true");
        assert.equal(await panelShown(leading), false);
        await leading.context().close();
    },
);

test("after one visit the page works offline", TIMEOUT, async () => {
    const page = await open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until(page, () => navigator.serviceWorker.controller !== null);
    await page.context().setOffline(true);
    await page.reload();
    await started(page);
    await page.clock.runFor(1000);
    await settled(page);
    const from = await clipCount(page);
    await press(page, IDC_HOUR_6); // 6
    assert.equal(await readout(page), "06:00");
    assert.equal((await readClock(page)).time, "6:00");
    assert.deepEqual(await clipsSince(page, from), ["hour-06.mp3"]);
    await page.context().close();
});

for (const [width, height] of [
    [390, 844],
    [820, 1180],
    [1180, 820],
    [1920, 1080],
]) {
    test(
        `the layout at ${width} x ${height}: everything in view, nothing overlapping`,
        TIMEOUT,
        async () => {
            const page = await open({ viewport: { width, height } });
            const places = await page.evaluate(() => {
                const box = (e) => {
                    const r = e.getBoundingClientRect();
                    const font = parseFloat(getComputedStyle(e).fontSize);
                    return { id: e.dataset.id, x: r.x, y: r.y, w: r.width, h: r.height, font };
                };
                return {
                    scroll: [
                        document.documentElement.scrollWidth,
                        document.documentElement.scrollHeight,
                    ],
                    buttons: [...document.querySelectorAll("button.control")].map(box),
                    dial: box(document.querySelector("canvas")),
                    readout: box(document.querySelector('[data-id="IDC_READOUT"]')),
                    menubar: box(document.getElementById("menubar")),
                };
            });
            assert.deepEqual(places.scroll, [width, height], "nothing scrolls");
            const all = [...places.buttons, places.dial, places.readout];
            assert.equal(places.buttons.length, 33);
            for (const a of all) {
                assert.ok(a.w > 0 && a.h > 0, `${a.id} shown`);
                assert.ok(
                    a.x >= 0 &&
                        a.y >= places.menubar.h &&
                        a.x + a.w <= width &&
                        a.y + a.h <= height,
                    `${a.id} in view`,
                );
                for (const b of all) {
                    if (a === b) continue;
                    const apart =
                        a.x + a.w <= b.x ||
                        b.x + b.w <= a.x ||
                        a.y + a.h <= b.y ||
                        b.y + b.h <= a.y;
                    assert.ok(apart, `${a.id} and ${b.id} apart`);
                }
            }
            // Every label fits its button at the panel's one size, the arrows as the digits.
            const digit = places.buttons.find((b) => b.id === "IDC_HOUR_1").font;
            for (const b of places.buttons) assert.equal(b.font, digit, `${b.id}'s label`);
            if (width === 390) {
                for (const b of places.buttons) assert.ok(b.h >= 44, `${b.id} is ${b.h} px tall`);
                assert.equal(
                    await page.locator("#client").getAttribute("data-arrangement"),
                    "portrait",
                );
            }
            assert.equal((await readClock(page)).time, "12:00");
            await page.context().close();
        },
    );
}

test(
    "the keyboard walks the panel in order and presses with Space and Enter",
    TIMEOUT,
    async () => {
        const page = await open();
        await button(page, IDC_QUIT).focus();
        const order = [];
        for (let i = 0; i < 33; i++) {
            order.push(
                ID_BY_NAME.get(await page.evaluate(() => document.activeElement.dataset.id)),
            );
            await page.keyboard.press("Tab");
        }
        const hours = Array.from({ length: 12 }, (_, i) => IDC_HOUR_1 + i);
        const minutes = Array.from({ length: 12 }, (_, i) => IDC_MIN_00 + i);
        assert.deepEqual(order, [
            IDC_QUIT,
            IDC_MINUTE_UP,
            IDC_MINUTE_DOWN,
            IDC_HOUR_UP,
            IDC_HOUR_DOWN,
            ...hours,
            ...minutes,
            IDC_QUESTION,
            IDC_NOW,
            IDC_SPEAK,
            IDC_STOP,
        ]);
        await button(page, IDC_STOP).focus();
        await page.keyboard.press("Shift+Tab");
        await page.keyboard.press("Shift+Tab");
        assert.equal(await page.evaluate(() => document.activeElement.dataset.id), "IDC_NOW");

        await button(page, IDC_HOUR_4).focus();
        await page.keyboard.press("Space");
        await settled(page);
        assert.equal(await readout(page), "04:00");
        await button(page, IDC_MIN_30).focus();
        await page.keyboard.press("Enter");
        await settled(page);
        assert.equal(await readout(page), "04:30");
        assert.equal((await readClock(page)).time, "4:30");

        // The menu too: down into せってい, to やさしいもんだい, and Enter.
        await page.locator("#menubar [aria-haspopup]", { hasText: "せってい" }).focus();
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        await settled(page);
        assert.equal(await checked(page, IDM_EASY), "true");
        await page.context().close();
    },
);

test("the About box opens from the menu and closes with OK, Enter or Escape", TIMEOUT, async () => {
    const page = await open();
    const about = page.locator("#about");
    for (const key of ["Escape", "Enter", null]) {
        await menuItem(page, "ヘルプ", IDM_ABOUT);
        assert.ok(await about.isVisible());
        assert.match(await about.textContent(), /ムニムニ！ （ほるろ）[\s\S]*Version 1\.10/);
        if (key) await page.keyboard.press(key);
        else await about.getByRole("button", { name: "OK" }).click();
        assert.equal(await about.isVisible(), false);
    }
    await page.context().close();
});

test("おわり asks first, and says goodbye where the window stays open", TIMEOUT, async () => {
    const page = await open();
    // Reached by a second navigation, the window is not the script's to close.
    await page.goto("about:blank");
    await page.goBack();
    await started(page);
    await page.clock.runFor(1000);
    await settled(page);
    const quit = page.locator("#quit");
    await press(page, IDC_QUIT);
    assert.match(await quit.textContent(), /かくにん[\s\S]*ほんとうに、おわりにしますか？/);
    await quit.getByRole("button", { name: "いいえ" }).click();
    assert.equal(await quit.isVisible(), false);
    assert.equal(await page.locator("#goodbye").isVisible(), false);

    await menuItem(page, "ファイル", IDM_QUIT);
    await quit.getByRole("button", { name: "はい" }).click();
    await until(page, () => !document.getElementById("goodbye").hidden);
    assert.match(await page.locator("#goodbye").textContent(), /またね/);
    assert.equal(await page.evaluate(() => localStorage["horlo.Mode"]), "0");

    await page.locator("#again").click();
    await started(page);
    assert.equal(await page.locator("#goodbye").isVisible(), false);
    await page.context().close();
});

test("おわり closes a window the page may close", TIMEOUT, async () => {
    // A window a script opened is a script's to close.
    const opener = await open();
    const [page] = await Promise.all([
        opener.waitForEvent("popup"),
        opener.evaluate(() => window.open("/", "_blank")),
    ]);
    await started(page);
    await button(page, IDC_QUIT).click();
    const closed = page.waitForEvent("close");
    await page.locator("#quit").getByRole("button", { name: "はい" }).click();
    await closed;
    await opener.context().close();
});

test(
    "sound starts with the first click; the start-up clip is skipped silently",
    TIMEOUT,
    async () => {
        // Headless Chromium lets sound start at once; here the audio context keeps to the rule of a
        // browser on a tablet: suspended until the page asks again after a gesture.
        const context = await browser.newContext();
        await context.addInitScript(() => {
            const Real = AudioContext;
            window.AudioContext = class AudioContext extends Real {
                constructor(...args) {
                    super(...args);
                    this.suspend();
                }
                resume() {
                    return navigator.userActivation.isActive
                        ? super.resume()
                        : Promise.reject(new DOMException("no gesture yet", "NotAllowedError"));
                }
            };
        });
        const page = await openPage(context, server.url);
        assert.deepEqual(await clipsSince(page), []);
        await press(page, IDC_HOUR_3);
        assert.equal(await readout(page), "03:00");
        assert.deepEqual(await clipsSince(page), ["hour-03.mp3"]);
        await press(page, IDC_MIN_05);
        assert.deepEqual(await clipsSince(page), ["hour-03.mp3", "minute-05.mp3"]);
        await context.close();
    },
);
