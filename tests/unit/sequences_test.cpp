// The shared table of sequences (tests/shared/sequences.txt) against the core, natively. The web
// tests run the same table against the WebAssembly module. With HORLO_PRINT_SEQUENCES set, each
// step's effects are printed in the table's words, as they are.
#include <doctest/doctest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "core/clock/clock_state.h"
#include "core/input/input.h"
#include "core/shell/program.h"
#include "tests/shared/tables.h"
#include "tests/unit/recording_front_end.h"

static const char* PressName(DialPressResult result) {
    switch (result) {
        case DIAL_PRESS_IGNORED: return "ignored";
        case DIAL_PRESS_SPOKEN: return "spoken";
        case DIAL_PRESS_DRAG: return "drag";
    }
    return "?";
}

// Hands one step to the core; answers what the step itself answered ("" for most).
static std::string Run(ClockState& s, const SequenceStep& step) {
    const std::vector<std::string>& w = step.words;
    auto arg = [&](size_t k) { return k < w.size() ? atoi(w[k].c_str()) : 0; };
    const std::string& action = w[0];
    if (action == "stored")
        recording.stored[w.at(1)] = step.rest;
    else if (action == "now")
        recording.now = LocalTime{arg(1), arg(2), arg(3), arg(4), arg(5), arg(6), arg(7)};
    else if (action == "open")
        OpenClock(s, 0);
    else if (action == "tick")
        TimerTick(s);
    else if (action == "command")
        DispatchCommand(s, arg(1));
    else if (action == "press")
        return std::string("-> ") + PressName(PressDial(s));
    else if (action == "secondary")
        PressDialSecondary(s);
    else if (action == "toward")
        FollowPointerDirection(s, arg(1), arg(2), arg(3));
    else if (action == "close")
        CloseClock(s);
    else
        FAIL("unknown step '" << action << "' on line " << step.line);
    return "";
}

TEST_CASE("the shared sequences: every command and event asks for its effects, in order") {
    const std::vector<Sequence> sequences = ReadSequences();
    REQUIRE(!sequences.empty());
    const bool print = getenv("HORLO_PRINT_SEQUENCES") != nullptr;
    for (const Sequence& sequence : sequences) {
        CAPTURE(sequence.title);
        UseRecordingFrontEnd();
        ClockState s{};
        for (const SequenceStep& step : sequence.steps) {
            CAPTURE(step.line);
            const std::string answer = Run(s, step);
            std::vector<std::string> effects = TakeEffects();
            if (!answer.empty())
                effects.insert(effects.begin(), answer);
            if (print) {
                MESSAGE("line " << step.line);
                for (const std::string& effect : effects)
                    MESSAGE("> " << effect);
            }
            CHECK(effects == step.effects);
        }
    }
}
