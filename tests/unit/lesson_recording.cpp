#include "tests/unit/lesson_recording.h"

LessonRecording lessonRecording;

namespace {

const char* const HIGHLIGHTS[] = {"none",        "both-hands", "hour-hand",
                                  "minute-hand", "numerals",   "direction"};
const char* const VERDICTS[] = {"right", "again", "shown"};

void Note(const std::string& effect) {
    lessonRecording.effects.push_back(effect);
}

void Ask(const LessonQuestion& q) {
    std::string line = std::string("ask ") + (q.mode == LESSON_READ ? "read " : "set ") +
                       TimeWords(q.time) + (q.comeback ? " back" : "");
    if (q.mode == LESSON_READ)
        for (int k = 0; k < LESSON_CHOICES; k++)
            line += " " + TimeWords(q.choices[k]) + "/" + MistakeInfo(q.choiceMistakes[k]).key;
    else
        line += " from " + TimeWords(q.hands);
    Note(line);
}

void ShowHands(LessonTime hands) {
    Note("hands " + TimeWords(hands));
}

void ShowVerdict(const LessonVerdict& v) {
    Note(std::string("verdict ") + VERDICTS[v.kind] + " " + MistakeInfo(v.mistake).key + " " +
         HIGHLIGHTS[v.highlight] + " " + TimeWords(v.right) + " stars " + std::to_string(v.stars));
}

void Say(const int* clips, int count) {
    std::string line = "say";
    for (int k = 0; k < count; k++)
        line += " " + std::to_string(clips[k]);
    Note(line);
}

void Celebrate(int stage, int opened) {
    Note("celebrate " + std::to_string(stage) + " " + std::to_string(opened));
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
    taken.swap(lessonRecording.effects);
    return taken;
}
