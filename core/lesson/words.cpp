/*
 * Maps each lesson text id to its words and each picture number to its name and colour, and builds
 * the lesson's short lines in a caller's buffer with TextBuilder. The text table is checked at
 * compile time to hold every id once and in order, so a lookup is a plain index. Ids and picture
 * numbers out of range fall back to an empty text and to picture 0. Each Format function fills an
 * array of LESSON_WORDS_SIZE bytes; a part that does not fit is dropped with everything after it,
 * and the text stays terminated.
 */
#include "core/lesson/lesson.h"
#include "core/lesson/lesson_texts.h"
#include "core/lesson/text_builder.h"
#include "core/shell/texts.h"

namespace {

struct Text {
    LessonTextId id;
    const char* words;
};

// LessonText indexes this table by id, so an entry out of place would give another id's words;
// InIdOrder catches that.
constexpr Text TEXTS[] = {
    {TEXT_LESSON, WORDS_LESSON},
    {TEXT_BACK_TO_CLOCK, WORDS_BACK_TO_CLOCK},
    {TEXT_WHO, WORDS_WHO},
    {TEXT_WHICH_STAGE, WORDS_WHICH_STAGE},
    {TEXT_CHANGE_CHILD, WORDS_CHANGE_CHILD},
    {TEXT_LOCKED, WORDS_NOT_YET},
    {TEXT_QUESTION, WORDS_QUESTION},
    {TEXT_HOUR_UNIT, READING_HOUR},
    {TEXT_MINUTE_UNIT, READING_FUN},
    {TEXT_DONE, WORDS_DONE},
    {TEXT_RIGHT, MARK_RIGHT_WORDS},
    {TEXT_TRY_AGAIN, MARK_WRONG_WORDS},
    {TEXT_ANSWER_IS, WORDS_ANSWER_IS},
    {TEXT_NEXT, WORDS_NEXT},
    {TEXT_NEXT_STAGE, WORDS_NEXT_STAGE},
    {TEXT_BACK, WORDS_BACK},
    {TEXT_WELL_DONE, WORDS_WELL_DONE},
    {TEXT_STAR, WORDS_STAR},
    {TEXT_DIAL, WORDS_DIAL},
    {TEXT_DIAL_SETTABLE, WORDS_DIAL_SETTABLE},
    {TEXT_GROWN_UPS, WORDS_GROWN_UPS},
    {TEXT_NOBODY_YET, WORDS_NOBODY_YET},
    {TEXT_STAGE_HEADING, WORDS_STAGE_HEADING},
    {TEXT_STARS_HEADING, WORDS_STARS_HEADING},
    {TEXT_PASSED, WORDS_PASSED},
    {TEXT_OPEN_STAGE, WORDS_OPEN_STAGE},
    {TEXT_START_AGAIN, WORDS_START_AGAIN},
    {TEXT_START_AGAIN_SURE, WORDS_START_AGAIN_SURE},
    {TEXT_STAGES_TEACH, WORDS_STAGES_TEACH},
    {TEXT_SAVE_FILE, WORDS_SAVE_FILE},
    {TEXT_LOAD_FILE, WORDS_LOAD_FILE},
    {TEXT_FILE_REFUSED, WORDS_FILE_REFUSED},
    {TEXT_FILE_LOADED, WORDS_FILE_LOADED},
    {TEXT_UNREADABLE, WORDS_UNREADABLE},
};

// True only when the table has exactly LESSON_TEXTS entries and entry k carries id k. It is
// evaluated at compile time by the static_assert below.
constexpr bool InIdOrder() {
    if (sizeof TEXTS / sizeof TEXTS[0] != LESSON_TEXTS)
        return false;
    for (int k = 0; k < LESSON_TEXTS; k++)
        if (TEXTS[k].id != k)
            return false;
    return true;
}
static_assert(InIdOrder(), "every text once, in the order of LessonTextId");

// Bright enough to tell apart on the page's light background, each picture's own.
const LessonPicture PICTURES[LESSON_PICTURES] = {
    {PICTURE_NAMES[0], 0xe03131}, {PICTURE_NAMES[1], 0x1c7ed6}, {PICTURE_NAMES[2], 0xf59f00},
    {PICTURE_NAMES[3], 0x2f9e44}, {PICTURE_NAMES[4], 0xe64980}, {PICTURE_NAMES[5], 0x7048e8},
    {PICTURE_NAMES[6], 0xf76707}, {PICTURE_NAMES[7], 0x1098ad},
};

static_assert(sizeof PICTURE_NAMES / sizeof PICTURE_NAMES[0] == LESSON_PICTURES,
              "a name for each picture");

} // namespace

// An id outside 0 to LESSON_TEXTS - 1 gives an empty text instead of reading past the table.
const char* LessonText(LessonTextId id) {
    return id >= 0 && id < LESSON_TEXTS ? TEXTS[id].words : "";
}

// A picture number out of range gets picture 0's entry, so the caller always receives a reference
// into the table.
const LessonPicture& PictureInfo(int picture) {
    return PICTURES[picture >= 0 && picture < LESSON_PICTURES ? picture : 0];
}

// The count follows the star word with no space between. A negative count prints as 0, because
// PutNumber treats it so.
void FormatStars(int stars, char (&text)[LESSON_WORDS_SIZE]) {
    TextBuilder words(text, sizeof text);
    words.Put(WORDS_STAR);
    words.PutNumber(stars);
}

void FormatStarsSaid(int stars, char (&text)[LESSON_WORDS_SIZE]) {
    TextBuilder words(text, sizeof text);
    words.Put(WORDS_STARS_HEADING);
    words.Put(" ");
    words.PutNumber(stars);
}

// StageName gives an empty text for an invalid stage, so the line then begins with the space.
void FormatStageCleared(int stage, char (&text)[LESSON_WORDS_SIZE]) {
    TextBuilder words(text, sizeof text);
    words.Put(StageName(stage));
    words.Put(" ");
    words.Put(WORDS_PASSED);
    words.Put(WORDS_EXCLAIMED);
}

// The digits and the stage's reading are formatted into their own buffers first, then joined with
// the reading between the open and close words.
void FormatShownTime(LessonTime time, int stage, char (&text)[LESSON_WORDS_SIZE]) {
    char digits[LESSON_DIGITS_SIZE];
    char reading[LESSON_READING_SIZE];
    FormatLessonDigits(time, digits);
    FormatLessonReading(time, stage, reading);
    TextBuilder words(text, sizeof text);
    words.Put(digits);
    words.Put(WORDS_SHOWN_OPEN);
    words.Put(reading);
    words.Put(WORDS_SHOWN_CLOSE);
}

void FormatChildLine(const ChildSummary& summary, char (&text)[LESSON_WORDS_SIZE]) {
    TextBuilder words(text, sizeof text);
    words.Put(WORDS_QUESTIONS);
    words.PutNumber(summary.questions);
    words.Put(WORDS_QUESTIONS_COUNTER);
    // With no last day recorded, the line ends with the not-yet words right after the question
    // count.
    if (summary.lastDay == 0) {
        words.Put(WORDS_NOT_YET);
        return;
    }
    // The number is split into its part above the last four digits, the next two digits and the
    // last two, each printed without leading zeros: 70102 gives 7/1/2.
    words.PutNumber(summary.lastDay / 10000);
    words.Put("/");
    words.PutNumber(summary.lastDay / 100 % 100);
    words.Put("/");
    words.PutNumber(summary.lastDay % 100);
}
