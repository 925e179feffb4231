// The learning path (れんしゅう): its screens over the clock, loaded only when opened. The module
// lesson.wasm holds every rule (the stages, the questions, the mistakes, the record); this file
// shows what it asks for, plays what it says, stores what it hands over, and reports the child's
// presses, drags and keys. Its exports and effects are described in web/lesson_module.cpp.
// The page's loader, sound and canvas painter come from the clock's bundle (given to open), so
// that this chunk shares no module with it and the clock's start fetches nothing more.
import { attach, detach, freeze, highlight, setHands, use } from "./lesson-dial.js";
import {
    ARROW_HOUR_DOWN,
    ARROW_HOUR_UP,
    ARROW_MINUTE_DOWN,
    ARROW_MINUTE_UP,
    ASK_CHOICES,
    ASK_HANDS_HOUR,
    ASK_HANDS_MINUTE,
    ASK_HOUR,
    ASK_MINUTE,
    ASK_MODE,
    ASK_NUMBERS,
    ASK_RIGHT_CHOICE,
    ASK_STAGE,
    CHILDREN_NUMBERS,
    CHOICE_FIELDS,
    CHOICE_HOUR,
    CHOICE_MINUTE,
    LESSON_ASIDE_KEY,
    LESSON_CHOICES,
    LESSON_MAX_CHILDREN,
    LESSON_PICTURES,
    LESSON_READ,
    LESSON_RECORD_KEY,
    LESSON_RECORD_MAX,
    LESSON_STAGES,
    PLACE_CHILD,
    PLACE_NUMBERS,
    PLACE_STAGE,
    RECORD_EMPTY,
    RECORD_READ,
    STAGE_FIELDS,
    STAGE_OPEN,
    STAGE_PASSED,
    STAGE_STARS,
    SUMMARY_LAST_DAY,
    SUMMARY_NUMBERS,
    SUMMARY_PICTURE,
    SUMMARY_QUESTIONS,
    SUMMARY_STAGES,
    SUMMARY_TOP_MISTAKE,
    TEXT_ANSWER_IS,
    TEXT_BACK,
    TEXT_BACK_TO_CLOCK,
    TEXT_CHANGE_CHILD,
    TEXT_DIAL,
    TEXT_DIAL_SETTABLE,
    TEXT_DONE,
    TEXT_FILE_LOADED,
    TEXT_FILE_REFUSED,
    TEXT_GROWN_UPS,
    TEXT_HOUR_UNIT,
    TEXT_LESSON,
    TEXT_LOAD_FILE,
    TEXT_LOCKED,
    TEXT_MINUTE_UNIT,
    TEXT_NEXT,
    TEXT_NEXT_STAGE,
    TEXT_NOBODY_YET,
    TEXT_OPEN_STAGE,
    TEXT_PASSED,
    TEXT_QUESTION,
    TEXT_RIGHT,
    TEXT_SAVE_FILE,
    TEXT_STAGES_TEACH,
    TEXT_STAGE_HEADING,
    TEXT_STAR,
    TEXT_STARS_HEADING,
    TEXT_START_AGAIN,
    TEXT_START_AGAIN_SURE,
    TEXT_TRY_AGAIN,
    TEXT_UNREADABLE,
    TEXT_WELL_DONE,
    TEXT_WHICH_STAGE,
    TEXT_WHO,
    VERDICT_RIGHT,
    VERDICT_TRY_AGAIN,
} from "./lesson-ids.js";

// (Named imports: a namespace would make esbuild share a helper with the clock's bundle.)
const dial = { attach, detach, freeze, highlight, setHands, use };

let loadCore = null;
let sound = null;
let canvasPainter = null;

// The pictures' shapes, in the core's order (it names and colours them): drawn here, since a
// device's emoji may be missing.
const SHAPES = [
    '<circle cx="50" cy="50" r="40"/>',
    '<path d="M50 6l12 30 32 2-25 20 9 32-28-18-28 18 9-32-25-20 32-2z"/>',
    '<path d="M50 8l44 80H6z"/>',
    '<rect x="12" y="12" width="76" height="76" rx="10"/>',
    '<path d="M50 88C10 60 4 38 16 22s30-10 34 6c4-16 22-22 34-6s6 38-34 66z"/>',
    '<path d="M50 4l40 46-40 46-40-46z"/>',
    '<circle cx="50" cy="24" r="18"/><circle cx="76" cy="50" r="18"/>' +
        '<circle cx="50" cy="76" r="18"/><circle cx="24" cy="50" r="18"/>' +
        '<circle cx="50" cy="50" r="14" fill="#ffe066"/>',
    '<path d="M62 8a42 42 0 1 0 30 64A34 34 0 0 1 62 8z"/>',
];

const pictureName = (picture) => text(x.lesson_picture_name(picture));

// A child's picture, size pixels square. Named for a screen reader where it alone says who is
// practising; hidden from one where a name stands beside it (a button's, a heading's words).
function pictureOf(picture, size, named = false) {
    const colour = `#${x.lesson_picture_colour(picture).toString(16).padStart(6, "0")}`;
    const holder = el("span", { className: "lesson-shape" });
    if (named) {
        holder.role = "img";
        holder.ariaLabel = pictureName(picture);
    } else holder.ariaHidden = "true";
    holder.innerHTML =
        `<svg viewBox="0 0 100 100" width="${size}" height="${size}" fill="${colour}" ` +
        `aria-hidden="true">${SHAPES[picture]}</svg>`;
    return holder;
}

let module = null;
let x = null;
let root = null;
let opening = null;
let question = null;
let stage = 0;
let onClose = () => {};
let notice = "";
let chosen = -1; // the child chosen, as the core numbers them
let today = 0; // YYYYMMDD
let showing = ""; // the screen shown: "children", "stages", "question", "celebration", "grown-ups"

const ints = (address, count) => [...new Int32Array(module.memory.buffer, address, count)];
const text = (address) => module.readString(address);
const words = (id) => text(x.lesson_text(id));
const el = (tag, props = {}, ...children) => {
    const node = Object.assign(document.createElement(tag), props);
    for (const child of children) if (child) node.append(child);
    return node;
};

function readStored(key) {
    try {
        return localStorage.getItem(key);
    } catch {
        return null;
    }
}

function store(key, value) {
    try {
        localStorage.setItem(key, value);
    } catch {
        // storage refused: the progress lasts this visit only
    }
}

// Writes text in the module's record buffer, as much as fits; answers its length in bytes.
function writeRecordText(stored) {
    const bytes = new TextEncoder().encode(stored);
    const room = new Uint8Array(
        module.memory.buffer,
        x.lesson_record_buffer(),
        LESSON_RECORD_MAX + 1,
    );
    room.set(bytes.subarray(0, LESSON_RECORD_MAX));
    room[Math.min(bytes.length, LESSON_RECORD_MAX)] = 0;
    return bytes.length;
}

// Clips said one after another; a new list cuts off the rest of the one playing.
let saying = 0;
async function say(clips) {
    const turn = ++saying;
    for (const clip of clips) {
        if (turn !== saying) return;
        await sound.play(clip);
    }
}

const effects = {
    ask(address) {
        const n = ints(address, ASK_NUMBERS);
        const choice = (k) => n.slice(ASK_CHOICES + CHOICE_FIELDS * k);
        question = {
            stage: n[ASK_STAGE],
            mode: n[ASK_MODE],
            hour: n[ASK_HOUR],
            minute: n[ASK_MINUTE],
            rightChoice: n[ASK_RIGHT_CHOICE],
            choices: [...Array(LESSON_CHOICES).keys()].map((k) => ({
                hour: choice(k)[CHOICE_HOUR],
                minute: choice(k)[CHOICE_MINUTE],
            })),
            hands: { hour: n[ASK_HANDS_HOUR], minute: n[ASK_HANDS_MINUTE] },
        };
        stage = question.stage;
        showQuestion();
    },
    showHands(hour, minute) {
        dial.setHands(hour, minute);
    },
    showVerdict(kind, mistake, highlight, hour, minute, stars) {
        showVerdict({ kind, mistake, highlight, hour, minute, stars });
    },
    say(address, count) {
        say(ints(address, count));
    },
    celebrate(stageDone, opened) {
        showCelebration(stageDone, opened);
    },
    storeRecord(address) {
        store(LESSON_RECORD_KEY, text(address));
    },
};

async function load() {
    // The dial's drawing functions come with the effects: the module paints its dial.
    const painter = canvasPainter(ints);
    module = await loadCore("lesson.wasm", { lesson: { ...effects, ...painter.drawing } });
    x = module.exports;
    dial.use(painter, {
        font(w, h) {
            const [height, width] = ints(x.lesson_dial_font(w, h), 2);
            return { width, height };
        },
        face: (w, h) => x.lesson_draw_face(w, h),
        paint: (w, h, hour, minute, lit) => x.lesson_paint(w, h, hour, minute, lit),
    });
    const stored = readStored(LESSON_RECORD_KEY);
    const length = stored === null ? 0 : writeRecordText(stored);
    const now = new Date();
    today = now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
    const result = x.lesson_open(length, today, Math.floor(now.getTime() / 1000));
    if (result !== RECORD_READ && result !== RECORD_EMPTY) {
        // Never thrown away: kept aside, and the grown-up is told.
        store(LESSON_ASIDE_KEY, stored);
        notice = words(TEXT_UNREADABLE);
    }
    addEventListener("storage", (event) => {
        if (event.key === LESSON_RECORD_KEY) follow(event.newValue);
    });
}

// Another tab stored the record: the core takes it if it reads (an unreadable one changes nothing
// here but is kept aside), and the screen shown is drawn again from it. A question or a celebration goes on as long
// as the core kept its child and stage.
function follow(stored) {
    const length = stored === null ? 0 : writeRecordText(stored);
    const result = x.lesson_follow_record(length);
    if (result !== RECORD_READ) {
        // This tab's next answer would write over it: kept aside first, and the grown-up told.
        if (result !== RECORD_EMPTY) {
            store(LESSON_ASIDE_KEY, stored);
            notice = words(TEXT_UNREADABLE);
            if (showing === "grown-ups" && root && !root.hidden) showGrownUps();
        }
        return;
    }
    const place = ints(x.lesson_place(), PLACE_NUMBERS);
    const [child, visiting] = [place[PLACE_CHILD], place[PLACE_STAGE]];
    chosen = child;
    stage = visiting;
    if (!root || root.hidden) return;
    if (showing === "grown-ups") showGrownUps();
    else if (showing === "children" || child < 0) showChildren();
    else if (showing === "stages" || !visiting) showStages();
}

function screen(title, ...children) {
    root.replaceChildren(
        el(
            "div",
            { className: "lesson-bar" },
            el("button", {
                type: "button",
                className: "lesson-back",
                textContent: words(TEXT_BACK_TO_CLOCK),
                onclick: close,
            }),
            el("h2", { className: "lesson-title", tabIndex: -1 }, ...[title].flat()),
        ),
        ...children,
    );
    root.querySelector(".lesson-title").focus();
}

function children() {
    const n = ints(x.lesson_children(), CHILDREN_NUMBERS);
    return n.slice(1, 1 + n[0]);
}

function showChildren() {
    stage = 0;
    showing = "children";
    dial.detach();
    const known = children();
    const all = Array.from({ length: LESSON_PICTURES }, (_, picture) => picture);
    const pictures =
        known.length >= LESSON_MAX_CHILDREN
            ? known
            : [...known, ...all.filter((p) => !known.includes(p))];
    const list = el("div", { className: "lesson-pictures" });
    for (const picture of pictures) {
        const button = el("button", {
            type: "button",
            className: `lesson-picture${known.includes(picture) ? " known" : ""}`,
            ariaLabel: pictureName(picture),
            onclick: () => {
                const child = x.lesson_choose_child(picture);
                if (child < 0) return;
                chosen = child;
                showStages();
            },
        });
        button.append(pictureOf(picture, 72));
        button.dataset.picture = String(picture);
        list.append(button);
    }
    screen(words(TEXT_WHO), list);
}

const stars = (count) => text(x.lesson_stars(count));

function showStages() {
    showing = "stages";
    dial.detach();
    const summary = summaryOf(chosen);
    const list = el("div", { className: "lesson-stages" });
    for (let n = 1; n <= LESSON_STAGES; n++) {
        const { open, passed, stars: count } = summary.stages[n - 1];
        const button = el(
            "button",
            {
                type: "button",
                className: `lesson-stage${passed ? " passed" : ""}`,
                disabled: !open,
                onclick: () => begin(n),
            },
            el("span", { className: "lesson-stage-number", textContent: String(n) }),
            el("span", {
                className: "lesson-stage-name",
                textContent: text(x.lesson_stage_name(n)),
            }),
            el("span", {
                className: "lesson-stars",
                textContent: open ? stars(count) : "🔒",
                ariaLabel: open ? text(x.lesson_stars_said(count)) : words(TEXT_LOCKED),
            }),
        );
        button.dataset.stage = String(n);
        list.append(button);
    }
    const change = el("button", {
        type: "button",
        className: "lesson-change",
        textContent: words(TEXT_CHANGE_CHILD),
        onclick: showChildren,
    });
    screen([pictureOf(summary.picture, 36, true), ` ${words(TEXT_WHICH_STAGE)}`], list, change);
}

function summaryOf(child) {
    const n = ints(x.lesson_summary(child), SUMMARY_NUMBERS);
    const stagesOf = [];
    for (let k = 0; k < LESSON_STAGES; k++) {
        const at = SUMMARY_STAGES + STAGE_FIELDS * k;
        stagesOf.push({
            open: n[at + STAGE_OPEN] !== 0,
            passed: n[at + STAGE_PASSED] !== 0,
            stars: n[at + STAGE_STARS],
        });
    }
    return {
        picture: n[SUMMARY_PICTURE],
        questions: n[SUMMARY_QUESTIONS],
        lastDay: n[SUMMARY_LAST_DAY],
        topMistake: n[SUMMARY_TOP_MISTAKE],
        stages: stagesOf,
    };
}

function begin(n) {
    stage = n;
    if (!x.lesson_begin_stage(n)) showStages();
}

const digits = (hour, minute) => text(x.lesson_digits(hour, minute));
const reading = (hour, minute) => text(x.lesson_reading(hour, minute, question.stage));

function answerButton(choice, k) {
    const button = el(
        "button",
        {
            type: "button",
            className: "lesson-answer",
            ariaLabel: reading(choice.hour, choice.minute),
            onclick: () => x.lesson_answer(k),
        },
        el("span", { className: "lesson-digits", textContent: digits(choice.hour, choice.minute) }),
        el("span", {
            className: "lesson-reading",
            textContent: reading(choice.hour, choice.minute),
        }),
    );
    button.dataset.choice = String(k);
    return button;
}

function arrow(label, className, which, unit) {
    return el(
        "button",
        {
            type: "button",
            className: `lesson-arrow ${className}`,
            ariaLabel: `${unit} ${label}`,
            onclick: () => x.lesson_step(which),
        },
        label,
        el("span", { className: "unit", textContent: unit }),
    );
}

function showQuestion() {
    showing = "question";
    const canvas = el("canvas", { className: "lesson-dial" });
    const verdict = el("div", { className: "lesson-verdict", role: "status" });
    verdict.setAttribute("aria-live", "assertive");
    const body = el("div", { className: "lesson-question" }, canvas);
    const side = el("div", { className: "lesson-side" });
    const { mode, hour, minute } = question;
    if (mode === LESSON_READ) {
        side.append(
            el("p", { className: "lesson-prompt", textContent: words(TEXT_QUESTION) }),
            el("div", { className: "lesson-answers" }, ...question.choices.map(answerButton)),
        );
    } else {
        side.append(
            el(
                "p",
                { className: "lesson-target" },
                el("span", { className: "lesson-digits", textContent: digits(hour, minute) }),
                el("span", { className: "lesson-reading", textContent: reading(hour, minute) }),
            ),
            el(
                "div",
                { className: "lesson-arrows" },
                arrow("▲", "hour", ARROW_HOUR_UP, words(TEXT_HOUR_UNIT)),
                arrow("▲", "minute", ARROW_MINUTE_UP, words(TEXT_MINUTE_UNIT)),
                arrow("▼", "hour", ARROW_HOUR_DOWN, words(TEXT_HOUR_UNIT)),
                arrow("▼", "minute", ARROW_MINUTE_DOWN, words(TEXT_MINUTE_UNIT)),
            ),
            el("button", {
                type: "button",
                className: "lesson-done",
                textContent: words(TEXT_DONE),
                onclick: () => x.lesson_done(),
            }),
        );
    }
    side.append(verdict);
    body.append(side);
    screen(text(x.lesson_stage_name(question.stage)), body);
    dial.attach(canvas, {
        settable: mode !== LESSON_READ,
        name: words(mode === LESSON_READ ? TEXT_DIAL : TEXT_DIAL_SETTABLE),
        dragMinute: (dx, dy, size) => x.lesson_drag_minute(dx, dy, size),
        dragHour: (dx, dy, size) => x.lesson_drag_hour(dx, dy, size),
        handAt: (dx, dy, size) => x.lesson_hand_at(dx, dy, size),
    });
    const shown = mode === LESSON_READ ? { hour, minute } : question.hands;
    dial.setHands(shown.hour, shown.minute);
    (root.querySelector(".lesson-answer") ?? root.querySelector(".lesson-arrow"))?.focus();
}

function showVerdict({ kind, mistake, highlight, hour, minute, stars: count }) {
    question.stars = count;
    const verdict = root.querySelector(".lesson-verdict");
    if (!verdict) return;
    dial.highlight(highlight);
    const time = text(x.lesson_shown_time(hour, minute, question.stage));
    verdict.className = `lesson-verdict ${["right", "again", "shown"][kind]}`;
    verdict.dataset.mistake = String(mistake);
    verdict.replaceChildren();
    // Seen without scrolling, however short the screen.
    requestAnimationFrame(() => verdict.scrollIntoView?.({ block: "nearest" }));
    if (kind === VERDICT_RIGHT) {
        verdict.append(
            el("span", { className: "lesson-mark", textContent: "◯", ariaHidden: "true" }),
            el("strong", { textContent: `${words(TEXT_RIGHT)} ${words(TEXT_STAR)}` }),
            el("span", { textContent: time }),
        );
    } else if (kind === VERDICT_TRY_AGAIN) {
        verdict.append(
            el("strong", { textContent: words(TEXT_TRY_AGAIN) }),
            el("span", { className: "lesson-hint", textContent: text(x.lesson_hint(mistake)) }),
        );
        return;
    } else {
        verdict.append(
            el("strong", { textContent: words(TEXT_ANSWER_IS) }),
            el("span", { textContent: time }),
        );
        dial.setHands(hour, minute);
    }
    for (const button of root.querySelectorAll(".lesson-answer, .lesson-arrow, .lesson-done"))
        button.disabled = true;
    dial.freeze();
    const next = el("button", {
        type: "button",
        className: "lesson-next",
        textContent: words(TEXT_NEXT),
        onclick: () => x.lesson_next(),
    });
    verdict.append(next);
    next.focus();
    root.querySelector(".lesson-title").textContent =
        `${text(x.lesson_stage_name(question.stage))} ${stars(count)}`;
}

function showCelebration(done, opened) {
    showing = "celebration";
    const next = el("button", {
        type: "button",
        className: "lesson-next",
        textContent: words(opened ? TEXT_NEXT_STAGE : TEXT_BACK),
        onclick: () => {
            if (opened) x.lesson_next();
            else {
                x.lesson_leave_stage();
                showStages();
            }
        },
    });
    // The verdict stays seen a moment under the celebration.
    const banner = el(
        "div",
        { className: "lesson-celebration", role: "status" },
        el("p", { className: "lesson-party", textContent: "🎉" }),
        el("p", { textContent: text(x.lesson_stage_cleared(done)) }),
        next,
    );
    dial.detach();
    screen(words(TEXT_WELL_DONE), banner);
    next.focus();
}

export function close() {
    if (!root) return;
    saying++;
    sound.stopPlaying();
    if (stage) x.lesson_leave_stage();
    stage = 0;
    showing = "";
    dial.detach();
    root.hidden = true;
    root.replaceChildren();
    onClose();
}

async function ensureOpen() {
    if (!opening) opening = load();
    await opening;
    if (!root) {
        root = el("section", { id: "lesson", ariaLabel: words(TEXT_LESSON) });
        root.addEventListener("keydown", (event) => {
            if (event.key === "Escape") close();
        });
        document.body.append(root);
    }
    root.hidden = false;
}

// Opens the learning path at its first screen; whenClosed runs when the child goes back.
// page: { loadCore, sound, canvasPainter }, the page's module loader, its sound and its painter.
export async function open(page, whenClosed = () => {}) {
    ({ loadCore, sound, canvasPainter } = page);
    onClose = whenClosed;
    await ensureOpen();
    showChildren();
    document.documentElement.dataset.lesson = "open";
    // The clips once the first screen is up: they do not hold it back.
    requestAnimationFrame(() => sound.loadLessonClips());
}

// The grown-ups' view: every child's stars, questions, last day and top mistake.
export async function openGrownUps(page, whenClosed = () => {}) {
    ({ loadCore, sound, canvasPainter } = page);
    onClose = whenClosed;
    await ensureOpen();
    showGrownUps();
}

function showGrownUps() {
    showing = "grown-ups";
    const parts = [];
    if (notice)
        parts.push(el("p", { className: "lesson-notice", role: "alert", textContent: notice }));
    const known = children();
    if (known.length === 0) parts.push(el("p", { textContent: words(TEXT_NOBODY_YET) }));
    known.forEach((picture, child) => {
        const summary = summaryOf(child);
        const rows = el("table", { className: "lesson-table" });
        rows.append(
            el(
                "tr",
                {},
                el("th", { textContent: words(TEXT_STAGE_HEADING) }),
                el("th", { textContent: words(TEXT_STARS_HEADING) }),
                el("th", { textContent: "" }),
            ),
        );
        summary.stages.forEach(({ open: isOpen, passed, stars: count }, k) => {
            const openButton = isOpen
                ? el("span", { textContent: passed ? words(TEXT_PASSED) : "" })
                : el("button", {
                      type: "button",
                      className: "lesson-open-stage",
                      textContent: words(TEXT_OPEN_STAGE),
                      onclick: () => {
                          x.lesson_open_stage(child, k + 1);
                          showGrownUps();
                      },
                  });
            rows.append(
                el(
                    "tr",
                    {},
                    el("td", { textContent: `${k + 1} ${text(x.lesson_stage_name(k + 1))}` }),
                    el("td", { className: "lesson-stars", textContent: stars(count) }),
                    el("td", {}, openButton),
                ),
            );
        });
        let asked = 0;
        const again = el("button", {
            type: "button",
            className: "lesson-again",
            textContent: words(TEXT_START_AGAIN),
            onclick: () => {
                asked++;
                if (asked === 1) {
                    again.textContent = words(TEXT_START_AGAIN_SURE);
                    return;
                }
                x.lesson_start_again(child);
                showGrownUps();
            },
        });
        parts.push(
            el(
                "article",
                { className: "lesson-child" },
                el("h3", {}, pictureOf(picture, 32), ` ${pictureName(picture)}`),
                el("p", { textContent: text(x.lesson_child_line(child)) }),
                el("p", { className: "lesson-advice", textContent: text(x.lesson_advice(child)) }),
                rows,
                again,
            ),
        );
    });
    const teaches = el("ol", { className: "lesson-teaches" });
    for (let n = 1; n <= LESSON_STAGES; n++) {
        teaches.append(el("li", { textContent: text(x.lesson_stage_teaches(n)) }));
    }
    parts.push(
        el("details", {}, el("summary", { textContent: words(TEXT_STAGES_TEACH) }), teaches),
        fileTools(),
    );
    screen(words(TEXT_GROWN_UPS), el("div", { className: "lesson-grownups" }, ...parts));
}

// The record saved to a file, and a file loaded in its place once the core has checked it.
function fileTools() {
    const save = el("button", {
        type: "button",
        className: "lesson-save",
        textContent: words(TEXT_SAVE_FILE),
        onclick: () => {
            const blob = new Blob([text(x.lesson_record())], { type: "text/plain" });
            const link = el("a", { href: URL.createObjectURL(blob), download: "horlo-lesson.txt" });
            link.click();
            setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        },
    });
    const picker = el("input", {
        type: "file",
        accept: ".txt,text/plain",
        className: "lesson-file",
    });
    const said = el("p", { className: "lesson-file-result", role: "status" });
    picker.addEventListener("change", async () => {
        const file = picker.files?.[0];
        if (!file) return;
        const loaded = await file.text();
        const length = writeRecordText(loaded);
        if (length > LESSON_RECORD_MAX || x.lesson_check_record(length) !== RECORD_READ) {
            said.textContent = words(TEXT_FILE_REFUSED);
            return;
        }
        store(LESSON_RECORD_KEY, loaded);
        writeRecordText(loaded);
        x.lesson_open(length, today, Math.floor(Date.now() / 1000));
        notice = "";
        showGrownUps();
        root.querySelector(".lesson-file-result").textContent = words(TEXT_FILE_LOADED);
    });
    const load = el("label", { className: "lesson-load" }, `${words(TEXT_LOAD_FILE)} `, picker);
    return el("div", { className: "lesson-files" }, save, load, said);
}
