// The quiz: a random time on the dial, answered with the hour and minute buttons.
#include "app/app.h"
#include "app/texts.h"
#include "clock/clock.h"

void AskQuestion() {}

void PoseQuestion() {}

void JudgeHourAnswer() {}

void JudgeMinuteAnswer() {}

void ToggleEasyLevel() {}

void LeaveQuiz() {
    app.quizActive = 0;
    SetWindowTextA(app.mainWindow, TITLE_MAIN);
    // The next paint shows the clock's own time again.
    RepaintDial();
}
