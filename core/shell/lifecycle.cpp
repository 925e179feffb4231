// The program's life: creation, the deferred start-up at the first tick of timer 1, following
// the local time at every later tick, and closing.
#include "core/front_end.h"
#include "core/shell/program.h"
#include "core/clock/clock.h"
#include "core/clock/random.h"
#include "core/display/dial_tables.h"
#include "core/display/display.h"
#include "core/settings/settings.h"
#include "res/resource.h"

void OpenClock(ClockState& s, int calendarSeconds) {
    s.startupDone = 0;
    s.followTimer = 0;
    s.quizActive = 0;
    BuildDialTables();
    StirRandom(calendarSeconds);
    PlayClip(WAVE_STARTUP, false);

    frontEnd.readOwnSettings();
    const int mode = frontEnd.readSetting(SETTING_MODE, 0);
    const int level = frontEnd.readSetting(SETTING_LEVEL, 0);
    UseStoredSettings(s, mode, level);
    frontEnd.finishOpening();

    s.followTimer = frontEnd.startTimer(STARTUP_DELAY_MS);
    if (!s.followTimer)
        TimerNotSet(s);
}

// The deferred start-up: the window and its controls exist and have been shown. Until now the
// clock has shown twelve o'clock.
void FirstTick(ClockState& s) {
    frontEnd.stopTimer();
    s.followTimer = 0;
    s.startupDone = 1;

    if (s.talkingMode == 1)
        frontEnd.showPanel(false);
    frontEnd.placeWindow(WINDOW_SAVED_PLACE);

    if (s.talkingMode == 1) {
        // The date title shows today from its first appearance.
        LocalTime now;
        frontEnd.readLocalTime(&now);
        s.year = now.year;
        s.month = now.month;
        s.day = now.day;
    }
    RefreshReadout(s);
    if (s.talkingMode == 1)
        StartFollowing(s);
}

void TimerTick(ClockState& s) {
    if (!s.startupDone)
        FirstTick(s);
    else
        UpdateFromLocalTime(s);
}

void CloseClock(ClockState& s) {
    LeaveQuiz(s);
    if (s.followTimer) {
        frontEnd.stopTimer();
        s.followTimer = 0;
    }
    frontEnd.freeResources();
    SaveClock(s);
}

void SaveClock(const ClockState& s) {
    SaveClockSettings(s);
    // The front end's own settings hold the window's placement.
    if (SavesWindowPlace(s))
        frontEnd.writeOwnSettings();
}
