/*
 * Decides the quiz without a window: it draws a question time and turns an hour or minute press
 * into a verdict of clips and completeness. Each judge checks the pressed part first, so a wrong
 * part gives only WAVE_WRONG.
 */
#include "core/clock/quiz_rules.h"

#include "core/clock/random.h"
#include "core/clock/speech.h"
#include "res/resource.h"

Question DrawQuestion(int easyLevel) {
    Question q;
    q.hour = NextRandom(12);
    q.minute = 5 * NextRandom(12);
    if (easyLevel != 0)
        q.minute = 0;
    return q;
}

namespace {

QuizVerdict Verdict(int clipCount, int first, int second, bool complete) {
    QuizVerdict v;
    v.clips[0] = first;
    v.clips[1] = second;
    v.clipCount = clipCount;
    v.complete = complete;
    return v;
}

} // namespace

// Example: for question 3:00, hour button 3 gives the hour clip, then WAVE_RIGHT, and the answer
// is complete; for question 3:20 it gives the hour clip alone.
QuizVerdict JudgeHour(int hour, int quizHour, int quizMinute) {
    if (hour != quizHour)
        return Verdict(1, WAVE_WRONG, 0, false);
    if (quizMinute == 0)
        return Verdict(2, HourClip(hour), WAVE_RIGHT, true);
    return Verdict(1, HourClip(hour), 0, false); // waiting for the minute
}

QuizVerdict JudgeMinute(int hour, int minute, int quizHour, int quizMinute) {
    if (minute != quizMinute)
        return Verdict(1, WAVE_WRONG, 0, false);
    if (hour != quizHour)
        return Verdict(0, 0, 0, false); // waiting for the hour
    return Verdict(2, MinuteClip(minute), WAVE_RIGHT, true);
}
