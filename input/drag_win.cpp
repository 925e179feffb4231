// Dragging the minute hand with the mouse: the capture, the cursors and the local message loop
// that takes only the dial's mouse messages while the button is held. The drag itself (the
// ticks, the pointer's box, the steps) is the core's.
#include "app/app_win.h"
#include "input/input.h"
#include "input/input_win.h"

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
    SetCapture(dial);
    SetCursor(LoadCursorA(app.appInstance, "TE2"));
    DragSession drag = StartSession(dial);
    GrabMinuteHand(app, drag);

    // Only the dial's mouse messages are taken; everything else stays queued until the button
    // is released. Losing the capture (another window took it, the user switched away) ends the
    // drag as the release would, since the release may then never reach the dial.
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
        if (message.message == WM_MOUSEMOVE)
            FollowPointer(app, drag, ScreenPointer(dial, message.lParam));
        // Other presses and double clicks, of any button, are dropped.
    }

    EndDrag();
    SetCursor(LoadCursorA(app.appInstance, "TE1"));
    if (GetCapture() == dial)
        ReleaseCapture();
}
