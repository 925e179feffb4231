// The learning path's C side, compiled into its own standalone WebAssembly module, lesson.wasm,
// which the page loads only when れんしゅう is opened: the lesson's effects and the dial's drawing
// functions as functions the page imports (module "lesson"), and the entry points the page calls
// (the exports, all named lesson_...). The page draws, plays and stores what these ask for and
// reports the child's input through the exports; every rule is in core/lesson. Texts cross as
// UTF-8, NUL-terminated, at addresses in the module's memory; a text or an array answered by an
// export stays valid until the next call of the same export.
#include "core/clock/random.h"
#include "core/input/drag_rules.h"
#include "core/lesson/lesson.h"
#include "core/lesson/lesson_dial.h"

#if defined(__wasm__)
#define LESSON_IMPORT(name) __attribute__((import_module("lesson"), import_name(name)))
#else
#define LESSON_IMPORT(name)
#endif

// The dial's drawing functions, imported from the module "lesson" with the clock's signatures:
// webPainter.
#define PAINTER_IMPORT LESSON_IMPORT
#include "web/painter_imports.h"

// The effects the page carries out; each is documented at LessonFrontEnd in core/lesson/lesson.h.
extern "C" {
// A question as ASK_NUMBERS integers (AskField below): stage, mode (a LessonMode), hour, minute,
// 1 when the time comes back, the right choice (0 to 2; -1 when the hands are set); the three
// choices as hour, minute, mistake (a Mistake); where the hands start as hour, minute.
LESSON_IMPORT("ask") void ImportAsk(const int* numbers);
LESSON_IMPORT("showHands") void ImportShowHands(int hour, int minute);
// kind is a LessonVerdictKind, mistake a Mistake, highlight a DialHighlight; hour and minute the
// right time; stars the stage's stars now.
LESSON_IMPORT("showVerdict")
void ImportShowVerdict(int kind, int mistake, int highlight, int hour, int minute, int stars);
// count clip numbers at clips.
LESSON_IMPORT("say") void ImportSay(const int* clips, int count);
LESSON_IMPORT("celebrate") void ImportCelebrate(int stage, int opened);
LESSON_IMPORT("storeRecord") void ImportStoreRecord(const char* text);
}

namespace {

// Where each number sits in the arrays handed to the page, and how many each holds
// (tools/gen-ids.js gives the page these).
enum ChoiceField { CHOICE_HOUR, CHOICE_MINUTE, CHOICE_MISTAKE, CHOICE_FIELDS };
enum StageField { STAGE_OPEN, STAGE_PASSED, STAGE_STARS, STAGE_FIELDS };
enum AskField {
    ASK_STAGE,
    ASK_MODE,
    ASK_HOUR,
    ASK_MINUTE,
    ASK_COMEBACK,
    ASK_RIGHT_CHOICE,
    ASK_CHOICES, // CHOICE_FIELDS for each choice
    ASK_HANDS_HOUR = ASK_CHOICES + CHOICE_FIELDS * LESSON_CHOICES,
    ASK_HANDS_MINUTE,
    ASK_NUMBERS,
};
enum SummaryField {
    SUMMARY_PICTURE,
    SUMMARY_QUESTIONS,
    SUMMARY_LAST_DAY,
    SUMMARY_TOP_MISTAKE,
    SUMMARY_STAGES, // STAGE_FIELDS for each stage
    SUMMARY_NUMBERS = SUMMARY_STAGES + STAGE_FIELDS * LESSON_STAGES,
};
enum PlaceField { PLACE_CHILD, PLACE_STAGE, PLACE_NUMBERS };
const int CHILDREN_NUMBERS = 1 + LESSON_MAX_CHILDREN; // the count, then each child's picture

void WebAsk(const LessonQuestion& q) {
    int asked[ASK_NUMBERS];
    asked[ASK_STAGE] = q.stage;
    asked[ASK_MODE] = q.mode;
    asked[ASK_HOUR] = q.time.hour;
    asked[ASK_MINUTE] = q.time.minute;
    asked[ASK_COMEBACK] = q.comeback ? 1 : 0;
    asked[ASK_RIGHT_CHOICE] = q.rightChoice;
    for (int k = 0; k < LESSON_CHOICES; k++) {
        int* choice = asked + ASK_CHOICES + CHOICE_FIELDS * k;
        choice[CHOICE_HOUR] = q.choices[k].hour;
        choice[CHOICE_MINUTE] = q.choices[k].minute;
        choice[CHOICE_MISTAKE] = q.choiceMistakes[k];
    }
    asked[ASK_HANDS_HOUR] = q.hands.hour;
    asked[ASK_HANDS_MINUTE] = q.hands.minute;
    ImportAsk(asked);
}

void WebShowHands(LessonTime hands) {
    ImportShowHands(hands.hour, hands.minute);
}

void WebShowVerdict(const LessonVerdict& v) {
    ImportShowVerdict(v.kind, v.mistake, v.highlight, v.right.hour, v.right.minute, v.stars);
}

LessonSession session;
// Where the page writes the stored text before lesson_open, and where lesson_record writes it.
char recordText[LESSON_RECORD_MAX + 1];
int numbers[SUMMARY_NUMBERS];
char text[LESSON_READING_SIZE];
char words[LESSON_WORDS_SIZE];

void UseWebFrontEnd() {
    lessonFrontEnd = LessonFrontEnd{
        .ask = WebAsk,
        .showHands = WebShowHands,
        .showVerdict = WebShowVerdict,
        .say = ImportSay,
        .celebrate = ImportCelebrate,
        .storeRecord = ImportStoreRecord,
    };
}

LessonTime TimeOf(int hour, int minute) {
    return LessonTime{(hour % 12 + 12) % 12, (minute % 60 + 60) % 60};
}

bool ValidChild(int child) {
    return child >= 0 && child < session.record.childCount;
}

} // namespace

extern "C" {

// Room for a stored record of up to LESSON_RECORD_MAX bytes and its terminator.
char* lesson_record_buffer() {
    return recordText;
}

// The learning path opens on day today (YYYYMMDD), its questions stirred by calendarSeconds
// since 1970, with the stored record: length bytes written in the record buffer (as much of it
// as fits; 0 when nothing is stored). Answers a RecordReadResult: anything but RECORD_READ and
// RECORD_EMPTY leaves a fresh record, and the page keeps the text aside and tells the grown-up.
int lesson_open(int length, int today, int calendarSeconds) {
    UseWebFrontEnd();
    BuildDialTables(); // before the dial's first paint
    randomState = InitialRandomState();
    StirRandom(calendarSeconds);
    return LessonOpen(session, recordText, length < 0 ? 0 : static_cast<size_t>(length), today);
}

// A record of length bytes written in the record buffer (loaded from a file, say), checked as
// lesson_open reads one, and nothing replaced: answers a RecordReadResult.
int lesson_check_record(int length) {
    LessonRecord checked;
    return ReadLessonRecord(recordText, length < 0 ? 0 : static_cast<size_t>(length), &checked);
}

// Another tab stored the record: length bytes written in the record buffer (0 when it was
// removed). Answers a RecordReadResult; anything but RECORD_READ changes nothing here.
int lesson_follow_record(int length) {
    return LessonFollowRecord(session, recordText, length < 0 ? 0 : static_cast<size_t>(length));
}

// Where the session stands: the child chosen (-1 for none) and the stage being visited (0 for
// none), as PLACE_NUMBERS integers.
const int* lesson_place() {
    numbers[PLACE_CHILD] = session.child;
    numbers[PLACE_STAGE] = session.phase == PHASE_CHOOSING ? 0 : session.stage;
    return numbers;
}

// The record as it stands, as stored (for saving it to a file).
const char* lesson_record() {
    if (WriteLessonRecord(session.record, recordText, sizeof recordText) == 0)
        recordText[0] = '\0';
    return recordText;
}

// The child with picture (0 to 7), added when new: answers the child's index, or -1.
int lesson_choose_child(int picture) {
    return LessonChooseChild(session, picture);
}

// 1 when the stage (1 to 6) is open and its first question is asked, else 0.
int lesson_begin_stage(int stage) {
    return LessonBeginStage(session, stage) ? 1 : 0;
}

// よむ: the answer in place choice (0 to 2) picked.
void lesson_answer(int choice) {
    LessonAnswer(session, choice);
}

// あわせる: the minute hand or the hour hand dragged toward the pointer at (dx, dy) pixels from
// the dial's centre, the dial's shorter side dialSide.
void lesson_drag_minute(int dx, int dy, int dialSide) {
    const int minute = MinuteTowardPointer(dx, dy, dialSide);
    if (minute >= 0)
        LessonMoveMinuteHand(session, minute);
}

void lesson_drag_hour(int dx, int dy, int dialSide) {
    const int hour = HourTowardPointer(dx, dy, dialSide, session.hands.minute);
    if (hour >= 0)
        LessonMoveHourHand(session, hour);
}

// あわせる: the hand (a LessonHand) a press at (dx, dy) from the dial's centre takes hold of, on
// the hands as set.
int lesson_hand_at(int dx, int dy, int dialSide) {
    return HandAtPointer(session.hands, dx, dy, dialSide);
}

// The numerals' font of a w x h dial: its height, then its width.
const int* lesson_dial_font(int w, int h) {
    const FontSize font = LessonDialFont(w, h);
    static int size[2];
    size[0] = font.height;
    size[1] = font.width;
    return size;
}

// The face of a w x h dial, drawn with the page's drawing functions for the page to keep.
void lesson_draw_face(int w, int h) {
    DrawLessonDialFace(webPainter, w, h);
}

// A paint of a w x h dial with the hands at hour:minute and the highlight (a DialHighlight) the
// verdict named, HIGHLIGHT_NONE for none, with the page's drawing functions.
void lesson_paint(int w, int h, int hour, int minute, int highlight) {
    const DialHighlight lit = highlight >= HIGHLIGHT_NONE && highlight <= HIGHLIGHT_DIRECTION
                                  ? static_cast<DialHighlight>(highlight)
                                  : HIGHLIGHT_NONE;
    PaintLessonDial(webPainter, TimeOf(hour, minute), lit, w, h);
}

// あわせる: an arrow (a LessonArrow) pressed.
void lesson_step(int arrow) {
    if (arrow >= ARROW_MINUTE_UP && arrow <= ARROW_HOUR_DOWN)
        LessonStepHands(session, static_cast<LessonArrow>(arrow));
}

// あわせる: "できた".
void lesson_done() {
    LessonDone(session);
}

// The verdict or the celebration has been seen and heard: go on.
void lesson_next() {
    LessonNext(session);
}

// Back to the stages.
void lesson_leave_stage() {
    LessonLeaveStage(session);
}

// A grown-up opens stage for child, or starts child again.
void lesson_open_stage(int child, int stage) {
    LessonOpenStage(session, child, stage);
}

void lesson_start_again(int child) {
    LessonStartAgain(session, child);
}

// The children: their count, then each one's picture.
const int* lesson_children() {
    int* at = numbers;
    *at++ = session.record.childCount;
    for (int c = 0; c < session.record.childCount; c++)
        *at++ = session.record.children[c].picture;
    return numbers;
}

// What the grown-ups see of child: picture, questions, the day last practised (YYYYMMDD, 0 for
// never), the top mistake (a Mistake); then for each stage 1 to 6: open, passed, stars. Null for
// no such child.
const int* lesson_summary(int child) {
    if (!ValidChild(child))
        return nullptr;
    const ChildSummary summary = SummaryOf(session.record.children[child]);
    numbers[SUMMARY_PICTURE] = summary.picture;
    numbers[SUMMARY_QUESTIONS] = summary.questions;
    numbers[SUMMARY_LAST_DAY] = summary.lastDay;
    numbers[SUMMARY_TOP_MISTAKE] = summary.topMistake;
    for (int n = 0; n < LESSON_STAGES; n++) {
        int* stage = numbers + SUMMARY_STAGES + STAGE_FIELDS * n;
        stage[STAGE_OPEN] = summary.open[n];
        stage[STAGE_PASSED] = summary.passed[n];
        stage[STAGE_STARS] = summary.stars[n];
    }
    return numbers;
}

// The grown-ups' sentence about child's top mistake and what helps at home.
const char* lesson_advice(int child) {
    return ValidChild(child) ? SummaryOf(session.record.children[child]).advice : "";
}

const char* lesson_stage_name(int stage) {
    return StageName(stage);
}

const char* lesson_stage_teaches(int stage) {
    return StageTeaches(stage);
}

// The hint for mistake (a Mistake), as its clip says it; "" for none.
const char* lesson_hint(int mistake) {
    return mistake >= MISTAKE_NONE && mistake < MISTAKE_KINDS
               ? MistakeInfo(static_cast<Mistake>(mistake)).hint
               : "";
}

// A time as an answer shows it: digits ("3:55"), the reading under them ("3じ 55ふん", with はん
// at stage 2), which is also its accessible name, and the reading in kana alone.
const char* lesson_digits(int hour, int minute) {
    char digits[LESSON_DIGITS_SIZE];
    FormatLessonDigits(TimeOf(hour, minute), digits);
    for (size_t k = 0; k < LESSON_DIGITS_SIZE; k++)
        text[k] = digits[k];
    return text;
}

const char* lesson_reading(int hour, int minute, int stage) {
    FormatLessonReading(TimeOf(hour, minute), stage, text);
    return text;
}

const char* lesson_kana(int hour, int minute, int stage) {
    FormatLessonKana(TimeOf(hour, minute), stage, text);
    return text;
}

// The words of the screens by number (a LessonTextId); "" for none.
const char* lesson_text(int id) {
    return LessonText(static_cast<LessonTextId>(id));
}

// A picture (0 to 7) a child is chosen by: its name, and its colour as 0xRRGGBB.
const char* lesson_picture_name(int picture) {
    return PictureInfo(picture).name;
}

int lesson_picture_colour(int picture) {
    return PictureInfo(picture).colour;
}

// Stars as shown ("★3") and as said ("ほし 3").
const char* lesson_stars(int stars) {
    FormatStars(stars, words);
    return words;
}

const char* lesson_stars_said(int stars) {
    FormatStarsSaid(stars, words);
    return words;
}

// A stage passed, celebrated: "ちょうど クリア！".
const char* lesson_stage_cleared(int stage) {
    FormatStageCleared(stage, words);
    return words;
}

// The right time as a verdict shows it: "3:55「3じ 55ふん」".
const char* lesson_shown_time(int hour, int minute, int stage) {
    FormatShownTime(TimeOf(hour, minute), stage, words);
    return words;
}

// A child's questions and the day last practised, for the grown-ups; "" for no such child.
const char* lesson_child_line(int child) {
    if (!ValidChild(child))
        return "";
    FormatChildLine(SummaryOf(session.record.children[child]), words);
    return words;
}
}

static_assert(CHILDREN_NUMBERS <= SUMMARY_NUMBERS && int{PLACE_NUMBERS} <= int{SUMMARY_NUMBERS},
              "one array holds the summary, the children and the place");
