// A learning-path session: passing a stage, the times that come back, setting the hands, the
// children kept apart, and the record stored after every answer.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "core/clock/random.h"
#include "core/lesson/lesson.h"
#include "tests/unit/lesson_recording.h"

namespace {

// Every session starts from a clean recording and the initial random state, stirred by stirSeconds
// to reach other draws. It is opened with no stored record on a fixed day.
LessonSession Opened(int stirSeconds = 0) {
    UseLessonRecording();
    randomState = InitialRandomState();
    StirRandom(stirSeconds);
    LessonSession s;
    LessonOpen(s, "", 0, 20261213);
    return s;
}

// The hands set to time, the minute first (it carries the hour), then the hour.
void SetHands(LessonSession& s, LessonTime time) {
    LessonMoveMinuteHand(s, time.minute);
    LessonMoveHourHand(s, time.hour);
}

void Give(LessonSession& s, bool right) {
    const LessonQuestion& q = s.question;
    if (q.mode == LESSON_READ) {
        // A wrong read answer is the choice after the right one, wrapping around at
        // LESSON_CHOICES.
        LessonAnswer(s, right ? q.rightChoice : (q.rightChoice + 1) % LESSON_CHOICES);
    } else {
        // A wrong setting is the asked time changed by MISTAKE_OTHER; LessonDone then judges the
        // hands.
        SetHands(s, right ? q.time : MistakenAnswer(q.time, MISTAKE_OTHER, 0));
        LessonDone(s);
    }
}

// One question answered: 'R' right at once, 'W' wrong then right, 'X' wrong twice.
void Answer(LessonSession& s, char how) {
    Give(s, how == 'R');
    // A second try comes only after a wrong first one: it is right for 'W' and wrong again for
    // 'X'.
    if (how != 'R')
        Give(s, how == 'W');
}

bool Said(const std::vector<std::string>& effects, const std::string& line) {
    for (const std::string& effect : effects)
        if (effect == line)
            return true;
    return false;
}

} // namespace

TEST_CASE("a stage is passed with 8 of the last 10 right at the first try, at least 10 asked") {
    struct Case {
        const char* answers;
        int passedAt; // the question that passes, 0 for none
    };
    // Traces: "WWWRRRRRRRR" has only 7 right in its first ten, but its last ten, WWRRRRRRRR, give
    // 8 at question 11. "RWWWRRRRRRRRR" reaches 8 only at question 12. "RRRRRRRWWWRR" never gets
    // past 7. Nine answers are too few however many are right.
    const Case cases[] = {
        {"RRRRRRRRRR", 10},      {"RRRRRRRRR", 0},      {"WRRRRRRRRR", 10},  {"WWRRRRRRRR", 10},
        {"XXRRRRRRRR", 10},      {"WWWRRRRRRRR", 11},   {"RRWRRWRRWRRW", 0}, {"WRWRRRRRRRR", 10},
        {"RRRRRRRRRRWWWWW", 10}, {"RWWWRRRRRRRRR", 12}, {"RRRRRRRWWWRR", 0},
    };
    for (const Case& c : cases) {
        CAPTURE(c.answers);
        LessonSession s = Opened();
        REQUIRE(LessonChooseChild(s, 3) == 0);
        REQUIRE(LessonBeginStage(s, 1));
        int passedAt = 0, celebrations = 0;
        const std::string answers = c.answers;
        for (size_t k = 0; k < answers.size(); k++) {
            Answer(s, answers[k]);
            const StageProgress& stage = s.record.children[0].stages[0];
            if (stage.passed && passedAt == 0)
                passedAt = static_cast<int>(k) + 1;
            // The celebration is requested by LessonNext after the passing answer, so effects are
            // taken only after it.
            LessonNext(s);
            for (const std::string& effect : TakeLessonEffects())
                celebrations += effect == "celebrate 1 2" ? 1 : 0;
            // Leaving and beginning stage 1 again keeps every answer on stage 1. Its question
            // count then equals the string's length, and answers after the pass are still checked
            // for a second celebration.
            if (s.phase == PHASE_CELEBRATING) {
                LessonLeaveStage(s);
                REQUIRE(LessonBeginStage(s, 1));
            }
        }
        CHECK(passedAt == c.passedAt);
        CHECK(celebrations == (c.passedAt ? 1 : 0));
        CHECK(s.record.children[0].stages[1].open == (c.passedAt != 0));
        CHECK(s.record.children[0].stages[0].questions == static_cast<int>(answers.size()));
    }
}

TEST_CASE("after the celebration the next stage's first question is asked") {
    LessonSession s = Opened();
    LessonChooseChild(s, 0);
    // Stage 2 stays closed until stage 1 is passed.
    CHECK_FALSE(LessonBeginStage(s, 2));
    REQUIRE(LessonBeginStage(s, 1));
    for (int k = 0; k < 10; k++) {
        Answer(s, 'R');
        // No LessonNext after the tenth answer, so the next one can be checked on its own for the
        // celebration.
        if (k < 9)
            LessonNext(s);
    }
    TakeLessonEffects();
    LessonNext(s);
    CHECK(TakeLessonEffects() == std::vector<std::string>{"celebrate 1 2", "say 910"});
    CHECK(s.phase == PHASE_CELEBRATING);
    // The second LessonNext leaves the celebration and moves to the stage the pass opened.
    LessonNext(s);
    CHECK(s.stage == 2);
    CHECK(s.phase == PHASE_ASKING);
    CHECK(StageHasTime(2, s.question.time));
}

TEST_CASE("a time answered wrong twice comes back 2 or 3 questions later and at the next visit") {
    // Forty stirs of the random state cover different draws of which later question brings the
    // missed time back.
    for (int stir = 0; stir < 40; stir++) {
        CAPTURE(stir);
        LessonSession s = Opened(stir * 7);
        LessonChooseChild(s, 1);
        // The first argument is a child slot and the second a stage number, as
        // children[0].stages[3] being opened by (0, 4) shows further down.
        LessonOpenStage(s, 0, 3);
        REQUIRE(LessonBeginStage(s, 3));
        const LessonTime missed = s.question.time;
        Answer(s, 'X');
        // A time missed twice is kept in the record straight away, as a back line for stage 3.
        CHECK(lessonRecording.stored.find("back 3 ") != std::string::npos);
        int cameBackAt = 0;
        for (int k = 1; k <= 4; k++) {
            LessonNext(s);
            if (s.question.comeback) {
                CHECK(s.question.time == missed);
                CHECK(cameBackAt == 0);
                cameBackAt = k;
            }
            Answer(s, 'R');
        }
        CHECK((cameBackAt == 2 || cameBackAt == 3));
        // The next visit begins with it, once.
        LessonLeaveStage(s);
        REQUIRE(LessonBeginStage(s, 3));
        CHECK(s.question.comeback);
        CHECK(s.question.time == missed);
        Answer(s, 'R');
        CHECK(lessonRecording.stored.find("back 3 ") == std::string::npos);
        for (int k = 0; k < 4; k++) {
            LessonNext(s);
            CHECK_FALSE(s.question.comeback);
            Answer(s, 'R');
        }
    }
}

TEST_CASE("the times that come back survive a reload, and a full list forgets its oldest") {
    LessonSession s = Opened();
    LessonChooseChild(s, 1);
    LessonOpenStage(s, 0, 5);
    REQUIRE(LessonBeginStage(s, 5));
    std::vector<LessonTime> missed;
    // Each newly asked time is missed twice so that it is kept. Times that come back are answered
    // right so they are not kept again. In total, LESSON_MAX_COMEBACKS + 2 misses overflow the
    // list by two.
    while (missed.size() < LESSON_MAX_COMEBACKS + 2) {
        if (!s.question.comeback)
            missed.push_back(s.question.time);
        Answer(s, s.question.comeback ? 'R' : 'X');
        LessonNext(s);
    }
    const std::string text = lessonRecording.stored;
    LessonSession again = Opened();
    // Reopened from the stored text on a later day, the list holds the newest LESSON_MAX_COMEBACKS
    // misses, oldest first, so missed[0] and missed[1] are gone.
    REQUIRE(LessonOpen(again, text.data(), text.size(), 20261214) == RECORD_READ);
    const ChildRecord& child = again.record.children[0];
    REQUIRE(child.comebackCount == LESSON_MAX_COMEBACKS);
    CHECK(child.comebacks[0].time == missed[2]);
    CHECK(child.comebacks[LESSON_MAX_COMEBACKS - 1].time == missed.back());
    REQUIRE(LessonChooseChild(again, 1) == 0);
    REQUIRE(LessonBeginStage(again, 5));
    CHECK(again.question.comeback);
    CHECK(again.question.time == missed[2]);
    // child refers into again.record, so it sees the kept time removed once the stage asked it.
    CHECK(child.comebackCount == LESSON_MAX_COMEBACKS - 1); // asked; kept again only if missed
}

TEST_CASE("feedback: right, wrong once with its hint, wrong twice with the answer shown") {
    LessonSession s = Opened();
    LessonChooseChild(s, 2);
    LessonOpenStage(s, 0, 4);
    REQUIRE(LessonBeginStage(s, 4));
    // The effects of choosing and beginning are dropped, so only the answers' effects are
    // compared.
    TakeLessonEffects();
    const LessonQuestion q = s.question;
    REQUIRE(q.mode == LESSON_READ);
    const int wrong = (q.rightChoice + 1) % LESSON_CHOICES;
    const MistakeKind& kind = MistakeInfo(q.choiceMistakes[wrong]);
    int spoken[LESSON_SPOKEN_CLIPS];
    SpokenLessonTime(q.time, 4, spoken);
    const std::string time = TimeWords(q.time);
    const std::string highlights[] = {"none",        "both-hands", "hour-hand",
                                      "minute-hand", "numerals",   "direction"};

    // The first wrong answer gives an "again" verdict with the wrong choice's mistake key and
    // highlight, then clip 600 followed by that kind's hint clip, then the store.
    LessonAnswer(s, wrong);
    CHECK(TakeLessonEffects() ==
          std::vector<std::string>{"verdict again " + std::string(kind.key) + " " +
                                       highlights[kind.highlight] + " " + time + " stars 0",
                                   "say 600 " + std::to_string(kind.hintClip), "store"});
    CHECK(s.phase == PHASE_TRY_AGAIN);
    LessonNext(s); // the same question stays until it is answered
    CHECK(TakeLessonEffects().empty());
    // The second wrong answer gives a "shown" verdict, then clip 909 followed by the two clips
    // that speak the right time.
    LessonAnswer(s, wrong);
    CHECK(TakeLessonEffects() ==
          std::vector<std::string>{
              "verdict shown " + std::string(kind.key) + " " + highlights[kind.highlight] + " " +
                  time + " stars 0",
              "say 909 " + std::to_string(spoken[0]) + " " + std::to_string(spoken[1]), "store"});
    LessonAnswer(s, q.rightChoice); // answered already
    CHECK(TakeLessonEffects().empty());

    LessonNext(s);
    TakeLessonEffects();
    const LessonQuestion next = s.question;
    SpokenLessonTime(next.time, 4, spoken);
    LessonAnswer(s, next.rightChoice);
    CHECK(TakeLessonEffects() ==
          std::vector<std::string>{
              "verdict right right none " + TimeWords(next.time) + " stars 1",
              "say 601 " + std::to_string(spoken[0]) + " " + std::to_string(spoken[1]), "store"});
    const ChildRecord& child = s.record.children[0];
    // Both wrong answers to the first question counted toward the same mistake kind.
    CHECK(child.mistakes[kind.mistake] == 2);
    CHECK(child.lastDay == 20261213);
    CHECK(child.stages[3].questions == 2);
    // A value of 1 from wrong then right means the newest answer sits in bit 0.
    CHECK(child.stages[3].recentBits == 1); // wrong, then right
}

TEST_CASE("setting the clock: the minute hand carries the hour, the hour hand keeps the minutes") {
    LessonSession s = Opened();
    LessonChooseChild(s, 0);
    LessonOpenStage(s, 0, 5);
    REQUIRE(LessonBeginStage(s, 5));
    Answer(s, 'R');
    LessonNext(s);
    Answer(s, 'R');
    LessonNext(s);
    REQUIRE(s.question.mode == LESSON_SET); // every third question
    REQUIRE(s.hands == LessonTime{0, 0});
    TakeLessonEffects();
    LessonMoveMinuteHand(s, 50); // the short way: back past twelve
    LessonMoveMinuteHand(s, 10); // forward past twelve again
    LessonMoveHourHand(s, 3);
    LessonStepHands(s, ARROW_MINUTE_DOWN);
    LessonStepHands(s, ARROW_HOUR_DOWN);
    LessonStepHands(s, ARROW_HOUR_UP);
    LessonStepHands(s, ARROW_MINUTE_UP);
    LessonMoveMinuteHand(s, 60); // not a minute
    LessonMoveHourHand(s, 12);   // not an hour
    // Traced from 0:00: minute 50, going back past twelve, takes the hour to 11 (11:50). Minute
    // 10, going forward past twelve again, brings hour 0, shown as 12:10. Then come 3:10 and the
    // four arrow steps; 60 and 12 add no line.
    CHECK(TakeLessonEffects() == std::vector<std::string>{"hands 11:50", "hands 12:10",
                                                          "hands 3:10", "hands 3:09", "hands 2:09",
                                                          "hands 3:09", "hands 3:10"});
    // The mistake read from the hands set: the right time's swap.
    const LessonTime target = s.question.time;
    const LessonTime swapped = MistakenAnswer(target, MISTAKE_SWAPPED, 0);
    SetHands(s, swapped);
    TakeLessonEffects();
    LessonDone(s);
    const std::vector<std::string> effects = TakeLessonEffects();
    REQUIRE(effects.size() == 3);
    // The first effect must be the "again" verdict for the mistake ClassifyAnswer reads from the
    // swapped hands; rfind at 0 tests for a prefix.
    CHECK(effects[0].rfind("verdict again " +
                               std::string(MistakeInfo(ClassifyAnswer(target, swapped)).key),
                           0) == 0);
    // Shown after a second wrong answer: the hands go to the right time.
    LessonDone(s);
    CHECK(Said(TakeLessonEffects(), "hands " + TimeWords(target)));
    LessonMoveMinuteHand(s, 5); // no question open: nothing moves
    CHECK(TakeLessonEffects().empty());
}

TEST_CASE("up to four children, each chosen by a picture, their progress apart") {
    LessonSession s = Opened();
    // Pictures run from 0 to LESSON_PICTURES - 1; any other value is refused with -1.
    CHECK(LessonChooseChild(s, -1) == -1);
    CHECK(LessonChooseChild(s, LESSON_PICTURES) == -1);
    CHECK(LessonChooseChild(s, 6) == 0);
    CHECK(lessonRecording.stores == 1); // a new child is stored at once
    CHECK(LessonChooseChild(s, 2) == 1);
    CHECK(LessonChooseChild(s, 7) == 2);
    CHECK(LessonChooseChild(s, 0) == 3);
    // Four children fill the record, so a fifth picture is refused. A picture already there
    // answers its slot without storing again.
    CHECK(LessonChooseChild(s, 1) == -1);
    CHECK(LessonChooseChild(s, 2) == 1);
    CHECK(lessonRecording.stores == 4);
    REQUIRE(LessonBeginStage(s, 1));
    Answer(s, 'R');
    CHECK(lessonRecording.stores == 5); // after every answer
    Answer(s, 'R');                     // answered already: nothing
    CHECK(lessonRecording.stores == 5);
    // The answer counted for slot 1, the child chosen last, and left slot 0 untouched.
    CHECK(s.record.children[1].stages[0].stars == 1);
    CHECK(s.record.children[0].stages[0].stars == 0);
    CHECK(s.record.children[0].lastDay == 0);

    // A grown-up opens a stage, and starts a child again.
    LessonOpenStage(s, 0, 4);
    CHECK(s.record.children[0].stages[3].open);
    CHECK_FALSE(s.record.children[1].stages[3].open);
    // Starting again clears slot 1's progress but keeps its picture, and returns the session to
    // choosing.
    LessonStartAgain(s, 1);
    CHECK(s.phase == PHASE_CHOOSING);
    CHECK(s.record.children[1].picture == 2);
    CHECK(s.record.children[1].stages[0].stars == 0);
    CHECK(s.record.children[0].stages[3].open);
}

namespace {

std::string TextOf(const LessonRecord& record) {
    char text[LESSON_RECORD_MAX + 1];
    REQUIRE(WriteLessonRecord(record, text, sizeof text) > 0);
    return text;
}

RecordReadResult Follow(LessonSession& s, const std::string& text) {
    return LessonFollowRecord(s, text.data(), text.size());
}

} // namespace

TEST_CASE("another tab's record is followed: the child kept by picture, its question too") {
    LessonSession s = Opened();
    LessonChooseChild(s, 6);
    REQUIRE(LessonChooseChild(s, 2) == 1);
    REQUIRE(LessonBeginStage(s, 1));
    Answer(s, 'R');
    LessonNext(s);
    const LessonQuestion asked = s.question;
    // The other tab has the same child first, further on, and a child of its own.
    LessonRecord other = FreshRecord();
    other.childCount = 3;
    other.children[0] = FreshChild(2);
    // Nine answers, all right: one more right answer brings 10 stars and, with ten recent answers
    // right, passes stage 1.
    other.children[0].stages[0] = StageProgress{true, false, 9, 9, 9, 0x1ff};
    other.children[1] = FreshChild(6);
    other.children[2] = FreshChild(4);
    TakeLessonEffects();
    const int stores = lessonRecording.stores;

    CHECK(Follow(s, TextOf(other)) == RECORD_READ);
    // The child is found by its picture, 2, which is now at slot 0 instead of slot 1.
    CHECK(s.child == 0);
    CHECK(s.stage == 1);
    CHECK(s.phase == PHASE_ASKING);
    CHECK(s.question.time == asked.time);
    CHECK(s.record.childCount == 3);
    // Nothing shown, said or stored back: the page redraws what it shows.
    CHECK(TakeLessonEffects().empty());
    CHECK(lessonRecording.stores == stores);
    // The next answer counts on from the record followed, and keeps the other tab's child.
    Answer(s, 'R');
    // Counting goes on from the other tab's nine stars, not from this tab's single star.
    CHECK(s.record.children[0].stages[0].stars == 10);
    CHECK(s.record.children[0].stages[0].passed);
    // The stored record still has the other tab's child with picture 4 and day 0.
    CHECK(lessonRecording.stored.find("child 4 0\n") != std::string::npos);
}

TEST_CASE("a followed record without the child, or with its stage closed, goes back to choosing") {
    LessonSession s = Opened();
    REQUIRE(LessonChooseChild(s, 2) == 0);
    LessonOpenStage(s, 0, 3);
    REQUIRE(LessonBeginStage(s, 3));
    // The child started again in the other tab: stage 3 is closed there.
    LessonRecord other = FreshRecord();
    other.childCount = 2;
    other.children[0] = FreshChild(5);
    other.children[1] = FreshChild(2);
    CHECK(Follow(s, TextOf(other)) == RECORD_READ);
    // Picture 2 is now at slot 1. Its stage 3 is closed there, so the session drops the stage and
    // goes back to choosing.
    CHECK(s.child == 1);
    CHECK(s.stage == 0);
    CHECK(s.phase == PHASE_CHOOSING);
    CHECK_FALSE(LessonBeginStage(s, 3));
    REQUIRE(LessonBeginStage(s, 1));

    // The child is not in the other tab's record at all.
    other.childCount = 1;
    CHECK(Follow(s, TextOf(other)) == RECORD_READ);
    CHECK(s.child == -1);
    CHECK(s.phase == PHASE_CHOOSING);
    CHECK_FALSE(LessonBeginStage(s, 1));
    // Picture 2 is added again, after picture 5 in slot 0.
    CHECK(LessonChooseChild(s, 2) == 1);
}

TEST_CASE("a record from another tab that does not read changes nothing here") {
    LessonSession s = Opened();
    LessonChooseChild(s, 2);
    REQUIRE(LessonBeginStage(s, 1));
    Answer(s, 'R');
    const std::string before = TextOf(s.record);
    const LessonTime asked = s.question.time;
    // Each refused text must leave the record, the child, the phase and the question exactly as
    // they were. "child 9 0" has a picture out of range and no end line.
    const struct {
        std::string text;
        RecordReadResult result;
    } cases[] = {
        {"", RECORD_EMPTY},
        {"horlo-lesson 1\nchild 9 0\n", RECORD_CORRUPT},
        {"horlo-lesson 2\nend\n", RECORD_NEWER},
        {before + std::string(LESSON_RECORD_MAX, ' '), RECORD_TOO_LARGE},
    };
    for (const auto& c : cases) {
        CAPTURE(c.result);
        CHECK(Follow(s, c.text) == c.result);
        CHECK(TextOf(s.record) == before);
        CHECK(s.child == 0);
        CHECK(s.phase == PHASE_ANSWERED);
        CHECK(s.question.time == asked);
    }
}

TEST_CASE("a time due again in this visit stays due when the record is followed") {
    LessonSession s = Opened();
    LessonChooseChild(s, 2);
    REQUIRE(LessonBeginStage(s, 1));
    Answer(s, 'X');
    const Comeback due = s.record.children[0].comebacks[0];
    // dueIn above 0 means the time waits for a later question in this visit.
    REQUIRE(due.dueIn > 0);
    // SAMPLE's back lines carry only a stage, an hour and a minute. Even so, the due count must
    // come through unchanged when the session follows its own stored text.
    CHECK(Follow(s, lessonRecording.stored) == RECORD_READ);
    REQUIRE(s.record.children[0].comebackCount == 1);
    CHECK(s.record.children[0].comebacks[0].dueIn == due.dueIn);
    CHECK(s.record.children[0].comebacks[0].time == due.time);
}
