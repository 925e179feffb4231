// A learning-path front end for lesson.wasm that carries nothing out: it writes down each effect
// the module asks for, in the words of the native tests' recording front end
// (tests/unit/lesson_recording.cpp) and of the shared table tests/shared/lesson_sequences.txt.
// The dial's drawing functions are the page's canvas painter's, which write down what is drawn.
import { canvasPainter } from "../../web/canvas-painter.js";
import {
    ASK_CHOICES,
    ASK_COMEBACK,
    ASK_HANDS_HOUR,
    ASK_HANDS_MINUTE,
    ASK_HOUR,
    ASK_MINUTE,
    ASK_MODE,
    ASK_NUMBERS,
    CHOICE_FIELDS,
    CHOICE_HOUR,
    CHOICE_MINUTE,
    CHOICE_MISTAKE,
    LESSON_CHOICES,
    LESSON_READ,
} from "../../web/lesson/lesson-ids.js";

const MISTAKES = [
    "right",
    "swapped",
    "next-hour",
    "hour-before",
    "numeral",
    "five-off",
    "anticlockwise",
    "other",
];
const HIGHLIGHTS = ["none", "both-hands", "hour-hand", "minute-hand", "numerals", "direction"];
const VERDICTS = ["right", "again", "shown"];

// "3:55", hour 0 written 12.
export const timeWords = (hour, minute) =>
    `${hour === 0 ? 12 : hour}:${String(minute).padStart(2, "0")}`;

// core: a function answering the loaded module ({ memory, readString }).
export function lessonFrontEnd(core) {
    const recording = { effects: [], stored: null, stores: 0 };
    const note = (effect) => recording.effects.push(effect);
    const ints = (address, count) => [...new Int32Array(core().memory.buffer, address, count)];
    const painter = canvasPainter(ints);
    const lesson = {
        ...painter.drawing,
        ask(address) {
            const n = ints(address, ASK_NUMBERS);
            const [mode, hour, minute] = [n[ASK_MODE], n[ASK_HOUR], n[ASK_MINUTE]];
            let line = `ask ${mode === LESSON_READ ? "read" : "set"} ${timeWords(hour, minute)}`;
            if (n[ASK_COMEBACK]) line += " back";
            if (mode === LESSON_READ) {
                for (let k = 0; k < LESSON_CHOICES; k++) {
                    const choice = n.slice(ASK_CHOICES + CHOICE_FIELDS * k);
                    const [h, m] = [choice[CHOICE_HOUR], choice[CHOICE_MINUTE]];
                    line += ` ${timeWords(h, m)}/${MISTAKES[choice[CHOICE_MISTAKE]]}`;
                }
            } else {
                line += ` from ${timeWords(n[ASK_HANDS_HOUR], n[ASK_HANDS_MINUTE])}`;
            }
            note(line);
        },
        showHands: (hour, minute) => note(`hands ${timeWords(hour, minute)}`),
        showVerdict: (kind, mistake, highlight, hour, minute, stars) =>
            note(
                `verdict ${VERDICTS[kind]} ${MISTAKES[mistake]} ${HIGHLIGHTS[highlight]} ` +
                    `${timeWords(hour, minute)} stars ${stars}`,
            ),
        say: (address, count) => note(["say", ...ints(address, count)].join(" ")),
        celebrate: (stage, opened) => note(`celebrate ${stage} ${opened}`),
        storeRecord(address) {
            note("store");
            recording.stored = core().readString(address);
            recording.stores++;
        },
    };
    return { recording, lesson, painter, take: () => recording.effects.splice(0) };
}
