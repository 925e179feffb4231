#include "core/clock/clock_steps.h"

#include "res/resource.h"

void StepMinuteForward(int& hour, int& minute) {
    minute = minute + 1;
    if (minute > 59) {
        minute = 0;
        hour = hour + 1;
    }
    if (hour > 11)
        hour = 0;
}

void StepMinuteBack(int& hour, int& minute) {
    minute = minute - 1;
    if (minute < 0) {
        minute = 59;
        hour = hour - 1;
    }
    if (hour < 0)
        hour = 11;
}

void StepHourForward(int& hour) {
    hour = hour + 1;
    if (hour > 11)
        hour = 0;
}

void StepHourBack(int& hour) {
    hour = hour - 1;
    if (hour < 0)
        hour = 11;
}

int HourForButton(int id) {
    int hour = id - (IDC_HOUR_1 - 1);
    return hour > 11 ? 0 : hour;
}

int MinuteForButton(int id) {
    return 5 * (id - IDC_MIN_00);
}

int TwelveHourOf(int hour24) {
    return hour24 % 12;
}

// The remainder takes the sign of the dividend, as C++ division truncates toward zero.
// Widened first: a hand-edited settings file can hold INT_MAX.
int ToggledSwitch(int value) {
    return static_cast<int>((static_cast<long long>(value) + 1) % 2);
}

bool PanelShownIn(int talkingMode) {
    return talkingMode != 1;
}
