// The time the clock shows, every command that changes it, and the rules for timer 1.
//
// A change of the time always runs in the same order: stop following (outside talking-clock
// mode), change the time with wrap-around, refresh the readout, repaint the dial; where a clip
// is played to its end, the dial is brought up to date before it starts.
#include "core/front_end.h"
#include "core/clock/clock.h"
#include "core/clock/clock_steps.h"
#include "core/clock/speech.h"
#include "core/display/display.h"
#include "core/settings/settings.h"
#include "res/resource.h"

// Not following the local time, the minute hand stands exactly on its minute.
static void StandStill(ClockState& s) {
    s.second = 0;
    s.millisecond = 0;
}

void StopTimer(ClockState& s) {
    if (s.followTimer)
        frontEnd.stopTimer();
    s.followTimer = 0;
    StandStill(s);
}

void StopFollowing(ClockState& s) {
    // In talking-clock mode the clock always follows the local time.
    if (!s.talkingMode)
        StopTimer(s);
}

void StartFollowing(ClockState& s) {
    // A running timer 1 is replaced by the new setting.
    s.followTimer = frontEnd.startTimer(FOLLOW_INTERVAL_MS);
    if (!s.followTimer) {
        StandStill(s);
        TimerNotSet(s);
    }
}

void TimerNotSet(ClockState& s) {
    s.exitCode = EXIT_TIMER_NOT_SET;
    frontEnd.reportTimerFailure();
}

void UpdateFromLocalTime(ClockState& s) {
    LocalTime now;
    frontEnd.readLocalTime(&now);
    s.year = now.year;
    s.month = now.month;
    s.day = now.day;
    s.hour = TwelveHourOf(now.hour);
    s.minute = now.minute;
    s.second = now.second;
    s.millisecond = now.millisecond;
    RefreshReadout(s);
    frontEnd.repaintDial(DIAL_REPAINT_LATER);
}

void StepTimeByArrow(ClockState& s, int id) {
    StopFollowing(s);
    LeaveQuiz(s);
    switch (id) {
        case IDC_MINUTE_UP: StepMinuteForward(s.hour, s.minute); break;
        case IDC_MINUTE_DOWN: StepMinuteBack(s.hour, s.minute); break;
        case IDC_HOUR_UP: StepHourForward(s.hour); break;
        case IDC_HOUR_DOWN: StepHourBack(s.hour); break;
    }
    RefreshReadout(s);
    frontEnd.repaintDial(DIAL_REPAINT_LATER);
}

// The hour and minute buttons set the clock and speak; during a question they are its answer.
void PressHourButton(ClockState& s, int id) {
    StopFollowing(s);
    s.hour = HourForButton(id);
    s.minute = 0;
    RefreshReadout(s);
    if (s.quizActive) {
        JudgeHourAnswer(s);
        return;
    }
    // The clip holds the program until it ends, so the dial is brought up to date first.
    frontEnd.repaintDial(DIAL_REPAINT_NOW);
    PlayClip(HourClip(s.hour), true);
}

void PressMinuteButton(ClockState& s, int id) {
    StopFollowing(s);
    s.minute = MinuteForButton(id);
    RefreshReadout(s);
    if (s.quizActive) {
        JudgeMinuteAnswer(s);
        return;
    }
    frontEnd.repaintDial(DIAL_REPAINT_NOW);
    PlayClip(MinuteClip(s.minute), true);
}

void ShowTimeNow(ClockState& s) {
    LeaveQuiz(s);
    LocalTime now;
    frontEnd.readLocalTime(&now);
    s.hour = TwelveHourOf(now.hour);
    s.minute = now.minute;
    s.second = now.second;
    RefreshReadout(s);
    frontEnd.repaintDial(DIAL_REPAINT_LATER);
    // No StopFollowing first: a running timer 1 is simply replaced.
    StartFollowing(s);
}

void StopClock(ClockState& s) {
    StopFollowing(s);
    LeaveQuiz(s);
    frontEnd.repaintDial(DIAL_REPAINT_LATER);
}

void ToggleTalkingMode(ClockState& s) {
    LeaveQuiz(s);
    const bool panelWasShown = PanelShownIn(s.talkingMode);
    s.talkingMode = ToggledSwitch(s.talkingMode);
    frontEnd.checkMenuItem(IDM_TALKING_MODE, s.talkingMode != 0);
    StopFollowing(s); // judged with the new mode: stops when the mode was just switched off
    const bool panelShown = PanelShownIn(s.talkingMode);
    frontEnd.showPanel(panelShown);

    // The talking clock is two thirds as wide; switching back makes it half as wide again. A
    // stored Mode other than 0 and 1 keeps the panel through its switch, and so the width:
    // otherwise each such switch would widen the window by half.
    if (panelShown != panelWasShown) {
        const int width = frontEnd.windowWidth();
        frontEnd.setWindowWidth(panelShown ? 3 * width / 2 : 2 * width / 3);
    }
    if (s.talkingMode == 1) {
        // The readout and the date title follow at the first tick: the mode has changed.
        StartFollowing(s);
    } else {
        RefreshReadout(s);
    }
    if (s.writeSettingsAtOnce)
        SaveClockSettings(s);
}
