// Start-up, the deferred first tick, closing and the timer that cannot be set.
#include <doctest/doctest.h>

#include "res/resource.h"
#include "tests/e2e/harness.h"

#include <mmsystem.h>

TEST_CASE("creation waits for the first tick to place the window and show twelve o'clock") {
    HWND window = CreateFreshMainWindow();
    // Created: timer 1 is the start-up delay, nothing placed or shown yet.
    CHECK(app.mainWindow == window);
    CHECK(app.dialWindow == GetDlgItem(window, IDC_DIAL));
    CHECK(app.startupDone == 0);
    CHECK(app.followTimer != 0);
    CHECK(ReadoutText() == "");
    // The start-up clip starts at creation, without waiting.
    REQUIRE(playedClips.size() == 1);
    CHECK(playedClips[0].id == WAVE_STARTUP);
    CHECK(playedClips[0].flags == (SND_RESOURCE | SND_ASYNC));

    ShowWindow(window, SW_SHOWNORMAL);
    CHECK(PumpUntil([] { return app.startupDone != 0; }, 3000));
    CHECK(app.followTimer == 0); // not following the local time outside talking-clock mode
    RECT frame = WindowRect(window);
    CHECK(frame.left == 0);
    CHECK(frame.top == 0);
    CHECK(frame.right == 560);
    CHECK(frame.bottom == 420);
    CHECK(ReadoutText() == "12:00");
    CHECK(app.hour == 0);
    CHECK(app.minute == 0);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");

    // Nothing more happens on later ticks: the clock stands still.
    Pump(400);
    CHECK(ReadoutText() == "12:00");
    CloseMainWindow();
}

TEST_CASE("the close box saves mode, level and placement and ends the loop with 0") {
    OpenMainWindow();
    MoveWindow(app.mainWindow, 40, 30, 600, 450, TRUE);
    CHECK(CloseMainWindow() == 0);
    CHECK(ReadSetting("Horlo", "Mode") == "0");
    CHECK(ReadSetting("Horlo", "Level") == "0");
    CHECK(SavedPlacement() == "40 640 30 480");
    CHECK(app.labelFont == NULL);
    CHECK(app.readoutFont == NULL);
    CHECK(app.faceDC == NULL);
    CHECK(app.backDC == NULL);
}

TEST_CASE("closing while minimised or maximised keeps the normal rectangle") {
    const int states[] = {SW_MINIMIZE, SW_MAXIMIZE};
    for (int state : states) {
        CAPTURE(state);
        OpenMainWindow();
        MoveWindow(app.mainWindow, 20, 10, 500, 400, TRUE);
        ShowWindow(app.mainWindow, state);
        Pump(100);
        CHECK(CloseMainWindow() == 0);
        CHECK(SavedPlacement() == "20 520 10 410");
    }
}

TEST_CASE("closing during a question or while following stops both first") {
    OpenMainWindow();
    Command(IDC_NOW);
    CHECK(app.followTimer != 0);
    app.quizActive = 1;
    CHECK(CloseMainWindow() == 0);
    CHECK(app.followTimer == 0);
    CHECK(app.quizActive == 0);
}

TEST_CASE("a timer that cannot be set at creation is reported, the window closes and ends with 1") {
    ResetProgram("[Horlo]\r\nWinPosL=100\r\nWinPosR=700\r\nWinPosT=50\r\nWinPosB=500\r\n");
    failTimers = true;
    AnswerNextBox(IDOK);
    HWND window = CreateMainWindow(app.appInstance);
    BoxAnswer box = TakeBoxAnswer();
    CHECK(box.seen);
    CHECK(box.caption == u8"クロックエラー");
    CHECK(box.text == u8"タイマーが設定できません！");
    CHECK_FALSE(box.ownerVisible); // the box comes before the window is shown
    CHECK(PumpUntil([] { return quitPosted; }, 2000));
    CHECK(quitCode == EXIT_TIMER_NOT_SET);
    CHECK(app.followTimer == 0);
    CHECK(ReadSetting("Horlo", "Mode") == "0"); // the close handler saved the settings
    // but not the template's place, where the window stood: the first tick never placed it.
    CHECK(SavedPlacement() == "100 700 50 500");
    if (window)
        DestroyWindow(window);
    DiscardMainWindow();
}

TEST_CASE("a timer that cannot be set for following is reported and the window closes") {
    OpenMainWindow();
    MoveWindow(app.mainWindow, 40, 30, 600, 450, TRUE);
    failTimers = true;
    AnswerNextBox(IDOK);
    Command(IDC_NOW);
    BoxAnswer box = TakeBoxAnswer();
    CHECK(box.seen);
    CHECK(box.caption == u8"クロックエラー");
    CHECK(box.text == u8"タイマーが設定できません！");
    CHECK(box.ownerVisible);
    CHECK(PumpUntil([] { return quitPosted; }, 2000));
    CHECK(quitCode == EXIT_TIMER_NOT_SET);
    CHECK(app.followTimer == 0);
    CHECK(SavedPlacement() == "40 640 30 480"); // placed by the first tick: saved
    DiscardMainWindow();
}

TEST_CASE("Escape in the main window does nothing") {
    OpenMainWindow();
    Command(IDC_HOUR_3);
    SetFocus(GetDlgItem(app.mainWindow, IDC_HOUR_5));
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(GetFocus(), WM_KEYUP, VK_ESCAPE, 0);
    Pump(200);
    CHECK_FALSE(quitPosted);
    CHECK(IsWindowVisible(app.mainWindow));
    CHECK(ReadoutText() == "03:00");
    CloseMainWindow();
}

TEST_CASE("horlo.exe opens its window and exits with 0 from the close box") {
    CHECK(RunProgramAndClose() == 0);
}

TEST_CASE("the end of the session saves the settings; an end that is called off does not") {
    OpenMainWindow();
    MoveWindow(app.mainWindow, 40, 30, 600, 450, TRUE);
    Command(IDM_EASY);
    DeleteSettingsFile();

    CHECK(SendMessageA(app.mainWindow, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == TRUE);
    SendMessageA(app.mainWindow, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    CHECK(ReadSetting("Horlo", "Level") == "<missing>");

    SendMessageA(app.mainWindow, WM_QUERYENDSESSION, 0, 0);
    SendMessageA(app.mainWindow, WM_ENDSESSION, TRUE, 0);
    CHECK(ReadSetting("Horlo", "Mode") == "0");
    CHECK(ReadSetting("Horlo", "Level") == "1");
    CHECK(SavedPlacement() == "40 640 30 480");
    CHECK_FALSE(quitPosted); // the system ends the process itself

    Command(IDM_EASY);
    CloseMainWindow();
    DeleteSettingsFile();
}

namespace {

// Puts the work area back however the test ends.
struct WorkAreaGuard {
    RECT saved;
    WorkAreaGuard() { SystemParametersInfoA(SPI_GETWORKAREA, 0, &saved, 0); }
    ~WorkAreaGuard() { SystemParametersInfoA(SPI_SETWORKAREA, 0, &saved, SPIF_SENDCHANGE); }
};

} // namespace

// The normal rectangle of a minimised or maximised window is in work-area coordinates; the
// saved place must be in the screen's, so that the window reopens where it was.
TEST_CASE("a work area off the screen's corner is added back to the normal rectangle") {
    RECT before;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &before, 0);
    {
        WorkAreaGuard guard;
        // A taskbar on the left and one at the top, as far as the work area tells.
        RECT work = {100, 50, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        REQUIRE(SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, SPIF_SENDCHANGE));
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoA(MonitorFromWindow(GetDesktopWindow(), MONITOR_DEFAULTTOPRIMARY), &monitor);
        if (monitor.rcWork.left != 100 || monitor.rcWork.top != 50)
            MESSAGE("the monitor's work area did not move (Wine keeps its own): only the round "
                    "trip is checked here");

        const int states[] = {SW_MINIMIZE, SW_MAXIMIZE};
        for (int state : states) {
            CAPTURE(state);
            OpenMainWindow();
            MoveWindow(app.mainWindow, 120, 80, 500, 400, TRUE);
            ShowWindow(app.mainWindow, state);
            Pump(100);
            CHECK(CloseMainWindow() == 0);
            CHECK(SavedPlacement() == "120 620 80 480");
        }
    }
    RECT after;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &after, 0);
    CHECK(EqualRect(&before, &after));
}
