#include "core/lesson/lesson.h"

#include "core/clock/random.h"
#include "core/lesson/lesson_texts.h"

namespace {

const int MAX_LIKELY = 4;

// A stage's minutes (from first to last in steps) on every hour, and the mistakes children
// make most with such times, offered as the wrong answers.
struct StageRow {
    int firstMinute, lastMinute, step;
    Mistake likely[MAX_LIKELY];
};

// Stages 1 to 5; stage 6 mixes them.
const StageRow STAGES[LESSON_MIXED_STAGE - 1] = {
    {0, 0, 5, {MISTAKE_SWAPPED, MISTAKE_NEXT_HOUR, MISTAKE_HOUR_BEFORE, MISTAKE_NONE}},
    {30, 30, 5, {MISTAKE_NEXT_HOUR, MISTAKE_HOUR_BEFORE, MISTAKE_SWAPPED, MISTAKE_NUMERAL}},
    {5, 25, 5, {MISTAKE_NUMERAL, MISTAKE_ANTICLOCKWISE, MISTAKE_SWAPPED, MISTAKE_FIVE_OFF}},
    {35, 55, 5, {MISTAKE_NEXT_HOUR, MISTAKE_NUMERAL, MISTAKE_ANTICLOCKWISE, MISTAKE_FIVE_OFF}},
    {0, 59, 1, {MISTAKE_FIVE_OFF, MISTAKE_NUMERAL, MISTAKE_NEXT_HOUR, MISTAKE_SWAPPED}},
};

// Offered when a time leaves fewer than two of its stage's mistakes.
const Mistake FALLBACKS[] = {MISTAKE_NEXT_HOUR, MISTAKE_HOUR_BEFORE, MISTAKE_OTHER};

bool InRow(const StageRow& row, int minute) {
    return minute >= row.firstMinute && minute <= row.lastMinute &&
           (minute - row.firstMinute) % row.step == 0;
}

LessonTime DrawFromRow(const StageRow& row) {
    const int hour = NextRandom(12);
    const int minute =
        row.firstMinute + row.step * NextRandom((row.lastMinute - row.firstMinute) / row.step + 1);
    return {hour, minute};
}

bool ValidStage(int stage) {
    return stage >= 1 && stage <= LESSON_STAGES;
}

struct Candidates {
    Distractor items[2 * (MAX_LIKELY + 3)];
    int count = 0;

    // Every variant of mistake whose answer really is of that mistake, once per time.
    void Add(LessonTime time, Mistake mistake) {
        for (int v = 0; v < MistakeVariants(mistake); v++) {
            const LessonTime answer = MistakenAnswer(time, mistake, v);
            if (ClassifyAnswer(time, answer) != mistake)
                continue;
            bool seen = false;
            for (int k = 0; k < count; k++)
                seen = seen || items[k].time == answer;
            if (!seen)
                items[count++] = Distractor{answer, mistake};
        }
    }

    int Kinds() const {
        int kinds = 0;
        for (int k = 0; k < count; k++) {
            bool earlier = false;
            for (int j = 0; j < k; j++)
                earlier = earlier || items[j].mistake == items[k].mistake;
            kinds += earlier ? 0 : 1;
        }
        return kinds;
    }

    void RemoveKind(Mistake mistake) {
        int kept = 0;
        for (int k = 0; k < count; k++)
            if (items[k].mistake != mistake)
                items[kept++] = items[k];
        count = kept;
    }
};

} // namespace

const char* StageName(int stage) {
    return ValidStage(stage) ? STAGE_NAMES[stage - 1] : "";
}

const char* StageTeaches(int stage) {
    return ValidStage(stage) ? STAGE_TEACHINGS[stage - 1] : "";
}

bool StageHasTime(int stage, LessonTime time) {
    if (!ValidStage(stage) || time.hour < 0 || time.hour > 11)
        return false;
    if (stage == LESSON_MIXED_STAGE)
        return FirstStageOf(time) != 0;
    return InRow(STAGES[stage - 1], time.minute);
}

int FirstStageOf(LessonTime time) {
    for (int stage = 1; stage < LESSON_MIXED_STAGE; stage++)
        if (InRow(STAGES[stage - 1], time.minute))
            return stage;
    return 0;
}

LessonTime DrawStageTime(int stage) {
    if (stage == LESSON_MIXED_STAGE)
        stage = 1 + NextRandom(LESSON_MIXED_STAGE - 1);
    return DrawFromRow(STAGES[ValidStage(stage) ? stage - 1 : 0]);
}

void ChooseDistractors(int stage, LessonTime time, Distractor out[LESSON_DISTRACTORS]) {
    // まとめ offers what the time's own stage would.
    const int own = stage == LESSON_MIXED_STAGE || !ValidStage(stage) ? FirstStageOf(time) : stage;
    Candidates candidates;
    for (Mistake mistake : STAGES[own > 0 ? own - 1 : 0].likely)
        if (mistake != MISTAKE_NONE)
            candidates.Add(time, mistake);
    for (Mistake mistake : FALLBACKS)
        if (candidates.Kinds() < LESSON_DISTRACTORS)
            candidates.Add(time, mistake);
    // Two of different kinds, so that either wrong pick says something of its own.
    for (int k = 0; k < LESSON_DISTRACTORS; k++) {
        out[k] = candidates.items[NextRandom(candidates.count)];
        candidates.RemoveKind(out[k].mistake);
    }
}
