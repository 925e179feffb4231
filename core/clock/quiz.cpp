// The quiz: a random time on the dial, answered with the hour and minute buttons. What a
// question is and how an answer is judged are decided by quiz_rules; this file runs the game:
// titles, the dial, the readout and the sounds, in order.
#include "core/front_end.h"
#include "core/shell/texts.h"
#include "core/clock/clock.h"
#include "core/clock/clock_steps.h"
#include "core/clock/quiz_rules.h"
#include "core/settings/settings.h"
#include "res/resource.h"

// A new question replaces any open one without a sound.
void AskQuestion(ClockState& s) {
    StopFollowing(s);
    s.quizActive = 1;
    frontEnd.setTitle(s.easyLevel ? TITLE_QUIZ_EASY : TITLE_QUIZ_NORMAL);
    PoseQuestion(s);
}

void PoseQuestion(ClockState& s) {
    Question question = DrawQuestion(s.easyLevel);
    s.quizHour = question.hour;
    s.quizMinute = question.minute;
    // The prompt holds the program, so the dial shows the question before it starts.
    frontEnd.repaintDial(DIAL_REPAINT_NOW);
    // Written straight into the readout: its cache keeps the last time it showed.
    frontEnd.setReadout(READOUT_BLANK);
    PlayClip(WAVE_QUESTION, true);
}

// Every quiz sound is waited for, so the next question's prompt follows the right-answer sound.
static void Announce(ClockState& s, const QuizVerdict& verdict) {
    for (int i = 0; i < verdict.clipCount; ++i)
        PlayClip(verdict.clips[i], true);
    if (verdict.complete)
        PoseQuestion(s);
}

// The hour button has already set the clock to hour:00 and refreshed the readout. The dial
// keeps showing the question.
void JudgeHourAnswer(ClockState& s) {
    Announce(s, JudgeHour(s.hour, s.quizHour, s.quizMinute));
}

// The minute button has already set the minute, keeping the hour, and refreshed the readout.
void JudgeMinuteAnswer(ClockState& s) {
    Announce(s, JudgeMinute(s.hour, s.minute, s.quizHour, s.quizMinute));
}

void ToggleEasyLevel(ClockState& s) {
    s.easyLevel = ToggledSwitch(s.easyLevel);
    frontEnd.checkMenuItem(IDM_EASY, s.easyLevel != 0);
    if (s.writeSettingsAtOnce)
        SaveClockSettings(s);
    // An open question is replaced by one of the new level, under its title.
    if (s.quizActive)
        AskQuestion(s);
}

void LeaveQuiz(ClockState& s) {
    s.quizActive = 0;
    frontEnd.setTitle(TITLE_MAIN);
    // The next paint shows the clock's own time again.
    frontEnd.repaintDial(DIAL_REPAINT_LATER);
}
