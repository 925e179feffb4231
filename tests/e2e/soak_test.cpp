// A long run of the program's everyday work must leave the number of GDI and USER objects as it
// was: ten thousand ticks of the followed time, a thousand steps of the minute-hand drag and two
// hundred quiz questions. (A thousand layouts are counted in the dial's own tests.)
#include <doctest/doctest.h>

#include "core/display/dial_tables.h"
#include "core/input/drag_rules.h"
#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

void PostToDial(UINT message, int x, int y) {
    PostMessageA(app.dialWindow, message, message == WM_MOUSEMOVE ? MK_LBUTTON : 0,
                 MAKELPARAM(x, y));
}

// One drag of `steps` minutes forward, all its moves queued before the press: each move lies one
// tick beyond the next tick, seen from the current one, so every move steps the hand once.
void QueueDrag(int steps) {
    RECT client;
    GetClientRect(app.dialWindow, &client);
    const int* x = dialTables.minuteTip.x;
    const int* y = dialTables.minuteTip.y;
    PostToDial(WM_LBUTTONDOWN, client.right / 2, client.bottom / 2);
    for (int i = 0; i < steps; ++i) {
        int minute = (app.minute + i) % 60;
        PixelPoint current = TickPoint(minute, client.right, client.bottom, x, y, 0, 0);
        PixelPoint next = TickPoint((minute + 1) % 60, client.right, client.bottom, x, y, 0, 0);
        PostToDial(WM_MOUSEMOVE, 2 * next.x - current.x, 2 * next.y - current.y);
    }
    PostToDial(WM_LBUTTONUP, client.right / 2, client.bottom / 2);
}

} // namespace

TEST_CASE("a long day's work leaves the GDI and USER object counts flat") {
    CheckGdiCount();
    OpenMainWindow();
    // One of each first, so whatever the window system keeps for good on first use is there
    // (the grip cursor, loaded at the first drag, keeps its two bitmaps, for example).
    Command(IDC_NOW);
    Pump(400);
    QueueDrag(1);
    Pump(200);
    Command(IDC_QUESTION);
    Command(IDC_STOP);
    Pump(50);
    const int gdi = GdiObjectCount();
    const int user = UserObjectCount();

    // Ten thousand ticks while following, each repainting the dial with its second hand.
    Command(IDC_NOW);
    for (int tick = 0; tick < 10000; ++tick) {
        fakeNow.wMilliseconds = static_cast<WORD>((tick * 167) % 1000);
        fakeNow.wSecond = static_cast<WORD>((tick * 167 / 1000) % 60);
        SendMessageA(app.mainWindow, WM_TIMER, TIMER_ID, 0);
        UpdateWindow(app.dialWindow);
    }
    Command(IDC_STOP);
    Pump(50);
    CHECK(GdiObjectCount() == gdi);
    CHECK(UserObjectCount() == user);

    // A thousand drag steps, in drags of a hundred.
    Command(IDC_STOP);
    app.hour = 3;
    app.minute = 0;
    for (int drag = 0; drag < 10; ++drag) {
        QueueDrag(100);
        Pump(300);
    }
    CHECK(app.hour * 60 + app.minute == (3 * 60 + 1000) % 720); // every move stepped once
    CHECK(GetCapture() == NULL);
    CHECK(GdiObjectCount() == gdi);
    CHECK(UserObjectCount() == user);

    // Two hundred questions, some answered right, some wrong.
    for (int question = 0; question < 200; ++question) {
        Command(IDC_QUESTION);
        Command(question % 2 ? IDC_HOUR_1 + (app.quizHour + 11) % 12 : IDC_MIN_55);
    }
    Command(IDC_STOP);
    Pump(50);
    CHECK(GdiObjectCount() == gdi);
    CHECK(UserObjectCount() == user);
    CloseMainWindow();
}
