/*
 * Tests the quiz's answer judging and easy-level drawing. JudgeHour and JudgeMinute each return a
 * QuizVerdict: the clip ids to play and whether the question is now fully answered. An hour answer
 * is judged on the hour alone and completes only a whole-hour question. A minute answer is judged
 * on the minute first, and is silent while the hour is wrong. The functions are called directly,
 * with the shared randomState reset before a draw.
 */
#include <doctest/doctest.h>

#include "core/clock/quiz_rules.h"
#include "core/clock/random.h"
#include "res/resource.h"

namespace {

struct Expected {
    int clipCount;
    int clips[QUIZ_MAX_CLIPS];
    bool complete;
};

void CheckVerdict(const QuizVerdict& actual, const Expected& expected) {
    // The count must match before the per-clip loop runs, so that loop compares only entries both
    // sides hold.
    REQUIRE(actual.clipCount == expected.clipCount);
    for (int i = 0; i < actual.clipCount; i++) {
        CAPTURE(i);
        CHECK(actual.clips[i] == expected.clips[i]);
    }
    CHECK(actual.complete == expected.complete);
}

} // namespace

TEST_CASE("an hour answer: the hour decides, the question's minute decides completion") {
    struct Case {
        const char* what;
        int hour, quizHour, quizMinute;
        Expected expected;
    };
    const Case cases[] = {
        {"right hour, whole-hour question", 3, 3, 0, {2, {803, WAVE_RIGHT}, true}},
        {"button 12 answers hour 0", 0, 0, 0, {2, {812, WAVE_RIGHT}, true}},
        {"right hour, minute still to come", 3, 3, 25, {1, {803}, false}},
        {"right hour 12, minute still to come", 0, 0, 55, {1, {812}, false}},
        {"wrong hour", 4, 3, 0, {1, {WAVE_WRONG}, false}},
        {"wrong hour, minute question", 2, 3, 25, {1, {WAVE_WRONG}, false}},
        {"12 is not 11", 0, 11, 0, {1, {WAVE_WRONG}, false}},
    };
    for (const Case& c : cases) {
        INFO(c.what);
        CheckVerdict(JudgeHour(c.hour, c.quizHour, c.quizMinute), c.expected);
    }
}

TEST_CASE("a minute answer: the minute decides first, the minute is spoken only when complete") {
    struct Case {
        const char* what;
        int hour, minute, quizHour, quizMinute;
        Expected expected;
    };
    const Case cases[] = {
        {"whole answer right", 3, 25, 3, 25, {2, {725, WAVE_RIGHT}, true}},
        {"button 0 completes with clip 700", 0, 0, 0, 0, {2, {700, WAVE_RIGHT}, true}},
        {"right minute before the hour is silent", 5, 25, 3, 25, {0, {}, false}},
        {"wrong minute, right hour", 3, 30, 3, 25, {1, {WAVE_WRONG}, false}},
        {"wrong minute, wrong hour", 5, 30, 3, 25, {1, {WAVE_WRONG}, false}},
        {"minute 0 against a minute question", 3, 0, 3, 5, {1, {WAVE_WRONG}, false}},
    };
    for (const Case& c : cases) {
        INFO(c.what);
        CheckVerdict(JudgeMinute(c.hour, c.minute, c.quizHour, c.quizMinute), c.expected);
    }
}

TEST_CASE("answering minute first: the right hour afterwards still needs the minute again") {
    // Question 3:25. The minute button is silent while the hour is wrong; the hour button
    // then speaks the hour but has reset the minute to 0, so the minute is pressed again.
    int hour = 5;
    int minute = 25;
    CHECK(JudgeMinute(hour, minute, 3, 25).clipCount == 0);
    hour = 3;
    minute = 0; // what the hour button does before judging
    QuizVerdict v = JudgeHour(hour, 3, 25);
    CHECK(v.clipCount == 1);
    CHECK_FALSE(v.complete);
    minute = 25;
    CHECK(JudgeMinute(hour, minute, 3, 25).complete);
}

TEST_CASE("any non-zero level asks whole hours, still drawing the minute") {
    const int levels[] = {1, 2, -1};
    for (int level : levels) {
        INFO("first question after load, easyLevel " << level);
        randomState = InitialRandomState();
        Question q = DrawQuestion(level);
        // From the load-time state the first draw is 11 at every non-zero level. A position of 2
        // shows the minute was still drawn and then set to 0.
        CHECK(q.hour == 11);
        CHECK(q.minute == 0);
        CHECK(randomState.position == 2);
        CHECK(JudgeHour(q.hour, q.hour, q.minute).complete);
    }
}
