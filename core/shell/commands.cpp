// The command table: panel buttons, menu items and the dial's right click all arrive here.
#include "core/front_end.h"
#include "core/shell/program.h"
#include "core/clock/clock.h"
#include "res/resource.h"
#include "core/settings/settings.h"

// The About box and the font dialog leave a question; real-time following goes on.
static void ShowAbout(ClockState& s) {
    LeaveQuiz(s);
    frontEnd.showAbout();
}

static void PickFont(ClockState& s) {
    LeaveQuiz(s);
    frontEnd.pickFont();
}

bool DispatchCommand(ClockState& s, int id) {
    if (id >= IDC_HOUR_1 && id <= IDC_HOUR_12) {
        PressHourButton(s, id);
        return true;
    }
    if (id >= IDC_MIN_00 && id <= IDC_MIN_55) {
        PressMinuteButton(s, id);
        return true;
    }
    switch (id) {
        case IDM_ABOUT: ShowAbout(s); return true;
        case IDC_MINUTE_UP:
        case IDC_MINUTE_DOWN:
        case IDC_HOUR_UP:
        case IDC_HOUR_DOWN: StepTimeByArrow(s, id); return true;
        case IDC_SPEAK: ReadAloud(s); return true;
        case IDC_NOW: ShowTimeNow(s); return true;
        case IDC_QUESTION: AskQuestion(s); return true;
        case IDC_QUIT:
        case IDM_QUIT: frontEnd.confirmQuit(); return true;
        case IDC_STOP: StopClock(s); return true;
        case IDM_FONT: PickFont(s); return true;
        case IDM_HELP: frontEnd.showHelp(); return true;
        case IDM_TALKING_MODE: ToggleTalkingMode(s); return true;
        case IDM_EASY: ToggleEasyLevel(s); return true;
        case IDM_RESET: RestoreDefaults(s); return true;
        case IDM_RUN_NUR: frontEnd.runSibling(); return true;
    }
    return false;
}
