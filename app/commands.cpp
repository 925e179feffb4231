// The command table of the clock: panel buttons, menu items and the dial's right click.
#include "app/program.h"
#include "clock/clock.h"
#include "res/resource.h"
#include "settings/settings.h"

// True means the id was a clock command and has been run; false leaves it for the caller.
bool DispatchClockCommand(ClockState& s, int id) {
    // Every id from IDC_HOUR_1 to IDC_HOUR_12 is taken as an hour button, so those ids must stay
    // consecutive.
    if (id >= IDC_HOUR_1 && id <= IDC_HOUR_12) {
        PressHourButton(s, id);
        return true;
    }
    if (id >= IDC_MIN_00 && id <= IDC_MIN_55) {
        PressMinuteButton(s, id);
        return true;
    }
    switch (id) {
        // The four arrows share one handler, which tells them apart by id.
        case IDC_MINUTE_UP:
        case IDC_MINUTE_DOWN:
        case IDC_HOUR_UP:
        case IDC_HOUR_DOWN: StepTimeByArrow(s, id); return true;
        case IDC_SPEAK: ReadAloud(s); return true;
        case IDC_NOW: ShowTimeNow(s); return true;
        case IDC_QUESTION: AskQuestion(s); return true;
        case IDC_STOP: StopClock(s); return true;
        case IDM_TALKING_MODE: ToggleTalkingMode(s); return true;
        case IDM_EASY: ToggleEasyLevel(s); return true;
        case IDM_RESET: RestoreDefaults(s); return true;
    }
    return false;
}
