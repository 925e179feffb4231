// The clock's own settings: taken at start-up, written at close, and their defaults restored.
#include "core/settings/settings.h"

#include "core/front_end.h"
#include "core/shell/texts.h"
#include "core/clock/clock.h"
#include "core/display/display.h"
#include "res/resource.h"

void UseStoredSettings(ClockState& s, int mode, int level) {
    s.talkingMode = mode;
    s.easyLevel = level;
    frontEnd.checkMenuItem(IDM_EASY, level != 0);
    frontEnd.checkMenuItem(IDM_TALKING_MODE, mode != 0);
}

void SaveClockSettings(const ClockState& s) {
    frontEnd.writeSetting(SETTING_MODE, s.talkingMode);
    frontEnd.writeSetting(SETTING_LEVEL, s.easyLevel);
}

bool SavesWindowPlace(const ClockState& s) {
    return s.startupDone != 0;
}

void RestoreDefaults(ClockState& s) {
    // Timer 1 stops in either mode: the talking clock ends below.
    if (s.followTimer) {
        frontEnd.stopTimer();
        s.followTimer = 0;
    }
    if (s.quizActive)
        LeaveQuiz(s);

    frontEnd.restoreDefaultFont();
    s.talkingMode = 0;
    frontEnd.writeSetting(SETTING_MODE, 0);
    frontEnd.checkMenuItem(IDM_TALKING_MODE, false);
    s.easyLevel = 0;
    frontEnd.writeSetting(SETTING_LEVEL, 0);
    frontEnd.checkMenuItem(IDM_EASY, false);

    frontEnd.showPanel(true);
    frontEnd.repaintDial(DIAL_REPAINT_LATER);
    // The placement is stored and taken; the window is laid out with the default font.
    frontEnd.placeWindow(WINDOW_DEFAULT_PLACE);
    // Talking-clock mode has ended: its date title goes too.
    frontEnd.setTitle(TITLE_MAIN);

    // The first refresh leaves the readout cache away from twelve o'clock, so the second
    // always writes 12:00.
    s.hour = 1;
    RefreshReadout(s);
    s.minute = 0;
    s.hour = 0;
    RefreshReadout(s);
}
