// The clock's commands, the quiz and the sounds: the operations that touch windows.
#pragma once

#include <windows.h>

// time_commands_win.cpp
void StopFollowing();  // outside talking-clock mode only
void StartFollowing(); // timer 1 at FOLLOW_INTERVAL_MS
void UpdateFromLocalTime();
void StepTimeByArrow(int id); // IDC_MINUTE_UP .. IDC_HOUR_DOWN
void PressHourButton(int id);
void PressMinuteButton(int id);
void ShowTimeNow();
void StopClock();
void ToggleTalkingMode();
void RepaintDial();    // invalidate without erasing
void RepaintDialNow(); // and update at once

// quiz_win.cpp
void AskQuestion();
void PoseQuestion();
void JudgeHourAnswer();
void JudgeMinuteAnswer();
void ToggleEasyLevel();
void LeaveQuiz();

// sound_win.cpp
void PlayClip(int id, bool wait);
void SpeakTime(int hour, int minute);
void ReadAloud();
