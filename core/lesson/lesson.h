// The learning path (れんしゅう): its stages, the mistakes children make in reading a clock, the
// readings of a time, a session's questions and feedback, and the record kept for up to four
// children. Everything the page shows, says and stores about it is decided here; the page carries
// it out through LessonFrontEnd. No window needed.
#pragma once

#include <stddef.h>

// ---- Times -----------------------------------------------------------------------------------

// A time on the dial: hour 0 to 11 (0 stands for twelve), minute 0 to 59.
struct LessonTime {
    int hour;
    int minute;
};

inline bool operator==(LessonTime a, LessonTime b) {
    return a.hour == b.hour && a.minute == b.minute;
}

// ---- Stages ----------------------------------------------------------------------------------

// Stages 1 to 6, in the order they are taught: 1 ちょうど (o'clock), 2 はん (half past), 3 :05 to
// :25, 4 :35 to :55, 5 any minute, 6 まとめ (the five mixed).
const int LESSON_STAGES = 6;
const int LESSON_MIXED_STAGE = 6;

// The stage's name as the child sees it.
const char* StageName(int stage);
// What the stage teaches, for the grown-ups.
const char* StageTeaches(int stage);
// Whether time is one of the stage's.
bool StageHasTime(int stage, LessonTime time);
// A time of the stage, drawn with the core's random numbers (core/clock/random.h).
LessonTime DrawStageTime(int stage);
// The first stage (1 to 5) whose set holds time: the kind of time it is.
int FirstStageOf(LessonTime time);

// ---- Mistakes --------------------------------------------------------------------------------

// What an answer says about the reading, in the order they are told apart.
enum Mistake {
    MISTAKE_NONE,          // right
    MISTAKE_SWAPPED,       // the hour read from the minute hand, the minute from the hour hand
    MISTAKE_NEXT_HOUR,     // the hour one after, the minute right
    MISTAKE_HOUR_BEFORE,   // the hour one before, the minute right
    MISTAKE_NUMERAL,       // the numeral the minute hand points at read as the minutes
    MISTAKE_FIVE_OFF,      // the minute hand read one numeral away
    MISTAKE_ANTICLOCKWISE, // the minutes counted the wrong way round (60 - M)
    MISTAKE_OTHER,         // something else
    MISTAKE_KINDS,
};

// The part of the dial that matters for a mistake.
enum DialHighlight {
    HIGHLIGHT_NONE,
    HIGHLIGHT_BOTH_HANDS,
    HIGHLIGHT_HOUR_HAND,
    HIGHLIGHT_MINUTE_HAND,
    HIGHLIGHT_NUMERALS,  // the numerals as the minute hand counts them: 5, 10, 15 ...
    HIGHLIGHT_DIRECTION, // the way the hands travel, clockwise
};

struct MistakeKind {
    Mistake mistake;
    const char* key; // its name in the stored record and the tests
    int hintClip;    // 0 for a right answer
    DialHighlight highlight;
    const char* hint;        // the hint as the child sees it; the clip says the same
    const char* forGrownUps; // one sentence: what it means and what helps at home
};

// The row of the mistake table for mistake.
const MistakeKind& MistakeInfo(Mistake mistake);
// The first row of the table that matches answer to the time shown.
Mistake ClassifyAnswer(LessonTime shown, LessonTime answer);

// The answer that mistake gives for the time shown, in one of its variants (MISTAKE_FIVE_OFF has
// two: a numeral on, a numeral back; the others one). It may be the time itself (a time whose
// swap is itself) or fall to an earlier row; MISTAKE_OTHER gives the time two hours on.
int MistakeVariants(Mistake mistake);
LessonTime MistakenAnswer(LessonTime shown, Mistake mistake, int variant);

// A wrong answer offered beside the right one, and the mistake that would give it.
struct Distractor {
    LessonTime time;
    Mistake mistake;
};
const int LESSON_DISTRACTORS = 2;
// Two wrong answers for time at stage, distinct, each of its own mistake, chosen with the core's
// random numbers among the mistakes children make with such a time.
void ChooseDistractors(int stage, LessonTime time, Distractor out[LESSON_DISTRACTORS]);

// ---- Readings --------------------------------------------------------------------------------

// Texts cross to the page as UTF-8 in every build.
const size_t LESSON_DIGITS_SIZE = 8;
const size_t LESSON_READING_SIZE = 80;

// "3:55", "12:00".
void FormatLessonDigits(LessonTime time, char (&text)[LESSON_DIGITS_SIZE]);
// "3じ 55ふん", "4じ ちょうど"; at stage 2, half past also as はん: "3じ 30ぷん（はん）".
void FormatLessonReading(LessonTime time, int stage, char (&text)[LESSON_READING_SIZE]);
// The same in kana alone, as said: "さんじ ごじゅうごふん", "よじ ちょうど", "さんじ はん".
void FormatLessonKana(LessonTime time, int stage, char (&text)[LESSON_READING_SIZE]);
// "ふん" or "ぷん" after minute (1 to 59).
const char* MinuteCounter(int minute);
// The kana of hour (0 to 11: "じゅうにじ", "いちじ" ... "よじ", "しちじ", "くじ") and of minute
// (0: "ちょうど", 1: "いっぷん" ...), written into text.
void HourKana(int hour, char (&text)[LESSON_READING_SIZE]);
void MinuteKana(int minute, char (&text)[LESSON_READING_SIZE]);

// The clips that say time: the hour, then the minute (ちょうど for 0), or はん at stage 2.
const int LESSON_SPOKEN_CLIPS = 2;
void SpokenLessonTime(LessonTime time, int stage, int out[LESSON_SPOKEN_CLIPS]);

// ---- The stored record -----------------------------------------------------------------------

const int LESSON_MAX_CHILDREN = 4;
const int LESSON_PICTURES = 8; // the pictures a child is chosen by
const int LESSON_MAX_COMEBACKS = 8;
// The questions that decide a pass, and how many of them must be right at the first try.
const int LESSON_PASS_WINDOW = 10;
const int LESSON_PASS_RIGHT = 8;

struct StageProgress {
    bool open;       // stage 1 always; a stage after a passed one; or opened by a grown-up
    bool passed;     // once passed, it stays passed
    int stars;       // right answers
    int questions;   // questions asked
    int recentCount; // questions in recentBits, at most LESSON_PASS_WINDOW
    int recentBits;  // the last questions, newest in bit 0: 1 right at the first try
};

// A time answered wrong twice: asked again two or three questions later, and at the start of the
// stage's next visit.
struct Comeback {
    int stage;
    LessonTime time;
    int dueIn;    // questions until it is asked again in this visit, 0 when not; not stored
    bool pending; // to be asked at the start of this visit; not stored
};

struct ChildRecord {
    int picture;                         // 0 to LESSON_PICTURES - 1, one child's alone
    int lastDay;                         // the day last practised as YYYYMMDD, 0 for never
    StageProgress stages[LESSON_STAGES]; // stage n at n - 1
    int mistakes[MISTAKE_KINDS];         // wrong answers by kind; MISTAKE_NONE stays 0
    int comebackCount;
    Comeback comebacks[LESSON_MAX_COMEBACKS];
};

struct LessonRecord {
    int childCount;
    ChildRecord children[LESSON_MAX_CHILDREN];
};

// The version written, and the longest text read.
const int LESSON_RECORD_VERSION = 1;
const size_t LESSON_RECORD_MAX = 4096;
// Where the page stores the record, and where it keeps a text that could not be read.
#define LESSON_RECORD_KEY "horlo-lesson"
#define LESSON_ASIDE_KEY "horlo-lesson.unreadable"

enum RecordReadResult {
    RECORD_READ,      // the text was a record, now in place
    RECORD_EMPTY,     // nothing was stored: a fresh record
    RECORD_CORRUPT,   // a fresh record; the page keeps the text aside and tells the grown-up
    RECORD_NEWER,     // written by a newer version: the same
    RECORD_TOO_LARGE, // longer than LESSON_RECORD_MAX: the same
};

// A record with nobody in it.
LessonRecord FreshRecord();
// A new child's progress, picture given.
ChildRecord FreshChild(int picture);
// Writes record as text with a terminator; answers its length, or 0 when size is too small.
size_t WriteLessonRecord(const LessonRecord& record, char* text, size_t size);
// Reads length bytes of text, every field checked; *record is fresh unless RECORD_READ.
RecordReadResult ReadLessonRecord(const char* text, size_t length, LessonRecord* record);

// What the grown-ups see of a child.
struct ChildSummary {
    int picture;
    int stars[LESSON_STAGES];
    bool open[LESSON_STAGES];
    bool passed[LESSON_STAGES];
    int questions;
    int lastDay;
    Mistake topMistake; // the most frequent, the earlier kind on a tie; MISTAKE_NONE for none
    const char* advice; // one sentence about it, or that there is none yet
};
ChildSummary SummaryOf(const ChildRecord& child);

// ---- A session -------------------------------------------------------------------------------

enum LessonMode {
    LESSON_READ, // よむ: the dial shows the time, the child picks one of three answers
    LESSON_SET,  // あわせる: the time is said and shown, the child sets the hands
};

const int LESSON_CHOICES = 3;

struct LessonQuestion {
    int stage;
    LessonMode mode;
    LessonTime time;
    bool comeback; // a time answered wrong twice before
    // よむ: the answers in the order shown, each with its mistake (MISTAKE_NONE for the right one)
    LessonTime choices[LESSON_CHOICES];
    Mistake choiceMistakes[LESSON_CHOICES];
    int rightChoice;
    // あわせる: where the hands start
    LessonTime hands;
};

enum LessonVerdictKind {
    VERDICT_RIGHT,     // せいかい, a star, the time said; next on LessonNext
    VERDICT_TRY_AGAIN, // おしいね and the hint; the same question stays
    VERDICT_SHOWN,     // the second wrong answer: the right time shown and said; next on LessonNext
};

struct LessonVerdict {
    LessonVerdictKind kind;
    Mistake mistake;
    DialHighlight highlight;
    LessonTime right;
    int stars; // the stage's stars now
};

enum LessonPhase {
    PHASE_CHOOSING,    // no question: a child or a stage to choose
    PHASE_ASKING,      // a question waits for its first answer
    PHASE_TRY_AGAIN,   // for its second
    PHASE_ANSWERED,    // the verdict is out; LessonNext goes on
    PHASE_CELEBRATING, // the stage was passed; LessonNext goes on to the next stage
};

enum LessonArrow {
    ARROW_MINUTE_UP,
    ARROW_MINUTE_DOWN,
    ARROW_HOUR_UP,
    ARROW_HOUR_DOWN,
};

// What the core asks of the page in the learning path.
struct LessonFrontEnd {
    // A new question: draw the dial (よむ) or the time to set and the hands (あわせる).
    void (*ask)(const LessonQuestion& question);
    // あわせる: the hands where the child has set them.
    void (*showHands)(LessonTime hands);
    // The verdict on an answer; the page shows it, highlighting the part of the dial it names.
    void (*showVerdict)(const LessonVerdict& verdict);
    // Clips said one after another; a new list cuts off the rest of the one still playing.
    void (*say)(const int* clips, int count);
    // The stage was passed: a celebration; opened is the stage it opened, 0 after the last.
    void (*celebrate)(int stage, int opened);
    // The record as text, to be stored at once.
    void (*storeRecord)(const char* text);
};

// The front end in use: set once, before the first operation below.
extern LessonFrontEnd lessonFrontEnd;

struct LessonSession {
    LessonRecord record;
    int today = 0; // YYYYMMDD
    int child = -1;
    int stage = 0;
    LessonPhase phase = PHASE_CHOOSING;
    LessonQuestion question = {};
    LessonTime hands = {};    // あわせる: as set so far
    int asked = 0;            // questions asked in this visit
    bool stagePassed = false; // the question just answered passed the stage
};

// The page opens the learning path on day today (YYYYMMDD) with the stored text (length bytes,
// 0 when nothing is stored). A record that cannot be read leaves a fresh one.
RecordReadResult LessonOpen(LessonSession& s, const char* text, size_t length, int today);
// The child with picture, added when new; answers the child's index, or -1 when four children
// are there already or the picture is not one of them.
int LessonChooseChild(LessonSession& s, int picture);
// Begins a visit of an open stage: the first question is asked. False when no child is chosen
// or the stage is not open.
bool LessonBeginStage(LessonSession& s, int stage);
// よむ: the choice (0 to 2) picked.
void LessonAnswer(LessonSession& s, int choice);
// あわせる: the minute hand dragged to minute, the hour hand carried with it the short way round;
// the hour hand dragged to hour, the minutes kept; an arrow pressed.
void LessonMoveMinuteHand(LessonSession& s, int minute);
void LessonMoveHourHand(LessonSession& s, int hour);
void LessonStepHands(LessonSession& s, LessonArrow arrow);
// あわせる: "できた".
void LessonDone(LessonSession& s);
// After a verdict or a celebration has been seen and heard: the next question.
void LessonNext(LessonSession& s);
// Back to choosing a stage (the visit ends).
void LessonLeaveStage(LessonSession& s);
// A grown-up opens a stage for a child.
void LessonOpenStage(LessonSession& s, int child, int stage);
// A grown-up starts a child again from the beginning (the page asks twice first).
void LessonStartAgain(LessonSession& s, int child);
// Another tab stored text (length bytes; 0 when the record was removed). A record that reads
// takes the place of this one: the child chosen is kept by picture when it is still there, and
// so is the stage being visited, with its question, while it is still open for that child
// (else back to choosing). Anything that does not read as a record changes nothing here.
// Answers how the text read.
RecordReadResult LessonFollowRecord(LessonSession& s, const char* text, size_t length);

// The hour (0 to 11) whose hand, with the minute hand on minute, lies nearest the direction of
// (dx, dy) from the dial's centre, as for MinuteTowardPointer; -1 near the centre. The short hand
// goes where the finger takes it: to set 3:50 it is put just before the 4, not on the 3.
int HourTowardPointer(int dx, int dy, int dialSide, int minute);
// The hand a press at (dx, dy) from the centre of a dial showing hands takes hold of: the one whose
// line it lies along, no further than LESSON_HAND_REACH_PERCENT of the radius across the line,
// between the centre and that much past the tip; where both hands or neither are that near, the
// short hour hand near the centre (within LESSON_HOUR_GRAB_PERCENT of the radius) and the long
// minute hand further out. Reads the dial tables (BuildDialTables); in lesson_dial.cpp.
enum LessonHand { HAND_MINUTE, HAND_HOUR };
const int LESSON_HAND_REACH_PERCENT = 15;
const int LESSON_HOUR_GRAB_PERCENT = 55;
LessonHand HandAtPointer(LessonTime hands, int dx, int dy, int dialSide);
// Whether progress has passed its stage: LESSON_PASS_RIGHT of the last LESSON_PASS_WINDOW
// questions right at the first try.
bool PassesStage(const StageProgress& progress);

// ---- What the page shows -----------------------------------------------------------------------

// The words of the learning path's screens that stand alone, asked for by number.
enum LessonTextId {
    TEXT_LESSON,           // the learning path's name
    TEXT_BACK_TO_CLOCK,    // the way back to the clock
    TEXT_WHO,              // the children's screen: who is practising?
    TEXT_WHICH_STAGE,      // the stages' screen: which one?
    TEXT_CHANGE_CHILD,     // back to the children
    TEXT_LOCKED,           // a stage not open yet, as a screen reader says it
    TEXT_QUESTION,         // よむ: what time is it?
    TEXT_HOUR_UNIT,        // あわせる: the hour arrows' unit
    TEXT_MINUTE_UNIT,      // the minute arrows' unit
    TEXT_DONE,             // あわせる: "できた"
    TEXT_RIGHT,            // a right answer, as the right answer's cue says it
    TEXT_TRY_AGAIN,        // a first wrong answer, as the wrong answer's cue says it
    TEXT_ANSWER_IS,        // before the right time, after a second wrong answer
    TEXT_NEXT,             // on to the next question
    TEXT_NEXT_STAGE,       // a stage passed: on to the next
    TEXT_BACK,             // the last stage passed: back to the stages
    TEXT_WELL_DONE,        // a stage passed: the screen's title
    TEXT_STAR,             // the star of a right answer
    TEXT_DIAL,             // the dial's accessible name; never the time it shows
    TEXT_DIAL_SETTABLE,    // the same when its hands can be moved
    TEXT_GROWN_UPS,        // the grown-ups' view
    TEXT_NOBODY_YET,       // no child has practised yet
    TEXT_STAGE_HEADING,    // the grown-ups' table's headings: the stage,
    TEXT_STARS_HEADING,    // and its stars
    TEXT_PASSED,           // a stage passed, in that table
    TEXT_OPEN_STAGE,       // a grown-up opens a stage
    TEXT_START_AGAIN,      // a grown-up starts a child again
    TEXT_START_AGAIN_SURE, // the same, once pressed: press again to be sure
    TEXT_STAGES_TEACH,     // what each stage teaches, folded away
    TEXT_SAVE_FILE,        // the record saved to a file
    TEXT_LOAD_FILE,        // a file loaded in its place
    TEXT_FILE_REFUSED,     // a file that is not a record: nothing replaced
    TEXT_FILE_LOADED,      // a file loaded
    TEXT_UNREADABLE,       // the stored record could not be read: started afresh, kept aside
    LESSON_TEXTS,
};
const char* LessonText(LessonTextId id);

// A picture a child is chosen by: its name (also what a screen reader says) and its colour as
// 0xRRGGBB. The page draws its shape. Answers picture 0's for a number out of range.
struct LessonPicture {
    const char* name;
    int colour;
};
const LessonPicture& PictureInfo(int picture);

// Texts with a number or a time in them, for the page.
const size_t LESSON_WORDS_SIZE = 160;
// A stage's stars as shown ("★3") and as said ("ほし 3").
void FormatStars(int stars, char (&text)[LESSON_WORDS_SIZE]);
void FormatStarsSaid(int stars, char (&text)[LESSON_WORDS_SIZE]);
// The celebration of a stage passed: "ちょうど クリア！".
void FormatStageCleared(int stage, char (&text)[LESSON_WORDS_SIZE]);
// The right time shown after an answer: "3:55「3じ 55ふん」".
void FormatShownTime(LessonTime time, int stage, char (&text)[LESSON_WORDS_SIZE]);
// A child for the grown-ups: the questions asked and the day last practised
// ("もんだい 12 もん・さいごに れんしゅうした日 2026/12/13", or まだ for never).
void FormatChildLine(const ChildSummary& summary, char (&text)[LESSON_WORDS_SIZE]);
