// Dragging the minute hand with the mouse: the capture, the cursors and the local message loop
// that takes only the dial's mouse messages while the button is held. The drag itself (the
// ticks, the pointer's box, the steps) is the core's.
#include "win32/app.h"
#include "core/input/input.h"
#include "win32/input.h"

// Off for a press by pen or touch: the pointer is neither moved nor confined, since a finger or
// a pen does not follow it.
static bool holdPointer;

// The signature the system puts in the extra information of mouse messages made by a pen or by
// touch (the low byte tells which).
static const ULONG_PTR PEN_OR_TOUCH_SIGNATURE = 0xFF515700;
static const ULONG_PTR SIGNATURE_MASK = 0xFFFFFF00;

static bool PressedByPenOrTouch() {
    ULONG_PTR extra = static_cast<ULONG_PTR>(GetMessageExtraInfo());
    return (extra & SIGNATURE_MASK) == PEN_OR_TOUCH_SIGNATURE;
}

void ConfineDragPointer(const ClipBox* box) {
    if (!holdPointer)
        return;
    if (!box) {
        ClipCursor(NULL);
        return;
    }
    RECT clip = {box->left, box->top, box->right, box->bottom};
    ClipCursor(&clip);
}

void MoveDragPointer(PixelPoint point) {
    if (holdPointer)
        SetCursorPos(point.x, point.y);
}

// The dial's size and place on the screen, which stay put while the button is held.
static DragSession StartSession(HWND dial) {
    RECT client;
    GetClientRect(dial, &client);
    POINT origin = {0, 0};
    ClientToScreen(dial, &origin);
    DragSession drag = {};
    drag.dialWidth = client.right;
    drag.dialHeight = client.bottom;
    drag.screenLeft = origin.x;
    drag.screenTop = origin.y;
    return drag;
}

static PixelPoint ScreenPointer(HWND dial, LPARAM position) {
    PixelPoint client = PointerFromMessageParam(static_cast<long>(position));
    POINT screen = {client.x, client.y};
    ClientToScreen(dial, &screen);
    return PixelPoint{screen.x, screen.y};
}

void DragMinuteHand(HWND dial) {
    holdPointer = !PressedByPenOrTouch(); // read while the press is the current message
    SetCapture(dial);
    SetCursor(LoadCursorA(app.appInstance, "TE2"));
    DragSession drag = StartSession(dial);
    GrabMinuteHand(app, drag);

    // Only the dial's mouse messages are taken; everything else stays queued until the button
    // is released. Losing the capture (another window took it, the user switched away) ends the
    // drag as the release would, since the release may then never reach the dial; so does a move
    // without the left button, whose release went where the program could not see it (the
    // secure desktop of Ctrl+Alt+Del or Win+L).
    for (;;) {
        MSG message;
        bool taken = PeekMessageA(&message, dial, WM_MOUSEMOVE, WM_MBUTTONDBLCLK, PM_REMOVE);
        if (GetCapture() != dial)
            break;
        if (!taken) {
            WaitMessage(); // sleep until new input, rather than spinning while the hand is held
            continue;
        }
        if (message.message == WM_LBUTTONUP)
            break;
        if (message.message == WM_MOUSEMOVE && !(message.wParam & MK_LBUTTON))
            break;
        if (message.message == WM_MOUSEMOVE)
            FollowPointer(app, drag, ScreenPointer(dial, message.lParam));
        // Other presses and double clicks, of any button, are dropped.
    }

    EndDrag();
    SetCursor(LoadCursorA(app.appInstance, "TE1"));
    if (GetCapture() == dial)
        ReleaseCapture();
}
