// The menu bar, its check marks, and the shell's boxes: About, the quit question, the timer's
// failure and the goodbye screen.
import { ID_BY_NAME } from "./ids.js";

let onCommand = () => {};
let onQuit = () => {};
const menus = [];

function items(menu) {
    return [...menu.list.querySelectorAll("button")];
}

function open(menu, focusFirst) {
    for (const other of menus) if (other !== menu) close(other);
    menu.list.hidden = false;
    menu.head.setAttribute("aria-expanded", "true");
    if (focusFirst) items(menu)[0].focus();
}

function close(menu, refocus = false) {
    if (menu.list.hidden) return;
    menu.list.hidden = true;
    menu.head.setAttribute("aria-expanded", "false");
    if (refocus) menu.head.focus();
}

function closeAll() {
    for (const menu of menus) close(menu);
}

function openMenu() {
    return menus.find((menu) => !menu.list.hidden);
}

// Moves the focus by step among the menu's items, or to the neighbouring menu.
function onMenuKey(event, menu) {
    const index = menus.indexOf(menu);
    const list = items(menu);
    const at = list.indexOf(document.activeElement);
    const neighbour = (step) => menus[(index + step + menus.length) % menus.length];
    switch (event.key) {
        case "ArrowDown":
            if (menu.list.hidden) open(menu, true);
            else list[(at + 1) % list.length].focus();
            break;
        case "ArrowUp":
            if (menu.list.hidden) open(menu, false);
            list[(at - 1 + list.length) % list.length].focus();
            break;
        case "ArrowRight":
        case "ArrowLeft": {
            const next = neighbour(event.key === "ArrowRight" ? 1 : -1);
            const wasOpen = !menu.list.hidden;
            close(menu);
            if (wasOpen) open(next, true);
            else next.head.focus();
            break;
        }
        case "Escape":
            close(menu, true);
            break;
        default:
            return;
    }
    event.preventDefault();
}

export function attach(handlers) {
    onCommand = handlers.onCommand;
    onQuit = handlers.onQuit;
    for (const element of document.querySelectorAll("#menubar .menu")) {
        const menu = {
            head: element.querySelector("[aria-haspopup]"),
            list: element.querySelector("[role=menu]"),
        };
        menus.push(menu);
        menu.head.addEventListener("click", () =>
            menu.list.hidden ? open(menu, false) : close(menu),
        );
        // A mouse moving along the bar opens the menu it reaches; a finger has no such move, and
        // its tap on another head must open that one, not open and close it again.
        menu.head.addEventListener("pointerenter", (event) => {
            if (event.pointerType !== "mouse") return;
            if (openMenu() && openMenu() !== menu) open(menu, false);
        });
        element.addEventListener("keydown", (event) => onMenuKey(event, menu));
        for (const item of items(menu)) {
            item.addEventListener("click", () => {
                // The focus goes back to the menu's head, not lost with the closed menu, so that
                // a box the command opens gives it back there.
                close(menu, true);
                // An item without a command is the page's own, which listens to it itself.
                if (item.dataset.command) onCommand(ID_BY_NAME.get(item.dataset.command));
            });
        }
    }
    document.addEventListener("pointerdown", (event) => {
        if (!event.target.closest("#menubar")) closeAll();
    });
    document.addEventListener("focusin", (event) => {
        if (!event.target.closest("#menubar")) closeAll();
    });

    const quit = document.getElementById("quit");
    quit.addEventListener("close", () => {
        if (quit.returnValue === "yes") onQuit();
    });
    document.getElementById("failure").addEventListener("close", () => onQuit());
    document.getElementById("again").addEventListener("click", () => location.reload());
}

// The check mark of a menu command.
export function check(id, checked) {
    for (const item of document.querySelectorAll("#menubar [data-command]")) {
        if (ID_BY_NAME.get(item.dataset.command) !== id) continue;
        item.setAttribute("aria-checked", checked ? "true" : "false");
    }
}

// A box over the page; when it closes, the focus goes back where it was (to the menu's head
// when it was on a menu item, which the box's opening has hidden).
function showModal(id) {
    const box = document.getElementById(id);
    if (box.open) return;
    const active = document.activeElement;
    const back = active?.closest("[role=menu]") ? menuOf(active)?.head : active;
    closeAll();
    box.returnValue = "";
    box.addEventListener(
        "close",
        () => {
            if (back?.isConnected && document.activeElement === document.body) back.focus();
        },
        { once: true },
    );
    box.showModal();
}

function menuOf(element) {
    return menus.find((menu) => menu.list.contains(element));
}

export function showAbout() {
    showModal("about");
}

// Asks whether to quit; the answer yes calls the handler given to attach.
export function confirmQuit() {
    showModal("quit");
}

// The timer cannot run: said, then the program ends.
export function timerFailure() {
    showModal("failure");
}

// The program has ended but the browser keeps the page open.
export function goodbye() {
    for (const box of document.querySelectorAll("dialog[open]")) box.close();
    document.getElementById("goodbye").hidden = false;
    document.getElementById("again").focus();
}
