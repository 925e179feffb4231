// Which clips speak a time. Playing them is left to the window code; the rule of what is
// played, in which order and whether each waits, lives here. No window needed.
#pragma once

// Clip of hour h (0 to 11): 801 to 811, and 812 for 0, which stands for twelve.
int HourClip(int h);
// Clip of minute m (0 to 59): 700 to 759. Minute 0 has a clip, used by the minute buttons.
int MinuteClip(int m);

struct ClipStep {
    int clip;
    bool wait; // true: play synchronously; false: start it and go on
};

const int SPOKEN_TIME_MAX_STEPS = 2;

// Fills out with the clips that speak h:m, in playing order, and returns their count (1
// or 2): the hour in full first, then the minute, not waited for, unless m is 0.
int SpokenTimeSteps(int h, int m, ClipStep out[SPOKEN_TIME_MAX_STEPS]);
