// The order of things: the core's effects and the user's input, one after the other.
//
// An effect the core asks for is kept as an action, its arguments taken when the core asks, and
// the actions run in the order they were asked for. An action may answer a promise (a clip the
// core plays "waiting"): the queue then holds until it settles, and the actions after it wait.
// Input (presses, keys, pointer moves, timer ticks) that arrives meanwhile is kept, in order, and
// handed to the core once every action before it has run; so a clip played waiting holds the
// program as it does on Windows, where input waits in the message queue.
//
// A child taps far faster than a clip speaks, so presses do not pile up behind a clip: the core
// judges each press that arrives while one holds the program (dropped, waiting in place of an
// earlier waiting press, or cutting in: the clips still to come are then skipped, the other
// effects still carried out in order, and the press handled at once).

const actions = []; // { run, clip }
const inputs = []; // { handle, kind, id }
let running = false;
let held = false; // an action's promise holds the queue
let answering = 0; // the press whose effects are being carried out
let cutting = false; // the clips before the press that cut in are skipped

// How a press is judged and a playing clip cut: given by the page once the core is open.
let judge = () => "waits";
let cut = () => {};

export function configure(options) {
    ({ judge, cut } = options);
}

function safely(run) {
    try {
        return run();
    } catch (error) {
        console.error(error);
        return undefined;
    }
}

async function pump() {
    if (running) return;
    running = true;
    try {
        while (actions.length > 0 || inputs.length > 0) {
            if (actions.length > 0) {
                const action = actions.shift();
                if (action.clip && cutting) continue;
                const waiting = safely(action.run);
                if (typeof waiting?.then === "function") {
                    held = true;
                    await Promise.resolve(waiting).catch((error) => console.error(error));
                    held = false;
                }
            } else {
                const input = inputs.shift();
                if (input.kind === "press") {
                    answering = input.id;
                    cutting = false;
                }
                safely(input.handle);
            }
        }
    } finally {
        running = false;
        held = false;
        answering = 0;
        cutting = false;
    }
}

// An effect to carry out in its turn; run() may answer a promise to hold the queue until then.
// clip: it plays a clip, which a press that cuts in skips.
export function act(run, { clip = false } = {}) {
    actions.push({ run, clip });
    pump();
}

function dropWaitingPresses() {
    for (let i = inputs.length - 1; i >= 0; i--) {
        if (inputs[i].kind === "press") inputs.splice(i, 1);
    }
}

// Input for the core, handed over in its turn. A timer tick is kept only once: like the window
// system's timer message, ticks that pile up while the program is held count as one. A press
// (kind "press", with the id of its command or control) is judged as above.
export function deliver(handle, kind = "input", id = 0) {
    if (kind === "tick" && inputs.some((input) => input.kind === "tick")) return;
    if (kind === "press" && held) {
        const fate = judge(answering, id);
        if (fate === "dropped") return;
        dropWaitingPresses();
        if (fate === "cuts in") {
            inputs.unshift({ handle, kind, id });
            cutting = true;
            cut();
            return;
        }
    }
    inputs.push({ handle, kind, id });
    pump();
}

// The timer has stopped: a tick still waiting is not delivered.
export function dropTicks() {
    for (let i = inputs.length - 1; i >= 0; i--) {
        if (inputs[i].kind === "tick") inputs.splice(i, 1);
    }
}

// True while an action holds the queue or input waits.
export function busy() {
    return running || actions.length > 0 || inputs.length > 0;
}
