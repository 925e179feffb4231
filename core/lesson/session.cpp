/*
 * Runs a child's practice as a state machine over LessonSession, and every question, verdict, hand
 * move, utterance and stored record goes out through lessonFrontEnd. LessonOpen reads the record,
 * LessonChooseChild picks a child, LessonBeginStage starts a visit, and Ask sets each question. A
 * pressed choice, or hands set and then LessonDone, reaches Judge, which updates progress, shows
 * and says the verdict, and stores the record. LessonNext then asks again or celebrates a passed
 * stage. Times missed twice come back later in the visit and in later visits.
 */
#include "core/lesson/lesson.h"

#include "core/clock/clock_steps.h"
#include "core/clock/random.h"
#include "core/input/drag_rules.h"
#include "res/resource.h"
#include "res/voice/lesson/clips.h"

LessonFrontEnd lessonFrontEnd;

namespace {

// Every third question of a visit is set on the dial, the others read from it.
const int SET_EVERY = 3;
// A time answered wrong twice comes back this many questions later, or one more.
const int COMEBACK_AFTER = 2;
// Draws made to avoid asking the time just asked again.
const int REDRAWS = 3;
const int MAX_SAID = 4;

// The clips of one utterance.
struct Said {
    int clips[MAX_SAID] = {};
    int count = 0;

    void Add(int clip) {
        if (count < MAX_SAID)
            clips[count++] = clip;
    }
    void AddTime(LessonTime time, int stage) {
        int spoken[LESSON_SPOKEN_CLIPS];
        SpokenLessonTime(time, stage, spoken);
        for (int clip : spoken)
            Add(clip);
    }
    void Say() const { lessonFrontEnd.say(clips, count); }
};

bool ValidStage(int stage) {
    return stage >= 1 && stage <= LESSON_STAGES;
}

// WriteLessonRecord answers 0 for a record too large for the buffer, and then nothing is stored.
void Store(const LessonSession& s) {
    char text[LESSON_RECORD_MAX + 1];
    if (WriteLessonRecord(s.record, text, sizeof text) > 0)
        lessonFrontEnd.storeRecord(text);
}

// Shifting keeps the list oldest first, which AddComeback relies on when a full list drops entry
// 0.
void RemoveComeback(ChildRecord& child, int index) {
    for (int k = index; k + 1 < child.comebackCount; k++)
        child.comebacks[k] = child.comebacks[k + 1];
    child.comebackCount--;
}

// Missed twice: due again in this visit, and kept for the next one. A full list forgets its
// oldest time.
void AddComeback(LessonSession& s, LessonTime time) {
    ChildRecord& child = s.record.children[s.child];
    const int dueIn = COMEBACK_AFTER + NextRandom(2);
    // A time already kept for this stage only has its countdown restarted; it never gets a second
    // entry.
    for (int k = 0; k < child.comebackCount; k++) {
        Comeback& back = child.comebacks[k];
        if (back.stage == s.stage && back.time == time) {
            back.dueIn = dueIn;
            return;
        }
    }
    if (child.comebackCount == LESSON_MAX_COMEBACKS)
        RemoveComeback(child, 0);
    child.comebacks[child.comebackCount++] = Comeback{s.stage, time, dueIn, false};
}

// The next question's time: one kept from an earlier visit first, then one due again in this
// visit, else a new one, not the time just asked if it can help it.
LessonTime NextTime(LessonSession& s, bool* comeback) {
    ChildRecord& child = s.record.children[s.child];
    *comeback = true;
    // A kept time is dropped once it is asked, so it comes once a visit; missing it twice again
    // keeps it anew through AddComeback.
    for (int k = 0; k < child.comebackCount; k++) {
        if (child.comebacks[k].stage == s.stage && child.comebacks[k].pending) {
            const LessonTime time = child.comebacks[k].time;
            RemoveComeback(child, k);
            return time;
        }
    }
    int due = -1;
    // Each question counts down every waiting time of this stage. The first to reach 0 is asked
    // and stays in the list with dueIn 0, and it is skipped from then on until AddComeback
    // restarts it.
    for (int k = 0; k < child.comebackCount; k++) {
        Comeback& back = child.comebacks[k];
        if (back.stage != s.stage || back.dueIn == 0)
            continue;
        back.dueIn--;
        if (back.dueIn == 0) {
            if (due < 0)
                due = k;
            else
                back.dueIn = 1; // two due at once: the later one waits a question
        }
    }
    if (due >= 0)
        return child.comebacks[due].time;
    *comeback = false;
    LessonTime time = DrawStageTime(s.stage);
    // The check s.asked > 0 keeps the last visit's question out of the comparison; after three
    // redraws a repeat stands.
    for (int k = 0; k < REDRAWS && s.asked > 0 && time == s.question.time; k++)
        time = DrawStageTime(s.stage);
    return time;
}

void Ask(LessonSession& s, bool greet) {
    LessonQuestion q = {};
    q.stage = s.stage;
    q.time = NextTime(s, &q.comeback);
    // Taken before asked counts this question: asked 0 and 1 give read questions, while 2 and 5
    // give set questions.
    q.mode = s.asked % SET_EVERY == SET_EVERY - 1 ? LESSON_SET : LESSON_READ;
    q.rightChoice = -1;
    s.asked++;
    Said said;
    if (greet)
        said.Add(LESSON_CLIP_LESSON);
    if (q.mode == LESSON_READ) {
        Distractor wrong[LESSON_DISTRACTORS];
        ChooseDistractors(s.stage, q.time, wrong);
        q.rightChoice = NextRandom(LESSON_CHOICES);
        // The right time takes the random slot and the distractors fill the rest in their order,
        // with w moving only when one is used.
        for (int k = 0, w = 0; k < LESSON_CHOICES; k++) {
            const Distractor choice =
                k == q.rightChoice ? Distractor{q.time, MISTAKE_NONE} : wrong[w++];
            q.choices[k] = choice.time;
            q.choiceMistakes[k] = choice.mistake;
        }
        said.Add(WAVE_QUESTION);
    } else {
        // The hands start at twelve, or at six when twelve is the answer.
        q.hands = q.time == LessonTime{0, 0} ? LessonTime{6, 0} : LessonTime{0, 0};
        said.Add(LESSON_CLIP_SET);
        said.AddTime(q.time, s.stage);
    }
    // The question, hands and phase are in place before the front end is asked, and the clips play
    // after it.
    s.question = q;
    s.hands = q.hands;
    s.phase = PHASE_ASKING;
    // Cleared for each question, so LessonNext celebrates only straight after the verdict that
    // passed.
    s.stagePassed = false;
    lessonFrontEnd.ask(q);
    said.Say();
}

void Judge(LessonSession& s, LessonTime answer) {
    ChildRecord& child = s.record.children[s.child];
    StageProgress& progress = child.stages[s.stage - 1];
    const LessonTime right = s.question.time;
    const Mistake mistake = ClassifyAnswer(right, answer);
    // Judged while PHASE_ASKING, this is the first try; in PHASE_TRY_AGAIN it is the second and
    // last.
    const bool first = s.phase == PHASE_ASKING;
    child.lastDay = s.today;
    if (first) {
        // Only first tries count: each question adds one to questions and one bit to recentBits,
        // newest in the lowest bit, and the mask keeps LESSON_PASS_WINDOW bits. E.g. 0b010 and a
        // right answer give 0b101 before the mask.
        progress.questions++;
        progress.recentBits = (progress.recentBits << 1 | (mistake == MISTAKE_NONE ? 1 : 0)) &
                              ((1 << LESSON_PASS_WINDOW) - 1);
        if (progress.recentCount < LESSON_PASS_WINDOW)
            progress.recentCount++;
    }

    LessonVerdict verdict = {};
    verdict.mistake = mistake;
    verdict.highlight = MistakeInfo(mistake).highlight;
    verdict.right = right;
    Said said;
    if (mistake == MISTAKE_NONE) {
        // A right second try still earns the star. A question earns at most one, so stars stays
        // within questions, as the record's reader requires.
        progress.stars++;
        verdict.kind = VERDICT_RIGHT;
        said.Add(WAVE_RIGHT);
        said.AddTime(right, s.stage);
    } else {
        // Every wrong answer counts toward the grown-ups' advice, the retry's too.
        child.mistakes[mistake]++;
        if (first) {
            verdict.kind = VERDICT_TRY_AGAIN;
            said.Add(WAVE_WRONG);
            said.Add(MistakeInfo(mistake).hintClip);
        } else {
            verdict.kind = VERDICT_SHOWN;
            said.Add(LESSON_CLIP_ANSWER);
            said.AddTime(right, s.stage);
            AddComeback(s, right);
        }
    }
    verdict.stars = progress.stars;

    if (verdict.kind == VERDICT_TRY_AGAIN) {
        s.phase = PHASE_TRY_AGAIN;
    } else {
        s.phase = PHASE_ANSWERED;
        // Checked only once a question is over, and only once per stage; s.stage, counted from 1,
        // indexes the next stage.
        if (!progress.passed && PassesStage(progress)) {
            progress.passed = true;
            s.stagePassed = true;
            if (s.stage < LESSON_STAGES)
                child.stages[s.stage].open = true;
        }
    }
    lessonFrontEnd.showVerdict(verdict);
    if (verdict.kind == VERDICT_SHOWN && s.question.mode == LESSON_SET) {
        s.hands = right;
        lessonFrontEnd.showHands(right);
    }
    said.Say();
    Store(s);
}

// Input counts only while a question awaits an answer, and only input of that question's mode.
bool Answering(const LessonSession& s, LessonMode mode) {
    return (s.phase == PHASE_ASKING || s.phase == PHASE_TRY_AGAIN) && s.question.mode == mode;
}

// A visit of stage begins: the times kept from earlier visits come first.
void Visit(LessonSession& s, int stage) {
    s.stage = stage;
    s.asked = 0;
    ChildRecord& child = s.record.children[s.child];
    // Kept times of this stage become pending, and countdowns left from any earlier visit in this
    // session are cleared.
    for (int k = 0; k < child.comebackCount; k++) {
        child.comebacks[k].pending = child.comebacks[k].stage == stage;
        child.comebacks[k].dueIn = 0;
    }
    Ask(s, true);
}

} // namespace

// With fewer than LESSON_PASS_WINDOW first tries counted, no stage passes, however many were
// right.
bool PassesStage(const StageProgress& progress) {
    int right = 0;
    for (int k = 0; k < LESSON_PASS_WINDOW; k++)
        right += progress.recentBits >> k & 1;
    return progress.recentCount >= LESSON_PASS_WINDOW && right >= LESSON_PASS_RIGHT;
}

int HourTowardPointer(int dx, int dy, int dialSide, int minute) {
    // In twelfths of a minute's mark, the hand of hour h stands at 60h + minute and the pointer at
    // 12 * pointer. Adding 30 rounds to the nearest hour, and adding 12 * 60 keeps the sum
    // positive. Pointer 20 at minute 50: (240 - 50 + 30 + 720) / 60 = 15, which gives hour 3.
    const int pointer = MinuteTowardPointer(dx, dy, dialSide);
    if (pointer < 0)
        return -1;
    // The hour hand stands minute / 12 of a minute's mark past its numeral (at 3:50 nearly on the
    // 4): in twelfths of a minute's mark, the hour whose hand is nearest the pointer.
    return (pointer * 12 - minute + 30 + 12 * 60) / 60 % 12;
}

// A failed read still leaves a fresh record in the cleared session; the result only says why.
RecordReadResult LessonOpen(LessonSession& s, const char* text, size_t length, int today) {
    s = LessonSession{};
    s.today = today;
    return ReadLessonRecord(text, length, &s.record);
}

// Children are found by picture, each picture held at most once. A new picture adds a fresh child
// and stores it, and a full list answers -1, as a bad picture does.
int LessonChooseChild(LessonSession& s, int picture) {
    if (picture < 0 || picture >= LESSON_PICTURES)
        return -1;
    LessonRecord& record = s.record;
    int index = 0;
    while (index < record.childCount && record.children[index].picture != picture)
        index++;
    if (index == record.childCount) {
        if (record.childCount == LESSON_MAX_CHILDREN)
            return -1;
        record.children[record.childCount++] = FreshChild(picture);
        Store(s);
    }
    s.child = index;
    s.stage = 0;
    s.phase = PHASE_CHOOSING;
    return index;
}

bool LessonBeginStage(LessonSession& s, int stage) {
    if (s.child < 0 || !ValidStage(stage) || !s.record.children[s.child].stages[stage - 1].open)
        return false;
    Visit(s, stage);
    return true;
}

void LessonAnswer(LessonSession& s, int choice) {
    if (Answering(s, LESSON_READ) && choice >= 0 && choice < LESSON_CHOICES)
        Judge(s, s.question.choices[choice]);
}

void LessonMoveMinuteHand(LessonSession& s, int minute) {
    if (!Answering(s, LESSON_SET) || minute < 0 || minute > 59)
        return;
    // The hands move one minute at a time, each step given the hour too, in the direction
    // MinuteStepsToward's sign gives.
    int steps = MinuteStepsToward(s.hands.minute, minute);
    for (; steps > 0; steps--)
        StepMinuteForward(s.hands.hour, s.hands.minute);
    for (; steps < 0; steps++)
        StepMinuteBack(s.hands.hour, s.hands.minute);
    lessonFrontEnd.showHands(s.hands);
}

void LessonMoveHourHand(LessonSession& s, int hour) {
    if (!Answering(s, LESSON_SET) || hour < 0 || hour > 11)
        return;
    s.hands.hour = hour;
    lessonFrontEnd.showHands(s.hands);
}

void LessonStepHands(LessonSession& s, LessonArrow arrow) {
    if (!Answering(s, LESSON_SET))
        return;
    switch (arrow) {
        case ARROW_MINUTE_UP: StepMinuteForward(s.hands.hour, s.hands.minute); break;
        case ARROW_MINUTE_DOWN: StepMinuteBack(s.hands.hour, s.hands.minute); break;
        case ARROW_HOUR_UP: StepHourForward(s.hands.hour); break;
        case ARROW_HOUR_DOWN: StepHourBack(s.hands.hour); break;
    }
    lessonFrontEnd.showHands(s.hands);
}

void LessonDone(LessonSession& s) {
    if (Answering(s, LESSON_SET))
        Judge(s, s.hands);
}

void LessonNext(LessonSession& s) {
    // Only the verdict that passed the stage celebrates; after the last stage, the next stage is
    // given as 0.
    if (s.phase == PHASE_ANSWERED && s.stagePassed) {
        s.phase = PHASE_CELEBRATING;
        lessonFrontEnd.celebrate(s.stage, s.stage < LESSON_STAGES ? s.stage + 1 : 0);
        const int clip = LESSON_CLIP_STAGE_CLEAR;
        lessonFrontEnd.say(&clip, 1);
    } else if (s.phase == PHASE_ANSWERED) {
        Ask(s, false);
    } else if (s.phase == PHASE_CELEBRATING) {
        // After the last stage, the visit goes on with more of that stage's questions.
        if (s.stage < LESSON_STAGES)
            Visit(s, s.stage + 1);
        else
            Ask(s, false);
    }
}

void LessonLeaveStage(LessonSession& s) {
    s.stage = 0;
    s.phase = PHASE_CHOOSING;
}

// Opens a stage for the grown-ups, whether or not the stage before it was passed, in any phase.
void LessonOpenStage(LessonSession& s, int child, int stage) {
    if (child < 0 || child >= s.record.childCount || !ValidStage(stage))
        return;
    s.record.children[child].stages[stage - 1].open = true;
    Store(s);
}

void LessonStartAgain(LessonSession& s, int child) {
    if (child < 0 || child >= s.record.childCount)
        return;
    // Only the picture survives. If this is the child practising, the session goes back to
    // choosing a stage.
    s.record.children[child] = FreshChild(s.record.children[child].picture);
    if (s.child == child)
        LessonLeaveStage(s);
    Store(s);
}

// A record that fails to read changes nothing, and its result is returned.
RecordReadResult LessonFollowRecord(LessonSession& s, const char* text, size_t length) {
    LessonRecord followed;
    const RecordReadResult result = ReadLessonRecord(text, length, &followed);
    if (result != RECORD_READ)
        return result;
    int child = -1;
    if (s.child >= 0) {
        const ChildRecord& was = s.record.children[s.child];
        for (int c = 0; c < followed.childCount; c++)
            if (followed.children[c].picture == was.picture)
                child = c;
        // The times due again in this visit stay due (they are not stored).
        for (int k = 0; child >= 0 && k < followed.children[child].comebackCount; k++) {
            Comeback& back = followed.children[child].comebacks[k];
            for (int j = 0; j < was.comebackCount; j++) {
                if (was.comebacks[j].stage == back.stage && was.comebacks[j].time == back.time) {
                    back.dueIn = was.comebacks[j].dueIn;
                    back.pending = was.comebacks[j].pending;
                }
            }
        }
    }
    s.record = followed;
    s.child = child;
    // The child is matched by picture. If that child is gone, or the stage in practice is closed
    // in the new record, the session goes back to choosing.
    if (child < 0 || (s.stage > 0 && !s.record.children[child].stages[s.stage - 1].open))
        LessonLeaveStage(s);
    return result;
}
