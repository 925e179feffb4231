// The quiz: a random time on the dial, answered with the hour and minute buttons. What a
// question is and how an answer is judged are decided by quiz_rules; this file shows, titles
// and plays.
#include "app/app.h"
#include "app/texts.h"
#include "clock/clock_win.h"
#include "clock/clock_steps.h"
#include "clock/quiz_rules.h"
#include "res/resource.h"

// A new question replaces any open one without a sound.
void AskQuestion() {
    StopFollowing();
    app.quizActive = 1;
    SetWindowTextA(app.mainWindow, app.easyLevel ? TITLE_QUIZ_EASY : TITLE_QUIZ_NORMAL);
    PoseQuestion();
}

void PoseQuestion() {
    Question question = DrawQuestion(app.easyLevel);
    app.quizHour = question.hour;
    app.quizMinute = question.minute;
    // The prompt holds the thread, so the dial shows the question before it starts.
    RepaintDialNow();
    // Written straight into the control: the readout's cache keeps the last time it showed.
    SetDlgItemTextA(app.mainWindow, IDC_READOUT, READOUT_BLANK);
    PlayClip(WAVE_QUESTION, true);
}

// Every quiz sound is waited for, so the next question's prompt follows the right-answer sound.
static void Announce(const QuizVerdict& verdict) {
    for (int i = 0; i < verdict.clipCount; ++i)
        PlayClip(verdict.clips[i], true);
    if (verdict.complete)
        PoseQuestion();
}

// The hour button has already set the clock to hour:00 and refreshed the readout. The dial
// keeps showing the question.
void JudgeHourAnswer() {
    Announce(JudgeHour(app.hour, app.quizHour, app.quizMinute));
}

// The minute button has already set the minute, keeping the hour, and refreshed the readout.
void JudgeMinuteAnswer() {
    Announce(JudgeMinute(app.hour, app.minute, app.quizHour, app.quizMinute));
}

void ToggleEasyLevel() {
    app.easyLevel = ToggledSwitch(app.easyLevel);
    CheckMenuItem(app.mainMenu, IDM_EASY,
                  MF_BYCOMMAND | (app.easyLevel ? MF_CHECKED : MF_UNCHECKED));
    // An open question is replaced by one of the new level, under its title.
    if (app.quizActive)
        AskQuestion();
}

void LeaveQuiz() {
    app.quizActive = 0;
    SetWindowTextA(app.mainWindow, TITLE_MAIN);
    // The next paint shows the clock's own time again.
    RepaintDial();
}
