// Dragging the minute hand: the real dial procedure and its local loop, fed with mouse messages
// queued for the dial or with the real pointer moved by a helper thread while the button is held.
#include <doctest/doctest.h>

#include <stdint.h>

#include "core/display/display.h"
#include "win32/display.h"
#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

// The dial is given the worked size, 240 x 240 client pixels; there the minute ticks near twelve
// o'clock lie at these client points (minute 0 straight up, the minutes running clockwise).
const POINT TICK_57 = {89, 25};
const POINT TICK_58 = {99, 22};
const POINT TICK_59 = {110, 21};
const POINT TICK_0 = {120, 20};
const POINT TICK_1 = {130, 21};
const POINT TICK_45 = {20, 120};
const int DIAL_SIDE = 240;

POINT dialOrigin; // the dial's client origin on the screen
RECT unclipped;   // the pointer's free range, read before the drag

// What the readout showed at each refresh, with what held the mouse at that moment.
struct ReadoutStep {
    std::string text;
    bool dialHasCapture;
    bool gripCursor;
};
std::vector<ReadoutStep> readoutSteps;
WNDPROC readoutProc;

LRESULT CALLBACK RecordReadout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT)
        readoutSteps.push_back({reinterpret_cast<const char*>(lParam),
                                GetCapture() == app.dialWindow,
                                GetCursor() == LoadCursorA(app.appInstance, "TE2")});
    return CallWindowProcA(readoutProc, window, message, wParam, lParam);
}

void SetClock(int hour, int minute) {
    app.hour = hour;
    app.minute = minute;
    RefreshReadout(app);
}

// The main window open, the dial at the worked size, the readout's refreshes recorded.
void OpenWithWorkedDial() {
    OpenMainWindow();
    MoveWindow(app.dialWindow, 8, 8, DIAL_SIDE, DIAL_SIDE, TRUE);
    Pump(50);
    dialOrigin = {0, 0};
    ClientToScreen(app.dialWindow, &dialOrigin);
    HWND readout = GetDlgItem(app.mainWindow, IDC_READOUT);
    readoutProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(readout, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordReadout)));
    readoutSteps.clear();
    GetClipCursor(&unclipped);
}

POINT OnScreen(POINT client) {
    return {dialOrigin.x + client.x, dialOrigin.y + client.y};
}

RECT ScreenBox(int left, int top, int right, int bottom) {
    return {dialOrigin.x + left, dialOrigin.y + top, dialOrigin.x + right, dialOrigin.y + bottom};
}

bool SameRect(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

bool SamePoint(POINT a, POINT b) {
    return a.x == b.x && a.y == b.y;
}

void PostToDial(UINT message, int x, int y) {
    WPARAM keys = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
    PostMessageA(app.dialWindow, message, keys, MAKELPARAM(x, y));
}

RECT CurrentClip() {
    RECT clip;
    GetClipCursor(&clip);
    return clip;
}

POINT PointerNow() {
    POINT p;
    GetCursorPos(&p);
    return p;
}

bool WaitForClip(bool (*wanted)(const RECT&), DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds; waited += 5) {
        if (wanted(CurrentClip()))
            return true;
        Sleep(5);
    }
    return false;
}

// A real button press or release at the pointer, with the given extra information.
void SendButton(DWORD flags, ULONG_PTR extra) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dwExtraInfo = extra;
    SendInput(1, &input, sizeof input);
}

// A helper thread waits until the drag holds the pointer, runs the action and lets the button go.
void (*holdAction)();
bool holdSeen;
volatile LONG holdDone;

DWORD WINAPI HoldThenRelease(void*) {
    holdSeen = WaitForClip([](const RECT& clip) { return !SameRect(clip, unclipped); }, 3000);
    Sleep(50); // the pointer is moved to the hand's tick just after the box is set
    if (holdSeen && holdAction)
        holdAction();
    SendButton(MOUSEEVENTF_LEFTUP, 0);
    InterlockedExchange(&holdDone, 1);
    return 0;
}

// Presses the left button on the dial at a client point and holds it while action runs: the
// real button, since the drag follows the button state that real moves carry.
void DragWhileHeld(POINT press, void (*action)()) {
    holdAction = action;
    holdSeen = false;
    holdDone = 0;
    SetForegroundWindow(app.mainWindow);
    const POINT at = OnScreen(press);
    SetCursorPos(at.x, at.y);
    Pump(50);
    SendButton(MOUSEEVENTF_LEFTDOWN, 0);
    HANDLE helper = CreateThread(NULL, 0, HoldThenRelease, NULL, 0, NULL);
    REQUIRE(helper != NULL);
    bool released =
        PumpUntil([] { return InterlockedCompareExchange(&holdDone, 0, 0) != 0; }, 15000);
    WaitForSingleObject(helper, 5000);
    CloseHandle(helper);
    Pump(50); // the release posted last
    REQUIRE(released);
    REQUIRE(holdSeen);
}

// What a finished drag leaves behind: the pointer free, no capture, the open hand.
void CheckDragEnded() {
    CHECK(SameRect(CurrentClip(), unclipped));
    CHECK(GetCapture() == NULL);
    CHECK(GetCursor() == LoadCursorA(app.appInstance, "TE1"));
}

std::vector<std::string> ReadoutTexts() {
    std::vector<std::string> texts;
    for (const ReadoutStep& step : readoutSteps)
        texts.push_back(step.text);
    return texts;
}

int64_t ProcessCpu100ns() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ticks = [](FILETIME t) {
        return (static_cast<int64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return ticks(kernel) + ticks(user);
}

} // namespace

TEST_CASE("dragging steps the minute tick by tick over twelve o'clock, forward and back") {
    OpenWithWorkedDial();
    SetClock(11, 58);
    readoutSteps.clear();

    // The whole drag is queued before the press is handled: the loop takes it in order.
    const POINT moves[] = {
        {TICK_59.x + 1, TICK_59.y}, // past minute 59: 11:59
        {TICK_59.x + 5, TICK_59.y}, // between 59 and 0: nothing
        {TICK_0.x + 1, TICK_0.y},   // 12:00, the hour carried
        {TICK_0.x + 1, TICK_0.y},   // held still: nothing
        {TICK_1.x + 1, TICK_1.y},   // 12:01
        {TICK_0.x - 1, TICK_0.y},   // back past minute 0: 12:00
        {TICK_59.x - 1, TICK_59.y}, // back past minute 59: 11:59, the hour borrowed
    };
    PostToDial(WM_LBUTTONDOWN, 200, 200);
    for (POINT p : moves)
        PostToDial(WM_MOUSEMOVE, p.x, p.y);
    PostToDial(WM_LBUTTONUP, TICK_59.x - 1, TICK_59.y);
    Pump(200);

    const std::vector<std::string> expected = {"11:59", "12:00", "12:01", "12:00", "11:59"};
    CHECK(ReadoutTexts() == expected);
    for (const ReadoutStep& step : readoutSteps) {
        CAPTURE(step.text);
        CHECK(step.dialHasCapture);
        CHECK(step.gripCursor);
    }
    CHECK(app.hour == 11);
    CHECK(app.minute == 59);
    CHECK(ReadoutText() == "11:59");
    CheckDragEnded();
    CloseMainWindow();
}

TEST_CASE("one move far past the next tick steps a single minute") {
    OpenWithWorkedDial();
    SetClock(3, 57);
    readoutSteps.clear();
    PostToDial(WM_LBUTTONDOWN, 200, 200);
    PostToDial(WM_MOUSEMOVE, TICK_0.x + 30, TICK_57.y); // beyond 58, 59 and 0 at once
    PostToDial(WM_LBUTTONUP, TICK_0.x + 30, TICK_57.y);
    Pump(200);
    CHECK(ReadoutTexts() == std::vector<std::string>{"03:58"});
    CHECK(app.minute == 58);
    CloseMainWindow();
}

// The real pointer, moved by a helper thread while the button is held.
namespace {

struct HeldPointer {
    POINT atPress;
    RECT boxAtPress;
    POINT pushedRight;
    RECT boxAfterForward;
    POINT pushedLeft;
    RECT boxAfterBack;
};
HeldPointer held;

bool ClipChangedFrom(const RECT& before, DWORD milliseconds) {
    static RECT from;
    from = before;
    return WaitForClip([](const RECT& clip) { return !SameRect(clip, from); }, milliseconds);
}

// Pushes the pointer far along x until the hand steps, as a hand on the mouse keeps pushing:
// right after a step, Wine may drop a move made before the new box has reached the display.
// Returns where the push that stepped left the pointer.
POINT PushUntilStep(int x, int y) {
    RECT before = CurrentClip();
    POINT reached = PointerNow();
    for (int tries = 0; tries < 20; ++tries) {
        SetCursorPos(x, y);
        reached = PointerNow();
        if (ClipChangedFrom(before, 100))
            break;
    }
    Sleep(100);
    return reached;
}

void PushPointerBothWays() {
    held.atPress = PointerNow();
    held.boxAtPress = CurrentClip();
    // Pushed far to the right, the pointer stops at the box's edge, just past the next tick.
    held.pushedRight = PushUntilStep(5000, held.atPress.y);
    held.boxAfterForward = CurrentClip();
    held.pushedLeft = PushUntilStep(-5000, held.atPress.y);
    held.boxAfterBack = CurrentClip();
}

} // namespace

TEST_CASE("the pointer is held in a box between the neighbouring ticks and steps past them") {
    OpenWithWorkedDial();
    SetClock(11, 59);
    readoutSteps.clear();
    held = HeldPointer{};

    DragWhileHeld({200, 200}, PushPointerBothWays);

    // Grabbed at minute 59's tick, wherever the button went down.
    CHECK(SamePoint(held.atPress, OnScreen(TICK_59)));
    // Minute 59: from minute 58's tick (99, 22) to minute 0's (120, 20), 3 pixels more each way.
    CHECK(SameRect(held.boxAtPress, ScreenBox(96, 17, 123, 25)));
    CHECK(held.pushedRight.x > OnScreen(TICK_0).x);
    CHECK(held.pushedRight.x <= held.boxAtPress.right);
    // Minute 0 of the worked dial: ticks (110, 21) and (130, 21).
    CHECK(SameRect(held.boxAfterForward, ScreenBox(107, 18, 133, 24)));
    CHECK(held.pushedLeft.x == held.boxAfterForward.left);
    CHECK(SameRect(held.boxAfterBack, held.boxAtPress));

    CHECK(ReadoutTexts() == std::vector<std::string>{"12:00", "11:59"});
    for (const ReadoutStep& step : readoutSteps) {
        CAPTURE(step.text);
        CHECK(step.dialHasCapture);
        CHECK(step.gripCursor); // real moves do not bring the dial's own cursor back
    }
    CHECK(app.hour == 11);
    CHECK(app.minute == 59);
    CheckDragEnded();
    CloseMainWindow();
}

TEST_CASE("a press and release without a move stops following and keeps the time") {
    OpenWithWorkedDial();
    Command(IDC_NOW); // the local time, 13:45, followed
    REQUIRE(app.followTimer != 0);
    REQUIRE(ReadoutText() == "01:45");
    readoutSteps.clear();

    PostToDial(WM_LBUTTONDOWN, 200, 200);
    PostToDial(WM_LBUTTONUP, 200, 200);
    Pump(100);

    CHECK(app.followTimer == 0);
    CHECK(app.hour == 1);
    CHECK(app.minute == 45);
    CHECK(readoutSteps.empty());
    // The pointer jumped to minute 45's tick at the press and stays there.
    CHECK(SamePoint(PointerNow(), OnScreen(TICK_45)));
    CheckDragEnded();

    // Following stays off: a later local time is not shown.
    SetFakeNow(2026, 12, 6, 14, 10, 0, 0);
    Pump(400);
    CHECK(ReadoutText() == "01:45");
    CloseMainWindow();
}

TEST_CASE("other buttons pressed during a drag are dropped") {
    OpenWithWorkedDial();
    SetClock(3, 0);
    PostToDial(WM_LBUTTONDOWN, 200, 200);
    const UINT others[] = {WM_RBUTTONDOWN, WM_RBUTTONUP,   WM_RBUTTONDBLCLK, WM_MBUTTONDOWN,
                           WM_MBUTTONUP,   WM_LBUTTONDOWN, WM_LBUTTONDBLCLK};
    for (UINT message : others)
        PostToDial(message, 200, 200);
    PostToDial(WM_LBUTTONUP, 200, 200);
    Pump(200);

    CHECK(app.talkingMode == 0); // the right click did not switch the mode
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    CHECK(ReadoutText() == "03:00");
    CheckDragEnded();

    // The same right click after the drag does reach the dial.
    PostToDial(WM_RBUTTONDOWN, 200, 200);
    Pump(100);
    CHECK(app.talkingMode == 1);
    Command(IDM_TALKING_MODE);
    CloseMainWindow();
}

TEST_CASE("a left press during a question neither drags nor speaks") {
    const int modes[] = {0, 1};
    for (int talking : modes) {
        CAPTURE(talking);
        OpenWithWorkedDial();
        if (talking)
            Command(IDM_TALKING_MODE);
        Command(IDC_NOW);
        app.quizActive = 1;
        const int followTimer = app.followTimer;
        const int hour = app.hour;
        const int minute = app.minute;
        const POINT pointer = OnScreen({200, 200});
        SetCursorPos(pointer.x, pointer.y);
        Pump(50);
        playedClips.clear();

        PostToDial(WM_LBUTTONDOWN, 200, 200);
        PostToDial(WM_MOUSEMOVE, TICK_0.x + 30, TICK_0.y);
        PostToDial(WM_LBUTTONUP, TICK_0.x + 30, TICK_0.y);
        Pump(100);

        CHECK(app.followTimer == followTimer); // following goes on
        CHECK(app.followTimer != 0);
        CHECK(app.hour == hour);
        CHECK(app.minute == minute);
        CHECK(playedClips.empty());
        CHECK(SamePoint(PointerNow(), pointer));
        CHECK(SameRect(CurrentClip(), unclipped));
        CHECK(GetCapture() == NULL);
        app.quizActive = 0;
        if (talking)
            Command(IDM_TALKING_MODE);
        CloseMainWindow();
    }
}

namespace {

int64_t cpuWhileHeld;
std::string readoutWhileHeld;

void HoldStillOneSecond() {
    // A command queued meanwhile waits for the release.
    PostMessageA(app.mainWindow, WM_COMMAND, MAKEWPARAM(IDC_MINUTE_UP, BN_CLICKED), 0);
    int64_t before = ProcessCpu100ns();
    Sleep(1000);
    cpuWhileHeld = ProcessCpu100ns() - before;
    readoutWhileHeld = ReadoutText();
}

} // namespace

TEST_CASE("a drag held still waits for input without using the processor") {
    OpenWithWorkedDial();
    SetClock(3, 0);
    DragWhileHeld({200, 200}, HoldStillOneSecond);

    MESSAGE("processor time while held still for 1 s: ", cpuWhileHeld / 10000, " ms");
    CHECK(cpuWhileHeld < 100 * 10000); // a busy loop takes a third of the second or more
    CHECK(readoutWhileHeld == "03:00");
    CHECK(ReadoutText() == "03:01"); // the queued command, handled after the release
    CheckDragEnded();
    CloseMainWindow();
}

namespace {

bool endedWithoutRelease;

void TakeCaptureAway() {
    // What the system sends when, for example, another window is activated.
    DWORD_PTR result;
    SendMessageTimeoutA(app.dialWindow, WM_CANCELMODE, 0, 0, SMTO_NORMAL, 2000, &result);
    endedWithoutRelease =
        WaitForClip([](const RECT& clip) { return SameRect(clip, unclipped) != 0; }, 2000);
}

} // namespace

TEST_CASE("losing the mouse capture ends the drag as the release would") {
    OpenWithWorkedDial();
    SetClock(3, 0);
    endedWithoutRelease = false;
    DragWhileHeld({200, 200}, TakeCaptureAway);
    CHECK(endedWithoutRelease);
    CheckDragEnded();

    // The dial takes moves as plain messages again: no step.
    PostToDial(WM_MOUSEMOVE, TICK_1.x + 5, TICK_1.y);
    Pump(50);
    CHECK(ReadoutText() == "03:00");
    CloseMainWindow();
}

TEST_CASE("a move with the left button up ends the drag as the release would") {
    // The release happened where the program could not see it (a secure desktop).
    const WPARAM buttonStates[] = {0, MK_RBUTTON};
    for (WPARAM keys : buttonStates) {
        CAPTURE(keys);
        OpenWithWorkedDial();
        SetClock(3, 0);
        PostToDial(WM_LBUTTONDOWN, 200, 200);
        PostMessageA(app.dialWindow, WM_MOUSEMOVE, keys, MAKELPARAM(TICK_1.x + 5, TICK_1.y));
        PostToDial(WM_MOUSEMOVE, TICK_1.x + 6, TICK_1.y); // a plain move on the dial again
        PostToDial(WM_LBUTTONUP, TICK_1.x + 6, TICK_1.y); // ends a drag that did not end
        Pump(200);
        CHECK(ReadoutText() == "03:00");
        CheckDragEnded();
        CloseMainWindow();
    }
}

namespace {

// The signature the system puts in the extra information of mouse input made by a pen, with
// the bit that marks touch.
const ULONG_PTR PEN_SIGNATURE = 0xFF515700;
const ULONG_PTR TOUCH_SIGNATURE = 0xFF515780;

struct PenHold {
    POINT pointer;
    RECT clip;
    bool dialCaptured;
};
PenHold penHold;
ULONG_PTR penExtra;
volatile LONG penDone;

DWORD WINAPI HoldPenThenLift(void*) {
    Sleep(300);
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(app.dialWindow, NULL), &info);
    penHold = {PointerNow(), CurrentClip(), info.hwndCapture == app.dialWindow};
    PostToDial(WM_MOUSEMOVE, TICK_1.x + 1, TICK_1.y); // past minute 1: the hand still steps
    Sleep(100);
    SendButton(MOUSEEVENTF_LEFTUP, penExtra);
    InterlockedExchange(&penDone, 1);
    return 0;
}

} // namespace

TEST_CASE("press and hold is off on the dial, and a pen or touch press leaves the pointer alone") {
    OpenWithWorkedDial();
    CHECK((SendMessageA(app.dialWindow, 0x02CC /* WM_TABLET_QUERYSYSTEMGESTURESTATUS */, 0, 0) &
           0x00000001 /* TABLET_DISABLE_PRESSANDHOLD */) != 0);
    CloseMainWindow();

    const ULONG_PTR signatures[] = {PEN_SIGNATURE, TOUCH_SIGNATURE};
    for (ULONG_PTR extra : signatures) {
        CAPTURE(extra);
        OpenWithWorkedDial();
        SetForegroundWindow(app.mainWindow);
        SetClock(3, 0);
        const POINT pressed = OnScreen({200, 200});
        SetCursorPos(pressed.x, pressed.y);
        Pump(50);
        readoutSteps.clear();

        penExtra = extra;
        penDone = 0;
        SendButton(MOUSEEVENTF_LEFTDOWN, extra);
        HANDLE helper = CreateThread(NULL, 0, HoldPenThenLift, NULL, 0, NULL);
        REQUIRE(helper != NULL);
        bool lifted =
            PumpUntil([] { return InterlockedCompareExchange(&penDone, 0, 0) != 0; }, 5000);
        WaitForSingleObject(helper, 5000);
        CloseHandle(helper);
        Pump(100);
        REQUIRE(lifted);

        CHECK(penHold.dialCaptured); // the drag ran
        CHECK(SamePoint(penHold.pointer, pressed));
        CHECK(SameRect(penHold.clip, unclipped));
        CHECK(ReadoutTexts() == std::vector<std::string>{"03:01"});
        CheckDragEnded();
        CloseMainWindow();
    }
}
