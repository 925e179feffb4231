// Steps of the twelve-hour clock. hour is 0 to 11 (0 stands for twelve), minute 0 to 59;
// every step wraps around. No window needed.
#pragma once

void StepMinuteForward(int& hour, int& minute);
void StepMinuteBack(int& hour, int& minute);
void StepHourForward(int& hour);
void StepHourBack(int& hour);

int HourForButton(int id);   // IDC_HOUR_1..IDC_HOUR_12 -> 1..11, and 0 for twelve
int MinuteForButton(int id); // IDC_MIN_00..IDC_MIN_55 -> 0, 5, ..., 55
int TwelveHourOf(int hour24);
int ToggledSwitch(int value); // (value + 1) remainder 2: 0 <-> 1, 2 -> 1, -1 -> 0
// The panel is hidden in talking-clock mode proper, exactly 1; a stored Mode of another value
// keeps it.
bool PanelShownIn(int talkingMode);
