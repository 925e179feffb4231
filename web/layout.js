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
} from "./ids.js";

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
    measure ??= document.createElement("canvas").getContext("2d");
    measure.font = `100px ${LABEL_FONT}`;
    const perPixel = measure.measureText(text).width / 100;
    if (perPixel <= 0 || width <= 0) return size;
    return Math.max(1, Math.min(size, Math.floor(width / perPixel)));
}

let client = null;
const controls = new Map(); // id -> element
let panelShown = true;

export function attach(clientElement) {
    client = clientElement;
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

// Places every control for the client area's present size.
export function relayout() {
    const W = client.clientWidth;
    const H = client.clientHeight;
    const layout = core.layout(W, H);
    client.dataset.arrangement = ["normal", "talking", "portrait"][layout.arrangement] ?? "";
    for (const [id, place] of layout.places) {
        const element = controls.get(id);
        if (!element) continue;
        element.style.left = `${place.x}px`;
        element.style.top = `${place.y}px`;
        element.style.width = `${place.width}px`;
        element.style.height = `${place.height}px`;
    }
    const label = fontSize(layout.label);
    for (const [id, element] of controls) {
        if (!isPanel(id)) continue;
        element.hidden = !panelShown;
        const place = layout.places.get(id);
        if (place && element.tagName === "BUTTON") {
            element.style.fontSize = `${fitted(element.textContent.trim(), label, place.width - 4)}px`;
        }
    }
    // A group box's caption sits in the room above its first row of buttons.
    for (const [group, first] of GROUPS) {
        const box = layout.places.get(group);
        const row = layout.places.get(first);
        if (!box || !row) continue;
        const room = Math.max(1, row.y - box.y);
        const size = Math.min(label, room);
        controls.get(group).style.fontSize = `${size}px`;
        controls.get(group).style.setProperty("--caption-half", `${size / 2}px`);
    }
    controls.get(IDC_READOUT).style.fontSize = `${fontSize(layout.readout)}px`;
    const place = layout.places.get(IDC_DIAL);
    dial.resize(place?.width ?? 0, place?.height ?? 0, layout.label);
}

export function showPanel(shown) {
    panelShown = shown;
    relayout();
}

export function setReadout(text) {
    controls.get(IDC_READOUT).textContent = text;
}
