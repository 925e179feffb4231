// The learning path's stages, mistakes, wrong answers and readings.
#include <doctest/doctest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/clock/random.h"
#include "core/lesson/lesson.h"
#include "core/lesson/lesson_dial.h"
#include "res/voice/lesson/clips.h"

namespace {

// Formats the time into a buffer of the size FormatLessonDigits writes to and returns it as a
// string, so the time can be compared and captured; for example, 9:01 gives "9:01" and hour 0
// gives "12:00".
std::string Digits(LessonTime t) {
    char text[LESSON_DIGITS_SIZE];
    FormatLessonDigits(t, text);
    return text;
}

// Takes the hour modulo 12, so a test can write twelve as T(12, 0) and get hour 0, the form the
// stage checks accept; a raw LessonTime{12, 0} is rejected by StageHasTime.
LessonTime T(int hour, int minute) {
    return LessonTime{hour % 12, minute};
}

// Packs a time into minutes after 0:00 so it can go in a std::set<int>; hours 0 to 11 give keys 0
// to 719, and 3:55 gives 3 × 60 + 55 = 235.
int Key(LessonTime t) {
    return t.hour * 60 + t.minute;
}

} // namespace

// Each stage is checked in two directions: scanning all 720 times shows StageHasTime accepts only
// the listed minutes, and many draws show DrawStageTime lands only on accepted times and reaches
// every one of them.
TEST_CASE("each stage's times: every drawn time is in the set, and every time of the set comes") {
    struct Case {
        int stage;
        std::set<int> minutes;
    };
    // Stages 5 and 6 accept every minute, so their expected set is 0 to 59.
    std::set<int> all;
    for (int m = 0; m < 60; m++)
        all.insert(m);
    const Case cases[] = {
        {1, {0}}, {2, {30}}, {3, {5, 10, 15, 20, 25}}, {4, {35, 40, 45, 50, 55}},
        {5, all}, {6, all},
    };
    // DrawStageTime reads the global randomState, so resetting it makes the 60000 draws the same
    // on every run.
    randomState = InitialRandomState();
    for (const Case& c : cases) {
        CAPTURE(c.stage);
        std::set<int> set;
        for (int h = 0; h < 12; h++)
            for (int m = 0; m < 60; m++)
                if (StageHasTime(c.stage, T(h, m))) {
                    CHECK(c.minutes.count(m) == 1);
                    set.insert(Key(T(h, m)));
                }
        // Every accepted minute has already been checked to be in the list, so this count forces
        // all twelve hours of each listed minute; for example, stage 3 has five minutes and must
        // accept 60 times.
        CHECK(set.size() == 12 * c.minutes.size());
        std::set<int> drawn;
        // For stages 5 and 6 the set holds 720 times, so 60000 draws give each time about 83
        // chances; REQUIRE ends the case at the first stray time.
        for (int k = 0; k < 60000; k++) {
            const LessonTime t = DrawStageTime(c.stage);
            REQUIRE(set.count(Key(t)) == 1);
            drawn.insert(Key(t));
        }
        CHECK(drawn == set);
    }
    // Stages run from 1 to 6, so 0 and 7 accept nothing, and an hour stored as 12 is refused even
    // at an accepted minute.
    CHECK_FALSE(StageHasTime(0, T(3, 0)));
    CHECK_FALSE(StageHasTime(7, T(3, 0)));
    CHECK_FALSE(StageHasTime(1, LessonTime{12, 0}));
}

// Each row gives the time shown, the child's answer and the expected kind; when an answer fits
// several kinds, the row fixes which kind ClassifyAnswer must pick first.
TEST_CASE("the mistake table: the first kind that matches, twelve and one wrapping round") {
    struct Case {
        LessonTime shown, answer;
        Mistake expected;
        const char* why;
    };
    // A swap reads the minute hand's numeral as the hour, with 0 read as 12, and reads the hour
    // hand as minutes, either as its numeral times five or as the tick it points at. At 3:30 that
    // tick is 17, between 15 and 20. The 12:00 row shows a time whose swap is itself counts as
    // right.
    const Case cases[] = {
        {T(3, 0), T(3, 0), MISTAKE_NONE, "right"},
        {T(12, 0), T(12, 0), MISTAKE_NONE, "a time whose swap is itself is right"},
        {T(1, 5), T(1, 5), MISTAKE_NONE, "the same at 1:05"},
        {T(3, 0), T(12, 15), MISTAKE_SWAPPED, "hour from the minute hand at 12"},
        {T(3, 30), T(6, 15), MISTAKE_SWAPPED, "minutes from the hour hand's numeral"},
        {T(3, 30), T(6, 17), MISTAKE_SWAPPED, "or from the tick it points at"},
        {T(11, 0), T(12, 55), MISTAKE_SWAPPED, "eleven read as 55 minutes"},
        {T(4, 5), T(1, 20), MISTAKE_SWAPPED, "not the next hour though the hour is one on"},
        {T(3, 0), T(4, 0), MISTAKE_NEXT_HOUR, "next hour"},
        {T(11, 55), T(12, 55), MISTAKE_NEXT_HOUR, "eleven to twelve"},
        {T(12, 30), T(1, 30), MISTAKE_NEXT_HOUR, "twelve to one"},
        {T(3, 0), T(2, 0), MISTAKE_HOUR_BEFORE, "hour before"},
        {T(1, 0), T(12, 0), MISTAKE_HOUR_BEFORE, "one back to twelve"},
        {T(12, 45), T(11, 45), MISTAKE_HOUR_BEFORE, "twelve back to eleven"},
        {T(3, 20), T(3, 4), MISTAKE_NUMERAL, "the numeral 4 read as minutes"},
        {T(3, 50), T(3, 10), MISTAKE_NUMERAL, "10 is the numeral and 60 - 50: numeral first"},
        {T(3, 6), T(3, 1), MISTAKE_NUMERAL, "1 is the numeral and 6 - 5: numeral first"},
        {T(3, 0), T(3, 12), MISTAKE_OTHER, "no numeral reading at o'clock"},
        {T(3, 25), T(3, 30), MISTAKE_FIVE_OFF, "a numeral on"},
        {T(3, 25), T(3, 20), MISTAKE_FIVE_OFF, "a numeral back"},
        {T(3, 55), T(3, 0), MISTAKE_FIVE_OFF, "55 on to 0"},
        {T(3, 0), T(3, 55), MISTAKE_FIVE_OFF, "0 back to 55"},
        {T(3, 20), T(3, 40), MISTAKE_ANTICLOCKWISE, "counted the wrong way"},
        {T(3, 5), T(3, 55), MISTAKE_ANTICLOCKWISE, "5 the wrong way"},
        {T(3, 55), T(4, 0), MISTAKE_OTHER, "both hands read wrong"},
        {T(3, 15), T(6, 45), MISTAKE_OTHER, "something else"},
        {T(3, 55), T(4, 55), MISTAKE_NEXT_HOUR, "the hour hand nearly at 4"},
    };
    // When a row fails, the captures print its reason and both times as digits.
    for (const Case& c : cases) {
        CAPTURE(c.why);
        CAPTURE(Digits(c.shown));
        CAPTURE(Digits(c.answer));
        CHECK(ClassifyAnswer(c.shown, c.answer) == c.expected);
    }
}

// MistakeInfo must return, for each kind, a record that names that kind, plays the listed hint
// clip and has a highlight and a hint only when the answer is wrong; the keys of all the kinds
// must differ.
TEST_CASE("each mistake has its hint clip, hint and highlight; the right answer has none") {
    // These are in the same order as the Mistake values, with 0 where MISTAKE_NONE plays no clip.
    const int clips[MISTAKE_KINDS] = {0,
                                      LESSON_CLIP_HINT_SWAPPED,
                                      LESSON_CLIP_HINT_NEXT_HOUR,
                                      LESSON_CLIP_HINT_HOUR_BEFORE,
                                      LESSON_CLIP_HINT_NUMERAL,
                                      LESSON_CLIP_HINT_FIVE_OFF,
                                      LESSON_CLIP_HINT_ANTICLOCKWISE,
                                      LESSON_CLIP_HINT_OTHER};
    std::set<std::string> keys;
    for (int k = 0; k < MISTAKE_KINDS; k++) {
        const MistakeKind& info = MistakeInfo(static_cast<Mistake>(k));
        CAPTURE(info.key);
        // This fails if the table's order drifts from the enum's.
        CHECK(info.mistake == k);
        CHECK(info.hintClip == clips[k]);
        CHECK((info.highlight == HIGHLIGHT_NONE) == (k == MISTAKE_NONE));
        CHECK((std::string(info.hint).empty()) == (k == MISTAKE_NONE));
        keys.insert(info.key);
    }
    // A repeated key would leave the set smaller than the number of kinds.
    CHECK(keys.size() == MISTAKE_KINDS);
}

// For each time a stage accepts, each pair of wrong answers must hold two different times of two
// different wrong kinds, each one classified by ClassifyAnswer as the kind it claims, with hours 0
// to 11 and minutes 0 to 59. The kinds seen across a whole stage must match its expected set
// exactly, so an extra kind fails as surely as a missing one.
TEST_CASE("wrong answers for every time of every stage: two, distinct, wrong, each of its kind") {
    // The kinds each stage offers, over all its times.
    const std::set<Mistake> expectedKinds[LESSON_STAGES] = {
        {MISTAKE_SWAPPED, MISTAKE_NEXT_HOUR, MISTAKE_HOUR_BEFORE},
        {MISTAKE_NEXT_HOUR, MISTAKE_HOUR_BEFORE, MISTAKE_SWAPPED, MISTAKE_NUMERAL},
        {MISTAKE_NUMERAL, MISTAKE_ANTICLOCKWISE, MISTAKE_SWAPPED, MISTAKE_FIVE_OFF},
        {MISTAKE_NEXT_HOUR, MISTAKE_NUMERAL, MISTAKE_ANTICLOCKWISE, MISTAKE_FIVE_OFF},
        {MISTAKE_FIVE_OFF, MISTAKE_NUMERAL, MISTAKE_NEXT_HOUR, MISTAKE_SWAPPED},
        {MISTAKE_SWAPPED, MISTAKE_NEXT_HOUR, MISTAKE_HOUR_BEFORE, MISTAKE_NUMERAL, MISTAKE_FIVE_OFF,
         MISTAKE_ANTICLOCKWISE},
    };
    // The choice of wrong answers is random, so the state is reset to keep the run repeatable.
    randomState = InitialRandomState();
    for (int stage = 1; stage <= LESSON_STAGES; stage++) {
        CAPTURE(stage);
        std::set<Mistake> kinds;
        for (int h = 0; h < 12; h++)
            for (int m = 0; m < 60; m++) {
                const LessonTime t = T(h, m);
                if (!StageHasTime(stage, t))
                    continue;
                CAPTURE(Digits(t));
                // Eight draws per time give the random choice room to offer the different kinds a
                // time allows.
                for (int draw = 0; draw < 8; draw++) {
                    Distractor d[LESSON_DISTRACTORS];
                    ChooseDistractors(stage, t, d);
                    CHECK_FALSE(d[0].time == d[1].time);
                    CHECK(d[0].mistake != d[1].mistake);
                    for (const Distractor& one : d) {
                        CHECK(one.mistake != MISTAKE_NONE);
                        CHECK(ClassifyAnswer(t, one.time) == one.mistake);
                        CHECK(one.time.hour >= 0);
                        CHECK(one.time.hour < 12);
                        CHECK(one.time.minute >= 0);
                        CHECK(one.time.minute < 60);
                        kinds.insert(one.mistake);
                    }
                }
            }
        // Stages are numbered from 1, and the table from 0.
        CHECK(kinds == expectedKinds[stage - 1]);
    }
}

// At 12:00 the minute hand's 0 reads as hour 12 and hour 12 reads as 0 minutes, so the swap gives
// 12:00 again; stage 1 is then left with the next hour and the hour before, and both must appear
// each time. At 2:10, hour 2 reads as 10 minutes and minute 10 reads as hour 2, so no swapped
// answer may come either.
TEST_CASE("a time whose swap is itself is offered no swapped answer") {
    randomState = InitialRandomState();
    for (int k = 0; k < 50; k++) {
        Distractor d[LESSON_DISTRACTORS];
        ChooseDistractors(1, T(12, 0), d);
        const std::set<std::string> offered = {Digits(d[0].time), Digits(d[1].time)};
        CHECK(offered == std::set<std::string>{"1:00", "11:00"});
        ChooseDistractors(3, T(2, 10), d);
        CHECK(d[0].mistake != MISTAKE_SWAPPED);
        CHECK(d[1].mistake != MISTAKE_SWAPPED);
    }
}

// Reseeding and stirring with the same value before each call must give the same two answers in
// the same order, so in these calls the choice depends only on the arguments and randomState; k ×
// 37 gives twenty different stirs.
TEST_CASE("the wrong answers are chosen by the random state alone") {
    Distractor first[LESSON_DISTRACTORS], again[LESSON_DISTRACTORS];
    for (int k = 0; k < 20; k++) {
        randomState = InitialRandomState();
        StirRandom(k * 37);
        ChooseDistractors(4, T(3, 55), first);
        randomState = InitialRandomState();
        StirRandom(k * 37);
        ChooseDistractors(4, T(3, 55), again);
        for (int j = 0; j < LESSON_DISTRACTORS; j++) {
            CHECK(first[j].time == again[j].time);
            CHECK(first[j].mistake == again[j].mistake);
        }
    }
}

namespace {

// The words of each clip as res/voice/WORDS.md lists them, by file name.
std::map<std::string, std::string> ClipWords() {
    // The whole file is read into a stream; if it can't be opened, the map comes back empty, and
    // the caller's size check catches that.
    std::ifstream file(HORLO_SOURCE_DIR "/res/voice/WORDS.md");
    std::stringstream all;
    all << file.rdbuf();
    std::map<std::string, std::string> words;
    // Matches table rows of the form "| number | name.wav | words |", keeping the name without
    // ".wav" and the words as one run of non-space characters, so rows whose words contain a space
    // are left out; a later row with the same name replaces an earlier one.
    const std::regex row(R"(^\| \d+ \| ([a-z0-9-]+)\.wav \| (\S+) \|)");
    std::string line;
    while (std::getline(all, line)) {
        std::smatch match;
        if (std::regex_search(line, match, row))
            words[match[1]] = match[2];
    }
    return words;
}

} // namespace

TEST_CASE("the readings of all sixty minutes and twelve hours are what their clips say") {
    const std::map<std::string, std::string> words = ClipWords();
    // The sixty minute clips and twelve hour clips need 72 rows, so this stops the case early on a
    // missing or unreadable file instead of failing at every lookup.
    REQUIRE(words.size() > 70);
    char text[LESSON_READING_SIZE];
    for (int m = 0; m < 60; m++) {
        char file[16];
        // Clip names are padded to two digits, as in minute-05 and hour-12.
        snprintf(file, sizeof file, "minute-%02d", m);
        CAPTURE(file);
        // Writes the kana for m minutes into text, which must then equal that minute's clip words
        // exactly.
        MinuteKana(m, text);
        CHECK(words.at(file) == text);
        if (m > 0) // the counter written is the one said
            CHECK(std::string(text).ends_with(MinuteCounter(m)));
    }
    for (int h = 1; h <= 12; h++) {
        char file[16];
        snprintf(file, sizeof file, "hour-%02d", h);
        CAPTURE(file);
        // The hour-12 clip is checked against HourKana(0), since twelve is held as hour 0.
        HourKana(h % 12, text);
        CHECK(words.at(file) == text);
    }
}

// The hints can contain spaces, which the row pattern in ClipWords leaves out, so each hint's
// whole table row is built and looked for as plain text in the file.
TEST_CASE("each hint shown is what its clip says") {
    // The lesson clips' rows: file, words, what they were read as, ...
    std::ifstream file(HORLO_SOURCE_DIR "/res/voice/WORDS.md");
    std::stringstream all;
    all << file.rdbuf();
    const std::string words = all.str();
    const char* const files[MISTAKE_KINDS] = {
        nullptr,        "hint-swapped",  "hint-next-hour",     "hint-hour-before",
        "hint-numeral", "hint-five-off", "hint-anticlockwise", "hint-other"};
    // Starts after MISTAKE_NONE, which has no clip and a null name.
    for (int k = MISTAKE_NONE + 1; k < MISTAKE_KINDS; k++) {
        CAPTURE(files[k]);
        const std::string row = std::string("| ") + files[k] + ".wav | " +
                                MistakeInfo(static_cast<Mistake>(k)).hint + " |";
        CHECK(words.find(row) != std::string::npos);
    }
}

// Each row gives a time and a stage with its digits, its reading with numerals, its reading in
// kana and its two clip numbers. In these rows the hour clip is 800 plus the hour, twelve giving
// 812, and the minute clip is 700 plus the minutes. The stage changes the words: 7:30 at stage 2
// is said with はん and LESSON_CLIP_HAN, but at stage 6 with さんじゅっぷん and clip 730.
TEST_CASE("a time written and said") {
    struct Case {
        LessonTime time;
        int stage;
        const char* digits;
        const char* reading;
        const char* kana;
        int clips[LESSON_SPOKEN_CLIPS];
    };
    const Case cases[] = {
        {T(3, 55), 4, "3:55", u8"3じ 55ふん", u8"さんじ ごじゅうごふん", {803, 755}},
        {T(4, 0), 1, "4:00", u8"4じ ちょうど", u8"よじ ちょうど", {804, 700}},
        {T(12, 0), 1, "12:00", u8"12じ ちょうど", u8"じゅうにじ ちょうど", {812, 700}},
        {T(7, 30), 2, "7:30", u8"7じ 30ぷん（はん）", u8"しちじ はん", {807, LESSON_CLIP_HAN}},
        {T(7, 30), 6, "7:30", u8"7じ 30ぷん", u8"しちじ さんじゅっぷん", {807, 730}},
        {T(9, 1), 5, "9:01", u8"9じ 1ぷん", u8"くじ いっぷん", {809, 701}},
        {T(10, 14), 5, "10:14", u8"10じ 14ぷん", u8"じゅうじ じゅうよんぷん", {810, 714}},
        {T(11, 7), 5, "11:07", u8"11じ 7ふん", u8"じゅういちじ ななふん", {811, 707}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.digits);
        char reading[LESSON_READING_SIZE];
        CHECK(Digits(c.time) == c.digits);
        FormatLessonReading(c.time, c.stage, reading);
        CHECK(std::string(reading) == c.reading);
        FormatLessonKana(c.time, c.stage, reading);
        CHECK(std::string(reading) == c.kana);
        int clips[LESSON_SPOKEN_CLIPS];
        SpokenLessonTime(c.time, c.stage, clips);
        CHECK(clips[0] == c.clips[0]);
        CHECK(clips[1] == c.clips[1]);
    }
    // ふん and ぷん as a child learns them.
    const char* counters[] = {nullptr,  u8"ぷん", u8"ふん", u8"ぷん", u8"ぷん", u8"ふん",
                              u8"ぷん", u8"ふん", u8"ぷん", u8"ふん", u8"ぷん"};
    for (int m = 1; m <= 10; m++) {
        CAPTURE(m);
        CHECK(std::string(MinuteCounter(m)) == counters[m]);
    }
    CHECK(std::string(MinuteCounter(20)) == u8"ぷん");
    CHECK(std::string(MinuteCounter(30)) == u8"ぷん");
}

// Each row is a pointer offset from the dial's centre, with y growing downward so (0, -100) points
// at 12, plus the minutes shown; the answer is the hour whose hand at those minutes points nearest
// the pointer, or -1 for a press a few pixels from the centre. At 50 minutes a pointer at 90
// degrees sits 5 degrees from 2:50's hand at 85 and 25 degrees from 3:50's at 115, so it gives 2.
TEST_CASE("the hour hand follows the pointer to where it stands at the minutes shown") {
    const int side = 240;
    struct Case {
        int dx, dy, minute, hour;
    };
    const Case cases[] = {
        // On the hour: the nearest numeral.
        {0, -100, 0, 0},
        {100, 0, 0, 3},
        {0, 100, 0, 6},
        {-100, 0, 0, 9},
        {50, -87, 0, 1},
        {-8, -100, 0, 0},
        {2, 3, 0, -1},
        // Half past: the hand halfway from 3 to 4 (105 degrees) is 3:30, on either side of it.
        {97, 26, 30, 3},
        {97, 17, 30, 3},
        // 3:50: the hand just before the 4 (115 degrees); the 4 itself is still nearer 3:50's
        // hand than 4:50's; the 3 is 2:50's.
        {91, 42, 50, 3},
        {87, 50, 50, 3},
        {100, 0, 50, 2},
        // Round twelve: 11:55 just before the 12, 12:05 just after it.
        {-4, -100, 55, 11},
        {2, -100, 5, 0},
        {-100, 0, 59, 8},
    };
    for (const Case& c : cases) {
        CAPTURE(c.dx);
        CAPTURE(c.dy);
        CAPTURE(c.minute);
        CHECK(HourTowardPointer(c.dx, c.dy, side, c.minute) == c.hour);
    }
}

TEST_CASE("a press takes the hand whose line it lies along, else the nearer one by distance") {
    // The dial tables are built before any press is tested.
    BuildDialTables();
    const int side = 200; // radius 100: the hour hand 62 pixels long, the minute hand 83
    struct Case {
        LessonTime hands;
        int dx, dy;
        LessonHand hand;
    };
    // Offsets are from the centre with y downward. A press within a hand's reach and close across
    // its line takes that hand; a press near both lines, or near neither, goes to the nearer hand
    // by distance. Presses far off the dial, such as -30000, still get a hand.
    const Case cases[] = {
        // 3:00, the hands apart: along each hand, inside the 55 % ring and out of it.
        {{3, 0}, 30, 0, HAND_HOUR},
        {{3, 0}, 0, -30, HAND_MINUTE}, // on the minute hand, near the centre
        {{3, 0}, 70, 3, HAND_HOUR},    // past the 55 % ring, within the hour hand's reach
        {{3, 0}, 0, -83, HAND_MINUTE}, // the minute hand's tip
        {{3, 0}, 10, -12, HAND_HOUR},  // near both lines, at the centre: by distance
        {{3, 0}, 80, 0, HAND_MINUTE},  // past the hour hand's reach: by distance
        {{3, 0}, 300, 0, HAND_MINUTE},
        {{3, 0}, -30000, 0, HAND_MINUTE},
        // 6:00, opposite: a press just off the centre toward one hand takes it.
        {{6, 0}, 0, 40, HAND_HOUR},
        {{6, 0}, 0, -40, HAND_MINUTE},
        {{6, 0}, 0, -10, HAND_MINUTE},
        {{6, 0}, 0, 70, HAND_HOUR},
        // 12:00 and 9:45, overlapping or close: both lines near, by distance.
        {{0, 0}, 0, -30, HAND_HOUR},
        {{0, 0}, 0, -70, HAND_MINUTE},
        {{0, 0}, 0, -80, HAND_MINUTE}, // past the hour hand: the minute hand's alone
        {{0, 0}, 0, 0, HAND_HOUR},
        {{9, 45}, -30, 0, HAND_HOUR},
        {{9, 45}, -80, 0, HAND_MINUTE},
        // The hour hand carried by the minutes: 2:50 points almost at three.
        {{2, 50}, 60, -5, HAND_HOUR},
        // 1:10, the presses along neither hand: by distance, the hour hand within 55 pixels.
        {{1, 10}, 0, 0, HAND_HOUR},
        {{1, 10}, 0, -54, HAND_HOUR},
        {{1, 10}, 38, 38, HAND_HOUR},
        {{1, 10}, 0, 55, HAND_MINUTE},
        {{1, 10}, -40, 40, HAND_MINUTE},
        {{1, 10}, 0, -90, HAND_MINUTE},
        {{1, 10}, 300, 0, HAND_MINUTE},
        {{1, 10}, -30000, 0, HAND_MINUTE},
        // Off to the side of a hand by more than its reach: not along it.
        {{3, 0}, 40, 20, HAND_HOUR},   // 20 across the hour hand, near the centre
        {{3, 0}, 60, 20, HAND_MINUTE}, // the same, further out
    };
    for (const Case& c : cases) {
        CAPTURE(c.hands.hour);
        CAPTURE(c.hands.minute);
        CAPTURE(c.dx);
        CAPTURE(c.dy);
        CHECK(HandAtPointer(c.hands, c.dx, c.dy, side) == c.hand);
    }
}
