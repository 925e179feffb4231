// The panel's keyboard interface, with keys typed through the window system's input queue.
#include <doctest/doctest.h>

#include "res/resource.h"
#include "tests/e2e/harness.h"

namespace {

void TypeKey(WORD key) {
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = key;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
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
    for (size_t i = 1; i < sizeof TAB_ORDER / sizeof TAB_ORDER[0]; ++i) {
        CAPTURE(i);
        TypeKey(VK_TAB);
        CHECK(GetDlgCtrlID(GetFocus()) == TAB_ORDER[i]);
    }

    SetFocus(GetDlgItem(app.mainWindow, IDC_HOUR_3));
    playedClips.clear();
    TypeKey(VK_SPACE);
    CHECK(ReadoutText() == "03:00");
    REQUIRE(playedClips.size() == 1);
    CHECK(playedClips[0].id == 803);

    TypeKey(VK_TAB); // to "4"
    TypeKey(VK_SPACE);
    CHECK(ReadoutText() == "04:00");
    // Shift+Tab walks back.
    INPUT shift = {};
    shift.type = INPUT_KEYBOARD;
    shift.ki.wVk = VK_SHIFT;
    SendInput(1, &shift, sizeof shift);
    TypeKey(VK_TAB);
    shift.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &shift, sizeof shift);
    Pump(30);
    CHECK(GetDlgCtrlID(GetFocus()) == IDC_HOUR_3);

    // Escape reaches the window as IDCANCEL, which nothing handles.
    TypeKey(VK_ESCAPE);
    CHECK_FALSE(quitPosted);
    CHECK(IsWindowVisible(app.mainWindow));
    CHECK(ReadoutText() == "04:00");
    CloseMainWindow();
}
