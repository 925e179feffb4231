// Playing the program's clips, and speaking a time.
#include "core/front_end.h"
#include "core/clock/clock.h"
#include "core/clock/speech.h"

void PlayClip(int id, bool wait) {
    // Starting any clip cuts off one that an earlier call left playing. A clip that cannot be
    // played is skipped without a word.
    frontEnd.playClip(id, wait);
}

void SpeakTime(int hour, int minute) {
    ClipStep steps[SPOKEN_TIME_MAX_STEPS];
    int count = SpokenTimeSteps(hour, minute, steps);
    for (int i = 0; i < count; ++i)
        PlayClip(steps[i].clip, steps[i].wait);
}

// During a question the question's time is read, not the answer given so far.
void ReadAloud(const ClockState& s) {
    if (s.quizActive)
        SpeakTime(s.quizHour, s.quizMinute);
    else
        SpeakTime(s.hour, s.minute);
}
