// The shared table of the learning path's sequences (tests/shared/lesson_sequences.txt) against
// the core, natively; the web tests run it against lesson.wasm. With HORLO_PRINT_SEQUENCES set,
// each step's effects are printed in the table's words.
#include <doctest/doctest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "core/clock/random.h"
#include "core/input/drag_rules.h"
#include "core/lesson/lesson.h"
#include "tests/shared/tables.h"
#include "tests/unit/lesson_recording.h"

namespace {

const char* const ARROWS[] = {"minute-up", "minute-down", "hour-up", "hour-down"};

// The record as one line: its line ends written "|".
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = '|';
    return text;
}

// Hands one step to the core, as web/lesson_module.cpp hands the page's calls; answers what the
// step itself answered ("" for most).
std::string Run(LessonSession& s, const SequenceStep& step) {
    const std::vector<std::string>& w = step.words;
    // A missing word gives 0, and so does a word that atoi cannot read.
    auto arg = [&](size_t k) { return k < w.size() ? atoi(w[k].c_str()) : 0; };
    const std::string& action = w[0];
    if (action == "open") {
        // Resetting the random state means each sequence draws the same questions on every run.
        // LessonOpen gets no stored record, and the day comes from the step.
        randomState = InitialRandomState();
        LessonOpen(s, "", 0, arg(1));
    } else if (action == "child") {
        return "-> " + std::to_string(LessonChooseChild(s, arg(1)));
    } else if (action == "stage") {
        return LessonBeginStage(s, arg(1)) ? "-> yes" : "-> no";
    } else if (action == "answer") {
        LessonAnswer(s, arg(1));
    } else if (action == "drag-minute") {
        // A negative minute means the pointer gave no minute, so the hand stays where it is.
        const int minute = MinuteTowardPointer(arg(1), arg(2), arg(3));
        if (minute >= 0)
            LessonMoveMinuteHand(s, minute);
    } else if (action == "drag-hour") {
        // The hour taken from the pointer depends on the minute the hands already show.
        const int hour = HourTowardPointer(arg(1), arg(2), arg(3), s.hands.minute);
        if (hour >= 0)
            LessonMoveHourHand(s, hour);
    } else if (action == "arrow") {
        // The word's index in ARROWS is cast to LessonArrow, so ARROWS follows that enum's order.
        // A word that matches no entry moves nothing.
        for (int k = 0; k < 4; k++)
            if (w[1] == ARROWS[k])
                LessonStepHands(s, static_cast<LessonArrow>(k));
    } else if (action == "done") {
        LessonDone(s);
    } else if (action == "next") {
        LessonNext(s);
    } else if (action == "leave") {
        LessonLeaveStage(s);
    } else if (action == "open-stage") {
        LessonOpenStage(s, arg(1), arg(2));
    } else if (action == "again") {
        LessonStartAgain(s, arg(1));
    } else if (action == "record") {
        char text[LESSON_RECORD_MAX + 1];
        WriteLessonRecord(s.record, text, sizeof text);
        // OneLine flattens the record so it compares as a single effect line.
        return "-> " + OneLine(text);
    } else {
        FAIL("unknown step '" << action << "' on line " << step.line);
    }
    return "";
}

} // namespace

TEST_CASE("the learning path's shared sequences: each step asks for its effects, in order") {
    const std::vector<Sequence> sequences = ReadSequences("lesson_sequences.txt");
    REQUIRE(!sequences.empty());
    const bool print = getenv("HORLO_PRINT_SEQUENCES") != nullptr;
    for (const Sequence& sequence : sequences) {
        CAPTURE(sequence.title);
        // A fresh recording for each sequence keeps one sequence's effects and store count out of
        // the next.
        UseLessonRecording();
        LessonSession s;
        if (print)
            printf("== %s\n", sequence.title.c_str());
        for (const SequenceStep& step : sequence.steps) {
            CAPTURE(step.line);
            const std::string answer = Run(s, step);
            std::vector<std::string> effects = TakeLessonEffects();
            // A step's own answer, such as "-> yes", goes before the effects it caused, which is
            // the order the table lists them in.
            if (!answer.empty())
                effects.insert(effects.begin(), answer);
            if (print) {
                std::string line;
                for (const std::string& word : step.words)
                    line += (line.empty() ? "" : " ") + word;
                printf("%s\n", line.c_str());
                for (const std::string& effect : effects)
                    printf("> %s\n", effect.c_str());
            }
            CHECK(effects == step.effects);
        }
    }
}
