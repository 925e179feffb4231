// The settings the clock keeps, and restoring their defaults. How they are stored is the front
// end's business (a shared settings file, or the browser's storage). No window needed.
#pragma once

#include "core/clock/clock_state.h"

// Keys of the clock's own settings.
inline constexpr char SETTING_MODE[] = "Mode";   // talkingMode
inline constexpr char SETTING_LEVEL[] = "Level"; // easyLevel

// settings.cpp
// The mode and level read at start-up, kept as they are, with their menu check marks: any
// non-zero value checks its item.
void UseStoredSettings(ClockState& s, int mode, int level);
// The mode and level written back when the program closes.
void SaveClockSettings(const ClockState& s);
// Whether closing writes the window's place back: only once the first tick has put the window
// at its stored place. Before that it stands where its template puts it, which nobody chose.
bool SavesWindowPlace(const ClockState& s);
// Everything back to the defaults: the font, talking-clock mode and the easy level off, the
// window at its default place with the panel shown, the clock at twelve o'clock standing still.
void RestoreDefaults(ClockState& s);
