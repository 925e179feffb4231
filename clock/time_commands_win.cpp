// The time the clock shows and every command that changes it, and the rules for timer 1.
#include "app/app.h"
#include "clock/clock_win.h"
#include "clock/clock_steps.h"
#include "clock/speech.h"
#include "display/display_win.h"
#include "res/resource.h"

void StopFollowing() {
    // In talking-clock mode the clock always follows the local time.
    if (app.followTimer && !app.talkingMode) {
        KillTimer(app.mainWindow, TIMER_ID);
        app.followTimer = 0;
    }
}

void StartFollowing() {
    // A running timer 1 is replaced by the new setting.
    app.followTimer =
        static_cast<int>(platform.setTimer(app.mainWindow, TIMER_ID, FOLLOW_INTERVAL_MS, NULL));
    if (!app.followTimer)
        ReportTimerFailure(app.mainWindow);
}

void RepaintDial() {
    InvalidateRect(app.dialWindow, NULL, FALSE);
}

void RepaintDialNow() {
    RepaintDial();
    UpdateWindow(app.dialWindow);
}

void UpdateFromLocalTime() {
    SYSTEMTIME now;
    platform.getLocalTime(&now);
    app.year = now.wYear;
    app.month = now.wMonth;
    app.day = now.wDay;
    app.hour = TwelveHourOf(now.wHour);
    app.minute = now.wMinute;
    app.second = now.wSecond;
    app.millisecond = now.wMilliseconds;
    RefreshReadout(app.mainWindow);
    RepaintDial();
}

void StepTimeByArrow(int id) {
    StopFollowing();
    LeaveQuiz();
    switch (id) {
        case IDC_MINUTE_UP: StepMinuteForward(app.hour, app.minute); break;
        case IDC_MINUTE_DOWN: StepMinuteBack(app.hour, app.minute); break;
        case IDC_HOUR_UP: StepHourForward(app.hour); break;
        case IDC_HOUR_DOWN: StepHourBack(app.hour); break;
    }
    RefreshReadout(app.mainWindow);
    RepaintDial();
}

// The hour and minute buttons set the clock and speak; during a question they are its answer.
void PressHourButton(int id) {
    StopFollowing();
    app.hour = HourForButton(id);
    app.minute = 0;
    RefreshReadout(app.mainWindow);
    if (app.quizActive) {
        JudgeHourAnswer();
        return;
    }
    // The clip holds the thread until it ends, so the dial is brought up to date first.
    RepaintDialNow();
    PlayClip(HourClip(app.hour), true);
}

void PressMinuteButton(int id) {
    StopFollowing();
    app.minute = MinuteForButton(id);
    RefreshReadout(app.mainWindow);
    if (app.quizActive) {
        JudgeMinuteAnswer();
        return;
    }
    RepaintDialNow();
    PlayClip(MinuteClip(app.minute), true);
}

void ShowTimeNow() {
    LeaveQuiz();
    SYSTEMTIME now;
    platform.getLocalTime(&now);
    app.hour = TwelveHourOf(now.wHour);
    app.minute = now.wMinute;
    app.second = now.wSecond;
    RefreshReadout(app.mainWindow);
    RepaintDial();
    StartFollowing();
}

void StopClock() {
    StopFollowing();
    LeaveQuiz();
    RepaintDial();
}

void ToggleTalkingMode() {
    LeaveQuiz();
    app.talkingMode = ToggledSwitch(app.talkingMode);
    CheckMenuItem(app.mainMenu, IDM_TALKING_MODE,
                  MF_BYCOMMAND | (app.talkingMode ? MF_CHECKED : MF_UNCHECKED));
    StopFollowing(); // judged with the new mode: stops when the mode was just switched off
    ShowPanel(app.talkingMode == 1 ? SW_HIDE : SW_SHOWNORMAL);

    RECT frame;
    GetWindowRect(app.mainWindow, &frame);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    if (app.talkingMode == 1) {
        MoveWindow(app.mainWindow, frame.left, frame.top, 2 * width / 3, height, TRUE);
        // The readout and the date title follow at the first tick: the mode has changed.
        StartFollowing();
    } else {
        MoveWindow(app.mainWindow, frame.left, frame.top, 3 * width / 2, height, TRUE);
        RefreshReadout(app.mainWindow);
    }
}
