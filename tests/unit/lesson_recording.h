// A learning-path front end that carries nothing out: it writes down each effect the core asks
// for as a short line, in the words of tests/shared/lesson_sequences.txt, which the module's
// recording front end in Node (tests/web/lesson-front-end.js) uses too.
#pragma once

#include <string>
#include <vector>

#include "core/lesson/lesson.h"

struct LessonRecording {
    std::vector<std::string> effects;
    std::string stored; // the record as last stored
    int stores = 0;     // how many times it was stored
};

extern LessonRecording lessonRecording;

// Installs the recording front end with nothing recorded.
void UseLessonRecording();
// The effects recorded since the last call, which forgets them.
std::vector<std::string> TakeLessonEffects();
// "3:55", as the effects write a time.
std::string TimeWords(LessonTime time);
