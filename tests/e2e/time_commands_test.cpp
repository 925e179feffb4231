// The commands that set the time, following the local time, and talking-clock mode.
#include <doctest/doctest.h>

#include "res/resource.h"
#include "tests/e2e/harness.h"

#include <mmsystem.h>

namespace {

// Flags recorded for a clip played from the program's resources without SND_ASYNC, so the play
// call returns only when the clip has ended; the talking-clock test at the end contrasts it with
// an asynchronous clip.
const DWORD SYNC_CLIP = SND_RESOURCE;

// Writes the clock fields directly, without dispatching a command, so each case starts from a
// known time whatever the previous case left.
void SetClock(int hour, int minute) {
    app.hour = hour;
    app.minute = minute;
}

// True when each existing control in the panel's id range has the wanted visibility; an id with no
// control is skipped, so a gap in the range never fails the check.
bool PanelVisible(bool visible) {
    for (int id = IDC_PANEL_FIRST; id <= IDC_PANEL_LAST; ++id) {
        HWND control = GetDlgItem(app.mainWindow, id);
        if (control && (IsWindowVisible(control) != 0) != visible)
            return false;
    }
    return true;
}

// Reads the check mark of a menu item by its command id.
bool MenuChecked(int id) {
    return (GetMenuState(app.mainMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The main window's outer width in pixels, frame included.
int WindowWidth() {
    RECT frame = WindowRect(app.mainWindow);
    return frame.right - frame.left;
}

} // namespace

TEST_CASE("arrows step the time silently, wrapping, and stop following") {
    struct Case {
        int id, hour, minute, hourAfter, minuteAfter;
        const char* readout;
    };
    // Worked wraps: minute up from 11:59 gives hour 0, minute 0 and the readout "12:00", because
    // hour 0 is shown as twelve; minute down from 0:00 goes back to 11:59.
    const Case cases[] = {
        {IDC_MINUTE_UP, 3, 10, 3, 11, "03:11"},  {IDC_MINUTE_UP, 10, 59, 11, 0, "11:00"},
        {IDC_MINUTE_UP, 11, 59, 0, 0, "12:00"},  {IDC_MINUTE_DOWN, 0, 0, 11, 59, "11:59"},
        {IDC_MINUTE_DOWN, 3, 0, 2, 59, "02:59"}, {IDC_HOUR_UP, 11, 20, 0, 20, "12:20"},
        {IDC_HOUR_UP, 0, 5, 1, 5, "01:05"},      {IDC_HOUR_DOWN, 0, 45, 11, 45, "11:45"},
        {IDC_HOUR_DOWN, 7, 30, 6, 30, "06:30"},
    };
    OpenMainWindow();
    for (const Case& c : cases) {
        CAPTURE(c.id);
        CAPTURE(c.hour);
        CAPTURE(c.minute);
        Command(IDC_NOW); // following, and the arrow must stop it
        SetClock(c.hour, c.minute);
        // Cleared after IDC_NOW and SetClock, so the emptiness check covers only the arrow press.
        playedClips.clear();
        Command(c.id);
        CHECK(app.hour == c.hourAfter);
        CHECK(app.minute == c.minuteAfter);
        CHECK(ReadoutText() == c.readout);
        // A zero timer means the clock no longer follows the local time.
        CHECK(app.followTimer == 0);
        CHECK(playedClips.empty());
    }
    CloseMainWindow();
}

TEST_CASE("hour buttons set the full hour and speak it once the dial is drawn") {
    OpenMainWindow();
    for (int id = IDC_HOUR_1; id <= IDC_HOUR_12; ++id) {
        CAPTURE(id);
        // Worked example: IDC_HOUR_12 gives spoken 12, stored hour 12 % 12 = 0, readout "12:00"
        // and clip WAVE_HOUR_BASE + 12; the loop needs the twelve hour ids to be consecutive.
        int spoken = id - IDC_HOUR_1 + 1;
        SetClock(5, 35);
        playedClips.clear();
        Command(id);
        CHECK(app.hour == spoken % 12);
        CHECK(app.minute == 0);
        char readout[8];
        wsprintfA(readout, "%02d:00", spoken);
        CHECK(ReadoutText() == readout);
        REQUIRE(playedClips.size() == 1);
        CHECK(playedClips[0].id == WAVE_HOUR_BASE + spoken); // twelve is 812, never 800
        CHECK(playedClips[0].flags == SYNC_CLIP);
    }
    CloseMainWindow();
}

TEST_CASE("minute buttons set the minute, keep the hour and speak the minute, 0 included") {
    OpenMainWindow();
    for (int id = IDC_MIN_00; id <= IDC_MIN_55; ++id) {
        CAPTURE(id);
        // IDC_MIN_55 is eleven ids past IDC_MIN_00, so 5 * 11 = 55; the minute ids must be
        // consecutive.
        int minute = 5 * (id - IDC_MIN_00);
        // 17 is not a multiple of five, so a button that left the minute alone would fail.
        SetClock(9, 17);
        playedClips.clear();
        Command(id);
        CHECK(app.hour == 9);
        CHECK(app.minute == minute);
        char readout[8];
        wsprintfA(readout, "09:%02d", minute);
        CHECK(ReadoutText() == readout);
        REQUIRE(playedClips.size() == 1);
        CHECK(playedClips[0].id == WAVE_MINUTE_BASE + minute);
        CHECK(playedClips[0].flags == SYNC_CLIP);
    }
    CloseMainWindow();
}

TEST_CASE("the time now follows the local time on a twelve-hour clock") {
    OpenMainWindow();
    // 13:45:10.500 on a twelve-hour clock is hour 1, minute 45, readout "01:45".
    SetFakeNow(2026, 12, 6, 13, 45, 10, 500);
    Command(IDC_NOW);
    CHECK(ReadoutText() == "01:45");
    CHECK(app.hour == 1);
    CHECK(app.minute == 45);
    // Seconds are copied as well, although the readout shows only hours and minutes.
    CHECK(app.second == 10);
    CHECK(app.followTimer != 0);
    CHECK(playedClips.empty());

    // Each tick copies the local time; the readout follows the minute.
    SetFakeNow(2026, 12, 6, 0, 2, 30, 334);
    // Hour 0 reads "12:02"; the check passes only once a follow tick has copied the new local
    // time.
    CHECK(PumpUntil([] { return ReadoutText() == "12:02"; }, 1000));
    CHECK(app.second == 30);
    CHECK(app.millisecond == 334);
    CHECK(app.year == 2026);

    // Pressed again while following: still following.
    Command(IDC_NOW);
    CHECK(app.followTimer != 0);
    SetFakeNow(2026, 12, 6, 23, 59, 0, 0);
    CHECK(PumpUntil([] { return ReadoutText() == "11:59"; }, 1000));

    // Stop freezes the clock at the last tick's time and leaves the readout alone.
    SetWindowTextA(GetDlgItem(app.mainWindow, IDC_READOUT), "--");
    Command(IDC_STOP);
    CHECK(app.followTimer == 0);
    SetFakeNow(2026, 12, 6, 8, 0, 0, 0);
    // The local time moves to 08:00 and messages are pumped, so a tick still running would change
    // the clock; it stays at 11:59 from 23:59.
    Pump(400);
    CHECK(app.hour == 11);
    CHECK(app.minute == 59);
    CHECK(ReadoutText() == "--");
    CHECK(playedClips.empty());
    CloseMainWindow();
}

TEST_CASE("hour and minute buttons stop following the local time") {
    OpenMainWindow();
    // One hour button and one minute button, each checked from a following clock.
    const int ids[] = {IDC_HOUR_4, IDC_MIN_20};
    for (int id : ids) {
        Command(IDC_NOW);
        REQUIRE(app.followTimer != 0);
        Command(id);
        CHECK(app.followTimer == 0);
        SetFakeNow(2026, 12, 6, 6, 6, 0, 0);
        Pump(400);
        // Had following continued, a tick would have shown 06:06.
        CHECK(ReadoutText() != "06:06");
    }
    CloseMainWindow();
}

TEST_CASE("talking-clock mode hides the panel, narrows the window and titles the date") {
    OpenMainWindow();
    REQUIRE(WindowWidth() == 560);
    SetFakeNow(2026, 12, 6, 15, 20, 0, 0);
    // A running question, which entering the mode must end.
    app.quizActive = 1;

    Command(IDM_TALKING_MODE);
    CHECK(app.quizActive == 0);
    CHECK(app.talkingMode == 1);
    CHECK(MenuChecked(IDM_TALKING_MODE));
    CHECK(PanelVisible(false));
    // The 560-pixel window narrows to 373 and stands 420 high.
    CHECK(WindowWidth() == 373);
    CHECK(WindowRect(app.mainWindow).bottom - WindowRect(app.mainWindow).top == 420);
    CHECK(app.followTimer != 0);
    CHECK(IsWindowVisible(GetDlgItem(app.mainWindow, IDC_DIAL)));
    CHECK(IsWindowVisible(GetDlgItem(app.mainWindow, IDC_READOUT)));

    // The first tick writes the readout and the date title.
    CHECK(PumpUntil([] { return TitleText() != u8"ムニムニ！（ほるろ）"; }, 1000));
    CHECK(TitleText() == u8"きょうは 2026ねん 12がつ 6にち です");
    // 15:20 local is 03:20 on the twelve-hour readout.
    CHECK(ReadoutText() == "03:20");
    // The arrows and the stop rule cannot stop following in this mode.
    Command(IDC_STOP);
    CHECK(app.followTimer != 0);

    Command(IDM_TALKING_MODE);
    CHECK(app.talkingMode == 0);
    CHECK_FALSE(MenuChecked(IDM_TALKING_MODE));
    CHECK(PanelVisible(true));
    CHECK(WindowWidth() == 559); // every round trip can lose a pixel of width
    // Leaving the mode turns following off, restores the normal title and keeps the last tick's
    // readout.
    CHECK(app.followTimer == 0);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    CHECK(ReadoutText() == "03:20");
    CloseMainWindow();
}

TEST_CASE("a right click on the dial switches talking-clock mode, once per double click") {
    OpenMainWindow();
    HWND dial = app.dialWindow;
    // Messages go straight to the dial's window procedure; the press itself toggles the mode, as
    // the final lone press shows with no release.
    SendMessageA(dial, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    SendMessageA(dial, WM_RBUTTONUP, 0, MAKELPARAM(20, 20));
    CHECK(app.talkingMode == 1);
    // The second press of a fast double click arrives as a double-click message: nothing.
    SendMessageA(dial, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(20, 20));
    CHECK(app.talkingMode == 1);
    SendMessageA(dial, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    CHECK(app.talkingMode == 0);
    CloseMainWindow();
}

TEST_CASE("a left click on the dial in talking-clock mode speaks the time") {
    OpenMainWindow();
    Command(IDM_TALKING_MODE);
    // 12:05 local is hour 0; the hour clip 812 (twelve) plays to its end, then the second clip
    // starts asynchronously so the click returns while it plays.
    SetFakeNow(2026, 12, 6, 12, 5, 0, 0);
    CHECK(PumpUntil([] { return ReadoutText() == "12:05"; }, 1000));
    playedClips.clear();
    SendMessageA(app.dialWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
    REQUIRE(playedClips.size() == 2);
    CHECK(playedClips[0].id == 812);
    CHECK(playedClips[0].flags == SND_RESOURCE);
    CHECK(playedClips[1].id == 705);
    CHECK(playedClips[1].flags == (SND_RESOURCE | SND_ASYNC));
    CloseMainWindow();
}
