#include "core/lesson/lesson.h"

#include <algorithm>
#include <iterator>

#include "core/lesson/lesson_texts.h"
#include "res/voice/lesson/clips.h"

namespace {

int Wrap12(int hour) {
    return (hour % 12 + 12) % 12;
}

int Wrap60(int minute) {
    return (minute % 60 + 60) % 60;
}

// The numeral the minute hand points at or has just passed, 0 standing for twelve.
int MinuteNumeral(LessonTime t) {
    return t.minute / 5;
}

// The hour hand read as a minute hand: at its numeral times five, or at the tick it points at.
bool IsSwapped(LessonTime t, LessonTime a) {
    return a.hour == MinuteNumeral(t) &&
           (a.minute == Wrap60(5 * t.hour) || a.minute == Wrap60(5 * t.hour + t.minute / 12));
}
LessonTime Swapped(LessonTime t, int) {
    return {MinuteNumeral(t), Wrap60(5 * t.hour)};
}

bool IsNextHour(LessonTime t, LessonTime a) {
    return a.hour == Wrap12(t.hour + 1) && a.minute == t.minute;
}
LessonTime NextHour(LessonTime t, int) {
    return {Wrap12(t.hour + 1), t.minute};
}

bool IsHourBefore(LessonTime t, LessonTime a) {
    return a.hour == Wrap12(t.hour - 1) && a.minute == t.minute;
}
LessonTime HourBefore(LessonTime t, int) {
    return {Wrap12(t.hour - 1), t.minute};
}

bool IsNumeral(LessonTime t, LessonTime a) {
    return t.minute != 0 && a.hour == t.hour && a.minute == MinuteNumeral(t);
}
LessonTime Numeral(LessonTime t, int) {
    return {t.hour, MinuteNumeral(t)};
}

bool IsFiveOff(LessonTime t, LessonTime a) {
    return a.hour == t.hour &&
           (a.minute == Wrap60(t.minute + 5) || a.minute == Wrap60(t.minute - 5));
}
// Variant 0 reads one numeral on, 1 one numeral back.
LessonTime FiveOff(LessonTime t, int variant) {
    return {t.hour, Wrap60(t.minute + (variant == 0 ? 5 : -5))};
}

bool IsAnticlockwise(LessonTime t, LessonTime a) {
    return t.minute != 0 && a.hour == t.hour && a.minute == 60 - t.minute;
}
LessonTime Anticlockwise(LessonTime t, int) {
    return {t.hour, Wrap60(60 - t.minute)};
}

bool IsRight(LessonTime t, LessonTime a) {
    return a == t;
}
LessonTime Right(LessonTime t, int) {
    return t;
}

bool IsOther(LessonTime, LessonTime) {
    return true;
}
// Two hours on: none of the mistakes above.
LessonTime Other(LessonTime t, int) {
    return {Wrap12(t.hour + 2), t.minute};
}

struct MistakeRow {
    MistakeKind kind;
    bool (*matches)(LessonTime shown, LessonTime answer);
    // The answer the mistake gives for a time; the variants a mistake has (1 or 2).
    LessonTime (*answer)(LessonTime shown, int variant);
    int variants;
};

// The one table of mistakes: an answer is of the first row that matches it.
const MistakeRow MISTAKES[MISTAKE_KINDS] = {
    {{MISTAKE_NONE, "right", 0, HIGHLIGHT_NONE, "", ""}, IsRight, Right, 1},
    {{MISTAKE_SWAPPED, "swapped", LESSON_CLIP_HINT_SWAPPED, HIGHLIGHT_BOTH_HANDS, HINT_SWAPPED,
      ADVICE_SWAPPED},
     IsSwapped,
     Swapped,
     1},
    {{MISTAKE_NEXT_HOUR, "next-hour", LESSON_CLIP_HINT_NEXT_HOUR, HIGHLIGHT_HOUR_HAND,
      HINT_NEXT_HOUR, ADVICE_NEXT_HOUR},
     IsNextHour,
     NextHour,
     1},
    {{MISTAKE_HOUR_BEFORE, "hour-before", LESSON_CLIP_HINT_HOUR_BEFORE, HIGHLIGHT_HOUR_HAND,
      HINT_HOUR_BEFORE, ADVICE_HOUR_BEFORE},
     IsHourBefore,
     HourBefore,
     1},
    {{MISTAKE_NUMERAL, "numeral", LESSON_CLIP_HINT_NUMERAL, HIGHLIGHT_NUMERALS, HINT_NUMERAL,
      ADVICE_NUMERAL},
     IsNumeral,
     Numeral,
     1},
    {{MISTAKE_FIVE_OFF, "five-off", LESSON_CLIP_HINT_FIVE_OFF, HIGHLIGHT_MINUTE_HAND, HINT_FIVE_OFF,
      ADVICE_FIVE_OFF},
     IsFiveOff,
     FiveOff,
     2},
    {{MISTAKE_ANTICLOCKWISE, "anticlockwise", LESSON_CLIP_HINT_ANTICLOCKWISE, HIGHLIGHT_DIRECTION,
      HINT_ANTICLOCKWISE, ADVICE_ANTICLOCKWISE},
     IsAnticlockwise,
     Anticlockwise,
     1},
    {{MISTAKE_OTHER, "other", LESSON_CLIP_HINT_OTHER, HIGHLIGHT_HOUR_HAND, HINT_OTHER,
      ADVICE_OTHER},
     IsOther,
     Other,
     1},
};

} // namespace

const MistakeKind& MistakeInfo(Mistake mistake) {
    return MISTAKES[mistake].kind;
}

Mistake ClassifyAnswer(LessonTime shown, LessonTime answer) {
    const MistakeRow* row =
        std::find_if(std::begin(MISTAKES), std::end(MISTAKES),
                     [&](const MistakeRow& r) { return r.matches(shown, answer); });
    return row == std::end(MISTAKES) ? MISTAKE_OTHER : row->kind.mistake;
}

int MistakeVariants(Mistake mistake) {
    return MISTAKES[mistake].variants;
}

LessonTime MistakenAnswer(LessonTime shown, Mistake mistake, int variant) {
    return MISTAKES[mistake].answer(shown, variant);
}
