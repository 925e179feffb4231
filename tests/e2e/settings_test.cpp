// The settings file: what a start reads from it (hand-edited and shared with other programs),
// what closing writes, the font dialog and restoring the defaults.
#include <doctest/doctest.h>

#include <string.h>

#include "core/display/layout.h"
#include "res/resource.h"
#include "tests/e2e/harness.h"
#include "tests/shared/tables.h"
#include "win32/settings_file.h"

namespace {

// The same bytes are compared with app.chosenFont, with the controls' fonts and with raw values in
// the settings file, so those checks agree only while the program keeps the face name unconverted.
const char DEFAULT_FACE_SJIS[] = "ＭＳ ゴシック"; // compiled as Shift-JIS, as the program's

// MF_BYCOMMAND finds the item by command id in any submenu of the menu bar, so callers need not
// know which menu holds it.
bool MenuChecked(int id) {
    return (GetMenuState(app.mainMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Needs both the quit button and the first hour button visible, so a panel with either one hidden
// counts as not shown.
bool PanelShown() {
    return IsWindowVisible(GetDlgItem(app.mainWindow, IDC_QUIT)) &&
           IsWindowVisible(GetDlgItem(app.mainWindow, IDC_HOUR_1));
}

// WM_GETFONT gives the control's font handle and GetObjectA copies that font's LOGFONTA out, so
// the checks read the font the control really uses rather than the program's own record.
LOGFONTA FontOf(int id) {
    // Zero-filled, so if no font can be read the caller gets an all-zero record instead of stack
    // garbage.
    LOGFONTA font = {};
    HFONT handle =
        reinterpret_cast<HFONT>(SendDlgItemMessageA(app.mainWindow, id, WM_GETFONT, 0, 0));
    GetObjectA(handle, sizeof font, &font);
    return font;
}

// Argument order is left, top, right, bottom; SavedPlacement's string lists left, right, top,
// bottom instead.
void CheckPlacement(int left, int top, int right, int bottom) {
    RECT frame = WindowRect(app.mainWindow);
    CHECK(frame.left == left);
    CHECK(frame.top == top);
    CHECK(frame.right == right);
    CHECK(frame.bottom == bottom);
}

// The keys that closing must leave alone, read raw.
std::string FontKeys() {
    // One string joined with '|' is read before the close and again after it, so a single
    // comparison shows whether any of the five values changed.
    return ReadSetting("Horlo", "Fontname") + "|" + ReadSetting("Horlo", "Fontweight") + "|" +
           ReadSetting("Horlo", "Fontcolor") + "|" + ReadSetting("Horlo", "Fontitalic") + "|" +
           ReadSetting("Horlo", "Fontchar");
}

// Every control stands where the window-free layout puts it for the current client size, and
// the fonts have the sizes computed from the placed controls.
void CheckLayoutMatchesTable() {
    RECT client;
    GetClientRect(app.mainWindow, &client);
    // Only Mode 1 counts as talking here; other nonzero values keep the normal arrangement, as the
    // Mode 2 and -1 tests expect.
    const bool talking = app.talkingMode == 1;
    WindowLayout layout;
    // The client rectangle starts at 0,0, so right and bottom are the client width and height the
    // pure layout functions take.
    if (talking)
        ComputeTalkingLayout(client.right, client.bottom, &layout);
    else
        ComputeNormalLayout(client.right, client.bottom, &layout);
    for (int i = 0; i < layout.count; ++i) {
        const ControlPlace& place = layout.places[i];
        CAPTURE(place.id);
        // The control's rectangle in the main window's client coordinates, the same frame the
        // layout table uses.
        RECT rect = ClientRectIn(GetDlgItem(app.mainWindow, place.id));
        CHECK(rect.left == place.x);
        CHECK(rect.top == place.y);
        CHECK(rect.right - rect.left == place.width);
        CHECK(rect.bottom - rect.top == place.height);
    }
    // The label font size comes from one reference control: the dial in talking mode, the
    // minute-up arrow otherwise.
    const ControlPlace* sized = FindPlace(&layout, talking ? IDC_DIAL : IDC_MINUTE_UP);
    FontSize label = talking ? TalkingLabelFont(sized->width, sized->height)
                             : NormalLabelFont(sized->width, sized->height);
    // labelHeight and labelWidth are the program's own record of the size; the font objects are
    // checked separately below.
    CHECK(app.labelHeight == label.height);
    CHECK(app.labelWidth == label.width);
    const ControlPlace* readout = FindPlace(&layout, IDC_READOUT);
    FontSize readoutSize = ReadoutFont(readout->width, readout->height, talking);
    LOGFONTA readoutFont = FontOf(IDC_READOUT);
    CHECK(readoutFont.lfHeight == readoutSize.height);
    CHECK(readoutFont.lfWidth == readoutSize.width);
    // The hour buttons' font is checked only in the normal arrangement, with IDC_HOUR_7 standing
    // for all of them.
    if (!talking) {
        LOGFONTA buttonFont = FontOf(IDC_HOUR_7);
        CHECK(buttonFont.lfHeight == label.height);
        CHECK(buttonFont.lfWidth == label.width);
    }
}

} // namespace

TEST_CASE("without a settings file the program starts with the defaults") {
    OpenMainWindow();
    // With no file the frame is 560 by 420 at the screen's top-left corner.
    CheckPlacement(0, 0, 560, 420);
    CHECK(app.talkingMode == 0);
    CHECK(app.easyLevel == 0);
    CHECK_FALSE(MenuChecked(IDM_TALKING_MODE));
    CHECK_FALSE(MenuChecked(IDM_EASY));
    CHECK(strcmp(app.chosenFont.lfFaceName, DEFAULT_FACE_SJIS) == 0);
    CHECK(app.chosenFont.lfWeight == 400);
    CHECK(app.chosenFont.lfItalic == 0);
    // 128 is SHIFTJIS_CHARSET and 400 is FW_NORMAL.
    CHECK(app.chosenFont.lfCharSet == 128);
    // As a COLORREF the low byte is red, so 255 is pure red.
    CHECK(app.fontPick.rgbColors == 255);
    CHECK(app.fontPick.Flags == 0x4141);
    CHECK(app.fontPick.lStructSize == 60);
    // The dialog record points at the program's own LOGFONTA, so whatever the dialog picks lands
    // straight in chosenFont.
    CHECK(app.fontPick.lpLogFont == &app.chosenFont);
    // The default face reaches the controls, not only the record.
    CHECK(strcmp(FontOf(IDC_HOUR_1).lfFaceName, DEFAULT_FACE_SJIS) == 0);

    // The current directory is recorded, with its backslash, and the help file sits in it.
    char directory[MAX_PATH];
    // ExeDir must equal the current directory plus a backslash, and helpPath that same directory
    // plus the help file's name.
    GetCurrentDirectoryA(MAX_PATH, directory);
    CHECK(ReadSetting("Horlo", "ExeDir") == std::string(directory) + "\\");
    CHECK(std::string(app.helpPath) == std::string(directory) + "\\horlo.hlp");
    CloseMainWindow();
}

TEST_CASE("a stored placement, mode and level are used as stored") {
    // 20,10 to 660,490 is a 640 by 480 frame, and it is used exactly as stored.
    OpenMainWindow("[Horlo]\r\nWinPosL=20\r\nWinPosR=660\r\nWinPosT=10\r\nWinPosB=490\r\n"
                   "Level=1\r\n");
    CheckPlacement(20, 10, 660, 490);
    CHECK(app.easyLevel == 1);
    // Level=1 alone is enough to put the check mark on the easy item.
    CHECK(MenuChecked(IDM_EASY));
    CHECK(PanelShown());
    CloseMainWindow();
}

TEST_CASE(
    "starting in talking-clock mode hides the panel and follows the time from the first tick") {
    // Created but not yet shown, so the check mark read next is already set from the file, before
    // any start-up work.
    HWND window = CreateFreshMainWindow("[Horlo]\r\nMode=1\r\nWinPosL=10\r\nWinPosR=383\r\n"
                                        "WinPosT=20\r\nWinPosB=440\r\n");
    CHECK(MenuChecked(IDM_TALKING_MODE));
    ShowWindow(window, SW_SHOWNORMAL);
    REQUIRE(PumpUntil([] { return app.startupDone != 0; }, 3000));
    // 383 - 10 = 373 wide, the talking-clock frame width.
    CheckPlacement(10, 20, 383, 440);
    CHECK_FALSE(PanelShown());
    // A nonzero followTimer shows the following started at start-up, with no menu toggle.
    CHECK(app.followTimer != 0);
    CHECK(TitleText() == u8"きょうは 2026ねん 12がつ 6にち です");
    CHECK(ReadoutText() == "12:00"); // the first tick shows the stored time; the next follows
    CHECK(PumpUntil([] { return ReadoutText() == "01:45"; }, 1000));
    CheckLayoutMatchesTable();
    CHECK(CloseMainWindow() == 0);
    CHECK(ReadSetting("Horlo", "Mode") == "1");
}

TEST_CASE("hand-edited settings still give a usable start and a clean close") {
    struct Case {
        const char* name;
        const char* file;
        RECT place;       // where the window opens
        const char* face; // Shift-JIS, as the program keeps it
        int weight, italic, charset;
    };
    // The 560 by 420 frame a start uses whenever the stored placement is not used.
    const RECT standard = {0, 0, 560, 420};
    // A usable size with the caption off every screen keeps its size, moved onto the screen.
    RECT work;
    // The work area leaves out the taskbar; the off-screen case expects a 560 by 420 frame flush
    // with its bottom-right corner.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const RECT farCorner = {work.right - 560, work.bottom - 420, work.right, work.bottom};
    // Static arrays start zero-filled, so after the memsets face31 is 31 'A's and face300 300
    // 'B's, each followed by a terminating zero.
    static char face31[40], face300[310], splitFace[40];
    // Thirty-one, thirty-two and three hundred bytes of face name; a name cut inside a
    // double-byte character.
    memset(face31, 'A', 31);
    memset(face300, 'B', 300);
    // Thirty 'C's and two two-byte pairs make 34 bytes; a cut at 31 would leave a lone first byte,
    // and the expected face of thirty 'C's shows that byte is dropped as well.
    strcpy(splitFace, "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC\x83\x5C\x83\x5C");
    // Static, so the c_str() pointers stored in cases stay valid through the loop; file32 is 31
    // 'A's plus 'Z', 32 bytes, and is expected cut back to face31.
    static std::string file31 = std::string("[Horlo]\r\nFontname=") + face31 + "\r\n";
    static std::string file32 = std::string("[Horlo]\r\nFontname=") + face31 + "Z\r\n";
    static std::string file300 = std::string("[Horlo]\r\nFontname=") + face300 + "\r\n";
    static std::string fileSplit = std::string("[Horlo]\r\nFontname=") + splitFace + "\r\n";
    // 'C:\' and 300 'd's make a 303-byte ExeDir, placed in another section; the start must still
    // read Level=1 from [Horlo].
    static std::string longExeDir =
        "[Setting]\r\nExeDir=C:\\" + std::string(300, 'd') + "\r\n[Horlo]\r\nLevel=1\r\n";
    // Weight worked through: text reads as 0 rather than falling back to 400, while huge and
    // negative weights keep 400. Negative placement -5000 to -4000 keeps its 1000 width at 0,0
    // with the default height. Italic 384 is stored as 128 (384 - 256) and charset -1 as 255.
    const Case cases[] = {
        {"empty file", "", standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"every key missing", "[Horlo]\r\n", standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"other section only", "[Other]\r\nMode=1\r\n", standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"empty values",
         "[Horlo]\r\nFontname=\r\nFontweight=\r\nWinPosL=\r\nWinPosR=\r\nMode=\r\nLevel=\r\n",
         standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"text for numbers", "[Horlo]\r\nFontweight=bold\r\nWinPosL=left\r\nWinPosR=abc\r\n",
         standard, DEFAULT_FACE_SJIS, 0, 0, 128},
        {"huge numbers",
         "[Horlo]\r\nFontweight=99999999999\r\nWinPosR=99999999999\r\nWinPosB=4000000000\r\n",
         standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"negative numbers",
         "[Horlo]\r\nFontweight=-700\r\nWinPosL=-5000\r\nWinPosR=-4000\r\n",
         {0, 0, 1000, 420},
         DEFAULT_FACE_SJIS,
         400,
         0,
         128},
        {"zero size", "[Horlo]\r\nWinPosL=100\r\nWinPosR=100\r\nWinPosT=50\r\nWinPosB=400\r\n",
         standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"negative size", "[Horlo]\r\nWinPosL=300\r\nWinPosR=100\r\nWinPosT=400\r\nWinPosB=50\r\n",
         standard, DEFAULT_FACE_SJIS, 400, 0, 128},
        {"off every screen",
         "[Horlo]\r\nWinPosL=5000\r\nWinPosR=5560\r\nWinPosT=3000\r\nWinPosB=3420\r\n", farCorner,
         DEFAULT_FACE_SJIS, 400, 0, 128},
        {"italic and charset beyond a byte", "[Horlo]\r\nFontitalic=384\r\nFontchar=-1\r\n",
         standard, DEFAULT_FACE_SJIS, 400, 128, 255},
        {"face of 31 bytes", file31.c_str(), standard, face31, 400, 0, 128},
        {"face of 32 bytes", file32.c_str(), standard, face31, 400, 0, 128},
        {"face of 300 bytes", file300.c_str(), standard, "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", 400, 0,
         128},
        {"face cut inside a character", fileSplit.c_str(), standard,
         "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", 400, 0, 128},
        {"family directory of 300 bytes", longExeDir.c_str(), standard, DEFAULT_FACE_SJIS, 400, 0,
         128},
    };
    // Each case opens from its own file text, so no case sees what an earlier one wrote.
    for (const Case& c : cases) {
        std::string name = c.name;
        CAPTURE(name);
        OpenMainWindow(c.file);
        CheckPlacement(c.place.left, c.place.top, c.place.right, c.place.bottom);
        CHECK(std::string(app.chosenFont.lfFaceName) == c.face);
        CHECK(app.chosenFont.lfWeight == c.weight);
        CHECK(app.chosenFont.lfItalic == c.italic);
        CHECK(app.chosenFont.lfCharSet == c.charset);
        CHECK(app.labelFont != NULL);
        CHECK(app.readoutFont != NULL);
        // However broken the file, the clock starts at twelve o'clock with the panel shown.
        CHECK(ReadoutText() == "12:00");
        CHECK(PanelShown());
        // Usable: the buttons work.
        Command(IDC_HOUR_3);
        CHECK(ReadoutText() == "03:00");

        // Read before the close so the comparison afterwards proves the close rewrote none of the
        // font keys.
        std::string fontKeys = FontKeys();
        CHECK(CloseMainWindow() == 0);
        // Mode and Level are written from the values the program ended with, such as Level 1 in
        // the long-ExeDir case.
        CHECK(ReadSetting("Horlo", "Mode") == std::to_string(app.talkingMode));
        CHECK(ReadSetting("Horlo", "Level") == std::to_string(app.easyLevel));
        // Left, right, top, bottom: the standard case gives "0 560 0 420".
        CHECK(SavedPlacement() ==
              std::to_string(c.place.left) + " " + std::to_string(c.place.right) + " " +
                  std::to_string(c.place.top) + " " + std::to_string(c.place.bottom));
        CHECK(FontKeys() == fontKeys);
    }
}

TEST_CASE("Mode values other than 0 and 1 are kept and toggled by the remainder rule") {
    // Mode 2: counts as on for the check mark and the dial's click, but only 1 hides the panel,
    // narrows the window and follows the time.
    OpenMainWindow("[Horlo]\r\nMode=2\r\n");
    CHECK(app.talkingMode == 2);
    CHECK(MenuChecked(IDM_TALKING_MODE));
    CHECK(PanelShown());
    CheckPlacement(0, 0, 560, 420);
    CHECK(app.followTimer == 0);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    // A left press at 40,40 in the dial's client area; with Mode 2 it speaks the hour, and hour 0
    // is clip 812.
    SendMessageA(app.dialWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    REQUIRE(playedClips.size() == 1); // twelve o'clock is spoken, not dragged
    CHECK(playedClips[0].id == 812);
    // The toggle goes by remainder, so any stored value lands on 0 or 1 after one switch.
    Command(IDM_TALKING_MODE); // (2 + 1) mod 2 = 1: talking-clock mode proper
    CHECK(app.talkingMode == 1);
    CHECK_FALSE(PanelShown());
    CHECK(CloseMainWindow() == 0);
    // The toggled value is what the close writes back, not the stored 2.
    CHECK(ReadSetting("Horlo", "Mode") == "1");

    OpenMainWindow("[Horlo]\r\nMode=-1\r\n");
    CHECK(app.talkingMode == -1);
    CHECK(MenuChecked(IDM_TALKING_MODE));
    CHECK(PanelShown());
    Command(IDM_TALKING_MODE); // (-1 + 1) mod 2 = 0
    CHECK(app.talkingMode == 0);
    CHECK_FALSE(MenuChecked(IDM_TALKING_MODE));
    CHECK(CloseMainWindow() == 0);
    // Likewise the toggled 0 replaces the stored -1.
    CHECK(ReadSetting("Horlo", "Mode") == "0");
}

TEST_CASE("a Mode other than 0 and 1 switched twice leaves the width where it was") {
    OpenMainWindow("[Horlo]\r\nMode=-2\r\n");
    // Mode -2 is neither 0 nor 1, so the window keeps the normal 560 by 420 frame.
    CheckPlacement(0, 0, 560, 420);
    Command(IDM_TALKING_MODE); // -1: the panel stays
    CHECK(app.talkingMode == -1);
    CheckPlacement(0, 0, 560, 420);
    Command(IDM_TALKING_MODE); // 0
    CHECK(app.talkingMode == 0);
    CheckPlacement(0, 0, 560, 420);
    CHECK(PanelShown());
    CheckLayoutMatchesTable();
    CHECK(CloseMainWindow() == 0);
    // Neither switch changed the frame, so the default placement is what gets written.
    CHECK(SavedPlacement() == "0 560 0 420");
}

namespace {

// Every message box the program asks for; while showFirstBox is set the first is shown (to be
// answered), the others are only counted.
struct BoxCall {
    // Both strings are kept as UTF-8 so they compare with the test's u8 literals.
    std::string text, caption;
};
std::vector<BoxCall> boxCalls;
bool showFirstBox;
// Filled from the import hook's original entry, so RecordBox can still pass the first box on to
// the real function.
int(WINAPI* realMessageBox)(HWND, LPCSTR, LPCSTR, UINT);

// Code page 932 is Shift-JIS, the program's encoding; the text goes through wide characters into
// UTF-8.
std::string FromShiftJis(const char* text) {
    wchar_t wide[512] = {};
    MultiByteToWideChar(932, 0, text, -1, wide, 512);
    return Utf8(wide);
}

// Every call is logged; only the first, and only while showFirstBox is set, reaches the real
// MessageBoxA to be answered, and the rest get IDOK unseen.
int WINAPI RecordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    boxCalls.push_back({FromShiftJis(text), FromShiftJis(caption)});
    return showFirstBox && boxCalls.size() == 1 ? realMessageBox(owner, text, caption, type) : IDOK;
}

} // namespace

TEST_CASE("settings that cannot be written are told once, at the close") {
    // A folder where the file should be: every write fails (a read-only file does not stop
    // writes when Wine runs as root).
    ResetProgram();
    // A folder at the settings file's path makes every write fail; the destructor removes it even
    // when a REQUIRE ends the test early.
    struct FolderGuard {
        std::string path = SettingsPath();
        ~FolderGuard() { RemoveDirectoryA(path.c_str()); }
    } folder;
    REQUIRE(CreateDirectoryA(folder.path.c_str(), NULL));
    // Made and shown by hand, since the folder must already stand in place of the file when the
    // window reads its settings.
    HWND window = CreateMainWindow(app.appInstance);
    REQUIRE(window != NULL);
    ShowWindow(window, SW_SHOWNORMAL);
    REQUIRE(PumpUntil([] { return app.startupDone != 0; }, 3000));
    Command(IDM_EASY);
    Command(IDM_RESET); // its writes fail too; still one box at the close

    boxCalls.clear();
    showFirstBox = true;
    {
        // The hook lasts for this block only, so the later open and close run with the real
        // MessageBoxA.
        ImportHook hook("user32.dll", "MessageBoxA", reinterpret_cast<void*>(RecordBox));
        realMessageBox = reinterpret_cast<decltype(realMessageBox)>(hook.original());
        // Queued before the close so the box let through by RecordBox is dismissed with OK.
        AnswerNextBox(IDOK);
        CHECK(CloseMainWindow() == 0);
        BoxAnswer box = TakeBoxAnswer();
        CHECK(box.seen);
        // The box is shown while the main window is still visible, so it comes before the window
        // goes away.
        CHECK(box.ownerVisible);
        CHECK(box.caption == u8"せってい");
        CHECK(box.text == u8"設定を nur.ini に保存できませんでした。");
    }
    // One box in all, though the level change and the reset also failed to write.
    CHECK(boxCalls.size() == 1);
    // The folder must go before the next open can write the file; the guard's later removal then
    // simply fails.
    REQUIRE(RemoveDirectoryA(folder.path.c_str()));

    // Writable again: a close says nothing.
    OpenMainWindow();
    boxCalls.clear();
    showFirstBox = false;
    {
        ImportHook hook("user32.dll", "MessageBoxA", reinterpret_cast<void*>(RecordBox));
        realMessageBox = reinterpret_cast<decltype(realMessageBox)>(hook.original());
        CHECK(CloseMainWindow() == 0);
    }
    // A close that writes successfully asks for no box at all.
    CHECK(boxCalls.empty());
    CHECK(ReadSetting("Horlo", "Mode") == "0");
}

TEST_CASE("a stored text means what the shared table says, read through the settings file") {
    const std::vector<StoredSettingCase> cases = ReadStoredSettingCases();
    REQUIRE(cases.size() > 20);
    for (const StoredSettingCase& c : cases) {
        CAPTURE(c.line);
        // The table's text is turned into the program's encoding first, so the bytes read are
        // those the program would meet.
        ResetProgram(("[Horlo]\r\nMode=" + InProgramCharset(c.text) + "\r\n").c_str());
        CHECK(ReadIntSetting("Mode", STORED_SETTING_FALLBACK) == c.value);
    }
    // And as the program takes it at start-up: "1x" is talking-clock mode.
    OpenMainWindow("[Horlo]\r\nMode=1x\r\n");
    // "1x" reads as 1 from its leading digit, enough to start in talking-clock mode proper.
    CHECK(app.talkingMode == 1);
    CHECK_FALSE(PanelShown());
    CHECK(CloseMainWindow() == 0);
}

TEST_CASE("the help item is offered only when the help file is there") {
    char original[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, original);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // A fresh folder under the temporary folder becomes the current directory, since the help path
    // is built from it.
    const std::string dir = std::string(temp) + "horlo-help";
    CreateDirectoryA(dir.c_str(), NULL);
    REQUIRE(SetCurrentDirectoryA(dir.c_str()));
    const std::string helpFile = dir + "\\horlo.hlp";

    // The first pass runs without the file; it is created only for the second pass and is never
    // removed between them.
    const bool present[] = {false, true};
    for (bool there : present) {
        CAPTURE(there);
        if (there) {
            HANDLE file = CreateFileA(helpFile.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, NULL);
            REQUIRE(file != INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
        OpenMainWindow();
        // helpPath is set whether or not the file is there; only the menu item's grayed state
        // follows the file.
        CHECK(app.helpPath == helpFile);
        UINT state = GetMenuState(app.mainMenu, IDM_HELP, MF_BYCOMMAND);
        // GetMenuState returns -1 when the menu has no such item.
        REQUIRE(state != static_cast<UINT>(-1));
        CHECK(((state & MF_GRAYED) != 0) == !there);
        CloseMainWindow();
    }

    // The current directory is put back first, so the folder is no longer in use when it is
    // removed.
    SetCurrentDirectoryA(original);
    DeleteFileA(helpFile.c_str());
    RemoveDirectoryA(dir.c_str());
}

// Nested folders under the temporary folder until the path is exactly `length` bytes long;
// every folder made is listed, the deepest last.
static std::string MakeDirectoryOfLength(size_t length, std::vector<std::string>* made) {
    // The base is the temporary folder plus "horlo-deep"; length must exceed that base by at least
    // one byte.
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string deep = std::string(temp) + "horlo-deep";
    CreateDirectoryA(deep.c_str(), NULL);
    made->push_back(deep);
    // Steps of 21 bytes leave 21 to 41 for the last folder's "\" and name.
    while (length - deep.size() > 41) {
        deep += '\\';
        deep.append(20, 'x');
        CreateDirectoryA(deep.c_str(), NULL);
        made->push_back(deep);
    }
    // Worked with a 15-byte base and length 249: ten 21-byte steps reach 225, leaving 24; the last
    // name is 249 - 225 - 1 = 23 bytes, so "\" and the name bring the path to 249.
    const size_t last = length - deep.size() - 1;
    deep += '\\';
    deep.append(last, 'y');
    CreateDirectoryA(deep.c_str(), NULL);
    made->push_back(deep);
    return deep;
}

TEST_CASE("ExeDir is recorded whenever it fits; the help path only when the file name fits too") {
    struct Case {
        size_t length; // of the current directory, without a trailing "\"
        bool helpFits; // directory, "\" and "horlo.hlp" in 260 bytes with the terminator
    };
    // Worked: 249 + 1 for "\" + 9 for "horlo.hlp" = 259, and the terminator makes 260, which fits;
    // at 250 it would need 261.
    const Case cases[] = {
        {249, true},
        {250, false}, // "dir\" still fits
        {254, false},
        {258, false}, // the longest current directory there is
    };
    char original[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, original);
    for (const Case& c : cases) {
        CAPTURE(c.length);
        std::vector<std::string> made;
        std::string deep = MakeDirectoryOfLength(c.length, &made);
        REQUIRE(deep.size() == c.length);
        REQUIRE(SetCurrentDirectoryA(deep.c_str()));

        OpenMainWindow();
        // ExeDir gains its backslash in every case; even 258 + 1 = 259 bytes plus terminator fits.
        CHECK(ReadSetting("Horlo", "ExeDir") == deep + "\\");
        if (c.helpFits)
            CHECK(std::string(app.helpPath) == deep + "\\horlo.hlp");
        else
            CHECK(app.helpPath[0] == '\0');
        CHECK((GetMenuState(app.mainMenu, IDM_HELP, MF_BYCOMMAND) & MF_GRAYED) != 0); // no file
        CHECK(CloseMainWindow() == 0);

        // Leaves the deep folder before removing it, and removes the folders deepest first, as a
        // folder must be empty to go.
        SetCurrentDirectoryA(original);
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            RemoveDirectoryA(it->c_str());
    }
}

TEST_CASE("controls and fonts follow real resizes in both arrangements") {
    OpenMainWindow();
    // At a 560 by 360 client the numbers below are the table's own: quit at 304,320, label font 24
    // by 12, readout font 48 by 35.
    SetClientSize(560, 360);
    CheckLayoutMatchesTable();
    RECT quit = ClientRectIn(GetDlgItem(app.mainWindow, IDC_QUIT));
    CHECK(quit.left == 304);
    CHECK(quit.top == 320);
    CHECK(app.labelHeight == 24);
    CHECK(app.labelWidth == 12);
    CHECK(FontOf(IDC_READOUT).lfHeight == 48);
    CHECK(FontOf(IDC_READOUT).lfWidth == 35);

    // A near-default size, a wide flat one, a tall narrow one and a very small one, each checked
    // against the table.
    const SIZE sizes[] = {{799, 479}, {1000, 300}, {300, 900}, {120, 90}};
    for (const SIZE& size : sizes) {
        CAPTURE(size.cx);
        CAPTURE(size.cy);
        SetClientSize(size.cx, size.cy);
        CheckLayoutMatchesTable();
    }

    // In talking mode at 376 by 360 the label font grows to 32 by 14 and the readout widens to 44
    // at the same height of 48.
    Command(IDM_TALKING_MODE);
    SetClientSize(376, 360);
    CheckLayoutMatchesTable();
    CHECK(app.labelHeight == 32);
    CHECK(app.labelWidth == 14);
    CHECK(FontOf(IDC_READOUT).lfHeight == 48);
    CHECK(FontOf(IDC_READOUT).lfWidth == 44);
    SetClientSize(900, 500);
    CheckLayoutMatchesTable();
    CloseMainWindow();
}

TEST_CASE("minimising leaves fonts and face alone; restoring lays the window out again") {
    OpenMainWindow();
    // Handles are compared as values: the same handles after minimising mean no font or face DC
    // was made again.
    HFONT label = app.labelFont;
    HFONT readout = app.readoutFont;
    HDC face = app.faceDC;
    ShowWindow(app.mainWindow, SW_MINIMIZE);
    Pump(100);
    CHECK(app.labelFont == label);
    CHECK(app.readoutFont == readout);
    CHECK(app.faceDC == face);
    ShowWindow(app.mainWindow, SW_RESTORE);
    Pump(100);
    // The restore must put every control and font back where the table says.
    CheckLayoutMatchesTable();
    CloseMainWindow();
}

TEST_CASE("the font dialog, even cancelled, writes the five font keys and lays out again") {
    OpenMainWindow("[Horlo]\r\nFontitalic=384\r\nFontchar=-1\r\nFontcolor=70000\r\n"
                   "Fontweight=700\r\n");
    // A quiz is set running directly so the test can see the font dialog end it and put back the
    // plain title.
    app.quizActive = 1;
    // A height no layout gives, so the final check proves the dialog path laid the window out
    // again.
    app.labelHeight = -1; // the layout puts it right again
    // Cancel is queued before the command; the five font keys are written all the same.
    AnswerNextBox(IDCANCEL);
    Command(IDM_FONT);
    BoxAnswer dialog = TakeBoxAnswer();
    CHECK(dialog.seen);
    CHECK(app.quizActive == 0);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）");
    CHECK(ReadSetting("Horlo", "Fontname") == DEFAULT_FACE_SJIS);
    // The written values are those the program holds: weight 700 and colour 70000 as read, italic
    // 384 as 128 and charset -1 as 255 once cut to a byte.
    CHECK(ReadSetting("Horlo", "Fontweight") == "700");
    CHECK(ReadSetting("Horlo", "Fontcolor") == "70000");
    CHECK(ReadSetting("Horlo", "Fontitalic") == "128");
    CHECK(ReadSetting("Horlo", "Fontchar") == "255");
    CheckLayoutMatchesTable();
    CloseMainWindow();
}

TEST_CASE("restoring defaults puts back font, mode, level, placement and twelve o'clock") {
    OpenMainWindow("[Horlo]\r\nFontname=Courier New\r\nFontweight=700\r\nFontcolor=9\r\n"
                   "Fontitalic=1\r\nFontchar=0\r\nLevel=1\r\nWinPosL=30\r\nWinPosR=730\r\n"
                   "WinPosT=40\r\nWinPosB=540\r\n");
    // The title turns to the date once talking mode is following, so the wait ensures the follow
    // timer is running before the reset.
    Command(IDM_TALKING_MODE);
    CHECK(PumpUntil([] { return TitleText() != u8"ムニムニ！（ほるろ）"; }, 1000));
    app.quizActive = 1;

    Command(IDM_RESET);
    CheckPlacement(0, 0, 560, 420);
    // The reset stops both the following and the quiz, besides the values checked after.
    CHECK(app.followTimer == 0);
    CHECK(app.quizActive == 0);
    CHECK(app.talkingMode == 0);
    CHECK(app.easyLevel == 0);
    CHECK_FALSE(MenuChecked(IDM_TALKING_MODE));
    CHECK_FALSE(MenuChecked(IDM_EASY));
    CHECK(PanelShown());
    CHECK(ReadoutText() == "12:00");
    CHECK(app.hour == 0);
    CHECK(app.minute == 0);
    CHECK(TitleText() == u8"ムニムニ！（ほるろ）"); // the date title goes with the mode
    CHECK(ReadSetting("Horlo", "Fontname") == DEFAULT_FACE_SJIS);
    CHECK(ReadSetting("Horlo", "Fontweight") == "400");
    CHECK(ReadSetting("Horlo", "Fontcolor") == "255");
    CHECK(ReadSetting("Horlo", "Fontitalic") == "0");
    CHECK(ReadSetting("Horlo", "Fontchar") == "128");
    CHECK(ReadSetting("Horlo", "Mode") == "0");
    CHECK(ReadSetting("Horlo", "Level") == "0");
    CHECK(SavedPlacement() == "0 560 0 420");
    CHECK(strcmp(FontOf(IDC_HOUR_1).lfFaceName, DEFAULT_FACE_SJIS) == 0);
    CHECK(FontOf(IDC_HOUR_1).lfWeight == 400);
    CloseMainWindow();
}

TEST_CASE("restoring defaults at the default size still brings back the default font") {
    OpenMainWindow("[Horlo]\r\nFontname=Courier New\r\nFontweight=700\r\n");
    // The stored frame is already the default, so the reset changes no size, yet the default font
    // must still come back.
    CheckPlacement(0, 0, 560, 420);
    // The stored weight really reached the controls, so the checks after the reset show a change.
    REQUIRE(FontOf(IDC_HOUR_1).lfWeight == 700);
    Command(IDM_RESET);
    CheckPlacement(0, 0, 560, 420);
    CHECK(strcmp(FontOf(IDC_HOUR_1).lfFaceName, DEFAULT_FACE_SJIS) == 0);
    CHECK(FontOf(IDC_HOUR_1).lfWeight == 400);
    CHECK(FontOf(IDC_READOUT).lfWeight == 400);
    CloseMainWindow();
}

namespace {

std::vector<std::string> intKeysRead;
// Filled from the hook's original entry before any call can reach RecordIntKey.
UINT(WINAPI* realGetProfileInt)(LPCSTR, LPCSTR, INT, LPCSTR);

// Logs each key name, an empty one for a null key, then returns the real result, so the start
// behaves as without the hook.
UINT WINAPI RecordIntKey(LPCSTR section, LPCSTR key, INT fallback, LPCSTR file) {
    intKeysRead.push_back(key ? key : "");
    return realGetProfileInt(section, key, fallback, file);
}

// Whether the font dialog record had been prepared when each font was made.
std::vector<bool> fontDialogReadyAtFont;
HFONT(WINAPI* realCreateFont)(const LOGFONTA*);

// Logs, at each font creation, whether the dialog record's lStructSize is already nonzero, then
// makes the font as asked.
HFONT WINAPI RecordFontCreation(const LOGFONTA* font) {
    fontDialogReadyAtFont.push_back(app.fontPick.lStructSize != 0);
    return realCreateFont(font);
}

} // namespace

TEST_CASE("a start reads its numbers in the documented order, placement left, right, top, bottom") {
    intKeysRead.clear();
    {
        ImportHook hook("kernel32.dll", "GetPrivateProfileIntA",
                        reinterpret_cast<void*>(RecordIntKey));
        realGetProfileInt = reinterpret_cast<decltype(realGetProfileInt)>(hook.original());
        // Only the creation runs under the hook, so the log holds exactly the reads a start makes.
        CreateFreshMainWindow();
    }
    std::string keys;
    for (const std::string& key : intKeysRead)
        keys += key + " ";
    // Each integer key appears exactly once, in this order; Fontname is not read as an integer and
    // does not appear.
    CHECK(keys ==
          "Fontweight Fontcolor Fontitalic Fontchar WinPosL WinPosR WinPosT WinPosB Mode Level ");
    DiscardMainWindow();
}

TEST_CASE("the first two fonts are made before the font dialog record is prepared") {
    fontDialogReadyAtFont.clear();
    {
        ImportHook hook("gdi32.dll", "CreateFontIndirectA",
                        reinterpret_cast<void*>(RecordFontCreation));
        realCreateFont = reinterpret_cast<decltype(realCreateFont)>(hook.original());
        CreateFreshMainWindow(); // the first tick has not run: no layout has made fonts yet
    }
    // Exactly two fonts are made at creation, both before lStructSize is set; afterwards the
    // record holds sizeof(CHOOSEFONTA).
    REQUIRE(fontDialogReadyAtFont.size() == 2);
    CHECK_FALSE(fontDialogReadyAtFont[0]);
    CHECK_FALSE(fontDialogReadyAtFont[1]);
    CHECK(app.fontPick.lStructSize == sizeof(CHOOSEFONTA));
    CHECK(app.readoutFont != NULL);
    CHECK(app.labelFont != NULL);
    DiscardMainWindow();
}
