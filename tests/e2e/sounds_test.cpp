// Reading the time aloud, and the commands that make no sound. The clips of the hour and minute
// buttons, the start-up clip and the talking clock's click are checked with their commands; the
// quiz's sounds with the quiz.
#include <doctest/doctest.h>

#include "res/resource.h"
#include "tests/e2e/clip_log.h"
#include "tests/e2e/harness.h"

TEST_CASE("read aloud speaks the clock's time: the hour waited for, the minute not, none at 0") {
    struct Case {
        int hour, minute;
        const char* clips;
    };
    const Case cases[] = {
        {3, 0, "803 sync"},
        {0, 0, "812 sync"},
        {0, 5, "812 sync, 705 async"},
        {11, 59, "811 sync, 759 async"},
        {6, 1, "806 sync, 701 async"},
    };
    OpenMainWindow();
    for (const Case& c : cases) {
        CAPTURE(c.hour);
        CAPTURE(c.minute);
        app.hour = c.hour;
        app.minute = c.minute;
        SetWindowTextA(GetDlgItem(app.mainWindow, IDC_READOUT), "--");
        playedClips.clear();
        Command(IDC_SPEAK);
        CHECK(ClipLog() == c.clips);
        CHECK(app.hour == c.hour);
        CHECK(app.minute == c.minute);
        CHECK(ReadoutText() == "--");
    }
    CloseMainWindow();
}

TEST_CASE("read aloud while following speaks the last tick's time and following goes on") {
    OpenMainWindow();
    SetFakeNow(2026, 12, 6, 16, 40, 0, 0);
    Command(IDC_NOW);
    SetFakeNow(2026, 12, 6, 16, 41, 0, 0);
    REQUIRE(PumpUntil([] { return ReadoutText() == "04:41"; }, 1000));
    playedClips.clear();
    Command(IDC_SPEAK);
    CHECK(ClipLog() == "804 sync, 741 async");
    CHECK(app.followTimer != 0);
    SetFakeNow(2026, 12, 6, 16, 42, 0, 0);
    CHECK(PumpUntil([] { return ReadoutText() == "04:42"; }, 1000));
    CloseMainWindow();
}

TEST_CASE("the time now, stop, the arrows, the menu switches and the ticks make no sound") {
    OpenMainWindow();
    const int silent[] = {IDC_NOW,     IDC_STOP,         IDC_MINUTE_UP,    IDC_MINUTE_DOWN,
                          IDC_HOUR_UP, IDC_HOUR_DOWN,    IDM_EASY,         IDM_EASY,
                          IDC_NOW,     IDM_TALKING_MODE, IDM_TALKING_MODE, IDC_STOP};
    for (int id : silent) {
        CAPTURE(id);
        Command(id);
        Pump(200); // ticks too, while following
        CHECK(ClipLog() == "");
    }
    CloseMainWindow();
}
