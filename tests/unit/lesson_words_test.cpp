// The learning path's words as the page shows them: the screens' texts by number, the pictures'
// names and colours, and the texts with a number or a time in them.
#include <doctest/doctest.h>

#include <string.h>

#include <set>
#include <string>

#include "core/lesson/lesson.h"
#include "core/shell/texts.h"

// Every id from 0 up to LESSON_TEXTS must have a non-empty text that no other id shares, and an id
// out of that range must give an empty string rather than fail.
TEST_CASE("every text of the screens is there once, by its number") {
    std::set<std::string> seen;
    for (int id = 0; id < LESSON_TEXTS; id++) {
        CAPTURE(id);
        const std::string text = LessonText(static_cast<LessonTextId>(id));
        CHECK(!text.empty());
        // insert returns false in second when the text was already seen, which marks a duplicate.
        CHECK(seen.insert(text).second);
    }
    CHECK(std::string(LessonText(LESSON_TEXTS)) == "");
    CHECK(std::string(LessonText(static_cast<LessonTextId>(-1))) == "");
    // Right and wrong as the clock's marks write them, since the same cues say them.
    CHECK(strcmp(LessonText(TEXT_RIGHT), MARK_RIGHT_WORDS) == 0);
    CHECK(strcmp(LessonText(TEXT_TRY_AGAIN), MARK_WRONG_WORDS) == 0);
    CHECK(std::string(LessonText(TEXT_HOUR_UNIT)) == u8"じ");
    CHECK(std::string(LessonText(TEXT_BACK_TO_CLOCK)) == u8"とけいに もどる");
    // The grown-up is told where the unreadable record was kept.
    CHECK(std::string(LessonText(TEXT_UNREADABLE)).find(u8"「" LESSON_ASIDE_KEY u8"」") !=
          std::string::npos);
}

// Each picture must have its own name and its own colour, and the colour must fit in 24 bits, 0 to
// 0xffffff; an index out of range returns the same record as picture 0, checked by address.
TEST_CASE("each picture has a name and a colour of its own") {
    std::set<std::string> names;
    std::set<int> colours;
    for (int p = 0; p < LESSON_PICTURES; p++) {
        const LessonPicture& picture = PictureInfo(p);
        CHECK(names.insert(picture.name).second);
        CHECK(colours.insert(picture.colour).second);
        CHECK(picture.colour >= 0);
        CHECK(picture.colour <= 0xffffff);
    }
    CHECK(std::string(PictureInfo(0).name) == u8"あかい まる");
    CHECK(PictureInfo(0).colour == 0xe03131);
    CHECK(std::string(PictureInfo(7).name) == u8"みずいろの つき");
    CHECK(&PictureInfo(LESSON_PICTURES) == &PictureInfo(0));
    CHECK(&PictureInfo(-1) == &PictureInfo(0));
}

// Each formatter writes into a buffer of LESSON_WORDS_SIZE; stage 1 and stage 6 each give a
// cleared line with their own name.
TEST_CASE("texts with a number or a time in them") {
    char text[LESSON_WORDS_SIZE];
    FormatStars(0, text);
    CHECK(std::string(text) == u8"★0");
    FormatStars(123, text);
    CHECK(std::string(text) == u8"★123");
    FormatStarsSaid(14, text);
    CHECK(std::string(text) == u8"ほし 14");
    FormatStageCleared(1, text);
    CHECK(std::string(text) == u8"ちょうど クリア！");
    FormatStageCleared(6, text);
    CHECK(std::string(text) == u8"まとめ クリア！");

    struct Shown {
        LessonTime time;
        int stage;
        const char* words;
    };
    // A shown time is the digits followed by the stage's reading in 「」; hour 0 shows as 12.
    const Shown shown[] = {
        {{3, 55}, 4, u8"3:55「3じ 55ふん」"},
        {{0, 0}, 1, u8"12:00「12じ ちょうど」"},
        {{7, 30}, 2, u8"7:30「7じ 30ぷん（はん）」"},
        {{9, 1}, 5, u8"9:01「9じ 1ぷん」"},
    };
    for (const Shown& c : shown) {
        CAPTURE(c.words);
        FormatShownTime(c.time, c.stage, text);
        CHECK(std::string(text) == c.words);
    }

    struct Line {
        int questions;
        int lastDay;
        const char* words;
    };
    // lastDay holds the year, month and day as decimal digits and is written as year/month/day
    // without leading zeros; 0 is written as まだ.
    const Line lines[] = {
        {0, 0, u8"もんだい 0 もん・さいごに れんしゅうした日 まだ"},
        {12, 20261213, u8"もんだい 12 もん・さいごに れんしゅうした日 2026/12/13"},
        {1500, 20270105, u8"もんだい 1500 もん・さいごに れんしゅうした日 2027/1/5"},
    };
    for (const Line& c : lines) {
        CAPTURE(c.words);
        // The summary starts zeroed, so only questions and lastDay can shape the line.
        ChildSummary summary = {};
        summary.questions = c.questions;
        summary.lastDay = c.lastDay;
        FormatChildLine(summary, text);
        CHECK(std::string(text) == c.words);
    }
}
