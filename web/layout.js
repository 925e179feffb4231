// The controls placed where the core's layout puts them, in the client area under the menu bar,
// and the panel shown or hidden as the core says.
import * as core from "./core.js";
import * as dial from "./dial.js";
import {
    ID_BY_NAME,
    IDC_DIAL,
    IDC_HOUR_1,
    IDC_HOUR_GROUP,
    IDC_MIN_00,
    IDC_MINUTE_GROUP,
    IDC_PANEL_FIRST,
    IDC_PANEL_LAST,
    IDC_READOUT,
    LAYOUT_NORMAL,
    LAYOUT_PORTRAIT,
    LAYOUT_TALKING,
    LAYOUT_WIDE,
} from "./ids.js";

// Each arrangement's name, for the style sheet (data-arrangement).
const ARRANGEMENTS = new Map([
    [LAYOUT_NORMAL, "normal"],
    [LAYOUT_TALKING, "talking"],
    [LAYOUT_PORTRAIT, "portrait"],
    [LAYOUT_WIDE, "wide"],
]);

// The group boxes and the first button inside each.
const GROUPS = [
    [IDC_HOUR_GROUP, IDC_HOUR_1],
    [IDC_MINUTE_GROUP, IDC_MIN_00],
];
const LABEL_FONT = getComputedStyle(document.body).fontFamily;

let measure = null;

// The label font's size, made smaller where the browser's glyphs would not fit in width pixels
// (the core counts a full-width glyph as two cells; a browser's fonts may be wider).
function fitted(text, size, width) {
    text = text.trim();
    measure ??= document.createElement("canvas").getContext("2d");
    measure.font = `100px ${LABEL_FONT}`;
    const perPixel = measure.measureText(text).width / 100;
    if (perPixel <= 0 || width <= 0) return size;
    return Math.max(1, Math.min(size, Math.floor(width / perPixel)));
}

let client = null;
const controls = new Map(); // id -> element
let panelShown = true;

let heading = null;
let headingFont = 0; // the heading's font size as the core gives it

// The heading's words on one line: smaller where the browser's glyphs would not fit its width
// (a long date on a narrow phone), as the buttons' labels are.
function fitHeading() {
    const words = heading.querySelector(".words")?.textContent ?? "";
    const width = heading.clientWidth || parseFloat(heading.style.width) || 0;
    heading.style.fontSize = `${words ? fitted(words, headingFont, width - 8) : headingFont}px`;
}
let mark = null;

export function attach(clientElement) {
    client = clientElement;
    heading = document.getElementById("heading");
    mark = document.getElementById("mark");
    // Once faded, gone for a screen reader too.
    mark.addEventListener("animationend", () => {
        mark.replaceChildren();
        delete mark.dataset.kind;
    });
    for (const element of client.querySelectorAll("[data-id]")) {
        controls.set(ID_BY_NAME.get(element.dataset.id), element);
    }
    dial.attach(controls.get(IDC_DIAL));
}

export function control(id) {
    return controls.get(id);
}

function isPanel(id) {
    return id >= IDC_PANEL_FIRST && id <= IDC_PANEL_LAST;
}

// A font of h x w cells in CSS pixels: a full-width glyph is two cells wide.
function fontSize({ height, width }) {
    return Math.max(1, Math.min(height, 2 * width));
}

function place(element, { x, y, width, height }) {
    element.style.left = `${x}px`;
    element.style.top = `${y}px`;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
}

// Places every control for the client area's present size (the view under the menu bar; the
// client grows past it where the layout needs more height, and the page scrolls).
export function relayout() {
    const W = client.clientWidth;
    const H = Math.max(0, document.documentElement.clientHeight - client.offsetTop);
    const layout = core.layout(W, H);
    client.style.height = `${layout.height}px`;
    client.dataset.arrangement = ARRANGEMENTS.get(layout.arrangement) ?? "";
    for (const [id, at] of layout.places) {
        const element = controls.get(id);
        if (element) place(element, at);
    }
    place(heading, layout.heading);
    headingFont = layout.headingFont;
    fitHeading();
    const dialPlace = layout.places.get(IDC_DIAL);
    if (dialPlace) {
        place(mark, dialPlace);
        mark.style.setProperty("--dial", `${Math.min(dialPlace.width, dialPlace.height)}px`);
    }
    const label = fontSize(layout.label);
    for (const [id, element] of controls) {
        if (!isPanel(id)) continue;
        element.hidden = !panelShown;
        const at = layout.places.get(id);
        if (at && element.tagName === "BUTTON") {
            // An arrow is fitted by its arrow alone (what it steps is a small word in a corner).
            const text = element.firstChild?.textContent ?? "";
            element.style.fontSize = `${fitted(text, label, at.width - 4)}px`;
        }
    }
    // A group box's caption sits in the room above its first row of buttons, or beside them.
    for (const [group, first] of GROUPS) {
        const box = layout.places.get(group);
        const row = layout.places.get(first);
        if (!box || !row) continue;
        const room = Math.max(1, row.y - box.y, (row.x - box.x) / 1.2);
        const size = Math.min(label, room);
        controls.get(group).style.fontSize = `${size}px`;
        controls.get(group).style.setProperty("--caption-half", `${size / 2}px`);
    }
    controls.get(IDC_READOUT).style.fontSize = `${fontSize(layout.readout)}px`;
    dial.resize(dialPlace?.width ?? 0, dialPlace?.height ?? 0, layout.numerals);
}

export function showPanel(shown) {
    panelShown = shown;
    relayout();
}

export function setReadout(text) {
    controls.get(IDC_READOUT).textContent = text;
}

// The words over the dial: the first line large, the others (the quiz's level) small.
export function setHeading(text) {
    const [first = "", ...rest] = text.split("\n");
    const line = (words, className) => {
        const span = document.createElement("span");
        span.className = className;
        span.textContent = words;
        return span;
    };
    heading.replaceChildren(
        ...(first ? [line(first, "words")] : []),
        ...rest.map((words) => line(words, "note")),
    );
    fitHeading();
}

// A right or wrong answer's mark over the dial, with its words; it fades by itself.
export function showMark(kind, words) {
    mark.replaceChildren();
    // Read anew so that the same mark twice in a row starts its fade again.
    void mark.offsetWidth;
    const symbol = document.createElement("span");
    symbol.className = "symbol";
    symbol.setAttribute("aria-hidden", "true");
    symbol.textContent = kind === "right" ? "◯" : "△";
    const text = document.createElement("span");
    text.className = "words";
    text.textContent = words;
    mark.dataset.kind = kind;
    mark.replaceChildren(symbol, text);
}
