// The order of things: the core's effects and the user's input, one after the other.
//
// An effect the core asks for is kept as an action, its arguments taken when the core asks, and
// the actions run in the order they were asked for. An action may answer a promise (a clip the
// core plays "waiting"): the queue then holds until it settles, and the actions after it wait.
// Input (presses, keys, pointer moves, timer ticks) that arrives meanwhile is kept, in order, and
// handed to the core once every action before it has run; so a clip played waiting holds the
// program as it does on Windows, where input waits in the message queue.

const actions = [];
const inputs = [];
let running = false;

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
                const waiting = safely(actions.shift());
                if (typeof waiting?.then === "function") {
                    await Promise.resolve(waiting).catch((error) => console.error(error));
                }
            } else {
                safely(inputs.shift().handle);
            }
        }
    } finally {
        running = false;
    }
}

// An effect to carry out in its turn; run() may answer a promise to hold the queue until then.
export function act(run) {
    actions.push(run);
    pump();
}

// Input for the core, handed over in its turn. A timer tick is kept only once: like the window
// system's timer message, ticks that pile up while the program is held count as one.
export function deliver(handle, kind = "input") {
    if (kind === "tick" && inputs.some((input) => input.kind === "tick")) return;
    inputs.push({ handle, kind });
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
