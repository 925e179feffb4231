// The page's own rules: presses that arrive while a clip holds the program, the words shown
// above the dial, the marks of the quiz's cues, and settings written as they change.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/clock/clock.h"
#include "core/page/page_rules.h"
#include "core/shell/program.h"
#include "core/shell/texts.h"
#include "res/resource.h"
#include "tests/unit/recording_front_end.h"

using Effects = std::vector<std::string>;

TEST_CASE(
    "a press during a clip: a repeat dropped, another waits, stop, quit and the menu cut in") {
    struct Case {
        int answering, id;
        HeldPress fate;
    };
    const Case cases[] = {
        {IDC_HOUR_3, IDC_HOUR_3, HELD_PRESS_DROPPED}, // a double tap
        {IDC_MIN_30, IDC_MIN_30, HELD_PRESS_DROPPED}, // the right minute tapped twice
        {IDC_DIAL, IDC_DIAL, HELD_PRESS_DROPPED},     // the talking clock tapped again
        {IDC_HOUR_3, IDC_HOUR_4, HELD_PRESS_WAITS},   // a different hour
        {IDC_HOUR_3, IDC_MIN_30, HELD_PRESS_WAITS},   // the minute after the hour
        {IDC_SPEAK, IDC_QUESTION, HELD_PRESS_WAITS},  // the panel's other buttons wait
        {IDC_MIN_30, IDC_HOUR_UP, HELD_PRESS_WAITS},  // an arrow too
        {IDC_HOUR_3, IDC_STOP, HELD_PRESS_CUTS_IN},   // やめる
        {IDC_STOP, IDC_STOP, HELD_PRESS_CUTS_IN},     // even twice: it never holds the program
        {IDC_HOUR_3, IDC_QUIT, HELD_PRESS_CUTS_IN},   // おわり
        {IDC_HOUR_3, IDM_QUIT, HELD_PRESS_CUTS_IN},   // the menu's おわり
        {IDC_HOUR_3, IDM_TALKING_MODE, HELD_PRESS_CUTS_IN},
        {IDC_HOUR_3, IDM_EASY, HELD_PRESS_CUTS_IN},
        {IDC_HOUR_3, IDM_RESET, HELD_PRESS_CUTS_IN},
        {IDC_HOUR_3, IDM_ABOUT, HELD_PRESS_CUTS_IN},
        {0, IDC_HOUR_3, HELD_PRESS_WAITS}, // nothing answered yet: the start-up's own clip
    };
    for (const Case& c : cases) {
        CAPTURE(c.answering);
        CAPTURE(c.id);
        CHECK(JudgeHeldPress(c.answering, c.id) == c.fate);
    }
}

TEST_CASE("the words above the dial for each title") {
    struct Case {
        const char* title;
        std::string heading;
    };
    const Case cases[] = {
        {TITLE_MAIN, ""},
        {TITLE_QUIZ_NORMAL, "とけいはなんじかな？\nクイズモード（ふつう）"},
        {TITLE_QUIZ_EASY, "とけいはなんじかな？\nクイズモード（やさしい）"},
        {"きょうは 2026ねん 12がつ 6にち です", "きょうは 2026ねん 12がつ 6にち です"},
    };
    for (const Case& c : cases) {
        char heading[PAGE_HEADING_SIZE];
        PageHeadingForTitle(c.title, heading);
        CHECK(std::string(heading) == c.heading);
    }
    // A date title as long as the buffer allows is cut, never overrun.
    std::string longest(200, 'x');
    char heading[PAGE_HEADING_SIZE];
    PageHeadingForTitle(longest.c_str(), heading);
    CHECK(std::string(heading) == longest.substr(0, PAGE_HEADING_SIZE - 1));
}

TEST_CASE("the quiz's cues carry a mark; no other clip does") {
    CHECK(MarkOfClip(WAVE_RIGHT) == QUIZ_MARK_RIGHT);
    CHECK(MarkOfClip(WAVE_WRONG) == QUIZ_MARK_WRONG);
    for (int clip : {WAVE_QUESTION, WAVE_STARTUP, WAVE_HOUR_BASE + 3, WAVE_MINUTE_BASE})
        CHECK(MarkOfClip(clip) == QUIZ_MARK_NONE);
    CHECK(std::string(MarkWords(QUIZ_MARK_RIGHT)) == "せいかい！");
    CHECK(std::string(MarkWords(QUIZ_MARK_WRONG)) == "おしいね！");
    CHECK(std::string(MarkWords(QUIZ_MARK_NONE)).empty());
}

namespace {

ClockState Started() {
    UseRecordingFrontEnd();
    ClockState s;
    s.startupDone = 1;
    return s;
}

bool Has(const Effects& effects, const std::string& effect) {
    for (const std::string& e : effects)
        if (e == effect)
            return true;
    return false;
}

} // namespace

TEST_CASE("the page writes a setting as it changes; the Windows program only when it closes") {
    for (int atOnce : {0, 1}) {
        CAPTURE(atOnce);
        ClockState s = Started();
        s.writeSettingsAtOnce = atOnce;
        DispatchCommand(s, IDM_EASY);
        Effects effects = TakeEffects();
        CHECK(Has(effects, "setting Mode 0") == (atOnce == 1));
        CHECK(Has(effects, "setting Level 1") == (atOnce == 1));
        DispatchCommand(s, IDM_TALKING_MODE);
        effects = TakeEffects();
        CHECK(Has(effects, "setting Mode 1") == (atOnce == 1));
        // Written after the switch has been carried out.
        if (atOnce)
            CHECK(effects.back() == "setting Level 1");
    }
}

TEST_CASE("another tab's settings read again and followed as the menu would, hand-made ones not") {
    ClockState s = Started();
    WriteSettingsAtOnce(s);
    recording.stored = {{"Mode", "1"}, {"Level", "1"}};
    FollowStoredSettings(s);
    Effects effects = TakeEffects();
    CHECK(s.talkingMode == 1);
    CHECK(s.easyLevel == 1);
    CHECK(Has(effects, "setting? Mode"));
    CHECK(Has(effects, "panel hidden"));
    CHECK(Has(effects, "check 507 on"));
    CHECK(Has(effects, "check 508 on"));

    // Nothing changed: nothing but the reading happens.
    FollowStoredSettings(s);
    CHECK(TakeEffects() == Effects{"setting? Mode", "setting? Level"});

    // A question open when the level changes elsewhere is asked again at the new level.
    s.quizActive = 1;
    recording.stored["Level"] = std::string("0");
    FollowStoredSettings(s);
    CHECK(s.easyLevel == 0);
    CHECK(Has(TakeEffects(), std::string("title ") + TITLE_QUIZ_NORMAL));

    // Values the menu never writes wait for the next start; a removed one changes nothing.
    recording.stored = {{"Mode", "7"}, {"Level", "-3"}};
    FollowStoredSettings(s);
    recording.stored.clear();
    FollowStoredSettings(s);
    CHECK(TakeEffects().size() == 4);
    CHECK(s.talkingMode == 1);
    CHECK(s.easyLevel == 0);
}
