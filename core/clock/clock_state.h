// The state of the clock and of the learning game: everything the program's rules read and
// write, as plain numbers. A front end keeps one of these (the Windows program inside its
// AppState) and hands it to the operations of the core. No window needed.
#pragma once

#include "core/display/readout_text.h"

// Timer 1 of the program: first the start-up delay, then following the local time.
constexpr int STARTUP_DELAY_MS = 100;
constexpr int FOLLOW_INTERVAL_MS = 167;

// The program's exit code after a run that ended because timer 1 could not be set.
constexpr int EXIT_TIMER_NOT_SET = 1;

struct ClockState {
    // The time shown; hour 0 stands for twelve.
    int hour = 0, minute = 0;
    // The last reading of the local time.
    int second = 0, millisecond = 0;
    int year = 0, month = 0, day = 0;

    int followTimer = 0; // non-zero while timer 1 runs
    int startupDone = 0; // set by the first tick of timer 1
    int talkingMode = 0; // settings key Mode: 1 on, 0 off; another stored value is kept as read
    int easyLevel = 0;   // settings key Level: non-zero asks whole hours only
    int writeSettingsAtOnce = 0; // the page's: each setting written as it changes, not at close

    int quizActive = 0;
    int quizHour = 0, quizMinute = 0;

    ReadoutCache readoutCache;

    int exitCode = 0; // 0, or EXIT_TIMER_NOT_SET once timer 1 could not be set
};

// A reading of the local time, as the platform gives it.
struct LocalTime {
    int year, month, day;
    int hour; // 0 to 23
    int minute, second, millisecond;
};
