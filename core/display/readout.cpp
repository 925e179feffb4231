// The digital readout under the dial and, in talking-clock mode, the date in the title.
#include "core/front_end.h"
#include "core/display/display.h"
#include "core/display/readout_text.h"

#include <stdio.h>
#include <string.h>

#include "core/shell/texts.h"

void RefreshReadout(ClockState& s) {
    // The real-time tick calls this six times a second: rewrite only what has changed.
    if (!ReadoutNeedsRebuild(s.readoutCache, s.hour, s.minute, s.talkingMode))
        return;
    char text[READOUT_TEXT_SIZE];
    FormatReadout(text, s.hour, s.minute);
    frontEnd.setReadout(text);

    if (s.talkingMode == 1) {
        char title[DATE_TITLE_SIZE];
        FormatDateTitle(title, sizeof title, s.year, s.month, s.day);
        frontEnd.setTitle(title);
    }
}

void DescribeDialInWords(const ClockState& s, char (&text)[DIAL_WORDS_SIZE]) {
    if (s.quizActive) {
        snprintf(text, sizeof text, "%s", DIAL_WORDS_QUESTION);
        return;
    }
    snprintf(text, sizeof text, DIAL_WORDS_FORMAT, s.hour == 0 ? 12 : s.hour, s.minute);
}
