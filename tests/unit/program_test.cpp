// The core driven through a recording front end: for each command and event, the effects it
// asks for, in order, and the clock state it leaves.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/shell/program.h"
#include "core/shell/texts.h"
#include "core/clock/clock.h"
#include "core/clock/quiz_rules.h"
#include "core/clock/random.h"
#include "core/display/dial_tables.h"
#include "core/input/input.h"
#include "core/settings/settings.h"
#include "res/resource.h"
#include "tests/unit/recording_front_end.h"

using Effects = std::vector<std::string>;

namespace doctest {
// Lets doctest print an effect list as "{ [a] [b] }", so a failed CHECK on Effects shows every
// recorded effect in order.
template <> struct StringMaker<Effects> {
    static String convert(const Effects& effects) {
        std::string text = "{";
        for (const std::string& effect : effects)
            text += " [" + effect + "]";
        return String((text + " }").c_str());
    }
};
} // namespace doctest

namespace {

// Builds the line the recording front end logs when the core sets the window title, so
// expectations can be written from the title constants.
std::string Title(const char* text) {
    return std::string("title ") + text;
}

// The clock as a situation of the program, before the command.
struct Situation {
    // Hour is 0..11, and 0 shows as 12, as the "readout 12:00" expectations for hour 0 bear out.
    int hour, minute;
    bool following; // timer 1 runs
    bool talking;
    bool quiz; // a question is open, asking quizHour:quizMinute
    int quizHour, quizMinute;
};

// Each case starts from a fresh recording front end and the load-time generator state, so neither
// effects nor drawn questions leak from one case into the next. startupDone is set so commands act
// as they would after the first tick.
ClockState Prepare(const Situation& at) {
    UseRecordingFrontEnd();
    randomState = InitialRandomState();
    ClockState s;
    s.startupDone = 1;
    s.hour = at.hour;
    s.minute = at.minute;
    s.followTimer = at.following ? 1 : 0;
    s.talkingMode = at.talking ? 1 : 0;
    s.quizActive = at.quiz ? 1 : 0;
    s.quizHour = at.quizHour;
    s.quizMinute = at.quizMinute;
    // The readout shows the time already, as after any earlier command.
    ReadoutNeedsRebuild(s.readoutCache, s.hour, s.minute, s.talkingMode);
    return s;
}

// The question the generator asks next, without advancing it.
Question NextQuestion(int easyLevel) {
    // Copies the generator, draws, and puts the copy back. The DispatchCommand that follows
    // therefore draws this very question, and the test can compare quizHour and quizMinute with
    // it.
    RandomState before = randomState;
    Question question = DrawQuestion(easyLevel);
    randomState = before;
    return question;
}

// One row of a command table. It holds the situation before the command, the command id, the exact
// effect list expected, and the time and following flag left afterwards.
struct CommandCase {
    const char* what;
    Situation at;
    int command;
    Effects effects;
    int hour, minute; // after the command
    bool following;
};

// Each row gets its own state from Prepare. The REQUIRE ends a row whose command has no handler,
// because the effect and time checks would say nothing then.
void RunCommandCases(const std::vector<CommandCase>& cases) {
    for (const CommandCase& c : cases) {
        INFO(std::string(c.what));
        ClockState s = Prepare(c.at);
        REQUIRE(DispatchCommand(s, c.command));
        CHECK(TakeEffects() == c.effects);
        CHECK(s.hour == c.hour);
        CHECK(s.minute == c.minute);
        // followTimer is an int in the state, so only whether it is non-zero is compared.
        CHECK((s.followTimer != 0) == c.following);
    }
}

} // namespace

TEST_CASE("the hour and minute buttons set the clock, repaint at once and speak, waiting") {
    const Situation still = {3, 30, false, false, false, 0, 0};
    const Situation following = {9, 41, true, false, false, 0, 0};
    // A button sets the time, asks for an immediate repaint ("dial now") and plays its clip,
    // waiting for it to end. A following clock stops its timer first. The readout line appears
    // only when it differs from what Prepare cached: the IDC_MIN_30 row at 3:30 has none.
    RunCommandCases({
        {"3", still, IDC_HOUR_3, {"readout 03:00", "dial now", "clip 803 wait"}, 3, 0, false},
        {"12 is hour 0",
         still,
         IDC_HOUR_12,
         {"readout 12:00", "dial now", "clip 812 wait"},
         0,
         0,
         false},
        {"following stops first",
         following,
         IDC_HOUR_1,
         {"timer stop", "readout 01:00", "dial now", "clip 801 wait"},
         1,
         0,
         false},
        {"0 speaks its minute too",
         still,
         IDC_MIN_00,
         {"readout 03:00", "dial now", "clip 700 wait"},
         3,
         0,
         false},
        {"55 keeps the hour",
         following,
         IDC_MIN_55,
         {"timer stop", "readout 09:55", "dial now", "clip 755 wait"},
         9,
         55,
         false},
        {"an unchanged readout is not rewritten",
         still,
         IDC_MIN_30,
         {"dial now", "clip 730 wait"},
         3,
         30,
         false},
    });
}

TEST_CASE("the arrows step with wrap-around, leave the quiz and stay silent") {
    const std::string leave[] = {Title(TITLE_MAIN), "dial later"};
    // Leaving the quiz comes first (the main title and a deferred repaint), even when no question
    // is open, and no clip plays. From 11:59, minute up wraps to hour 0, minute 0 (12:00). From
    // 11:20, hour up gives 0:20 and keeps the minute.
    RunCommandCases({
        {"minute up past 11:59",
         {11, 59, false, false, false, 0, 0},
         IDC_MINUTE_UP,
         {leave[0], leave[1], "readout 12:00", "dial later"},
         0,
         0,
         false},
        {"minute down past twelve",
         {0, 0, true, false, false, 0, 0},
         IDC_MINUTE_DOWN,
         {"timer stop", leave[0], leave[1], "readout 11:59", "dial later"},
         11,
         59,
         false},
        {"hour up past 11 keeps the minute",
         {11, 20, false, false, true, 4, 5},
         IDC_HOUR_UP,
         {leave[0], leave[1], "readout 12:20", "dial later"},
         0,
         20,
         false},
        {"hour down past twelve",
         {0, 20, false, false, false, 0, 0},
         IDC_HOUR_DOWN,
         {leave[0], leave[1], "readout 11:20", "dial later"},
         11,
         20,
         false},
    });
}

TEST_CASE("the time now, stopping, and reading aloud") {
    const Situation still = {3, 30, false, false, false, 0, 0};
    const Situation following = {9, 41, true, false, false, 0, 0};
    // The recording front end reports 13:45 as the local time, so IDC_NOW shows 01:45 and starts
    // the follow timer. Stop records two deferred repaints. Reading aloud waits only for the hour
    // clip, and a whole hour plays no minute clip.
    RunCommandCases({
        {"the time now follows it; 13:45 reads 01:45",
         still,
         IDC_NOW,
         {Title(TITLE_MAIN), "dial later", "time?", "readout 01:45", "dial later", "timer 167"},
         1,
         45,
         true},
        {"the time now while following replaces the timer",
         following,
         IDC_NOW,
         {Title(TITLE_MAIN), "dial later", "time?", "readout 01:45", "dial later", "timer 167"},
         1,
         45,
         true},
        {"stop freezes the time",
         following,
         IDC_STOP,
         {"timer stop", Title(TITLE_MAIN), "dial later", "dial later"},
         9,
         41,
         false},
        {"reading aloud: the hour waited for, the minute not",
         following,
         IDC_SPEAK,
         {"clip 809 wait", "clip 741"},
         9,
         41,
         true},
        {"a whole hour is the hour alone",
         {0, 0, false, false, false, 0, 0},
         IDC_SPEAK,
         {"clip 812 wait"},
         0,
         0,
         false},
        {"during a question, the question's time",
         {3, 30, false, false, true, 7, 15},
         IDC_SPEAK,
         {"clip 807 wait", "clip 715"},
         3,
         30,
         false},
    });

    // With the recording's timer result at 0, starting the timer fails. The last effect is "timer
    // failure" and followTimer stays 0, so a failed start does not leave the clock marked as
    // following.
    ClockState s = Prepare(still);
    recording.timerResult = 0;
    DispatchCommand(s, IDC_NOW);
    CHECK(TakeEffects().back() == "timer failure");
    CHECK(s.followTimer == 0);
}

TEST_CASE("the shell's commands: About and the font dialog leave a question; following goes on") {
    const Situation inQuiz = {3, 30, true, false, true, 4, 5};
    const std::string leave[] = {Title(TITLE_MAIN), "dial later"};
    // About and the font dialog leave the question before they open. Quit, help and the sibling
    // command touch neither the quiz nor the timer, so following goes on in every row.
    RunCommandCases({
        {"About", inQuiz, IDM_ABOUT, {leave[0], leave[1], "about box"}, 3, 30, true},
        {"font", inQuiz, IDM_FONT, {leave[0], leave[1], "font dialog"}, 3, 30, true},
        {"quit button", inQuiz, IDC_QUIT, {"quit?"}, 3, 30, true},
        {"quit item", inQuiz, IDM_QUIT, {"quit?"}, 3, 30, true},
        {"help", inQuiz, IDM_HELP, {"help"}, 3, 30, true},
        {"sibling", inQuiz, IDM_RUN_NUR, {"sibling"}, 3, 30, true},
    });
    // The group boxes, 307, the Escape key's IDCANCEL and unknown ids have no handler.
    for (int id : {IDC_HOUR_GROUP, IDC_MINUTE_GROUP, 307, 2, 0, 999, 65535}) {
        CAPTURE(id);
        ClockState s = Prepare(inQuiz);
        // An id without a handler makes DispatchCommand return false and must record no effect at
        // all.
        CHECK_FALSE(DispatchCommand(s, id));
        CHECK(TakeEffects().empty());
    }
}

TEST_CASE("a question: title, the question on the dial at once, a blank readout, the prompt") {
    for (int easy = 0; easy <= 1; easy++) {
        CAPTURE(easy);
        // The clock starts out following. Asking a question stops the timer, sets the level's
        // title, repaints at once, blanks the readout and waits for the prompt clip, at both
        // levels.
        ClockState s = Prepare({3, 30, true, false, false, 0, 0});
        s.easyLevel = easy;
        const Question asked = NextQuestion(easy);
        DispatchCommand(s, IDC_QUESTION);
        CHECK(TakeEffects() ==
              Effects{"timer stop", Title(easy ? TITLE_QUIZ_EASY : TITLE_QUIZ_NORMAL), "dial now",
                      std::string("readout ") + READOUT_BLANK, "clip 602 wait"});
        CHECK(s.quizActive == 1);
        CHECK(s.quizHour == asked.hour);
        CHECK(s.quizMinute == asked.minute);
        CHECK(s.hour == 3); // the clock's own time waits behind the question
    }
}

TEST_CASE("answers: judged, every sound waited for, a complete answer brings the next question") {
    // The effects of a new question, which a complete answer chains onto straight after its own
    // clips.
    const std::string next[] = {"dial now", std::string("readout ") + READOUT_BLANK,
                                "clip 602 wait"};
    struct Case {
        const char* what;
        int quizHour, quizMinute;
        int hour, minute; // the clock before the answer
        int button;
        Effects effects;
    };
    const Case cases[] = {
        {"a wrong hour", 3, 25, 6, 0, IDC_HOUR_4, {"readout 04:00", "clip 600 wait"}},
        {"a right hour, the minute to come",
         3,
         25,
         6,
         0,
         IDC_HOUR_3,
         {"readout 03:00", "clip 803 wait"}},
        {"a right whole hour",
         0,
         0,
         6,
         0,
         IDC_HOUR_12,
         {"readout 12:00", "clip 812 wait", "clip 601 wait", next[0], next[1], next[2]}},
        {"a right minute after the right hour",
         3,
         25,
         3,
         0,
         IDC_MIN_25,
         {"readout 03:25", "clip 725 wait", "clip 601 wait", next[0], next[1], next[2]}},
        {"a right minute before the hour is silent", 3, 25, 6, 0, IDC_MIN_25, {"readout 06:25"}},
        {"a wrong minute", 3, 25, 3, 0, IDC_MIN_30, {"readout 03:30", "clip 600 wait"}},
    };
    for (const Case& c : cases) {
        INFO(std::string(c.what));
        // Every row starts with a question open. An hour button sets the minute to 0 before
        // judging, which is why pressing hour 4 at 6:00 shows 04:00.
        ClockState s = Prepare({c.hour, c.minute, false, false, true, c.quizHour, c.quizMinute});
        DispatchCommand(s, c.button);
        CHECK(TakeEffects() == c.effects);
        CHECK(s.quizActive == 1); // only leaving ends the quiz, never an answer
    }
}

TEST_CASE("the easy level's check mark, and a new question of the new level") {
    ClockState s = Prepare({3, 30, false, false, false, 0, 0});
    // With no question open, IDM_EASY only toggles its check mark (item 508). Pressed again with a
    // question open, it also draws a new question at the new level, which is level 0 here.
    DispatchCommand(s, IDM_EASY);
    CHECK(TakeEffects() == Effects{"check 508 on"});

    s.quizActive = 1;
    const Question asked = NextQuestion(0);
    DispatchCommand(s, IDM_EASY);
    CHECK(TakeEffects() == Effects{"check 508 off", Title(TITLE_QUIZ_NORMAL), "dial now",
                                   std::string("readout ") + READOUT_BLANK, "clip 602 wait"});
    CHECK(s.quizHour == asked.hour);
    CHECK(s.quizMinute == asked.minute);
}

TEST_CASE("talking-clock mode: two thirds as wide and following, then half as wide again") {
    ClockState s = Prepare({3, 30, false, false, true, 4, 5});
    // Leaving the quiz comes first, then the check, the hidden panel and a read-then-set width.
    // The recording window starts 560 wide, so two thirds gives 373, truncated from 373.33;
    // switching off gives 373 * 3 / 2 = 559.
    DispatchCommand(s, IDM_TALKING_MODE);
    CHECK(TakeEffects() == Effects{Title(TITLE_MAIN), "dial later", "check 507 on", "panel hidden",
                                   "width?", "width 373", "timer 167"});
    CHECK(s.talkingMode == 1);
    CHECK(s.quizActive == 0);

    // The first tick brings the date title, since the mode has changed.
    TimerTick(s);
    CHECK(TakeEffects() == Effects{"time?", "readout 01:45",
                                   Title("きょうは 2026ねん 12がつ 6にち です"), "dial later"});

    DispatchCommand(s, IDM_TALKING_MODE);
    // Switching off stops following, shows the panel and widens the window. It also rewrites the
    // readout although 01:45 is unchanged, since the mode is one of the readout cache's inputs.
    CHECK(TakeEffects() == Effects{Title(TITLE_MAIN), "dial later", "check 507 off", "timer stop",
                                   "panel shown", "width?", "width 559", "readout 01:45"});
    CHECK(s.followTimer == 0);

    // A stored mode of 2 counts as on for the check mark but not for the panel or the width;
    // it toggles to 1.
    s = Prepare({3, 30, false, false, false, 0, 0});
    // A mode outside 0 and 1 still toggles. Going from -1 to 0 records only the check and the
    // panel: no width, timer or readout.
    s.talkingMode = 2;
    DispatchCommand(s, IDM_TALKING_MODE);
    CHECK(s.talkingMode == 1);
    s = Prepare({3, 30, false, false, false, 0, 0});
    s.talkingMode = -1;
    DispatchCommand(s, IDM_TALKING_MODE);
    CHECK(s.talkingMode == 0);
    CHECK(TakeEffects() ==
          Effects{Title(TITLE_MAIN), "dial later", "check 507 off", "panel shown"});

    // While the talking clock lasts, nothing stops it following the local time.
    s = Prepare({3, 30, true, true, false, 0, 0});
    // With talking mode on, StopFollowing records nothing and the timer stays marked as running.
    StopFollowing(s);
    CHECK(TakeEffects().empty());
    CHECK(s.followTimer == 1);
}

TEST_CASE("a stored Mode other than 0 and 1 changes the width only when the panel comes or goes") {
    struct Case {
        int mode, toggled;
        Effects effects; // after leaving the quiz and the check mark
    };
    // The toggled values fit (mode + 1) % 2 under C++'s truncating remainder: -2 gives -1 % 2 =
    // -1, and 3 gives 0. The panel is hidden only when the new mode is 1. The width changes only
    // when that visibility flips: from 1 it widens 560 to 840, from 0 or 2 it narrows to 373.
    const std::vector<Case> cases = {
        {-2, -1, {"panel shown", "readout 03:30"}},
        {-1, 0, {"panel shown", "readout 03:30"}},
        {0, 1, {"panel hidden", "width?", "width 373", "timer 167"}},
        {1, 0, {"panel shown", "width?", "width 840", "readout 03:30"}},
        {2, 1, {"panel hidden", "width?", "width 373", "timer 167"}},
        {3, 0, {"panel shown", "readout 03:30"}},
        {-3, 0, {"panel shown", "readout 03:30"}}, // the remainder is truncated toward zero
    };
    for (const Case& c : cases) {
        CAPTURE(c.mode);
        ClockState s = Prepare({3, 30, false, false, false, 0, 0});
        s.talkingMode = c.mode;
        ReadoutNeedsRebuild(s.readoutCache, s.hour, s.minute, s.talkingMode); // shown already
        DispatchCommand(s, IDM_TALKING_MODE);
        CHECK(s.talkingMode == c.toggled);
        Effects effects = TakeEffects();
        // The first three effects (title, deferred repaint, check) are checked before the rest is
        // sliced off, so the slice never starts past the end.
        REQUIRE(effects.size() >= 3);
        CHECK(effects[2] == "check 507 " + std::string(c.toggled != 0 ? "on" : "off"));
        CHECK(Effects(effects.begin() + 3, effects.end()) == c.effects);
    }

    // Switched twice from -2 (to -1, then 0), the panel never goes: the width stays.
    ClockState s = Prepare({3, 30, false, false, false, 0, 0});
    s.talkingMode = -2;
    DispatchCommand(s, IDM_TALKING_MODE);
    DispatchCommand(s, IDM_TALKING_MODE);
    CHECK(s.talkingMode == 0);
    // Neither toggle flips the panel, so the recording's starting width of 560 is never rewritten.
    CHECK(recording.windowWidth == 560);
}

TEST_CASE("restoring defaults: settings, window and twelve o'clock, in order") {
    ClockState s = Prepare({9, 41, true, true, false, 0, 0});
    s.easyLevel = 1;
    DispatchCommand(s, IDM_RESET);
    // Each setting is written and then its check mark is cleared. The placement is reset before
    // the title and readouts, and 12:00 is written last.
    CHECK(TakeEffects() == Effects{"timer stop", "font defaults", "setting Mode 0", "check 507 off",
                                   "setting Level 0", "check 508 off", "panel shown", "dial later",
                                   "place default", Title(TITLE_MAIN), "readout 01:41",
                                   "readout 12:00"});
    CHECK(s.hour == 0);
    CHECK(s.minute == 0);
    CHECK(s.talkingMode == 0);
    CHECK(s.easyLevel == 0);
    CHECK(s.followTimer == 0);

    // With a question open, reset begins by leaving it. The 12:00 readout is written even though
    // the clock already stands at 0:00.
    s = Prepare({0, 0, false, false, true, 4, 5});
    DispatchCommand(s, IDM_RESET);
    const Effects effects = TakeEffects();
    CHECK(effects[0] == Title(TITLE_MAIN)); // leaving the quiz comes first
    CHECK(effects[1] == "dial later");
    CHECK(effects.back() == "readout 12:00"); // always rewritten
}

TEST_CASE("start-up, the first tick, following the time, closing") {
    const Effects opening = {"clip 814",      "own settings?", "setting? Mode", "setting? Level",
                             "check 508 off", "check 507 off", "opening done",  "timer 100"};
    UseRecordingFrontEnd();
    ClockState s;
    // Opening plays the start-up clip without waiting, reads the settings, sets both checks and
    // starts a start-up timer. The first tick stops that timer.
    OpenClock(s, 0);
    CHECK(TakeEffects() == opening);
    CHECK(s.followTimer == 1);

    TimerTick(s);
    // The first tick restores the saved placement and shows 12:00. startupDone then lets later
    // ticks follow the time.
    CHECK(TakeEffects() == Effects{"timer stop", "place saved", "readout 12:00"});
    CHECK(s.startupDone == 1);
    CHECK(s.followTimer == 0);

    UseRecordingFrontEnd();
    // With a stored Mode of 1, the first tick also hides the panel, reads the time, shows the date
    // title and starts the follow timer.
    recording.stored["Mode"] = "1";
    s = ClockState{};
    OpenClock(s, 0);
    CHECK(s.talkingMode == 1);
    TakeEffects();
    TimerTick(s);
    CHECK(TakeEffects() == Effects{"timer stop", "panel hidden", "place saved", "time?",
                                   "readout 12:00", Title("きょうは 2026ねん 12がつ 6にち です"),
                                   "timer 167"});

    // Every later tick copies the local time; the texts only when the minute changes.
    TimerTick(s);
    CHECK(TakeEffects() == Effects{"time?", "readout 01:45",
                                   Title("きょうは 2026ねん 12がつ 6にち です"), "dial later"});
    recording.now.second = 11;
    // Only the second differs from the last tick, so just the dial is repainted. The readout and
    // title wait for a new minute.
    TimerTick(s);
    CHECK(TakeEffects() == Effects{"time?", "dial later"});
    CHECK(s.second == 11);

    CloseClock(s);
    // Closing leaves the quiz, stops following, frees resources and writes both settings. It also
    // writes the placement ("own settings written") because a tick has placed the window.
    CHECK(TakeEffects() == Effects{Title(TITLE_MAIN), "dial later", "timer stop", "resources freed",
                                   "setting Mode 1", "setting Level 0", "own settings written"});
    CHECK(s.exitCode == 0);

    UseRecordingFrontEnd();
    // A timer that cannot be set at start-up is recorded after the normal opening and sets the
    // exit code.
    recording.timerResult = 0;
    s = ClockState{};
    OpenClock(s, 0);
    Effects failed = opening;
    failed.push_back("timer failure");
    CHECK(TakeEffects() == failed);
    CHECK(s.exitCode == EXIT_TIMER_NOT_SET);
    // Closed before the first tick, the window still stands at its template's place: the stored
    // placement is not written over.
    CloseClock(s);
    CHECK(TakeEffects() == Effects{Title(TITLE_MAIN), "dial later", "resources freed",
                                   "setting Mode 0", "setting Level 0"});

    // A timer that fails later ends the run the same way; the placed window's place is saved.
    UseRecordingFrontEnd();
    s = ClockState{};
    OpenClock(s, 0);
    TimerTick(s);
    recording.timerResult = 0;
    // IDC_NOW restarts the timer. With the result forced to 0 it fails and sets the same exit code
    // as a failure at start-up.
    DispatchCommand(s, IDC_NOW);
    CHECK(s.exitCode == EXIT_TIMER_NOT_SET);
    TakeEffects();
    CloseClock(s);
    CHECK(TakeEffects().back() == "own settings written");
}

TEST_CASE(
    "a press on the dial: nothing in a question, the time in the talking clock, else a drag") {
    // A question open makes the press do nothing. Talking mode speaks the shown time. Otherwise
    // following stops and a drag begins.
    ClockState s = Prepare({3, 30, true, false, true, 4, 5});
    CHECK(PressDial(s) == DIAL_PRESS_IGNORED);
    CHECK(TakeEffects().empty());

    s = Prepare({3, 30, true, true, false, 0, 0});
    CHECK(PressDial(s) == DIAL_PRESS_SPOKEN);
    CHECK(TakeEffects() == Effects{"clip 803 wait", "clip 730"});

    s = Prepare({3, 30, true, false, false, 0, 0});
    CHECK(PressDial(s) == DIAL_PRESS_DRAG);
    CHECK(TakeEffects() == Effects{"timer stop"});
    CHECK(s.followTimer == 0);
}

TEST_CASE("a drag steps a minute per move, carrying the hour across twelve both ways") {
    // Built before the grab; the hand and tick points below come from the dial tables.
    BuildDialTables();
    // A 240 x 240 dial with its top-left corner at (100, 100) on the screen: at minute 0 the hand
    // is at (220, 120), the next tick at (230, 121), the previous one at (210, 121).
    ClockState s = Prepare({11, 59, false, false, false, 0, 0});
    DragSession drag = {240, 240, 100, 100, {}};
    // The grab from 11:59 records two effects. The second moves the pointer onto the hand's
    // current point, which the session keeps in drag.points.
    GrabMinuteHand(s, drag);
    const Effects grabbed = TakeEffects();
    REQUIRE(grabbed.size() == 2);
    CHECK(grabbed[1] == "pointer " + std::to_string(drag.points.current.x) + " " +
                            std::to_string(drag.points.current.y));

    FollowPointer(s, drag, drag.points.next); // on the next tick is not past it
    CHECK(TakeEffects().empty());

    PixelPoint past = {drag.points.next.x + 1, drag.points.next.y};
    // One pixel past the next tick is a single step, to 0:00. The step repaints directly, rewrites
    // the readout and confines the pointer around the new hand position.
    FollowPointer(s, drag, past);
    CHECK(s.hour == 0);
    CHECK(s.minute == 0);
    CHECK(TakeEffects() ==
          Effects{"dial direct", "readout 12:00", "confine 207 118 233 124"}); // one step only

    // At minute 0 the next tick is (230, 121), so x = 231 is past it and steps to minute 1.
    FollowPointer(s, drag, PixelPoint{231, 120});
    CHECK(s.minute == 1);
    TakeEffects();

    // Back across twelve: one minute for each move past the previous tick.
    for (int expected : {0, 59, 58}) {
        // Each move one pixel before the previous tick steps back one minute: 1, 0, 59, 58. The
        // step from 0 to 59 carries the hour to 11.
        FollowPointer(s, drag, PixelPoint{drag.points.previous.x - 1, drag.points.previous.y});
        CHECK(s.minute == expected);
    }
    CHECK(s.hour == 11);
    // Three steps, each recording a direct repaint, a readout and a confinement.
    CHECK(TakeEffects().size() == 9);

    EndDrag();
    CHECK(TakeEffects() == Effects{"confine none"});
}

TEST_CASE("a finger's drag steps a minute at a time toward its direction, across twelve and back") {
    ClockState s = Prepare({11, 57, false, false, false, 0, 0});
    // 240 pixels across: up is 12, right is 15 minutes past.
    FollowPointerDirection(s, 10, -100, 240); // a minute past twelve: four steps forward
    CHECK(s.hour == 0);
    CHECK(s.minute == 1);
    CHECK(TakeEffects() == Effects{"dial direct", "readout 11:58", "dial direct", "readout 11:59",
                                   "dial direct", "readout 12:00", "dial direct", "readout 12:01"});

    // A zero vector has no direction, so nothing steps.
    FollowPointerDirection(s, 0, 0, 240); // on the centre: nothing
    CHECK(TakeEffects().empty());

    // From 12:01 back to 11:59 is two steps, each recording two effects.
    FollowPointerDirection(s, -10, -100, 240); // back across twelve
    CHECK(s.hour == 11);
    CHECK(s.minute == 59);
    CHECK(TakeEffects().size() == 4);

    // Straight down is half past. From 11:59 the shorter way is 29 minutes back to 11:30, not
    // forward.
    FollowPointerDirection(s, 0, 100, 240); // to half past, the short way: 29 back
    CHECK(s.hour == 11);
    CHECK(s.minute == 30);
}
