// The clock's commands, the quiz and the spoken time: what each does to the clock state and
// which effects it asks of the front end, in order. No window needed.
#pragma once

#include "core/clock/clock_state.h"

// time_commands.cpp
void StopFollowing(ClockState& s);  // outside talking-clock mode only
void StartFollowing(ClockState& s); // timer 1 at FOLLOW_INTERVAL_MS
// Timer 1 could not be set: the run ends with EXIT_TIMER_NOT_SET, once the user is told.
void TimerNotSet(ClockState& s);
void UpdateFromLocalTime(ClockState& s);
void StepTimeByArrow(ClockState& s, int id); // IDC_MINUTE_UP .. IDC_HOUR_DOWN
void PressHourButton(ClockState& s, int id);
void PressMinuteButton(ClockState& s, int id);
void ShowTimeNow(ClockState& s);
void StopClock(ClockState& s);
void ToggleTalkingMode(ClockState& s);

// quiz.cpp
void AskQuestion(ClockState& s);
void PoseQuestion(ClockState& s);
void JudgeHourAnswer(ClockState& s);
void JudgeMinuteAnswer(ClockState& s);
void ToggleEasyLevel(ClockState& s);
void LeaveQuiz(ClockState& s);

// sound.cpp
void PlayClip(int id, bool wait);
void SpeakTime(int hour, int minute);
void ReadAloud(const ClockState& s);
