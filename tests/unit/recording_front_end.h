// A front end that carries nothing out: it writes down each effect the core asks for, in
// order, as a short line ("clip 803 wait", "readout 03:00"), and answers the core's questions
// from values the test sets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/front_end.h"

struct Recording {
    std::vector<std::string> effects;
    LocalTime now = {2026, 12, 6, 13, 45, 10, 500}; // what readLocalTime answers
    int timerResult = 1;                            // what startTimer answers; 0 fails
    int windowWidth = 560;                          // the window's width, kept up to date
    std::map<std::string, std::string> stored;      // the settings' stored texts, by key
};

extern Recording recording;

// Installs the recording front end with the defaults above and nothing recorded.
void UseRecordingFrontEnd();
// The effects recorded since the last call, which forgets them.
std::vector<std::string> TakeEffects();
