/*
 * Turns a lesson time (hour 0 to 11, 0 read as twelve; minute 0 to 59) into digits, a mixed
 * reading, a kana reading and the clips that say it, each text written through TextBuilder into a
 * caller's fixed array. At half past in stage 2 the kana and the clips say はん in place of the
 * minutes, and the reading adds it after them.
 */
#include "core/lesson/lesson.h"

#include "core/clock/speech.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/text_builder.h"
#include "res/voice/lesson/clips.h"

namespace {

const int HALF_PAST = 30;
// The stage that teaches はん, with stages counted from 1.
const int STAGE_HALF = 2;

int TwelveHour(int hour) {
    return hour == 0 ? 12 : hour;
}

bool SaysHalf(LessonTime time, int stage) {
    return stage == STAGE_HALF && time.minute == HALF_PAST;
}

} // namespace

// Chosen by the ones digit alone: 25 ends in 5 and takes ふん, while 13 ends in 3 and 40 in 0, and
// both take ぷん (じゅっぷん).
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
    TextBuilder out(text, sizeof text);
    out.PutNumber(TwelveHour(time.hour));
    out.Put(":");
    out.PutNumber(time.minute, 2);
}

// E.g. 3:30 in stage 2 gives "3じ 30ぷん（はん）", and 3:00 ends at ちょうど with no counter.
void FormatLessonReading(LessonTime time, int stage, char (&text)[LESSON_READING_SIZE]) {
    TextBuilder out(text, sizeof text);
    out.PutNumber(TwelveHour(time.hour));
    out.Put(READING_HOUR);
    out.Put(" ");
    if (time.minute == 0) {
        out.Put(KANA_O_CLOCK);
        return;
    }
    out.PutNumber(time.minute);
    out.Put(MinuteCounter(time.minute));
    if (SaysHalf(time, stage))
        out.Put(READING_HALF_BESIDE);
}

// HOUR_KANA is indexed by the hour itself, so hour must be 0 to 11, and 0 gives じゅうにじ.
void HourKana(int hour, char (&text)[LESSON_READING_SIZE]) {
    TextBuilder(text, sizeof text).Put(HOUR_KANA[hour]);
}

namespace {

// A minute's kana in up to three parts: the tens digit, じゅう, the ones with their counter.
struct MinuteParts {
    const char* part[3];
};

// E.g. 20 gives に + じゅっぷん, 10 gives just じゅっぷん, 35 gives さん + じゅう + ごふん, and 7 gives just ななふん.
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
    TextBuilder out(text, sizeof text);
    for (const char* part : MinuteKanaParts(minute).part)
        out.Put(part);
}

void FormatLessonKana(LessonTime time, int stage, char (&text)[LESSON_READING_SIZE]) {
    const MinuteParts m =
        SaysHalf(time, stage) ? MinuteParts{{KANA_HALF, "", ""}} : MinuteKanaParts(time.minute);
    TextBuilder out(text, sizeof text);
    out.Put(HOUR_KANA[time.hour]);
    out.Put(" ");
    for (const char* part : m.part)
        out.Put(part);
}

void SpokenLessonTime(LessonTime time, int stage, int out[LESSON_SPOKEN_CLIPS]) {
    out[0] = HourClip(time.hour);
    out[1] = SaysHalf(time, stage) ? LESSON_CLIP_HAN : MinuteClip(time.minute);
}
