#include "core/clock/speech.h"

#include "res/resource.h"

int HourClip(int h) {
    return WAVE_HOUR_BASE + (h == 0 ? 12 : h);
}

int MinuteClip(int m) {
    return WAVE_MINUTE_BASE + m;
}

int SpokenTimeSteps(int h, int m, ClipStep out[SPOKEN_TIME_MAX_STEPS]) {
    int count = 0;
    out[count++] = ClipStep{HourClip(h), true};
    // Whole hours are spoken as the hour alone; the minute plays while the program goes on.
    if (m != 0)
        out[count++] = ClipStep{MinuteClip(m), false};
    return count;
}
