// The page's start: the core loaded with the effects this page carries out, the settings read
// through the core, and the input wired. The core holds every rule of the clock; this page draws,
// writes, plays and keeps what the core asks for, in the order it asks.
import { canvasPainter } from "./canvas-painter.js";
import * as core from "./core.js";
import * as dial from "./dial.js";
import { act, busy, configure, deliver, dropTicks } from "./effects.js";
import { IDC_DIAL } from "./ids.js";
import * as input from "./input.js";
import * as layout from "./layout.js";
import { loadCore } from "./loader.js";
import * as menu from "./menu.js";
import * as sound from "./sound.js";
import * as storage from "./storage.js";

let timer = 0;
let closed = false;

function stopTimer() {
    if (timer) clearInterval(timer);
    timer = 0;
    dropTicks();
}

// The module "horlo": each effect as the core asks for it.
const effects = {
    readLocalTime: (address) => core.writeLocalTime(address),
    startTimer(ms) {
        stopTimer();
        timer = setInterval(() => deliver(() => core.timerTick(), "tick"), ms);
        return timer || -1;
    },
    stopTimer,
    reportTimerFailure: () => act(() => menu.timerFailure()),
    setReadout(address) {
        const text = core.text(address);
        act(() => layout.setReadout(text));
    },
    // The title, and the words the page shows for it where a tablet shows no title bar.
    setTitle(address, headingAddress) {
        const text = core.text(address);
        const heading = core.text(headingAddress);
        act(() => {
            document.title = text;
            layout.setHeading(heading);
        });
    },
    repaintDial() {
        const shot = dial.snapshot();
        act(() => dial.paint(shot));
    },
    showPanel(shown) {
        act(() => layout.showPanel(shown !== 0));
    },
    checkMenuItem(id, checked) {
        act(() => menu.check(id, checked !== 0));
    },
    // A page cannot set its window's width: the layout fills the view whatever the mode.
    windowWidth: () => window.innerWidth,
    setWindowWidth() {},
    placeWindow() {
        act(() => layout.relayout());
    },
    playClip(clip, wait, mark) {
        const words = mark ? core.markWords(mark) : "";
        act(
            () => {
                if (mark) layout.showMark(mark === core.QUIZ_MARK_RIGHT ? "right" : "wrong", words);
                const played = sound.play(clip);
                return wait ? played : undefined;
            },
            { clip: true },
        );
    },
    readSetting: (key, address, size) =>
        core.writeStoredText(storage.read(core.text(key)), address, size),
    // Kept at once: a page on a tablet may be swiped away without closing.
    writeSetting(key, value) {
        storage.write(core.text(key), value);
    },
    showAbout: () => act(() => menu.showAbout()),
    confirmQuit: () => act(() => menu.confirmQuit()),
    // A page has no settings of its own, no resources to free, no font dialog, no help file,
    // no family's programs, and no pointer it may hold or move (its drags follow the pointer's
    // direction instead).
    restoreDefaultFont() {},
    readOwnSettings() {},
    finishOpening() {},
    freeResources() {},
    writeOwnSettings() {},
    confinePointer() {},
    movePointer() {},
    pickFont() {},
    showHelp() {},
    runSibling() {},
};

// The program ends: the core closes (the settings are written), then the window if it may.
function closeProgram() {
    if (closed) return;
    closed = true;
    stopTimer();
    core.close();
    stopTimer();
}

function quit() {
    closeProgram();
    window.close();
    // Where the browser keeps the page open (window.closed turns true at once otherwise), it
    // says goodbye instead.
    if (!window.closed) menu.goodbye();
}

// The learning path, loaded on its first opening; the clock beneath is out of reach meanwhile.
function attachLesson(client) {
    const opener = document.getElementById("lesson-open");
    const opened = (open) => async () => {
        const lesson = await import("./lesson/lesson.js");
        client.inert = true;
        document.getElementById("menubar").inert = true;
        await open(lesson)({ loadCore, sound, canvasPainter }, () => {
            client.inert = false;
            document.getElementById("menubar").inert = false;
            opener.focus();
        });
    };
    opener.addEventListener(
        "click",
        opened((lesson) => lesson.open),
    );
    document.getElementById("grownups").addEventListener(
        "click",
        opened((lesson) => lesson.openGrownUps),
    );
}

async function main() {
    await core.openCore("horlo.wasm", effects);
    const fates = {
        [core.HELD_PRESS_DROPPED]: "dropped",
        [core.HELD_PRESS_WAITS]: "waits",
        [core.HELD_PRESS_CUTS_IN]: "cuts in",
    };
    configure({
        judge: (answering, id) => fates[core.heldPress(answering, id)],
        cut: sound.stopPlaying,
    });

    const client = document.getElementById("client");
    layout.attach(client);
    menu.attach({ onCommand: input.command, onQuit: quit });
    // The clips come with the first gesture: before it, no clip can play anyway.
    const onGesture = () => {
        sound.unlock();
        sound.loadClips();
    };
    input.attach({ client, canvas: layout.control(IDC_DIAL), onGesture });

    attachLesson(client);

    layout.relayout();
    requestAnimationFrame(() => performance.mark("horlo-dial-painted"));
    const relayout = () => {
        if (!closed) layout.relayout();
    };
    window.addEventListener("resize", relayout);
    screen.orientation?.addEventListener("change", relayout);
    new ResizeObserver(relayout).observe(client);

    // The settings written when the page is hidden, which may be the last it hears; and a choice
    // made in another tab of the page followed here.
    addEventListener("pagehide", closeProgram);
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden" && !closed) core.saveSettings();
    });
    addEventListener("storage", (event) => {
        if (closed || !storage.isSetting(event.key)) return;
        deliver(() => core.followSettings());
    });
    // The page's own font, once it arrives: the labels measured and the dial drawn with it.
    document.fonts?.ready.then(relayout);
    document.fonts?.addEventListener("loadingdone", relayout);
    addEventListener("pageshow", (event) => {
        if (event.persisted) location.reload();
    });

    deliver(() => {
        core.open(Math.floor(Date.now() / 1000));
        core.writeSettingsAtOnce();
    });
    document.documentElement.dataset.started = "";
    // Whether the page is still carrying out effects or holding input: for those who test it.
    Object.defineProperty(window, "__horloBusy", { value: busy });
}

main().catch((error) => console.error(error));

// The worker once the page has loaded: its install fetches every file again, clips too.
if ("serviceWorker" in navigator) {
    addEventListener("load", () => navigator.serviceWorker.register("sw.js"), { once: true });
}
