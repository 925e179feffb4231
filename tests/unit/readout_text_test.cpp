/*
 * Checks the display's text builders: the five-character time readout, the date title and how it
 * is cut short, the readout cache that decides when a readout must be rebuilt, and the dial
 * described in words. Each case calls the core function on a buffer sized by the header's constant
 * and compares the text exactly.
 */
#include <doctest/doctest.h>

#include <string>

#include "core/shell/texts.h"
#include "core/display/display.h"

#include <string.h>

#include "core/display/readout_text.h"

TEST_CASE("readout shows a twelve-hour time with two digits each") {
    struct Case {
        int hour, minute;
        const char* text;
    };
    // Hour 0 shows as 12 both on the hour and at 0:45, and single-digit hours and minutes get a
    // leading zero.
    const Case cases[] = {{0, 0, "12:00"},   {1, 5, "01:05"},  {10, 30, "10:30"},
                          {11, 59, "11:59"}, {3, 25, "03:25"}, {0, 45, "12:45"}};
    for (const Case& c : cases) {
        char text[READOUT_TEXT_SIZE];
        FormatReadout(text, c.hour, c.minute);
        CHECK(strcmp(text, c.text) == 0);
    }
}

TEST_CASE("readout of an out-of-range value still fits its five characters") {
    char text[READOUT_TEXT_SIZE];
    FormatReadout(text, 123, -7);
    // Length is checked on its own, so a longer or shorter text fails here whatever its
    // characters.
    CHECK(strlen(text) == 5);
    CHECK(strcmp(text, "23:-7") == 0); // last two characters of "0123" and "0-7"
}

TEST_CASE("date title is Shift-JIS text without leading zeros") {
    char title[DATE_TITLE_SIZE];
    // Month 12 and day 6 show whether the day keeps a single digit.
    FormatDateTitle(title, sizeof title, 2026, 12, 6);
    // きょうは 2026ねん 12がつ 6にち です
    const unsigned char expected[] = {0x82, 0xAB, 0x82, 0xE5, 0x82, 0xA4, 0x82, 0xCD, ' ',
                                      '2',  '0',  '2',  '6',  0x82, 0xCB, 0x82, 0xF1, ' ',
                                      '1',  '2',  0x82, 0xAA, 0x82, 0xC2, ' ',  '6',  0x82,
                                      0xC9, 0x82, 0xBF, ' ',  0x82, 0xC5, 0x82, 0xB7, 0};
    // Comparing sizeof expected bytes includes the terminating zero, so extra text after the title
    // would fail.
    CHECK(memcmp(title, expected, sizeof expected) == 0);
}

TEST_CASE("date title is cut short rather than overflow a small buffer") {
    char title[12];
    // Filling with 'x' first makes any byte written past the given size visible.
    memset(title, 'x', sizeof title);
    // Only 10 of the 12 bytes are offered: the title must end at index 9 and leave index 10
    // untouched.
    FormatDateTitle(title, 10, 2026, 12, 6);
    CHECK(title[9] == '\0');
    CHECK(title[10] == 'x');
}

TEST_CASE("readout cache rebuilds only on a change of hour, minute or mode") {
    ReadoutCache cache;
    CHECK(ReadoutNeedsRebuild(cache, 0, 0, 0)); // the first call always rebuilds
    CHECK_FALSE(ReadoutNeedsRebuild(cache, 0, 0, 0));
    // Each of the three values changes once in turn and each change rebuilds; repeating the last
    // three values does not.
    CHECK(ReadoutNeedsRebuild(cache, 0, 1, 0));
    CHECK(ReadoutNeedsRebuild(cache, 1, 1, 0));
    CHECK(ReadoutNeedsRebuild(cache, 1, 1, 1));
    CHECK_FALSE(ReadoutNeedsRebuild(cache, 1, 1, 1));
    // Restoring defaults refreshes at hour 1 and then at twelve: the second always rebuilds.
    ReadoutCache reset;
    // The answer is ignored: this call only primes the cache with 0, 0, 0.
    ReadoutNeedsRebuild(reset, 0, 0, 0);
    CHECK(ReadoutNeedsRebuild(reset, 1, 0, 0));
    // Going back to the first values still rebuilds, because the cache compares with the last call
    // only.
    CHECK(ReadoutNeedsRebuild(reset, 0, 0, 0));
}

TEST_CASE("the dial in words tells the time shown, and never a question's time") {
    ClockState s;
    s.hour = 0;
    s.minute = 5;
    char words[DIAL_WORDS_SIZE];
    DescribeDialInWords(s, words);
    // Hour 0 reads as 12 and the minute has no leading zero, unlike the readout.
    CHECK(std::string(words) == "とけい 12時5分");
    s.hour = 3;
    s.minute = 30;
    s.quizActive = 1;
    s.quizHour = 7;
    s.quizMinute = 15;
    // While a question is active, the words are the question text, not the dial's time nor the
    // question's time.
    DescribeDialInWords(s, words);
    CHECK(std::string(words) == DIAL_WORDS_QUESTION);
}
