// The panel's keyboard interface, with keys typed through the window system's input queue.
#include <doctest/doctest.h>

#include "res/resource.h"
#include "tests/e2e/harness.h"

#include <imm.h>

namespace {

void TypeKey(WORD key) {
    // Zero-initialised, so each event has no scan code, no extra flags and the system's own time
    // stamp.
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = key;
    // The key-up is a copy of the key-down with only the up flag added, so both carry the same
    // key.
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    // Input queued by SendInput only reaches the window while messages are pumped.
    Pump(60);
}

// The panel's tab stops in the template's order.
const int TAB_ORDER[] = {
    IDC_QUIT,    IDC_MINUTE_UP, IDC_MINUTE_DOWN, IDC_HOUR_UP, IDC_HOUR_DOWN, IDC_HOUR_1, IDC_HOUR_2,
    IDC_HOUR_3,  IDC_HOUR_4,    IDC_HOUR_5,      IDC_HOUR_6,  IDC_HOUR_7,    IDC_HOUR_8, IDC_HOUR_9,
    IDC_HOUR_10, IDC_HOUR_11,   IDC_HOUR_12,     IDC_MIN_00,  IDC_MIN_05,    IDC_MIN_10, IDC_MIN_15,
    IDC_MIN_20,  IDC_MIN_25,    IDC_MIN_30,      IDC_MIN_35,  IDC_MIN_40,    IDC_MIN_45, IDC_MIN_50,
    IDC_MIN_55,  IDC_QUESTION,  IDC_NOW,         IDC_SPEAK,   IDC_STOP,      IDC_QUIT,
};

} // namespace

TEST_CASE("Tab walks the panel in template order and Space presses the focused button") {
    OpenMainWindow();
    SetForegroundWindow(app.mainWindow);
    SetFocus(GetDlgItem(app.mainWindow, IDC_QUIT));
    Pump(50);
    REQUIRE(GetFocus() == GetDlgItem(app.mainWindow, IDC_QUIT));
    // Focus already sits on IDC_QUIT, so the loop starts at entry 1. The final IDC_QUIT entry
    // checks that Tab wraps around, which takes 33 presses for the 34 entries.
    for (size_t i = 1; i < sizeof TAB_ORDER / sizeof TAB_ORDER[0]; ++i) {
        CAPTURE(i);
        TypeKey(VK_TAB);
        CHECK(GetDlgCtrlID(GetFocus()) == TAB_ORDER[i]);
    }

    SetFocus(GetDlgItem(app.mainWindow, IDC_HOUR_3));
    playedClips.clear();
    // Space on the hour-3 button sets 03:00 and plays clip 803, the same as a click.
    TypeKey(VK_SPACE);
    CHECK(ReadoutText() == "03:00");
    REQUIRE(playedClips.size() == 1);
    CHECK(playedClips[0].id == 803);

    // In TAB_ORDER the entry after IDC_HOUR_3 is IDC_HOUR_4.
    TypeKey(VK_TAB); // to "4"
    TypeKey(VK_SPACE);
    CHECK(ReadoutText() == "04:00");
    // Shift+Tab walks back.
    INPUT shift = {};
    shift.type = INPUT_KEYBOARD;
    shift.ki.wVk = VK_SHIFT;
    // Shift is held down on its own while TypeKey sends the Tab, and is only released afterwards,
    // so the Tab arrives as Shift+Tab.
    SendInput(1, &shift, sizeof shift);
    TypeKey(VK_TAB);
    shift.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &shift, sizeof shift);
    Pump(30);
    CHECK(GetDlgCtrlID(GetFocus()) == IDC_HOUR_3);

    // Escape reaches the window as IDCANCEL, which nothing handles.
    TypeKey(VK_ESCAPE);
    // If Escape were handled as a close, a quit would have been posted.
    CHECK_FALSE(quitPosted);
    CHECK(IsWindowVisible(app.mainWindow));
    CHECK(ReadoutText() == "04:00");
    CloseMainWindow();
}

TEST_CASE("Enter presses the focused button, held or not, and the default border follows Tab") {
    OpenMainWindow();
    SetForegroundWindow(app.mainWindow);
    HWND hour5 = GetDlgItem(app.mainWindow, IDC_HOUR_5);
    HWND hour6 = GetDlgItem(app.mainWindow, IDC_HOUR_6);
    // With lParam TRUE, wParam is read as the handle of the control to focus.
    SendMessageA(app.mainWindow, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hour5), TRUE);
    Pump(50);
    REQUIRE(GetFocus() == hour5);
    // A push button reports DLGC_DEFPUSHBUTTON only while it has the default border.
    auto isDefault = [](HWND button) {
        return (SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
    };
    CHECK(isDefault(hour5));
    // What the dialog manager asks on Enter: the focused button.
    CHECK(SendMessageA(app.mainWindow, DM_GETDEFID, 0, 0) == MAKELONG(IDC_HOUR_5, DC_HASDEFID));

    // A control moved out of its place shows whether a layout ran.
    HWND question = GetDlgItem(app.mainWindow, IDC_QUESTION);
    // The last argument is FALSE, so nothing is repainted. The control's client rectangle now
    // spans left 1 to right 11, which a later layout would overwrite.
    MoveWindow(question, 1, 1, 10, 10, FALSE);
    playedClips.clear();
    TypeKey(VK_RETURN);
    CHECK(ReadoutText() == "05:00");
    REQUIRE(playedClips.size() == 1);
    CHECK(playedClips[0].id == 805);

    // Held down, the key repeats: every repeat presses again, and nothing is laid out.
    TypeKey(VK_TAB);
    REQUIRE(GetFocus() == hour6);
    CHECK(isDefault(hour6));
    CHECK_FALSE(isDefault(hour5));
    playedClips.clear();
    INPUT key = {};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_RETURN;
    // Five key-downs with no key-up between them arrive as auto-repeats. Each one presses again,
    // so five clips of 806 are expected.
    for (int i = 0; i < 5; ++i) {
        SendInput(1, &key, sizeof key);
        Pump(30);
    }
    key.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &key, sizeof key);
    Pump(30);
    CHECK(ReadoutText() == "06:00");
    CHECK(playedClips.size() == 5);
    for (const PlayedClip& clip : playedClips)
        CHECK(clip.id == 806);
    RECT place = ClientRectIn(question);
    // These still match the 1 and 11 set above, showing that no layout ran while the key was held.
    CHECK(place.left == 1);
    CHECK(place.right == 11);
    CloseMainWindow();
}

TEST_CASE("the main window and its controls take no input method") {
    OpenMainWindow();
    // A window with no input-method context returns NULL here.
    CHECK(ImmGetContext(app.mainWindow) == NULL);
    int withContext = 0;
    for (HWND child = GetWindow(app.mainWindow, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        HIMC context = ImmGetContext(child);
        if (context) {
            ++withContext;
            // Every context that was obtained is handed back before the count is checked.
            ImmReleaseContext(child, context);
        }
    }
    CHECK(withContext == 0);
    // Space still reaches the focused button.
    SetForegroundWindow(app.mainWindow);
    SetFocus(GetDlgItem(app.mainWindow, IDC_HOUR_9));
    // With no input method attached, Space still goes to the focused hour-9 button.
    TypeKey(VK_SPACE);
    CHECK(ReadoutText() == "09:00");
    CloseMainWindow();
}
