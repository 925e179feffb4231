/*
 * Decides how the page handles presses held back by a playing clip, the heading shown for a window
 * title, the mark a clip shows, and how settings changed in storage are followed.
 */
#include "core/page/page_rules.h"

#include <stdio.h>
#include <string.h>

#include "core/clock/clock.h"
#include "core/clock/clock_steps.h"
#include "core/front_end.h"
#include "core/settings/settings.h"
#include "core/shell/texts.h"
#include "res/resource.h"

HeldPress JudgeHeldPress(int answering, int id) {
    switch (id) {
        case IDC_STOP:
        case IDC_QUIT:
        case IDM_ABOUT:
        case IDM_QUIT:
        case IDM_FONT:
        case IDM_HELP:
        case IDM_TALKING_MODE:
        case IDM_EASY:
        case IDM_RESET:
        case IDM_RUN_NUR: return HELD_PRESS_CUTS_IN;
    }
    // The ids listed above cut in even when one equals the press being answered. Any other id that
    // repeats that press is dropped; every other id waits.
    return id == answering ? HELD_PRESS_DROPPED : HELD_PRESS_WAITS;
}

void PageHeadingForTitle(const char* title, char (&heading)[PAGE_HEADING_SIZE]) {
    const char* text = title;
    if (strcmp(title, TITLE_MAIN) == 0)
        text = "";
    else if (strcmp(title, TITLE_QUIZ_NORMAL) == 0)
        text = HEADING_QUIZ_NORMAL;
    else if (strcmp(title, TITLE_QUIZ_EASY) == 0)
        text = HEADING_QUIZ_EASY;
    // Titles other than the three above pass through unchanged. snprintf cuts a longer one to
    // PAGE_HEADING_SIZE - 1 bytes and keeps it terminated.
    snprintf(heading, sizeof heading, "%s", text);
}

QuizMark MarkOfClip(int clip) {
    switch (clip) {
        case WAVE_RIGHT: return QUIZ_MARK_RIGHT;
        case WAVE_WRONG: return QUIZ_MARK_WRONG;
    }
    return QUIZ_MARK_NONE;
}

const char* MarkWords(QuizMark mark) {
    switch (mark) {
        case QUIZ_MARK_RIGHT: return MARK_RIGHT_WORDS;
        case QUIZ_MARK_WRONG: return MARK_WRONG_WORDS;
        case QUIZ_MARK_NONE: break;
    }
    return "";
}

void WriteSettingsAtOnce(ClockState& s) {
    s.writeSettingsAtOnce = 1;
}

// Only what the menu itself writes is followed: a value edited by hand waits for the next start.
void FollowStoredSettings(ClockState& s) {
    const int mode = frontEnd.readSetting(SETTING_MODE, s.talkingMode);
    const int level = frontEnd.readSetting(SETTING_LEVEL, s.easyLevel);
    // A stored value is followed only when it equals what toggling the current value gives, and it
    // goes through the same toggle the menu uses.
    if (mode != s.talkingMode && mode == ToggledSwitch(s.talkingMode))
        ToggleTalkingMode(s);
    if (level != s.easyLevel && level == ToggledSwitch(s.easyLevel))
        ToggleEasyLevel(s);
}
