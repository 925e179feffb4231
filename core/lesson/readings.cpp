#include "core/lesson/lesson.h"

#include <stdio.h>

#include "core/clock/speech.h"
#include "core/lesson/lesson_texts.h"
#include "res/voice/lesson/clips.h"

namespace {

const int HALF_PAST = 30;
const int STAGE_HALF = 2;

int TwelveHour(int hour) {
    return hour == 0 ? 12 : hour;
}

bool SaysHalf(LessonTime time, int stage) {
    return stage == STAGE_HALF && time.minute == HALF_PAST;
}

} // namespace

const char* MinuteCounter(int minute) {
    // ぷん after the sounds that take it (いっ, さん, よん, ろっ, はっ, じゅっ), ふん after the
    // rest.
    switch (minute % 10) {
        case 2:
        case 5:
        case 7:
        case 9: return READING_FUN;
        default: return READING_PUN;
    }
}

void FormatLessonDigits(LessonTime time, char (&text)[LESSON_DIGITS_SIZE]) {
    snprintf(text, sizeof text, "%d:%02d", TwelveHour(time.hour), time.minute);
}

void FormatLessonReading(LessonTime time, int stage, char (&text)[LESSON_READING_SIZE]) {
    const int hour = TwelveHour(time.hour);
    if (time.minute == 0)
        snprintf(text, sizeof text, "%d%s %s", hour, READING_HOUR, KANA_O_CLOCK);
    else
        snprintf(text, sizeof text, "%d%s %d%s%s", hour, READING_HOUR, time.minute,
                 MinuteCounter(time.minute), SaysHalf(time, stage) ? READING_HALF_BESIDE : "");
}

void HourKana(int hour, char (&text)[LESSON_READING_SIZE]) {
    snprintf(text, sizeof text, "%s", HOUR_KANA[hour]);
}

namespace {

// A minute's kana in up to three parts: the tens digit, じゅう, the ones with their counter.
struct MinuteParts {
    const char* part[3];
};

MinuteParts MinuteKanaParts(int minute) {
    const int tens = minute / 10;
    const int ones = minute % 10;
    if (minute == 0)
        return {{KANA_O_CLOCK, "", ""}};
    if (ones == 0)
        return {{MINUTE_TENS_DIGIT_KANA[tens], MINUTE_WHOLE_TENS_KANA, ""}};
    return {
        {MINUTE_TENS_DIGIT_KANA[tens], tens > 0 ? MINUTE_TEN_KANA : "", MINUTE_ONES_KANA[ones]}};
}

} // namespace

void MinuteKana(int minute, char (&text)[LESSON_READING_SIZE]) {
    const MinuteParts m = MinuteKanaParts(minute);
    snprintf(text, sizeof text, "%s%s%s", m.part[0], m.part[1], m.part[2]);
}

void FormatLessonKana(LessonTime time, int stage, char (&text)[LESSON_READING_SIZE]) {
    const MinuteParts m =
        SaysHalf(time, stage) ? MinuteParts{{KANA_HALF, "", ""}} : MinuteKanaParts(time.minute);
    snprintf(text, sizeof text, "%s %s%s%s", HOUR_KANA[time.hour], m.part[0], m.part[1], m.part[2]);
}

void SpokenLessonTime(LessonTime time, int stage, int out[LESSON_SPOKEN_CLIPS]) {
    out[0] = HourClip(time.hour);
    out[1] = SaysHalf(time, stage) ? LESSON_CLIP_HAN : MinuteClip(time.minute);
}
