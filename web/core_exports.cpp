// The core's functions that the page calls, with C names for the WebAssembly module. Texts are
// returned as pointers into the module's memory, NUL-terminated and UTF-8.
#include "clock/speech.h"
#include "display/readout_text.h"

extern "C" {

int horlo_hour_clip(int hour) {
    return HourClip(hour);
}

int horlo_minute_clip(int minute) {
    return MinuteClip(minute);
}

// The talking-clock title for a date; the text stays valid until the next call.
const char* horlo_date_title(int year, int month, int day) {
    static char title[DATE_TITLE_SIZE];
    FormatDateTitle(title, sizeof title, year, month, day);
    return title;
}
}
