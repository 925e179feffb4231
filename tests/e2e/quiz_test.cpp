// The quiz: asking, judging the hour and minute buttons, the easy level, leaving the quiz.
#include <doctest/doctest.h>

#include "core/shell/texts.h"
#include "core/clock/clock.h"
#include "core/clock/quiz_rules.h"
#include "core/clock/random.h"
#include "res/resource.h"
#include "tests/e2e/clip_log.h"
#include "tests/e2e/harness.h"

namespace {

const char* const NORMAL_TITLE = u8"ムニムニ！（ほるろ）  ---クイズモード（ふつう）---";
const char* const EASY_TITLE = u8"ムニムニ！（ほるろ）  ---クイズモード（やさしい）---";
const char* const MAIN_TITLE = u8"ムニムニ！（ほるろ）";

// The window opened with default settings (normal level) and the generator put back to its
// load-time state, which creation stirred with the calendar time. From there the questions
// are, as (hour, minute): (11, 0), (5, 45), (9, 5), (11, 0), (4, 45).
void OpenWithKnownQuestions() {
    OpenMainWindow();
    randomState = InitialRandomState();
}

void CloseAndForgetLevel() {
    CloseMainWindow();
    DeleteSettingsFile(); // the close saved the level; later tests start from the default
}

bool MenuChecked(int id) {
    return (GetMenuState(app.mainMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

bool DialNeedsPaint() {
    return GetUpdateRect(app.dialWindow, NULL, FALSE) != 0;
}

// What the window showed at the moment each clip started: the prompt must find the question
// already drawn and the readout blank.
struct ClipMoment {
    int id;
    bool dialNeededPaint;
    std::string readout;
};
std::vector<ClipMoment> moments;
BOOL(WINAPI* passClip)(LPCSTR, HMODULE, DWORD);

BOOL WINAPI WatchClip(LPCSTR name, HMODULE module, DWORD flags) {
    moments.push_back(
        {static_cast<int>(reinterpret_cast<UINT_PTR>(name)), DialNeedsPaint(), ReadoutText()});
    return passClip(name, module, flags);
}

void WatchClips() {
    passClip = platform.playSound;
    platform.playSound = WatchClip;
    moments.clear();
}

void CheckPromptsFoundQuestionShown() {
    int prompts = 0;
    for (const ClipMoment& moment : moments) {
        if (moment.id != WAVE_QUESTION)
            continue;
        ++prompts;
        CHECK_FALSE(moment.dialNeededPaint);
        CHECK(moment.readout == " ");
    }
    CHECK(prompts > 0);
}

// The question the next posing will draw, leaving the generator where it is.
Question NextQuestion(int easyLevel) {
    RandomState saved = randomState;
    Question next = DrawQuestion(easyLevel);
    randomState = saved;
    return next;
}

std::string Readout(int hour, int minute) {
    char text[8];
    wsprintfA(text, "%02d:%02d", hour == 0 ? 12 : hour, minute);
    return text;
}

} // namespace

TEST_CASE("the question button poses random times under the level's title, with only the prompt") {
    struct Level {
        int easy;
        const char* title;
        Question questions[5];
    };
    // Both levels draw the minute, so the hours follow the same sequence.
    const Level levels[] = {
        {0, NORMAL_TITLE, {{11, 0}, {5, 45}, {9, 5}, {11, 0}, {4, 45}}},
        {1, EASY_TITLE, {{11, 0}, {5, 0}, {9, 0}, {11, 0}, {4, 0}}},
    };
    for (const Level& level : levels) {
        CAPTURE(level.easy);
        OpenWithKnownQuestions();
        if (level.easy)
            Command(IDM_EASY);
        SetFakeNow(2026, 12, 6, 14, 10, 0, 0);
        Command(IDC_NOW); // following: a question stops it
        REQUIRE(ReadoutText() == "02:10");
        WatchClips();
        for (const Question& expected : level.questions) {
            playedClips.clear();
            Command(IDC_QUESTION);
            CHECK(app.quizActive == 1);
            CHECK(app.quizHour == expected.hour);
            CHECK(app.quizMinute == expected.minute);
            CHECK(ClipLog() == "602 sync");
            CHECK(TitleText() == level.title);
            CHECK(ReadoutText() == " ");
            CHECK(app.followTimer == 0);
            // The question is shown on the dial; the clock keeps the child's time.
            CHECK(app.hour == 2);
            CHECK(app.minute == 10);
        }
        CheckPromptsFoundQuestionShown();
        CloseAndForgetLevel();
    }
}

TEST_CASE("every new question is on the dial and the readout blank before its prompt plays") {
    OpenWithKnownQuestions();
    WatchClips();
    Command(IDC_QUESTION); // by the button: (11, 0)
    Command(IDM_EASY);     // by the level toggle: (5, 0)
    Command(IDC_HOUR_5);   // after a right answer: (9, 0)
    REQUIRE(app.quizHour == 9);
    std::string ids;
    for (const ClipMoment& moment : moments)
        ids += std::to_string(moment.id) + " ";
    CHECK(ids == "602 602 805 601 602 ");
    CheckPromptsFoundQuestionShown();
    CloseAndForgetLevel();
}

TEST_CASE("an answer is judged with its sounds in order, each waited for") {
    struct Case {
        const char* what;
        int easy;
        int quizHour, quizMinute; // the open question
        int hour, minute;         // the clock before the press
        int button;
        const char* clips;
        int hourAfter, minuteAfter;
        bool complete; // the next question is posed
    };
    const Case cases[] = {
        {"right hour, whole-hour question", 0, 3, 0, 9, 40, IDC_HOUR_3,
         "803 sync, 601 sync, 602 sync", 3, 0, true},
        {"button 12 answers hour 0", 0, 0, 0, 5, 5, IDC_HOUR_12, "812 sync, 601 sync, 602 sync", 0,
         0, true},
        {"right hour in the easy level", 1, 7, 0, 2, 0, IDC_HOUR_7, "807 sync, 601 sync, 602 sync",
         7, 0, true},
        {"right hour, the minute still to come", 0, 3, 25, 9, 40, IDC_HOUR_3, "803 sync", 3, 0,
         false},
        {"right hour 12, the minute still to come", 0, 0, 55, 9, 40, IDC_HOUR_12, "812 sync", 0, 0,
         false},
        {"wrong hour after the right one drops the minute", 0, 3, 25, 3, 20, IDC_HOUR_5, "600 sync",
         5, 0, false},
        {"wrong hour in the easy level", 1, 7, 0, 2, 0, IDC_HOUR_8, "600 sync", 8, 0, false},
        {"wrong minute, right hour", 0, 3, 25, 3, 0, IDC_MIN_30, "600 sync", 3, 30, false},
        {"right minute before the hour is silent", 0, 3, 25, 9, 0, IDC_MIN_25, "", 9, 25, false},
        {"right minute on the right hour completes", 0, 3, 25, 3, 0, IDC_MIN_25,
         "725 sync, 601 sync, 602 sync", 3, 25, true},
        {"minute 0 completes and speaks clip 700", 0, 7, 0, 7, 30, IDC_MIN_00,
         "700 sync, 601 sync, 602 sync", 7, 0, true},
        {"minute 0 against a minute question", 0, 7, 5, 7, 30, IDC_MIN_00, "600 sync", 7, 0, false},
    };
    OpenWithKnownQuestions();
    for (const Case& c : cases) {
        INFO(c.what);
        if (app.easyLevel != c.easy)
            Command(IDM_EASY);
        Command(IDC_QUESTION);
        app.quizHour = c.quizHour;
        app.quizMinute = c.quizMinute;
        app.hour = c.hour;
        app.minute = c.minute;
        app.readoutCache = ReadoutCache{}; // the readout last showed nothing
        Question next = NextQuestion(c.easy);
        int position = randomState.position;
        playedClips.clear();

        Command(c.button);
        CHECK(ClipLog() == c.clips);
        CHECK(app.hour == c.hourAfter);
        CHECK(app.minute == c.minuteAfter);
        CHECK(app.quizActive == 1);
        CHECK(TitleText() == (c.easy ? EASY_TITLE : NORMAL_TITLE));
        if (c.complete) {
            CHECK(app.quizHour == next.hour);
            CHECK(app.quizMinute == next.minute);
            CHECK(ReadoutText() == " ");
        } else {
            CHECK(app.quizHour == c.quizHour);
            CHECK(app.quizMinute == c.quizMinute);
            CHECK(randomState.position == position);
            CHECK(ReadoutText() == Readout(c.hourAfter, c.minuteAfter));
        }
    }
    CloseAndForgetLevel();
}

TEST_CASE("a right minute pressed before the right hour has to be pressed again after it") {
    OpenWithKnownQuestions();
    Command(IDC_HOUR_9);
    Command(IDC_QUESTION);
    Command(IDC_QUESTION); // (5, 45)
    REQUIRE(app.quizMinute == 45);
    struct Step {
        int button;
        const char* clips;
        const char* readout;
    };
    const Step steps[] = {
        {IDC_MIN_45, "", "09:45"},
        {IDC_HOUR_5, "805 sync", "05:00"}, // the hour button always sets minute 0
        {IDC_MIN_45, "745 sync, 601 sync, 602 sync", " "},
    };
    for (const Step& step : steps) {
        CAPTURE(step.button);
        playedClips.clear();
        Command(step.button);
        CHECK(ClipLog() == step.clips);
        CHECK(ReadoutText() == step.readout);
    }
    CHECK(app.quizHour == 9); // the third question, (9, 5)
    CHECK(app.quizMinute == 5);
    CloseMainWindow();
}

TEST_CASE("the blank readout stays blank until an answer changes the time it last showed") {
    OpenWithKnownQuestions();
    REQUIRE(ReadoutText() == "12:00");
    Command(IDC_QUESTION); // (11, 0)
    CHECK(ReadoutText() == " ");
    Command(IDC_HOUR_12); // wrong, and the clock was at 12:00 already
    CHECK(ReadoutText() == " ");
    Command(IDC_MIN_05);
    CHECK(ReadoutText() == "12:05");

    // Leaving the quiz does not rewrite it either: only a change of the time does.
    Command(IDC_QUESTION);
    Command(IDC_STOP);
    CHECK(ReadoutText() == " ");
    Command(IDC_MINUTE_UP);
    CHECK(ReadoutText() == "12:06");
    CloseMainWindow();
}

TEST_CASE("the easy level toggles its check mark, and re-asks only during a question") {
    OpenWithKnownQuestions();
    REQUIRE_FALSE(MenuChecked(IDM_EASY));

    // Outside a quiz: the level and its check mark, nothing else.
    Command(IDM_EASY);
    CHECK(app.easyLevel == 1);
    CHECK(MenuChecked(IDM_EASY));
    CHECK(app.quizActive == 0);
    CHECK(TitleText() == MAIN_TITLE);
    CHECK(playedClips.empty());
    CHECK(randomState.position == 0);
    Command(IDM_EASY);
    CHECK(app.easyLevel == 0);
    CHECK_FALSE(MenuChecked(IDM_EASY));
    CHECK(playedClips.empty());

    // During a question: a new question under the new level, with its title and prompt.
    Command(IDC_QUESTION); // (11, 0), normal
    REQUIRE(TitleText() == NORMAL_TITLE);
    struct Step {
        int easy;
        const char* title;
        Question question;
    };
    const Step steps[] = {{1, EASY_TITLE, {5, 0}}, {0, NORMAL_TITLE, {9, 5}}};
    for (const Step& step : steps) {
        CAPTURE(step.easy);
        playedClips.clear();
        Command(IDM_EASY);
        CHECK(app.easyLevel == step.easy);
        CHECK(MenuChecked(IDM_EASY) == (step.easy != 0));
        CHECK(app.quizActive == 1);
        CHECK(TitleText() == step.title);
        CHECK(app.quizHour == step.question.hour);
        CHECK(app.quizMinute == step.question.minute);
        CHECK(ClipLog() == "602 sync");
        CHECK(ReadoutText() == " ");
    }
    CloseAndForgetLevel();
}

TEST_CASE("read aloud during a question speaks the question, not the clock, and changes nothing") {
    OpenWithKnownQuestions();
    Command(IDC_HOUR_2);
    struct Case {
        int quizHour, quizMinute;
        const char* clips;
    };
    const Case cases[] = {{11, 0, "811 sync"}, {5, 45, "805 sync, 745 async"}};
    for (const Case& c : cases) {
        CAPTURE(c.quizHour);
        Command(IDC_QUESTION);
        REQUIRE(app.quizHour == c.quizHour);
        REQUIRE(app.quizMinute == c.quizMinute);
        playedClips.clear();
        Command(IDC_SPEAK);
        CHECK(ClipLog() == c.clips);
        CHECK(app.quizActive == 1);
        CHECK(app.quizHour == c.quizHour);
        CHECK(app.quizMinute == c.quizMinute);
        CHECK(app.hour == 2);
        CHECK(app.minute == 0);
        CHECK(ReadoutText() == " ");
        CHECK(TitleText() == NORMAL_TITLE);
    }
    CloseMainWindow();
}

TEST_CASE("stop and the arrows leave the quiz silently, keeping the last question") {
    struct Case {
        int id;
        int hourAfter, minuteAfter;
        const char* readout;
    };
    const Case cases[] = {
        {IDC_STOP, 2, 30, " "},
        {IDC_MINUTE_UP, 2, 31, "02:31"},
        {IDC_MINUTE_DOWN, 2, 29, "02:29"},
        {IDC_HOUR_UP, 3, 30, "03:30"},
        {IDC_HOUR_DOWN, 1, 30, "01:30"},
    };
    OpenWithKnownQuestions();
    for (const Case& c : cases) {
        CAPTURE(c.id);
        Command(IDC_HOUR_2);
        Command(IDC_MIN_30);
        Command(IDC_QUESTION);
        int quizHour = app.quizHour, quizMinute = app.quizMinute;
        Pump(50);
        playedClips.clear();

        Command(c.id);
        CHECK(app.quizActive == 0);
        CHECK(TitleText() == MAIN_TITLE);
        CHECK(DialNeedsPaint()); // to show the clock's own time again
        CHECK(playedClips.empty());
        CHECK(app.quizHour == quizHour);
        CHECK(app.quizMinute == quizMinute);
        CHECK(app.hour == c.hourAfter);
        CHECK(app.minute == c.minuteAfter);
        CHECK(ReadoutText() == c.readout);
    }

    // Out of the quiz, an hour button sets and speaks the time again.
    playedClips.clear();
    Command(IDC_HOUR_3);
    CHECK(ClipLog() == "803 sync");
    CHECK(ReadoutText() == "03:00");

    // Stop with no question open still puts the main title back.
    SetWindowTextA(app.mainWindow, "x");
    Command(IDC_STOP);
    CHECK(TitleText() == MAIN_TITLE);
    CloseMainWindow();
}

TEST_CASE("a left press on the dial during a question neither speaks nor drags") {
    OpenWithKnownQuestions();
    Command(IDC_HOUR_2);
    Command(IDC_QUESTION);
    // A running timer makes a drag visible: dragging the minute hand stops following.
    StartFollowing(app);
    REQUIRE(app.followTimer != 0);
    playedClips.clear();

    HWND dial = app.dialWindow;
    RECT client;
    GetClientRect(dial, &client);
    LPARAM rightOfCentre = MAKELPARAM(client.right * 7 / 8, client.bottom / 2);
    // Queued first, so that a drag started by mistake would end at once.
    PostMessageA(dial, WM_LBUTTONUP, 0, rightOfCentre);
    SendMessageA(dial, WM_LBUTTONDOWN, MK_LBUTTON, rightOfCentre);
    CHECK(playedClips.empty());
    CHECK(app.followTimer != 0);
    CHECK(GetCapture() == NULL);
    CHECK(app.hour == 2);
    CHECK(app.minute == 0);
    CHECK(app.quizActive == 1);
    CHECK(app.quizHour == 11);
    CHECK(app.quizMinute == 0);
    CloseMainWindow();
}

namespace {

// Each clip played, and each look at the queue that left a message in it, in order.
std::vector<std::string> queueLooks;
HHOOK lookHook;

LRESULT CALLBACK SeeQueueLook(int code, WPARAM removal, LPARAM message) {
    const MSG* seen = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removal == PM_NOREMOVE && seen->message == WM_COMMAND)
        queueLooks.push_back("look");
    return CallNextHookEx(lookHook, code, removal, message);
}

BOOL WINAPI NoteClip(LPCSTR name, HMODULE, DWORD flags) {
    queueLooks.push_back(std::to_string(reinterpret_cast<UINT_PTR>(name)) +
                         (flags & SND_ASYNC ? " async" : " sync"));
    return TRUE;
}

} // namespace

TEST_CASE("between waited-for clips the queue is looked at, and input waits its turn") {
    OpenWithKnownQuestions();
    Command(IDC_QUESTION);
    app.quizHour = 3;
    app.quizMinute = 0;
    platform.playSound = NoteClip;
    queueLooks.clear();
    lookHook = SetWindowsHookExA(WH_GETMESSAGE, SeeQueueLook, NULL, GetCurrentThreadId());
    REQUIRE(lookHook != NULL);

    // A press made while the answer is spoken: the hour 4 button.
    PostMessageA(app.mainWindow, WM_COMMAND, MAKEWPARAM(IDC_HOUR_4, BN_CLICKED), 0);
    Command(IDC_HOUR_3);
    UnhookWindowsHookEx(lookHook);
    const std::vector<std::string> expected = {"803 sync", "look",     "601 sync",
                                               "look",     "602 sync", "look"};
    CHECK(queueLooks == expected);
    CHECK(app.hour == 3); // the press is still waiting

    Pump(50);
    CHECK(app.hour == 4);
    CloseAndForgetLevel();
}
