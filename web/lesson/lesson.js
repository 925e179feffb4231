// The learning path (れんしゅう): its screens over the clock, loaded only when opened. The module
// lesson.wasm holds every rule (the stages, the questions, the mistakes, the record); this file
// shows what it asks for, plays what it says, stores what it hands over, and reports the child's
// presses, drags and keys. Its exports and effects are described in web/lesson_module.cpp.
// The page's loader, sound and canvas painter come from the clock's bundle (given to open), so
// that this chunk shares no module with it and the clock's start fetches nothing more.
import { attach, detach, freeze, highlight, setHands, use } from "./lesson-dial.js";

// (Named imports: a namespace would make esbuild share a helper with the clock's bundle.)
const dial = { attach, detach, freeze, highlight, setHands, use };

let loadCore = null;
let sound = null;
let canvasPainter = null;

// The stored record, and where an unreadable one is kept aside.
export const RECORD_KEY = "horlo-lesson";
export const ASIDE_KEY = "horlo-lesson.unreadable";

const RECORD_READ = 0;
const RECORD_EMPTY = 1;
const RECORD_MAX = 4096;
const READ = 0;
const VERDICT_RIGHT = 0;
const VERDICT_TRY_AGAIN = 1;
const STAGES = 6;
const ASK_NUMBERS = 17;
const SUMMARY_NUMBERS = 4 + 3 * STAGES;
const ARROW_MINUTE_UP = 0;
const ARROW_MINUTE_DOWN = 1;
const ARROW_HOUR_UP = 2;
const ARROW_HOUR_DOWN = 3;

// The pictures a child is chosen by (the core numbers them 0 to 7): a shape in a colour, drawn
// here (a device's emoji may be missing), each with its name.
export const PICTURES = [
    ["あかい まる", "#e03131", '<circle cx="50" cy="50" r="40"/>'],
    [
        "あおい ほし",
        "#1c7ed6",
        '<path d="M50 6l12 30 32 2-25 20 9 32-28-18-28 18 9-32-25-20 32-2z"/>',
    ],
    ["きいろい さんかく", "#f59f00", '<path d="M50 8l44 80H6z"/>'],
    ["みどりの しかく", "#2f9e44", '<rect x="12" y="12" width="76" height="76" rx="10"/>'],
    [
        "ももいろの はあと",
        "#e64980",
        '<path d="M50 88C10 60 4 38 16 22s30-10 34 6c4-16 22-22 34-6s6 38-34 66z"/>',
    ],
    ["むらさきの ひしがた", "#7048e8", '<path d="M50 4l40 46-40 46-40-46z"/>'],
    [
        "だいだいいろの はな",
        "#f76707",
        '<circle cx="50" cy="24" r="18"/><circle cx="76" cy="50" r="18"/>' +
            '<circle cx="50" cy="76" r="18"/><circle cx="24" cy="50" r="18"/>' +
            '<circle cx="50" cy="50" r="14" fill="#ffe066"/>',
    ],
    ["みずいろの つき", "#1098ad", '<path d="M62 8a42 42 0 1 0 30 64A34 34 0 0 1 62 8z"/>'],
];

// A picture as an image of its own, named for a screen reader.
function pictureOf(picture, size = 64) {
    const [name, colour, shapes] = PICTURES[picture];
    const holder = el("span", { className: "lesson-shape", role: "img", ariaLabel: name });
    holder.innerHTML =
        `<svg viewBox="0 0 100 100" width="${size}" height="${size}" fill="${colour}" ` +
        `aria-hidden="true">${shapes}</svg>`;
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

const ints = (address, count) => [...new Int32Array(module.memory.buffer, address, count)];
const text = (address) => module.readString(address);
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
    const room = new Uint8Array(module.memory.buffer, x.lesson_record_buffer(), RECORD_MAX + 1);
    room.set(bytes.subarray(0, RECORD_MAX));
    room[Math.min(bytes.length, RECORD_MAX)] = 0;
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
        question = {
            stage: n[0],
            mode: n[1],
            hour: n[2],
            minute: n[3],
            rightChoice: n[5],
            choices: [0, 1, 2].map((k) => ({ hour: n[6 + 3 * k], minute: n[7 + 3 * k] })),
            hands: { hour: n[15], minute: n[16] },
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
        store(RECORD_KEY, text(address));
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
    const stored = readStored(RECORD_KEY);
    const length = stored === null ? 0 : writeRecordText(stored);
    const now = new Date();
    today = now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
    const result = x.lesson_open(length, today, Math.floor(now.getTime() / 1000));
    if (result !== RECORD_READ && result !== RECORD_EMPTY) {
        // Never thrown away: kept aside, and the grown-up is told.
        store(ASIDE_KEY, stored);
        notice =
            "きろくが よめなかったので、あたらしく はじめました。" +
            `もとの きろくは「${ASIDE_KEY}」に のこしてあります。`;
    }
}

function screen(title, ...children) {
    root.replaceChildren(
        el(
            "div",
            { className: "lesson-bar" },
            el("button", {
                type: "button",
                className: "lesson-back",
                textContent: "とけいに もどる",
                onclick: close,
            }),
            el("h2", { className: "lesson-title", tabIndex: -1 }, ...[title].flat()),
        ),
        ...children,
    );
    root.querySelector(".lesson-title").focus();
}

function children() {
    const n = ints(x.lesson_children(), 5);
    return n.slice(1, 1 + n[0]);
}

function showChildren() {
    stage = 0;
    dial.detach();
    const known = children();
    const pictures =
        known.length >= 4
            ? known
            : [...known, ...[0, 1, 2, 3, 4, 5, 6, 7].filter((p) => !known.includes(p))];
    const list = el("div", { className: "lesson-pictures" });
    for (const picture of pictures) {
        const button = el("button", {
            type: "button",
            className: `lesson-picture${known.includes(picture) ? " known" : ""}`,
            ariaLabel: PICTURES[picture][0],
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
    screen("だれが れんしゅうする？", list);
}

const stars = (count) => `★${count}`;

function showStages() {
    dial.detach();
    const summary = summaryOf(chosen);
    const list = el("div", { className: "lesson-stages" });
    for (let n = 1; n <= STAGES; n++) {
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
                textContent: open ? `★${count}` : "🔒",
                ariaLabel: open ? `ほし ${count}` : "まだ",
            }),
        );
        button.dataset.stage = String(n);
        list.append(button);
    }
    const change = el("button", {
        type: "button",
        className: "lesson-change",
        textContent: "ひとを かえる",
        onclick: showChildren,
    });
    screen([pictureOf(summary.picture, 36), " どれに する？"], list, change);
}

function summaryOf(child) {
    const n = ints(x.lesson_summary(child), SUMMARY_NUMBERS);
    const stagesOf = [];
    for (let k = 0; k < STAGES; k++) {
        stagesOf.push({
            open: n[4 + 3 * k] !== 0,
            passed: n[5 + 3 * k] !== 0,
            stars: n[6 + 3 * k],
        });
    }
    return { picture: n[0], questions: n[1], lastDay: n[2], topMistake: n[3], stages: stagesOf };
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
    const canvas = el("canvas", { className: "lesson-dial" });
    const verdict = el("div", { className: "lesson-verdict", role: "status" });
    verdict.setAttribute("aria-live", "assertive");
    const body = el("div", { className: "lesson-question" }, canvas);
    const side = el("div", { className: "lesson-side" });
    const { mode, hour, minute } = question;
    if (mode === READ) {
        side.append(
            el("p", { className: "lesson-prompt", textContent: "なんじ なんぷん？" }),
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
                arrow("▲", "hour", ARROW_HOUR_UP, "じ"),
                arrow("▲", "minute", ARROW_MINUTE_UP, "ふん"),
                arrow("▼", "hour", ARROW_HOUR_DOWN, "じ"),
                arrow("▼", "minute", ARROW_MINUTE_DOWN, "ふん"),
            ),
            el("button", {
                type: "button",
                className: "lesson-done",
                textContent: "できた",
                onclick: () => x.lesson_done(),
            }),
        );
    }
    side.append(verdict);
    body.append(side);
    screen(text(x.lesson_stage_name(question.stage)), body);
    dial.attach(canvas, {
        settable: mode !== READ,
        dragMinute: (dx, dy, size) => x.lesson_drag_minute(dx, dy, size),
        dragHour: (dx, dy, size) => x.lesson_drag_hour(dx, dy, size),
        handAt: (dx, dy, size) => x.lesson_hand_at(dx, dy, size),
    });
    const shown = mode === READ ? { hour, minute } : question.hands;
    dial.setHands(shown.hour, shown.minute);
    (root.querySelector(".lesson-answer") ?? root.querySelector(".lesson-arrow"))?.focus();
}

function showVerdict({ kind, mistake, highlight, hour, minute, stars: count }) {
    question.stars = count;
    const verdict = root.querySelector(".lesson-verdict");
    if (!verdict) return;
    dial.highlight(highlight);
    const time = `${digits(hour, minute)}（${reading(hour, minute)}）`;
    verdict.className = `lesson-verdict ${["right", "again", "shown"][kind]}`;
    verdict.dataset.mistake = String(mistake);
    verdict.replaceChildren();
    // Seen without scrolling, however short the screen.
    requestAnimationFrame(() => verdict.scrollIntoView?.({ block: "nearest" }));
    if (kind === VERDICT_RIGHT) {
        verdict.append(
            el("span", { className: "lesson-mark", textContent: "◯", ariaHidden: "true" }),
            el("strong", { textContent: "せいかい！ ★" }),
            el("span", { textContent: time }),
        );
    } else if (kind === VERDICT_TRY_AGAIN) {
        verdict.append(
            el("strong", { textContent: "おしいね" }),
            el("span", { className: "lesson-hint", textContent: text(x.lesson_hint(mistake)) }),
        );
        return;
    } else {
        verdict.append(
            el("strong", { textContent: "こたえは" }),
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
        textContent: "つぎへ",
        onclick: () => x.lesson_next(),
    });
    verdict.append(next);
    next.focus();
    root.querySelector(".lesson-title").textContent =
        `${text(x.lesson_stage_name(question.stage))} ${stars(count)}`;
}

function showCelebration(done, opened) {
    const next = el("button", {
        type: "button",
        className: "lesson-next",
        textContent: opened ? "つぎの れんしゅうへ" : "もどる",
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
        el("p", { textContent: `${text(x.lesson_stage_name(done))} クリア！` }),
        next,
    );
    dial.detach();
    screen("やったね！", banner);
    next.focus();
}

export function close() {
    if (!root) return;
    saying++;
    sound.stopPlaying();
    if (stage) x.lesson_leave_stage();
    stage = 0;
    dial.detach();
    root.hidden = true;
    root.replaceChildren();
    onClose();
}

async function ensureOpen() {
    if (!opening) opening = load();
    await opening;
    if (!root) {
        root = el("section", { id: "lesson", ariaLabel: "れんしゅう" });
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

function dayWords(day) {
    if (!day) return "まだ";
    return `${Math.floor(day / 10000)}/${Math.floor(day / 100) % 100}/${day % 100}`;
}

function showGrownUps() {
    const parts = [];
    if (notice)
        parts.push(el("p", { className: "lesson-notice", role: "alert", textContent: notice }));
    const known = children();
    if (known.length === 0)
        parts.push(el("p", { textContent: "まだ だれも れんしゅうしていません。" }));
    known.forEach((picture, child) => {
        const summary = summaryOf(child);
        const rows = el("table", { className: "lesson-table" });
        rows.append(
            el(
                "tr",
                {},
                el("th", { textContent: "ステージ" }),
                el("th", { textContent: "ほし" }),
                el("th", { textContent: "" }),
            ),
        );
        summary.stages.forEach(({ open: isOpen, passed, stars: count }, k) => {
            const openButton = isOpen
                ? el("span", { textContent: passed ? "クリア" : "" })
                : el("button", {
                      type: "button",
                      className: "lesson-open-stage",
                      textContent: "ひらく",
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
                    el("td", { className: "lesson-stars", textContent: `★${count}` }),
                    el("td", {}, openButton),
                ),
            );
        });
        let asked = 0;
        const again = el("button", {
            type: "button",
            className: "lesson-again",
            textContent: "はじめから やりなおす",
            onclick: () => {
                asked++;
                if (asked === 1) {
                    again.textContent = "ほんとうに やりなおしますか？ もういちど おしてください";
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
                el("h3", {}, pictureOf(picture, 32), ` ${PICTURES[picture][0]}`),
                el("p", {
                    textContent: `もんだい ${summary.questions} もん・さいごに れんしゅうした日 ${dayWords(summary.lastDay)}`,
                }),
                el("p", { className: "lesson-advice", textContent: text(x.lesson_advice(child)) }),
                rows,
                again,
            ),
        );
    });
    const teaches = el("ol", { className: "lesson-teaches" });
    for (let n = 1; n <= STAGES; n++) {
        teaches.append(el("li", { textContent: text(x.lesson_stage_teaches(n)) }));
    }
    parts.push(
        el(
            "details",
            {},
            el("summary", { textContent: "それぞれの ステージで まなぶこと" }),
            teaches,
        ),
        fileTools(),
    );
    screen("おうちのひとへ", el("div", { className: "lesson-grownups" }, ...parts));
}

// The record saved to a file, and a file loaded in its place once the core has checked it.
function fileTools() {
    const save = el("button", {
        type: "button",
        className: "lesson-save",
        textContent: "きろくを ファイルに ほぞん",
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
        if (length > RECORD_MAX || x.lesson_check_record(length) !== RECORD_READ) {
            said.textContent = "この ファイルは よめませんでした。きろくは そのままです。";
            return;
        }
        store(RECORD_KEY, loaded);
        writeRecordText(loaded);
        x.lesson_open(length, today, Math.floor(Date.now() / 1000));
        notice = "";
        showGrownUps();
        root.querySelector(".lesson-file-result").textContent = "きろくを よみこみました。";
    });
    const load = el("label", { className: "lesson-load" }, "ファイルから よみこむ ", picker);
    return el("div", { className: "lesson-files" }, save, load, said);
}
