// The digital readout and the date title as texts, with the cache that keeps the real-time tick
// from rewriting them six times a second. No window needed.
#pragma once

#include <stddef.h>

struct ReadoutCache {
    int cachedHour = 13; // a value hour never takes, so the first refresh always rebuilds
    int cachedMinute = 0;
    int cachedMode = 0;
};

// True when hour, minute or mode differ from the cache; the cache then takes the new values.
bool ReadoutNeedsRebuild(ReadoutCache& cache, int hour, int minute, int mode);

// "HH:MM" on a twelve-hour clock: hour 0 reads 12. Always five characters and a terminator.
constexpr size_t READOUT_TEXT_SIZE = 6;
void FormatReadout(char (&text)[READOUT_TEXT_SIZE], int hour, int minute);

// The talking-clock title, for example "きょうは 2026ねん 12がつ 6にち です". Cut short rather
// than overflow when the buffer is too small.
constexpr size_t DATE_TITLE_SIZE = 80;
void FormatDateTitle(char* title, size_t size, int year, int month, int day);
