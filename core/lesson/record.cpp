// The stored record as text, one fact a line, numbers in decimal:
//
//   horlo-lesson 1
//   child PICTURE LASTDAY                    (then, for that child:)
//   stage N OPEN PASSED STARS QUESTIONS RECENTCOUNT RECENTBITS   (six lines, N = 1 to 6)
//   mistakes SWAPPED NEXT-HOUR HOUR-BEFORE NUMERAL FIVE-OFF ANTICLOCKWISE OTHER
//   back STAGE HOUR MINUTE                   (none or more: the times that come back)
//   end
//
// A reader that finds anything else, or a number out of its range, reads nothing.
#include "core/lesson/lesson.h"

#include <string.h>

#include "core/lesson/lesson_texts.h"
#include "core/lesson/text_builder.h"

namespace {

const char HEADER[] = "horlo-lesson";

// One line: the word, then each number after a space.
void PutLine(TextBuilder& out, const char* word, const int* numbers, int count) {
    out.Put(word);
    for (int k = 0; k < count; k++) {
        out.Put(" ");
        out.PutNumber(numbers[k]);
    }
    out.Put("\n");
}

// Reads one line at a time: a word, then numbers, each after one space.
struct Reader {
    const char* at;
    const char* end;

    // The next line as word and count numbers into numbers; false when it is not exactly that.
    bool Line(const char* word, int* numbers, int count) {
        const size_t length = strlen(word);
        if (static_cast<size_t>(end - at) < length || memcmp(at, word, length) != 0)
            return false;
        const char* p = at + length;
        for (int k = 0; k < count; k++) {
            if (p == end || *p != ' ')
                return false;
            p++;
            if (!Number(p, &numbers[k]))
                return false;
        }
        if (p == end || *p != '\n')
            return false;
        at = p + 1;
        return true;
    }

    // Whether the next line begins with word and a space.
    bool Next(const char* word) const {
        const size_t length = strlen(word);
        return static_cast<size_t>(end - at) > length && memcmp(at, word, length) == 0 &&
               at[length] == ' ';
    }

    bool Number(const char*& p, int* value) const {
        long long n = 0;
        const char* first = p;
        while (p != end && *p >= '0' && *p <= '9' && p - first < 10)
            n = n * 10 + (*p++ - '0');
        // One to nine digits, no leading zero: the only way the writer writes a number.
        if (p == first || p - first > 9 || (p - first > 1 && *first == '0'))
            return false;
        *value = static_cast<int>(n);
        return true;
    }
};

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool ValidDay(int day) {
    if (day == 0)
        return true;
    const int year = day / 10000, month = day / 100 % 100, date = day % 100;
    return InRange(year, 2000, 9999) && InRange(month, 1, 12) && InRange(date, 1, 31);
}

bool ReadStage(Reader& reader, int n, StageProgress* stage) {
    int v[7];
    if (!reader.Line("stage", v, 7) || v[0] != n)
        return false;
    const int open = v[1], passed = v[2];
    *stage = StageProgress{open == 1, passed == 1, v[3], v[4], v[5], v[6]};
    return InRange(open, 0, 1) && InRange(passed, 0, 1) && (n == 1 ? open == 1 : true) &&
           (passed == 0 || open == 1) && stage->stars <= stage->questions &&
           InRange(stage->recentCount, 0, LESSON_PASS_WINDOW) &&
           stage->recentCount <= stage->questions && stage->recentBits < (1 << stage->recentCount);
}

bool ReadChild(Reader& reader, ChildRecord* child) {
    int head[2];
    if (!reader.Line("child", head, 2) || !InRange(head[0], 0, LESSON_PICTURES - 1) ||
        !ValidDay(head[1]))
        return false;
    *child = FreshChild(head[0]);
    child->lastDay = head[1];
    for (int n = 1; n <= LESSON_STAGES; n++)
        if (!ReadStage(reader, n, &child->stages[n - 1]))
            return false;
    // A passed stage opens the next one.
    for (int n = 1; n < LESSON_STAGES; n++)
        if (child->stages[n - 1].passed && !child->stages[n].open)
            return false;
    if (!reader.Line("mistakes", child->mistakes + 1, MISTAKE_KINDS - 1))
        return false;
    while (reader.Next("back")) {
        int v[3];
        if (child->comebackCount == LESSON_MAX_COMEBACKS || !reader.Line("back", v, 3))
            return false;
        const LessonTime time{v[1], v[2]};
        if (!StageHasTime(v[0], time))
            return false;
        child->comebacks[child->comebackCount++] = Comeback{v[0], time, 0, false};
    }
    return true;
}

RecordReadResult Read(Reader& reader, LessonRecord* record) {
    int version;
    if (!reader.Line(HEADER, &version, 1))
        return RECORD_CORRUPT;
    if (version > LESSON_RECORD_VERSION)
        return RECORD_NEWER;
    if (version != LESSON_RECORD_VERSION)
        return RECORD_CORRUPT;
    while (reader.Next("child")) {
        if (record->childCount == LESSON_MAX_CHILDREN)
            return RECORD_CORRUPT;
        ChildRecord& child = record->children[record->childCount];
        if (!ReadChild(reader, &child))
            return RECORD_CORRUPT;
        for (int k = 0; k < record->childCount; k++)
            if (record->children[k].picture == child.picture)
                return RECORD_CORRUPT;
        record->childCount++;
    }
    if (!reader.Line("end", nullptr, 0) || reader.at != reader.end)
        return RECORD_CORRUPT;
    return RECORD_READ;
}

} // namespace

LessonRecord FreshRecord() {
    return LessonRecord{};
}

ChildRecord FreshChild(int picture) {
    ChildRecord child = {};
    child.picture = picture;
    child.stages[0].open = true;
    return child;
}

size_t WriteLessonRecord(const LessonRecord& record, char* text, size_t size) {
    TextBuilder writer(text, size);
    const int version = LESSON_RECORD_VERSION;
    PutLine(writer, HEADER, &version, 1);
    for (int c = 0; c < record.childCount; c++) {
        const ChildRecord& child = record.children[c];
        const int head[] = {child.picture, child.lastDay};
        PutLine(writer, "child", head, 2);
        for (int n = 1; n <= LESSON_STAGES; n++) {
            const StageProgress& s = child.stages[n - 1];
            const int stage[] = {n,           s.open,        s.passed,    s.stars,
                                 s.questions, s.recentCount, s.recentBits};
            PutLine(writer, "stage", stage, 7);
        }
        PutLine(writer, "mistakes", child.mistakes + 1, MISTAKE_KINDS - 1);
        for (int k = 0; k < child.comebackCount; k++) {
            const Comeback& back = child.comebacks[k];
            const int numbers[] = {back.stage, back.time.hour, back.time.minute};
            PutLine(writer, "back", numbers, 3);
        }
    }
    PutLine(writer, "end", nullptr, 0);
    return writer.Fits() ? writer.Length() : 0;
}

RecordReadResult ReadLessonRecord(const char* text, size_t length, LessonRecord* record) {
    *record = FreshRecord();
    if (length == 0)
        return RECORD_EMPTY;
    if (length > LESSON_RECORD_MAX)
        return RECORD_TOO_LARGE;
    Reader reader{text, text + length};
    const RecordReadResult result = Read(reader, record);
    if (result != RECORD_READ)
        *record = FreshRecord();
    return result;
}

ChildSummary SummaryOf(const ChildRecord& child) {
    ChildSummary summary = {};
    summary.picture = child.picture;
    summary.lastDay = child.lastDay;
    for (int n = 0; n < LESSON_STAGES; n++) {
        summary.stars[n] = child.stages[n].stars;
        summary.open[n] = child.stages[n].open;
        summary.passed[n] = child.stages[n].passed;
        summary.questions += child.stages[n].questions;
    }
    summary.topMistake = MISTAKE_NONE;
    for (int k = MISTAKE_NONE + 1; k < MISTAKE_KINDS; k++)
        if (child.mistakes[k] > child.mistakes[summary.topMistake])
            summary.topMistake = static_cast<Mistake>(k);
    summary.advice = summary.topMistake == MISTAKE_NONE
                         ? ADVICE_NONE
                         : MistakeInfo(summary.topMistake).forGrownUps;
    return summary;
}
