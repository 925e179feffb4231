// The learning path's stored record: its round trip, every kind of bad record, and what the
// grown-ups see of a child.
#include <doctest/doctest.h>

#include <string.h>

#include <string>

#include "core/lesson/lesson.h"
#include "core/lesson/lesson_texts.h"

namespace {

// Writes into a buffer one byte longer than LESSON_RECORD_MAX, room for the largest record and its
// terminating zero. WriteLessonRecord answers the length written, or 0 when the record does not
// fit. The REQUIRE stops the case on a failed write, and the CHECK holds the returned length to
// where the text actually ends.
std::string Written(const LessonRecord& record) {
    char text[LESSON_RECORD_MAX + 1];
    const size_t length = WriteLessonRecord(record, text, sizeof text);
    REQUIRE(length > 0);
    CHECK(length == strlen(text));
    return text;
}

// Reads by length, not up to a zero, so a text with zero bytes inside it, as in the "bytes" case,
// reaches the reader whole.
RecordReadResult Read(const std::string& text, LessonRecord* record) {
    return ReadLessonRecord(text.data(), text.size(), record);
}

// Two children, one with every field used.
LessonRecord Sample() {
    LessonRecord record = FreshRecord();
    record.childCount = 2;
    ChildRecord& a = record.children[0];
    a = FreshChild(5);
    a.lastDay = 20261213;
    // The fields in order are open, passed, stars, questions, the count of recent answers, and
    // their bits. 0x3fb is written as 1019 and 0x2d as 45. Stage 1 here is passed, with 14 stars
    // from 15 questions and 10 recent answers.
    a.stages[0] = StageProgress{true, true, 14, 15, 10, 0x3fb};
    // Stage 2 is open because stage 1 is passed; a passed stage whose next stage is closed is
    // refused on reading.
    a.stages[1] = StageProgress{true, false, 3, 6, 6, 0x2d};
    a.stages[4] = StageProgress{true, false, 0, 0, 0, 0}; // opened by a grown-up
    a.mistakes[MISTAKE_SWAPPED] = 2;
    a.mistakes[MISTAKE_OTHER] = 1;
    a.comebackCount = 2;
    // Comebacks are written as "back stage hour minute", and the time must be one of its stage's
    // times, as the "a time that is not its stage's" case shows.
    a.comebacks[0] = Comeback{1, {0, 0}, 0, false};
    a.comebacks[1] = Comeback{2, {11, 30}, 0, false};
    // The second child stays fresh: only stage 1 open and a day of 0, as SAMPLE's second child
    // lines show.
    record.children[1] = FreshChild(0);
    return record;
}

// The exact text Sample() writes. It has a version line, then for each child a child line (picture
// and day), six stage lines in order, one mistakes line of seven counts and that child's back
// lines, and finally end. The bad-record cases each change this text in one place.
const char SAMPLE[] = "horlo-lesson 1\n"
                      "child 5 20261213\n"
                      "stage 1 1 1 14 15 10 1019\n"
                      "stage 2 1 0 3 6 6 45\n"
                      "stage 3 0 0 0 0 0 0\n"
                      "stage 4 0 0 0 0 0 0\n"
                      "stage 5 1 0 0 0 0 0\n"
                      "stage 6 0 0 0 0 0 0\n"
                      "mistakes 2 0 0 0 0 0 1\n"
                      "back 1 0 0\n"
                      "back 2 11 30\n"
                      "child 0 0\n"
                      "stage 1 1 0 0 0 0 0\n"
                      "stage 2 0 0 0 0 0 0\n"
                      "stage 3 0 0 0 0 0 0\n"
                      "stage 4 0 0 0 0 0 0\n"
                      "stage 5 0 0 0 0 0 0\n"
                      "stage 6 0 0 0 0 0 0\n"
                      "mistakes 0 0 0 0 0 0 0\n"
                      "end\n";

// Replaces only the first occurrence, so patterns such as "stage 3 0" or "back 1 0 0" edit the
// first child. A pattern that is not found fails the test rather than leaving the good text as it
// was.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    REQUIRE(at != std::string::npos);
    return text.replace(at, from.size(), to);
}

// Lines for a fresh child with the given picture, in the same form as SAMPLE's second child.
// Adding three of these to SAMPLE's two children makes five, more than a record holds.
std::string ChildLines(int picture) {
    std::string lines = "child " + std::to_string(picture) + " 0\nstage 1 1 0 0 0 0 0\n";
    for (int n = 2; n <= 6; n++)
        lines += "stage " + std::to_string(n) + " 0 0 0 0 0 0\n";
    return lines + "mistakes 0 0 0 0 0 0 0\n";
}

} // namespace

TEST_CASE("the record written as text and read back") {
    CHECK(Written(FreshRecord()) == "horlo-lesson 1\nend\n");
    CHECK(Written(Sample()) == SAMPLE);

    LessonRecord read;
    REQUIRE(Read(SAMPLE, &read) == RECORD_READ);
    // Writing what was read must give the same bytes, so nothing is lost or reordered on the way
    // through.
    CHECK(Written(read) == SAMPLE);
    const ChildRecord& a = read.children[0];
    CHECK(read.childCount == 2);
    CHECK(a.picture == 5);
    CHECK(a.lastDay == 20261213);
    CHECK(a.stages[0].passed);
    CHECK(a.stages[0].recentBits == 0x3fb);
    CHECK(a.stages[4].open);
    CHECK_FALSE(a.stages[2].open);
    CHECK(a.mistakes[MISTAKE_SWAPPED] == 2);
    CHECK(a.comebackCount == 2);
    CHECK(a.comebacks[1].time == LessonTime{11, 30});

    // Four children, each with every time that comes back: the largest record fits.
    LessonRecord full = FreshRecord();
    // The largest record: LESSON_MAX_CHILDREN children, each with nine-digit counts and a full
    // comeback list. Nine digits is the widest the reader takes, since the ten-digit case is
    // refused. This text must fit within LESSON_RECORD_MAX and read back unchanged.
    full.childCount = LESSON_MAX_CHILDREN;
    for (int c = 0; c < LESSON_MAX_CHILDREN; c++) {
        ChildRecord& child = full.children[c];
        child = FreshChild(c + 4);
        child.lastDay = 99991231;
        for (StageProgress& stage : child.stages)
            stage = StageProgress{true, true, 999999999, 999999999, 10, 1023};
        for (int& count : child.mistakes)
            count = 999999999;
        child.mistakes[MISTAKE_NONE] = 0;
        child.comebackCount = LESSON_MAX_COMEBACKS;
        for (Comeback& back : child.comebacks)
            back = Comeback{5, {11, 59}, 0, false};
    }
    const std::string text = Written(full);
    CHECK(text.size() <= LESSON_RECORD_MAX);
    REQUIRE(Read(text, &read) == RECORD_READ);
    CHECK(Written(read) == text);
}

TEST_CASE("a record too small a buffer cannot hold is not written") {
    // Forty bytes is far shorter than SAMPLE, so the write answers 0 rather than a cut-off text.
    char text[40];
    CHECK(WriteLessonRecord(Sample(), text, sizeof text) == 0);
}

TEST_CASE("every kind of bad record is refused, and leaves a fresh one") {
    struct Case {
        const char* what;
        std::string text;
        RecordReadResult expected;
    };
    const std::string good = SAMPLE;
    std::string nineBacks; // stage 3 has 60 times: nine of them, one more than is kept
    // k runs from 0 to LESSON_MAX_COMEBACKS, one line more than the list keeps, giving the stage 3
    // times k:05.
    for (int k = 0; k <= LESSON_MAX_COMEBACKS; k++)
        nineBacks += "back 3 " + std::to_string(k) + " 5\n";
    // Each case edits SAMPLE in one place. The version is judged first: "lesson 10" followed by a
    // meaningless body still gives RECORD_NEWER, while version 0 is corrupt. Size is judged before
    // content, because the padded text would also be corrupt, yet it answers RECORD_TOO_LARGE. In
    // the "window" case, 11 is more than the ten recent answers kept. In the "beyond their count"
    // case, 64 needs a seventh bit when only six answers are counted.
    const Case cases[] = {
        {"nothing stored", "", RECORD_EMPTY},
        {"a newer version", Replaced(good, "lesson 1", "lesson 2"), RECORD_NEWER},
        {"a much newer version", "horlo-lesson 10\nsomething new\n", RECORD_NEWER},
        {"version 0", Replaced(good, "lesson 1", "lesson 0"), RECORD_CORRUPT},
        {"too large", good + std::string(LESSON_RECORD_MAX, ' '), RECORD_TOO_LARGE},
        {"something else", "{\"children\":[]}", RECORD_CORRUPT},
        {"bytes", std::string("\x00\xff\x01horlo", 8), RECORD_CORRUPT},
        {"no end", Replaced(good, "end\n", ""), RECORD_CORRUPT},
        {"cut short", good.substr(0, good.size() / 2), RECORD_CORRUPT},
        {"the last line unended", good.substr(0, good.size() - 1), RECORD_CORRUPT},
        {"something after the end", good + "child 3 0\n", RECORD_CORRUPT},
        {"Windows line ends", Replaced(good, "lesson 1\n", "lesson 1\r\n"), RECORD_CORRUPT},
        {"two spaces", Replaced(good, "child 5", "child  5"), RECORD_CORRUPT},
        {"a sign", Replaced(good, "mistakes 2", "mistakes -2"), RECORD_CORRUPT},
        {"a leading zero", Replaced(good, "mistakes 2", "mistakes 02"), RECORD_CORRUPT},
        {"ten digits", Replaced(good, "mistakes 2", "mistakes 2147483647"), RECORD_CORRUPT},
        {"a number too few", Replaced(good, "mistakes 2 0 0 0 0 0 1", "mistakes 2 0 0 0 0 0"),
         RECORD_CORRUPT},
        {"a number too many", Replaced(good, "mistakes 2 0 0 0 0 0 1", "mistakes 2 0 0 0 0 0 1 0"),
         RECORD_CORRUPT},
        {"a picture out of range", Replaced(good, "child 5", "child 8"), RECORD_CORRUPT},
        {"two children with one picture", Replaced(good, "child 0 0", "child 5 0"), RECORD_CORRUPT},
        {"five children",
         Replaced(good, "end\n", ChildLines(1) + ChildLines(2) + ChildLines(3) + "end\n"),
         RECORD_CORRUPT},
        {"no such day", Replaced(good, "20261213", "20261332"), RECORD_CORRUPT},
        {"a stage out of order", Replaced(good, "stage 3 0", "stage 4 0"), RECORD_CORRUPT},
        {"a stage missing", Replaced(good, "stage 6 0 0 0 0 0 0\nmistakes 2", "mistakes 2"),
         RECORD_CORRUPT},
        {"open neither 0 nor 1", Replaced(good, "stage 2 1", "stage 2 2"), RECORD_CORRUPT},
        {"stage 1 closed", Replaced(good, "stage 1 1 1", "stage 1 0 0"), RECORD_CORRUPT},
        {"passed but not open", Replaced(good, "stage 3 0 0", "stage 3 0 1"), RECORD_CORRUPT},
        {"passed without the next stage open", Replaced(good, "stage 2 1 0", "stage 2 0 0"),
         RECORD_CORRUPT},
        {"more stars than questions", Replaced(good, "3 6 6 45", "7 6 6 45"), RECORD_CORRUPT},
        {"more recent questions than the window", Replaced(good, "15 10 1019", "15 11 1019"),
         RECORD_CORRUPT},
        {"more recent than asked", Replaced(good, "3 6 6 45", "3 6 7 45"), RECORD_CORRUPT},
        {"recent answers beyond their count", Replaced(good, "6 6 45", "6 6 64"), RECORD_CORRUPT},
        {"a time that is not its stage's", Replaced(good, "back 1 0 0", "back 1 3 5"),
         RECORD_CORRUPT},
        {"a time back for stage 7", Replaced(good, "back 1 0 0", "back 7 0 0"), RECORD_CORRUPT},
        {"hour 12", Replaced(good, "back 1 0 0", "back 1 12 0"), RECORD_CORRUPT},
        {"nine times back", Replaced(good, "back 1 0 0\nback 2 11 30\n", nineBacks),
         RECORD_CORRUPT},
        {"an unknown line", Replaced(good, "back 1 0 0", "note 1 0 0"), RECORD_CORRUPT},
    };
    // Each read starts from Sample(), so a childCount of 0 afterwards shows that a refused read
    // resets the record to a fresh one instead of leaving the old one in place.
    for (const Case& c : cases) {
        CAPTURE(c.what);
        LessonRecord record = Sample();
        CHECK(Read(c.text, &record) == c.expected);
        CHECK(record.childCount == 0);
    }
}

TEST_CASE("what the grown-ups see of a child") {
    const LessonRecord record = Sample();
    const ChildSummary a = SummaryOf(record.children[0]);
    CHECK(a.picture == 5);
    CHECK(a.stars[0] == 14);
    CHECK(a.stars[1] == 3);
    CHECK(a.stars[5] == 0);
    CHECK(a.passed[0]);
    CHECK_FALSE(a.passed[1]);
    CHECK(a.open[4]);
    // The count of questions is summed over the stages: 15 + 6 = 21.
    CHECK(a.questions == 21);
    CHECK(a.lastDay == 20261213);
    CHECK(a.topMistake == MISTAKE_SWAPPED);
    CHECK(std::string(a.advice) == ADVICE_SWAPPED);

    // A child with no mistakes gets MISTAKE_NONE as its top mistake, with the matching advice.
    const ChildSummary fresh = SummaryOf(record.children[1]);
    CHECK(fresh.questions == 0);
    CHECK(fresh.topMistake == MISTAKE_NONE);
    CHECK(std::string(fresh.advice) == ADVICE_NONE);

    // The most frequent; on a tie, the earlier in the table.
    ChildRecord child = FreshChild(1);
    child.mistakes[MISTAKE_ANTICLOCKWISE] = 4;
    child.mistakes[MISTAKE_NUMERAL] = 4;
    child.mistakes[MISTAKE_OTHER] = 3;
    // Anticlockwise and numeral tie at 4 and NUMERAL wins, so NUMERAL comes earlier in the table
    // than ANTICLOCKWISE.
    CHECK(SummaryOf(child).topMistake == MISTAKE_NUMERAL);
    child.mistakes[MISTAKE_OTHER] = 5;
    // At 5, OTHER is the only maximum and wins whatever its place in the table.
    CHECK(SummaryOf(child).topMistake == MISTAKE_OTHER);
    CHECK(std::string(SummaryOf(child).advice) == ADVICE_OTHER);
}
