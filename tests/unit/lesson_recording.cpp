/*
 * Implements the recording front end. UseLessonRecording clears the global lessonRecording and
 * points every lessonFrontEnd callback at a function here. Each callback formats its effect as one
 * line and appends it through Note. TakeLessonEffects hands those lines over and empties the list,
 * and StoreRecord also keeps the stored text and counts the stores. UseLessonRecording has to run
 * before a session, or its effects do not land here.
 */
#include "tests/unit/lesson_recording.h"

#include <initializer_list>

LessonRecording lessonRecording;

namespace {

// Indexed directly by v.highlight and v.kind in ShowVerdict, so the order of each array follows
// those values.
const char* const HIGHLIGHTS[] = {"none",        "both-hands", "hour-hand",
                                  "minute-hand", "numerals",   "direction"};
const char* const VERDICTS[] = {"right", "again", "shown"};

void Note(const std::string& effect) {
    lessonRecording.effects.push_back(effect);
}

// Each line is built by appending: GCC 12 warns wrongly (-Wrestrict) on some chains of +.
void Ask(const LessonQuestion& q) {
    std::string line = q.mode == LESSON_READ ? "ask read " : "ask set ";
    line += TimeWords(q.time);
    if (q.comeback)
        line += " back";
    // A read question lists each choice as time/mistake key; a set question names the starting
    // time of the hands instead.
    if (q.mode == LESSON_READ) {
        for (int k = 0; k < LESSON_CHOICES; k++) {
            line += " ";
            line += TimeWords(q.choices[k]);
            line += "/";
            line += MistakeInfo(q.choiceMistakes[k]).key;
        }
    } else {
        line += " from ";
        line += TimeWords(q.hands);
    }
    Note(line);
}

void ShowHands(LessonTime hands) {
    std::string line = "hands ";
    line += TimeWords(hands);
    Note(line);
}

void ShowVerdict(const LessonVerdict& v) {
    std::string line = "verdict ";
    for (const char* word :
         {VERDICTS[v.kind], MistakeInfo(v.mistake).key, HIGHLIGHTS[v.highlight]}) {
        line += word;
        line += " ";
    }
    line += TimeWords(v.right);
    line += " stars ";
    line += std::to_string(v.stars);
    Note(line);
}

void Say(const int* clips, int count) {
    std::string line = "say";
    for (int k = 0; k < count; k++) {
        line += " ";
        line += std::to_string(clips[k]);
    }
    Note(line);
}

void Celebrate(int stage, int opened) {
    std::string line = "celebrate ";
    line += std::to_string(stage);
    line += " ";
    line += std::to_string(opened);
    Note(line);
}

void StoreRecord(const char* text) {
    Note("store");
    lessonRecording.stored = text;
    lessonRecording.stores++;
}

} // namespace

std::string TimeWords(LessonTime time) {
    char text[LESSON_DIGITS_SIZE];
    FormatLessonDigits(time, text);
    return text;
}

void UseLessonRecording() {
    lessonRecording = LessonRecording{};
    lessonFrontEnd = LessonFrontEnd{
        .ask = Ask,
        .showHands = ShowHands,
        .showVerdict = ShowVerdict,
        .say = Say,
        .celebrate = Celebrate,
        .storeRecord = StoreRecord,
    };
}

std::vector<std::string> TakeLessonEffects() {
    std::vector<std::string> taken;
    // Swapping leaves the recording's list empty, so the next call returns only effects recorded
    // later.
    taken.swap(lessonRecording.effects);
    return taken;
}
