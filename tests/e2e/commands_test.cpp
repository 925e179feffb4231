// The shell's commands: quitting with a confirmation and the About box.
#include <doctest/doctest.h>

#include "core/shell/texts.h"
#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

// A question open on the dial, as the quiz leaves the window while it waits for an answer.
void PoseFakeQuestion() {
    app.quizActive = 1;
    SetWindowTextA(app.mainWindow, TITLE_QUIZ_NORMAL);
}

} // namespace

TEST_CASE("answering No to the quit question changes nothing") {
    const int ids[] = {IDC_QUIT, IDM_QUIT};
    for (int id : ids) {
        CAPTURE(id);
        OpenMainWindow();
        Command(IDC_NOW); // following the local time
        PoseFakeQuestion();

        AnswerNextBox(IDNO);
        Command(id);
        BoxAnswer box = TakeBoxAnswer();
        CHECK(box.seen);
        CHECK(box.caption == u8"かくにん");
        CHECK(box.text == u8"ほんとうに、おわりにしますか？");
        CHECK(box.ownerVisible);

        Pump(200);
        CHECK_FALSE(quitPosted);
        CHECK(IsWindowVisible(app.mainWindow));
        CHECK(app.quizActive == 1);
        CHECK(TitleText() == u8"ムニムニ！（ほるろ）  ---クイズモード（ふつう）---");
        CHECK(app.followTimer != 0);
        CHECK(ReadSetting("Horlo", "Mode") == "<missing>"); // nothing saved
        app.quizActive = 0;
        CloseMainWindow();
    }
}

TEST_CASE("answering Yes to the quit question closes, saving the settings, with exit code 0") {
    const int ids[] = {IDC_QUIT, IDM_QUIT};
    for (int id : ids) {
        CAPTURE(id);
        OpenMainWindow();
        MoveWindow(app.mainWindow, 30, 20, 580, 430, TRUE);

        AnswerNextBox(IDYES);
        Command(id);
        BoxAnswer box = TakeBoxAnswer();
        CHECK(box.seen);
        // The close handler has run before the command returns.
        CHECK(app.labelFont == NULL);
        CHECK(PumpUntil([] { return quitPosted; }, 2000));
        CHECK(quitCode == 0);
        CHECK(ReadSetting("Horlo", "Mode") == "0");
        CHECK(ReadSetting("Horlo", "Level") == "0");
        CHECK(SavedPlacement() == "30 610 20 450");
        DiscardMainWindow();
    }
}

TEST_CASE("the About box ends a question, lets the clock run and closes every usual way") {
    struct Way {
        const char* what;
        UINT message;
        WPARAM wParam;
    };
    const Way ways[] = {
        {"the OK button", WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)},
        {"Enter", WM_KEYDOWN, VK_RETURN},
        {"Escape", WM_KEYDOWN, VK_ESCAPE},
        {"the close box", WM_SYSCOMMAND, SC_CLOSE},
    };
    OpenMainWindow();
    Command(IDC_NOW); // following the local time, 13:45
    int minute = 45;
    for (const Way& way : ways) {
        INFO(way.what);
        PoseFakeQuestion();
        SetFakeNow(2026, 12, 6, 13, ++minute, 0, 0);

        // Open long enough for a few ticks of the following clock.
        AnswerNextBoxWith(way.message, way.wParam, 500);
        Command(IDM_ABOUT);
        BoxAnswer box = TakeBoxAnswer();
        CHECK(box.seen);
        CHECK(box.caption == u8"ムニムニ！ （ほるろ）の バージョン情報");
        CHECK(box.ownerVisible);
        CHECK(box.closedByAnswer);

        CHECK(app.quizActive == 0);
        CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
        char readout[8];
        wsprintfA(readout, "01:%02d", minute);
        CHECK(ReadoutText() == readout); // ticks were handled while the box was open
        CHECK(app.followTimer != 0);
    }
    CloseMainWindow();
}
