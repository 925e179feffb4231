// The page in a child's hands, on a phone and a tablet: settings that outlive a page swiped away,
// a second tab that follows, fast taps that do not pile up behind a clip, the question and the
// date shown where there is no title bar, right and wrong seen as well as heard, finger-sized
// targets at every size, and what a screen reader is told.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser } from "./browser.js";
import { clipEvents } from "./recorder.js";
import { startServer } from "./server.js";
import {
    ID_BY_NAME,
    IDC_HOUR_3,
    IDC_QUESTION,
    IDC_STOP,
    IDM_ABOUT,
    IDM_EASY,
    IDM_TALKING_MODE,
} from "../../web/ids.js";
import {
    button,
    checked,
    clipCount,
    clipsSince,
    menuItem,
    nameOf,
    openPage,
    panelShown,
    press,
    readClock,
    readout,
    settled,
    until,
} from "./page-tools.js";

const MAIN_TITLE = "ムニムニ！（ほるろ）";
const TIMEOUT = { timeout: 60000 };
const hourId = (hour) => ID_BY_NAME.get(`IDC_HOUR_${hour}`);
const minuteId = (minute) => ID_BY_NAME.get(`IDC_MIN_${String(minute).padStart(2, "0")}`);
const hourButton = (page, hour) => button(page, hourId(hour));
const minuteButton = (page, minute) => button(page, minuteId(minute));

let server, browser;
before(async () => {
    [server, browser] = await Promise.all([startServer(), launchBrowser()]);
});
after(async () => {
    await browser?.close();
    await server?.close();
});

test("a setting chosen is kept when the page is killed without a word", TIMEOUT, async () => {
    const context = await browser.newContext();
    const page = await openPage(context, server.url);
    await menuItem(page, "せってい", IDM_EASY);
    await menuItem(page, "せってい", IDM_TALKING_MODE);
    // The storage as the system leaves it when it discards the page: no pagehide, no unload.
    const storageState = await context.storageState();
    const again = await browser.newContext({ storageState });
    const next = await openPage(again, server.url);
    assert.equal(await checked(next, IDM_EASY), "true");
    assert.equal(await checked(next, IDM_TALKING_MODE), "true");
    assert.equal(await panelShown(next), false);
    await again.close();
    await context.close();
});

test("a change made in one tab reaches the other", TIMEOUT, async () => {
    const context = await browser.newContext();
    const first = await openPage(context, server.url);
    const second = await openPage(context, server.url);
    await menuItem(first, "せってい", IDM_TALKING_MODE);
    await until(second, () => document.querySelector("#panel button").hidden);
    assert.equal(await checked(second, IDM_TALKING_MODE), "true");
    await menuItem(first, "せってい", IDM_EASY);
    await until(
        second,
        (name) => {
            const item = document.querySelector(`[data-command="${name}"]`);
            return item.getAttribute("aria-checked") === "true";
        },
        nameOf(IDM_EASY),
    );
    // And back the other way.
    await menuItem(second, "せってい", IDM_TALKING_MODE);
    await until(first, () => !document.querySelector("#panel button").hidden);
    assert.equal(await checked(first, IDM_TALKING_MODE), "false");
    assert.ok(await panelShown(first));
    assert.deepEqual([...first.errors, ...second.errors], []);
    await context.close();
});

test("taps during a clip: a repeat is dropped, only the latest waits", TIMEOUT, async () => {
    const page = await openPage(browser, server.url);
    await press(page, IDC_QUESTION);
    const asked = await readClock(page);

    // Six quick taps on a wrong hour: one おしいね.
    let from = await clipCount(page);
    const wrong = hourButton(page, (asked.hour % 12) + 1);
    for (let i = 0; i < 6; i++) await wrong.click();
    await settled(page);
    assert.deepEqual(await clipsSince(page, from), ["cue-wrong.mp3"]);

    // A double tap on the answer that completes the question: せいかい, the next question, and
    // the second tap is not judged against it.
    from = await clipCount(page);
    if (asked.minute === 0) {
        await hourButton(page, asked.hour).dblclick();
    } else {
        await press(page, hourId(asked.hour));
        await minuteButton(page, asked.minute).dblclick();
    }
    await settled(page);
    const heard = await clipsSince(page, from);
    assert.deepEqual(heard.slice(-2), ["cue-right.mp3", "cue-question.mp3"]);
    assert.ok(!heard.includes("cue-wrong.mp3"), heard.join(" "));
    await press(page, IDC_STOP);

    // Twelve quick minute taps: the first is said, and the last, and nothing between.
    from = await clipCount(page);
    await page.evaluate(() => {
        for (const b of document.querySelectorAll('[data-id^="IDC_MIN_"]')) b.click();
    });
    await settled(page);
    assert.deepEqual(await clipsSince(page, from), ["minute-00.mp3", "minute-55.mp3"]);
    assert.match(await readout(page), /:55$/);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test("やめる and the menu act at once, cutting the clip", TIMEOUT, async () => {
    const page = await openPage(browser, server.url);
    const from = (await clipEvents(page)).length;
    await button(page, IDC_QUESTION).click();
    await until(page, () => window.__horloClipEvents.some((e) => e.event === "start"));
    // A wrong hour waits; やめる does not: the question ends while its prompt is still playing.
    await hourButton(page, 1).click();
    await button(page, IDC_STOP).click();
    await until(page, (title) => document.title === title, MAIN_TITLE, 500);
    await settled(page);
    const events = (await clipEvents(page))
        .slice(from)
        .filter((e) => e.event !== "ended")
        .map((e) => `${e.event} ${e.path.replace("/voice/", "")}`);
    assert.deepEqual(events, ["start cue-question.mp3", "stop cue-question.mp3"]);

    // The menu too: the easy level's check mark at once, during a spoken hour.
    await button(page, IDC_HOUR_3).click();
    await menuItem(page, "せってい", IDM_EASY);
    assert.equal(await checked(page, IDM_EASY), "true");
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

// The question's words, the date and the marks where a child looks, at phone and tablet sizes.
for (const [width, height] of [
    [390, 844],
    [844, 390],
    [820, 1180],
    [1180, 820],
]) {
    test(
        `the question, the marks and the date on the page at ${width} x ${height}`,
        TIMEOUT,
        async () => {
            const page = await openPage(browser, server.url, {
                viewport: { width, height },
                hasTouch: true,
            });
            const inView = async (locator) => {
                const box = await locator.boundingBox();
                assert.ok(box && box.width > 0 && box.height > 0, "shown");
                assert.ok(box.x >= 0 && box.y >= 0, "in view");
                assert.ok(box.x + box.width <= width && box.y + box.height <= height, "in view");
                return box;
            };
            const heading = page.locator("#heading");
            await press(page, IDC_QUESTION);
            assert.equal(
                (await heading.innerText()).replace(/\s+/g, ""),
                "とけいはなんじかな？クイズモード（ふつう）",
            );
            const words = await inView(heading.locator(".words"));
            const dial = await inView(page.locator("canvas"));
            assert.ok(words.y + words.height <= dial.y + 1, "the question over the dial");
            assert.ok(words.height >= 18, `the question ${words.height} px high`);

            // A wrong answer: a mark over the dial with its words, then it fades.
            const asked = await readClock(page);
            await hourButton(page, (asked.hour % 12) + 1).click();
            const mark = page.locator("#mark");
            await until(page, () => document.querySelector("#mark").textContent !== "");
            assert.equal(await mark.getAttribute("data-kind"), "wrong");
            assert.match(await mark.innerText(), /おしいね！/);
            const shown = await inView(mark.locator(".words"));
            assert.ok(shown.y >= dial.y && shown.y + shown.height <= dial.y + dial.height);
            await settled(page);

            // A right one.
            await hourButton(page, asked.hour).click();
            if (asked.minute !== 0) {
                await settled(page);
                await minuteButton(page, asked.minute).click();
            }
            await until(page, () => document.querySelector("#mark").dataset.kind === "right");
            assert.match(await mark.innerText(), /せいかい！/);
            await settled(page);

            // The talking clock's date.
            await press(page, IDC_STOP);
            assert.equal(await heading.innerText(), "");
            await menuItem(page, "せってい", IDM_TALKING_MODE);
            await page.clock.runFor(200);
            await settled(page);
            assert.equal(await heading.innerText(), "きょうは 2026ねん 12がつ 6にち です");
            await inView(heading.locator(".words"));
            assert.deepEqual(page.errors, []);
            await page.context().close();
        },
    );
}

test("every target is at least 44 x 44 at every size, and nothing scrolls", TIMEOUT, async () => {
    for (const [width, height] of [
        [360, 640],
        [640, 360],
        [390, 844],
        [844, 390],
        [820, 1180],
        [1180, 820],
    ]) {
        const page = await openPage(browser, server.url, {
            viewport: { width, height },
            hasTouch: true,
        });
        const size = `${width} x ${height}`;
        const boxes = async (selector) =>
            page.evaluate(
                (s) =>
                    [...document.querySelectorAll(s)]
                        .filter((e) => e.getClientRects().length > 0)
                        .map((e) => {
                            const r = e.getBoundingClientRect();
                            const name = e.dataset.id ?? e.textContent.trim();
                            return { name, w: r.width, h: r.height };
                        }),
                selector,
            );
        const targets = await boxes("#panel button, #menubar [aria-haspopup], #lesson-open");
        assert.equal(targets.length, 33 + 3 + 1, size);
        // The menu's items too, each menu opened in turn.
        for (const head of ["ファイル", "せってい", "ヘルプ"]) {
            await page.locator("#menubar [aria-haspopup]", { hasText: head }).tap();
            targets.push(...(await boxes("#menubar [role=menu]:not([hidden]) button")));
        }
        await page.keyboard.press("Escape");
        assert.equal(targets.length, 37 + 6, size);
        for (const { name, w, h } of targets) {
            assert.ok(w >= 44 && h >= 44, `${size}: ${name} is ${w} x ${h}`);
        }
        const scroll = await page.evaluate(() => [
            document.documentElement.scrollWidth,
            document.documentElement.scrollHeight,
        ]);
        assert.deepEqual(scroll, [width, height], `${size}: nothing scrolls`);
        await page.context().close();
    }
});

test(
    "a screen reader hears the groups, the readout, the question and the marks",
    TIMEOUT,
    async () => {
        const page = await openPage(browser, server.url);
        // The hour and minute buttons in groups named じ and ふん: "5" and "10" each in its own.
        for (const [group, names] of [
            ["じ", Array.from({ length: 12 }, (_, i) => String(i + 1))],
            ["ふん", Array.from({ length: 12 }, (_, i) => String(5 * i))],
        ]) {
            const inGroup = page
                .getByRole("group", { name: group, exact: true })
                .getByRole("button");
            assert.deepEqual(await inGroup.allInnerTexts(), names);
        }
        assert.match(await page.locator("#panel").ariaSnapshot(), /- group "じ":\n\s+- button "1"/);

        // What changes is told: the readout, the words over the dial, the marks.
        const session = await page.context().newCDPSession(page);
        const { nodes } = await session.send("Accessibility.getFullAXTree");
        const regions = nodes
            .filter((n) => n.properties?.some((p) => p.name === "live"))
            .map((n) => ({
                role: n.role?.value,
                live: n.properties.find((p) => p.name === "live").value.value,
            }));
        assert.ok(
            regions.some((r) => r.role === "status" && r.live === "assertive"),
            "the marks",
        );
        assert.ok(
            regions.filter((r) => r.live === "polite").length >= 2,
            "the readout and heading",
        );
        await press(page, IDC_HOUR_3);
        const readoutNode = await page.locator('[data-id="IDC_READOUT"]').getAttribute("aria-live");
        assert.equal(readoutNode, "polite");
        assert.equal(await readout(page), "03:00");

        await press(page, IDC_QUESTION);
        const asked = await readClock(page);
        await hourButton(page, (asked.hour % 12) + 1).click();
        await until(page, () =>
            document.querySelector("[role=status]").textContent.includes("おしいね"),
        );
        assert.match(await page.getByRole("status").innerText(), /おしいね！/);
        await settled(page);
        await page.context().close();
    },
);

test("closing the About box gives the focus back to where it was", TIMEOUT, async () => {
    const page = await openPage(browser, server.url);
    const about = page.locator("#about");
    const focused = () =>
        page.evaluate(() => document.activeElement?.textContent.trim() ?? "(nothing)");
    // By the keyboard: the menu's head, then its item, then Escape.
    await page.locator("#menubar [aria-haspopup]", { hasText: "ヘルプ" }).focus();
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await until(page, () => document.getElementById("about").open);
    await page.keyboard.press("Escape");
    assert.equal(await about.isVisible(), false);
    await until(page, () => document.activeElement !== document.body);
    assert.equal(await focused(), "ヘルプ");
    // By the mouse, closed with its button.
    await menuItem(page, "ヘルプ", IDM_ABOUT);
    await about.getByRole("button", { name: "OK" }).click();
    await until(page, () => document.activeElement !== document.body);
    assert.equal(await focused(), "ヘルプ");
    await page.context().close();
});
