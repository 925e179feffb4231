// The program's life and its command table, without windows: start-up, the ticks of timer 1,
// closing, and the commands of the clock. A front end calls these as its input arrives.
// No window needed.
#pragma once

#include "core/clock/clock_state.h"

// lifecycle.cpp
// Creation: the tables, the random numbers stirred by the calendar time (seconds since 1970),
// the start-up clip; the settings read and taken; timer 1 set as the start-up delay.
void OpenClock(ClockState& s, int calendarSeconds);
// Every tick of timer 1: the deferred start-up first, then following the local time.
void TimerTick(ClockState& s);
void FirstTick(ClockState& s);
// Closing: the quiz left, following stopped, the front end's resources freed, the settings
// written.
void CloseClock(ClockState& s);
// The settings written as they stand, the clock's and the front end's, without closing.
void SaveClock(const ClockState& s);

// commands.cpp
// Every command of the panel, the menu and the dial's right click, by id; false for an id
// without a handler (the group boxes, 307, the Escape key's IDCANCEL, any other).
bool DispatchCommand(ClockState& s, int id);
