/*
 * Turns the clock's hour and minute into the "HH:MM" readout and the date into the title, and
 * decides when either must be written again. ReadoutNeedsRebuild compares and stores in one call,
 * so a caller rebuilds only when it answers true and must not ask twice for one change.
 */
#include "core/display/readout_text.h"

#include <stdio.h>
#include <string.h>

#include "core/shell/texts.h"

bool ReadoutNeedsRebuild(ReadoutCache& cache, int hour, int minute, int mode) {
    if (hour == cache.cachedHour && minute == cache.cachedMinute && mode == cache.cachedMode)
        return false;
    cache.cachedHour = hour;
    cache.cachedMinute = minute;
    cache.cachedMode = mode;
    return true;
}

// The value after a leading zero, of which the last two characters are kept: 5 -> "05",
// 12 -> "12".
static void TwoDigitField(char* field, int value) {
    // Only two bytes are copied and no terminator, so FormatReadout sets the colon and the final
    // zero itself. For example, 7 gives "07" and keeps "07", while 45 gives "045" and keeps "45".
    char padded[16];
    snprintf(padded, sizeof padded, "0%d", value);
    size_t length = strlen(padded);
    memcpy(field, padded + length - 2, 2);
}

void FormatReadout(char (&text)[READOUT_TEXT_SIZE], int hour, int minute) {
    // For example, hour 0 and minute 5 give "12:05".
    TwoDigitField(text, hour == 0 ? 12 : hour);
    text[2] = ':';
    TwoDigitField(text + 3, minute);
    text[5] = '\0';
}

void FormatDateTitle(char* title, size_t size, int year, int month, int day) {
    snprintf(title, size, TITLE_DATE_FORMAT, year, month, day);
}
