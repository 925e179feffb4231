// Dragging the minute hand round the dial, tick by tick. The decisions come from drag_rules;
// this file only holds the capture, the cursor, the pointer box and the local message loop.
#include "app/app.h"
#include "clock/clock.h"
#include "clock/clock_steps.h"
#include "display/dial_tables.h"
#include "display/display.h"
#include "input/drag_rules.h"
#include "input/input.h"

// Valid only while a drag runs: recomputed at its start and after every step.
static DragPoints dragPoints;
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

void UpdateDragPoints(HWND dial) {
    RECT client;
    GetClientRect(dial, &client);
    POINT origin = {0, 0};
    ClientToScreen(dial, &origin);
    dragPoints = DragPointsFor(app.minute, client.right, client.bottom, dialTables.minuteTip.x,
                               dialTables.minuteTip.y, origin.x, origin.y);
    if (!holdPointer)
        return;
    ClipBox box = ConfinementBox(dragPoints);
    RECT clip = {box.left, box.top, box.right, box.bottom};
    ClipCursor(&clip);
}

// The hand has moved by a minute: show it at once, without waiting for a paint message.
static void ShowStep(HWND dial, HDC dc) {
    PaintDial(dial, dc);
    RefreshReadout(app.mainWindow);
    UpdateDragPoints(dial);
}

// One mouse move: forward past the next tick, then back past the previous one, both judged on
// the axis chosen before either step. A forward step makes the old tick the previous one, so one
// move steps the hand by a minute at most.
static void FollowPointer(HWND dial, LPARAM position) {
    HDC dc = GetDC(dial);
    PixelPoint client = PointerFromMessageParam(static_cast<long>(position));
    POINT screen = {client.x, client.y};
    ClientToScreen(dial, &screen);
    PixelPoint pointer = {screen.x, screen.y};

    DragAxis axis = DragAxisFor(dragPoints);
    if (PassesNextTick(dragPoints, axis, pointer)) {
        StepMinuteForward(app.hour, app.minute);
        ShowStep(dial, dc);
    }
    if (PassesPreviousTick(dragPoints, axis, pointer)) {
        StepMinuteBack(app.hour, app.minute);
        ShowStep(dial, dc);
    }
    ReleaseDC(dial, dc);
}

void DragMinuteHand(HWND dial) {
    holdPointer = !PressedByPenOrTouch(); // read while the press is the current message
    StopFollowing();
    SetCapture(dial);
    SetCursor(LoadCursorA(app.appInstance, "TE2"));
    UpdateDragPoints(dial);
    // The hand is grabbed where it is, wherever on the dial the button went down.
    if (holdPointer)
        SetCursorPos(dragPoints.current.x, dragPoints.current.y);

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
            FollowPointer(dial, message.lParam);
        // Other presses and double clicks, of any button, are dropped.
    }

    if (holdPointer)
        ClipCursor(NULL);
    SetCursor(LoadCursorA(app.appInstance, "TE1"));
    if (GetCapture() == dial)
        ReleaseCapture();
}
