// The uses of the program end to end, as a person goes about them: mouse clicks and keys go
// through the window system's input queue, and the checks read what the person sees (readout,
// title, panel, dial pixels) and hears (the clips asked for).
#include <doctest/doctest.h>

#include <string>

#include "core/clock/random.h"
#include "core/display/dial_tables.h"
#include "res/resource.h"
#include "tests/e2e/clip_log.h"
#include "tests/e2e/harness.h"

namespace {

void SendMouse(DWORD flags, int x = 0, int y = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) {
        // Absolute coordinates span 0 to 65535 over the screen; round up, as the platform
        // rounds down.
        int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
        input.mi.dx = (x * 65536 + width - 1) / width;
        input.mi.dy = (y * 65536 + height - 1) / height;
        input.mi.dwFlags |= MOUSEEVENTF_ABSOLUTE;
    }
    SendInput(1, &input, sizeof input);
}

POINT CentreOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    POINT centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return centre;
}

void ClickAt(POINT at, bool right = false) {
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    Pump(120);
}

void Click(int id) {
    ClickAt(CentreOf(GetDlgItem(app.mainWindow, id)));
}

// The button with this hour or minute on it.
int HourButton(int hour) {
    return IDC_HOUR_1 + (hour == 0 ? 11 : hour - 1);
}
int MinuteButton(int minute) {
    return IDC_MIN_00 + minute / 5;
}

COLORREF DialPixel(POINT client) {
    ClientToScreen(app.dialWindow, &client);
    HDC screen = GetDC(NULL);
    COLORREF colour = GetPixel(screen, client.x, client.y);
    ReleaseDC(NULL, screen);
    return colour;
}

// The colour two thirds of the way from the dial's centre to a hand's tip at a degree index.
COLORREF HandPixel(const int* tipX, const int* tipY, int degree) {
    RECT client;
    GetClientRect(app.dialWindow, &client);
    DialPoint tip = DialToClient(tipX[degree], tipY[degree], client.right, client.bottom);
    DialPoint centre = DialCentre(client.right, client.bottom);
    POINT at = {centre.x + 2 * (tip.x - centre.x) / 3, centre.y + 2 * (tip.y - centre.y) / 3};
    return DialPixel(at);
}

const COLORREF RED = RGB(255, 0, 0), BLUE = RGB(0, 0, 255);

void ShowOnTop() {
    SetForegroundWindow(app.mainWindow);
    RedrawWindow(app.mainWindow, NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(100);
}

} // namespace

TEST_CASE("set the clock with the buttons and hear it") {
    OpenMainWindow();
    ShowOnTop();
    Click(IDC_HOUR_3);
    CHECK(ReadoutText() == "03:00");
    CHECK(ClipLog() == "803 sync");
    Click(IDC_MIN_30);
    CHECK(ReadoutText() == "03:30");
    CHECK(ClipLog() == "803 sync, 730 sync");
    ShowOnTop();
    // Half past three: the hour hand half-way between 3 and 4, the minute hand on 6.
    CHECK(HandPixel(dialTables.hourTip.x, dialTables.hourTip.y, 105) == RED);
    CHECK(HandPixel(dialTables.minuteTip.x, dialTables.minuteTip.y, 180) == BLUE);
    playedClips.clear();
    Click(IDC_MINUTE_UP);
    Click(IDC_HOUR_DOWN);
    CHECK(ReadoutText() == "02:31");
    CHECK(ClipLog() == ""); // the arrows are silent
    CloseMainWindow();
}

TEST_CASE("follow the time now, then stop it") {
    OpenMainWindow();
    ShowOnTop();
    SetFakeNow(2026, 12, 12, 22, 10, 15, 0);
    Click(IDC_NOW);
    CHECK(ReadoutText() == "10:10");
    SetFakeNow(2026, 12, 12, 22, 11, 45, 0);
    CHECK(PumpUntil([] { return ReadoutText() == "10:11"; }, 1000));
    ShowOnTop();
    // The second hand, black, at 45 seconds.
    CHECK(HandPixel(dialTables.secondTip.x, dialTables.secondTip.y, 270) == RGB(0, 0, 0));
    Click(IDC_STOP);
    SetFakeNow(2026, 12, 12, 23, 30, 0, 0);
    Pump(400);
    CHECK(ReadoutText() == "10:11");
    ShowOnTop();
    CHECK(HandPixel(dialTables.secondTip.x, dialTables.secondTip.y, 270) != RGB(0, 0, 0));
    CHECK(ClipLog() == "");
    CloseMainWindow();
}

TEST_CASE("read the time aloud") {
    OpenMainWindow();
    ShowOnTop();
    Click(IDC_HOUR_12);
    Click(IDC_MIN_05);
    playedClips.clear();
    Click(IDC_SPEAK);
    CHECK(ClipLog() == "812 sync, 705 async");
    CloseMainWindow();
}

TEST_CASE("answer the quiz at both levels, several times running") {
    OpenMainWindow();
    randomState = InitialRandomState(); // the questions (11, 0), (5, 45), (9, 5), ...
    ShowOnTop();
    Click(IDC_QUESTION);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）  ---クイズモード（ふつう）---");
    CHECK(ReadoutText() == " ");
    for (int answered = 0; answered < 3; ++answered) {
        CAPTURE(answered);
        int hour = app.quizHour, minute = app.quizMinute;
        ShowOnTop();
        // The dial shows the question: its hour hand stands where the question says, and so
        // does the minute hand, which lies over it.
        CHECK(HandPixel(dialTables.hourTip.x, dialTables.hourTip.y, hour * 30 + minute / 2) == RED);
        CHECK(HandPixel(dialTables.minuteTip.x, dialTables.minuteTip.y, minute * 6) == BLUE);
        playedClips.clear();
        Click(HourButton(hour));
        if (minute != 0)
            Click(MinuteButton(minute));
        std::string right = minute == 0 ? "" : ", " + std::to_string(700 + minute) + " sync";
        CHECK(ClipLog() == std::to_string(hour == 0 ? 812 : 800 + hour) + " sync" + right +
                               ", 601 sync, 602 sync");
    }
    // A wrong answer gets its own sound and the question stays.
    playedClips.clear();
    Click(HourButton((app.quizHour + 1) % 12));
    CHECK(ClipLog() == "600 sync");

    Command(IDM_EASY); // the menu item: a new question at the easy level
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）  ---クイズモード（やさしい）---");
    for (int answered = 0; answered < 3; ++answered) {
        CAPTURE(answered);
        CHECK(app.quizMinute == 0);
        int hour = app.quizHour;
        playedClips.clear();
        Click(HourButton(hour));
        CHECK(ClipLog() ==
              std::to_string(hour == 0 ? 812 : 800 + hour) + " sync, 601 sync, 602 sync");
    }
    Click(IDC_STOP);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    CloseMainWindow();
}

namespace {

// While the drag holds the button, a second hand on the mouse pushes the pointer: it stops at
// the edge of the box around the ticks, just past the next one, and the hand steps.
struct Push {
    int dx, times;
};
const Push* pushes;
int pushCount;
volatile LONG pushesDone;

RECT CurrentClip() {
    RECT clip;
    GetClipCursor(&clip);
    return clip;
}

bool Confined() {
    RECT clip = CurrentClip();
    return clip.right - clip.left < GetSystemMetrics(SM_CXSCREEN);
}

DWORD WINAPI PushPointer(void*) {
    for (int tries = 0; tries < 300 && !Confined(); ++tries)
        Sleep(10);
    Sleep(100);
    for (int p = 0; p < pushCount; ++p) {
        for (int t = 0; t < pushes[p].times; ++t) {
            RECT before = CurrentClip();
            for (int tries = 0; tries < 20; ++tries) {
                POINT at;
                GetCursorPos(&at);
                SetCursorPos(at.x + pushes[p].dx, at.y);
                Sleep(60);
                RECT now = CurrentClip();
                if (!EqualRect(&now, &before))
                    break;
            }
        }
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
    InterlockedExchange(&pushesDone, 1);
    return 0;
}

} // namespace

TEST_CASE("drag the minute hand across twelve o'clock and back") {
    OpenMainWindow();
    ShowOnTop();
    Click(IDC_HOUR_11);
    Click(IDC_MIN_55);
    Click(IDC_MINUTE_UP);
    Click(IDC_MINUTE_UP);
    Click(IDC_MINUTE_UP);
    REQUIRE(ReadoutText() == "11:58");

    // Near twelve the ticks run left to right: three pushes right, then two back.
    static const Push route[] = {{+400, 3}, {-400, 2}};
    pushes = route;
    pushCount = 2;
    pushesDone = 0;
    HANDLE helper = CreateThread(NULL, 0, PushPointer, NULL, 0, NULL);
    SendMouse(MOUSEEVENTF_MOVE, CentreOf(app.dialWindow).x, CentreOf(app.dialWindow).y);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    CHECK(PumpUntil([] { return InterlockedCompareExchange(&pushesDone, 0, 0) != 0; }, 20000));
    WaitForSingleObject(helper, 5000);
    CloseHandle(helper);
    Pump(200);
    CHECK(ReadoutText() == "11:59");
    CHECK(app.hour == 11);
    CHECK(app.minute == 59);
    CHECK(Confined() == false);
    CHECK(ClipLog() == "811 sync, 755 sync"); // dragging is silent
    CloseMainWindow();
}

TEST_CASE("the talking clock: switched on, clicked, switched off") {
    OpenMainWindow();
    ShowOnTop();
    SetFakeNow(2026, 12, 24, 16, 40, 0, 0);
    ClickAt(CentreOf(app.dialWindow), true);
    CHECK(PumpUntil([] { return TitleText() == u8"きょうは 2026ねん 12がつ 24にち です"; }, 1000));
    CHECK(ReadoutText() == "04:40");
    CHECK_FALSE(IsWindowVisible(GetDlgItem(app.mainWindow, IDC_QUIT)));
    RECT frame = WindowRect(app.mainWindow);
    CHECK(frame.right - frame.left == 373);

    playedClips.clear();
    ShowOnTop();
    ClickAt(CentreOf(app.dialWindow));
    CHECK(ClipLog() == "804 sync, 740 async");

    ClickAt(CentreOf(app.dialWindow), true);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    CHECK(IsWindowVisible(GetDlgItem(app.mainWindow, IDC_QUIT)));
    frame = WindowRect(app.mainWindow);
    CHECK(frame.right - frame.left == 559);
    CloseMainWindow();
}

TEST_CASE("a restart finds mode, level and placement as they were left") {
    OpenMainWindow();
    MoveWindow(app.mainWindow, 50, 40, 600, 450, TRUE);
    Command(IDM_EASY);
    Command(IDM_TALKING_MODE); // 600 wide becomes 400
    CHECK(CloseMainWindow() == 0);

    // horlo.exe itself, started twice: it keeps what this run left.
    CHECK(RunProgramAndClose() == 0);
    CHECK(ReadSetting("Horlo", "Mode") == "1");
    CHECK(ReadSetting("Horlo", "Level") == "1");
    CHECK(SavedPlacement() == "50 450 40 490");

    // And in this process again: the window opens where it was left, as a talking clock, with
    // easy questions checked.
    std::string kept = SettingsFileText();
    OpenMainWindow(kept.c_str());
    RECT frame = WindowRect(app.mainWindow);
    CHECK(frame.left == 50);
    CHECK(frame.top == 40);
    CHECK(frame.right == 450);
    CHECK(frame.bottom == 490);
    CHECK(app.talkingMode == 1);
    CHECK(app.easyLevel == 1);
    CHECK((GetMenuState(app.mainMenu, IDM_EASY, MF_BYCOMMAND) & MF_CHECKED) != 0);
    CHECK_FALSE(IsWindowVisible(GetDlgItem(app.mainWindow, IDC_QUIT)));
    CHECK(TitleText() == u8"きょうは 2026ねん 12がつ 6にち です");
    CHECK(CloseMainWindow() == 0);
}
