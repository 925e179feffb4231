/*
 * Runs the program's main window inside the test process with its platform seams replaced: local
 * time comes from fakeNow, timer setting can be made to fail, and sound calls are recorded in
 * playedClips. ResetProgram must run before any window is made. OpenMainWindow or
 * CreateFreshMainWindow then build the window, Pump and PumpUntil drive its messages on this
 * thread, and CloseMainWindow or DiscardMainWindow end it. Message boxes block the test thread in
 * their own loop, so a second thread started by AnswerNextBoxWith answers them and TakeBoxAnswer
 * joins it. Other helpers handle the settings file, the real executable, GDI and USER object
 * counts, and import table patches.
 */
#include "tests/e2e/harness.h"

#include <doctest/doctest.h>

#include "core/clock/random.h"

std::vector<PlayedClip> playedClips;
SYSTEMTIME fakeNow;
bool failTimers = false;
// Set by PumpOnce when a WM_QUIT arrives; quitCode stays -1 until then, and ResetProgram and
// CloseMainWindow clear both.
bool quitPosted = false;
int quitCode = -1;

static void WINAPI FakeGetLocalTime(LPSYSTEMTIME now) {
    *now = fakeNow;
}

static UINT_PTR WINAPI MaybeFailingSetTimer(HWND window, UINT_PTR id, UINT ms, TIMERPROC proc) {
    // Returns 0, the value SetTimer gives on failure, for every call while failTimers is set,
    // whatever the window or id.
    return failTimers ? 0 : SetTimer(window, id, ms, proc);
}

// The name pointer is read as an integer id, the form MAKEINTRESOURCE produces. The module is
// ignored, nothing is played, and success is always reported.
static BOOL WINAPI RecordClip(LPCSTR name, HMODULE, DWORD flags) {
    playedClips.push_back({static_cast<int>(reinterpret_cast<UINT_PTR>(name)), flags});
    return TRUE;
}

void SetFakeNow(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Zeroing first leaves wDayOfWeek at 0 whatever date is set.
    fakeNow = {};
    fakeNow.wYear = static_cast<WORD>(year);
    fakeNow.wMonth = static_cast<WORD>(month);
    fakeNow.wDay = static_cast<WORD>(day);
    fakeNow.wHour = static_cast<WORD>(hour);
    fakeNow.wMinute = static_cast<WORD>(minute);
    fakeNow.wSecond = static_cast<WORD>(second);
    fakeNow.wMilliseconds = static_cast<WORD>(millisecond);
}

void ResetProgram(const char* settings) {
    // The window classes stay registered for the whole process, so they are registered on the
    // first reset only.
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(NULL);
    if (!registered) {
        RegisterWindowClasses(instance);
        registered = true;
    }
    // The new state is built before the seams are set and the clock is reset, so no old handle or
    // seam survives from the previous test.
    app = AppState{};
    app.appInstance = instance;
    randomState = InitialRandomState();
    platform.getLocalTime = FakeGetLocalTime;
    platform.setTimer = MaybeFailingSetTimer;
    platform.playSound = RecordClip;
    SetFakeNow(2026, 12, 6, 13, 45, 10, 500);
    failTimers = false;
    quitPosted = false;
    quitCode = -1;
    playedClips.clear();
    // The settings file is handled last, after the fake clock and the seams are in place.
    if (settings)
        WriteSettingsFile(settings);
    else
        DeleteSettingsFile();
}

HWND CreateFreshMainWindow(const char* settings) {
    ResetProgram(settings);
    HWND window = CreateMainWindow(app.appInstance);
    REQUIRE(window != NULL);
    return window;
}

HWND OpenMainWindow(const char* settings) {
    HWND window = CreateFreshMainWindow(settings);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    // Waits up to 3 s while pumping, so the window's first timer tick can run and set startupDone.
    bool started = PumpUntil([] { return app.startupDone != 0; }, 3000);
    REQUIRE_MESSAGE(started, "the first tick of timer 1 never came");
    playedClips.clear(); // the start-up clip is checked by its own test
    return window;
}

void DiscardMainWindow() {
    if (app.mainWindow && IsWindow(app.mainWindow))
        DestroyWindow(app.mainWindow);
    Pump(0);
    app.mainWindow = NULL;
    app.dialWindow = NULL;
}

int CloseMainWindow() {
    quitPosted = false;
    // SendMessage runs the close handler synchronously. Any WM_QUIT it posts is only seen by
    // PumpOnce afterwards, so the code reads -1 if none arrives within 2 s.
    SendMessageA(app.mainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpUntil([] { return quitPosted; }, 2000);
    int code = quitPosted ? quitCode : -1;
    DiscardMainWindow();
    return code;
}

static void PumpOnce() {
    MSG message;
    // Drains every queued message before returning. WM_QUIT is recorded instead of ending
    // anything, so the test keeps control after the program asks to quit.
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quitPosted = true;
            quitCode = static_cast<int>(message.wParam);
            continue;
        }
        // Passing messages through the dialog manager first gives the main window the same
        // keyboard handling as the program's own loop.
        if (app.mainWindow && IsDialogMessageA(app.mainWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// With 0 milliseconds the queue is drained once and the loop breaks at once. Otherwise each wait
// lasts at most 20 ms or until input arrives, so a 50 ms pump checks the clock about three times.
void Pump(DWORD milliseconds) {
    DWORD start = GetTickCount();
    do {
        PumpOnce();
        DWORD left = milliseconds - (GetTickCount() - start);
        if (GetTickCount() - start >= milliseconds)
            break;
        MsgWaitForMultipleObjects(0, NULL, FALSE, left < 20 ? left : 20, QS_ALLINPUT);
    } while (true);
}

bool PumpUntil(bool (*done)(), DWORD milliseconds) {
    DWORD start = GetTickCount();
    for (;;) {
        PumpOnce();
        // The condition is checked after each drain, so a condition already true costs only one
        // drain and no waiting.
        if (done())
            return true;
        if (GetTickCount() - start >= milliseconds)
            return false;
        MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
}

void Command(int id) {
    // Imitates a button click notification with no control handle, the same way the menu or a
    // button would reach the WM_COMMAND handler.
    SendMessageA(app.mainWindow, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

std::string Utf8(const wchar_t* text) {
    char buffer[1024];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    // The length returned counts the terminating zero, so one byte is dropped. Text that does not
    // fit in 1024 bytes makes the conversion fail and gives an empty string.
    return length > 0 ? std::string(buffer, length - 1) : std::string();
}

std::string TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return Utf8(text);
}

std::string ReadoutText() {
    // The text of dialog item 203 of the main window, read through TextOf.
    return TextOf(GetDlgItem(app.mainWindow, 203));
}

std::string TitleText() {
    return TextOf(app.mainWindow);
}

RECT WindowRect(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

void SetClientSize(int w, int h) {
    int frameW = w, frameH = h;
    // Each pass grows the frame by what the client area still lacks. For example, asking for
    // 400x300 and getting a 384x241 client moves the frame to 416x359. Further passes handle a
    // menu bar that wraps differently at the new width.
    for (int tries = 0; tries < 4; ++tries) {
        MoveWindow(app.mainWindow, 0, 0, frameW, frameH, TRUE);
        RECT client;
        GetClientRect(app.mainWindow, &client);
        if (client.right == w && client.bottom == h)
            break;
        frameW += w - client.right;
        frameH += h - client.bottom;
    }
    RECT client;
    GetClientRect(app.mainWindow, &client);
    // After four passes the size must be exact, or the test stops here.
    REQUIRE(client.right == w);
    REQUIRE(client.bottom == h);
}

RECT ClientRectIn(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    // The rectangle is two POINTs, top-left then bottom-right, so both corners are mapped from
    // screen to parent client coordinates at once.
    MapWindowPoints(NULL, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string SettingsPath() {
    char path[MAX_PATH];
    GetWindowsDirectoryA(path, MAX_PATH);
    // The profile calls below pass "nur.ini" with no path, which the profile API resolves in the
    // Windows directory. This is the same file.
    return std::string(path) + "\\nur.ini";
}

void DeleteSettingsFile() {
    WritePrivateProfileStringA(NULL, NULL, NULL, "nur.ini"); // flush the profile cache
    // Flushing first keeps cached profile writes from being written back over the new state of the
    // file after it is deleted.
    DeleteFileA(SettingsPath().c_str());
}

void WriteSettingsFile(const char* contents) {
    WritePrivateProfileStringA(NULL, NULL, NULL, "nur.ini"); // flush the profile cache
    // CREATE_ALWAYS truncates any existing file, and the bytes are written without a terminating
    // zero.
    HANDLE file = CreateFileA(SettingsPath().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    REQUIRE(file != INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, contents, lstrlenA(contents), &written, NULL);
    CloseHandle(file);
}

std::string SettingsFileText() {
    WritePrivateProfileStringA(NULL, NULL, NULL, "nur.ini"); // flush the profile cache
    HANDLE file = CreateFileA(SettingsPath().c_str(), GENERIC_READ, FILE_SHARE_READ, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    std::string text;
    // A missing file reads as empty text.
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    // Reads in 4 KB pieces until ReadFile reports zero bytes, which marks the end of the file.
    while (ReadFile(file, buffer, sizeof buffer, &read, NULL) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return text;
}

std::string ReadSetting(const char* section, const char* key) {
    char value[512];
    // The value is cut to fit 511 characters.
    GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value, "nur.ini");
    return value;
}

std::string SavedPlacement() {
    return ReadSetting("Horlo", "WinPosL") + " " + ReadSetting("Horlo", "WinPosR") + " " +
           ReadSetting("Horlo", "WinPosT") + " " + ReadSetting("Horlo", "WinPosB");
}

// The answering thread looks for a dialog box of the main thread and posts the answer to it.
static HANDLE answerThread;
// These are set by AnswerNextBoxWith before the thread starts. Only the answering thread writes
// boxAnswer until TakeBoxAnswer joins it.
static DWORD programThread;
static UINT answerMessage;
static WPARAM answerParam;
static DWORD answerDelay;
static BoxAnswer boxAnswer;

static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
    char className[32];
    GetClassNameA(window, className, sizeof className);
    // "#32770" is the system dialog class, used by message boxes too. Only a visible one counts,
    // so a box still being built is not picked.
    if (lstrcmpA(className, "#32770") == 0 && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

static BOOL CALLBACK ReadBoxText(HWND child, LPARAM) {
    char className[32];
    GetClassNameA(child, className, sizeof className);
    // Static children with no text are skipped. When several have text, the one enumerated last
    // wins.
    if (lstrcmpiA(className, "Static") == 0 && GetWindowTextLengthW(child) > 0)
        boxAnswer.text = TextOf(child);
    return TRUE;
}

static bool WaitUntilGone(HWND box, DWORD milliseconds) {
    for (DWORD waited = 0; waited < milliseconds; waited += 10) {
        if (!IsWindow(box) || !IsWindowVisible(box))
            return true;
        Sleep(10);
    }
    return false;
}

static DWORD WINAPI AnswerBox(void*) {
    // Polls every 10 ms, about 5 s in all, for the box to appear on the program thread.
    // AnswerNextBoxWith must therefore be called before the call that opens the box.
    for (int tries = 0; tries < 500; ++tries) {
        HWND box = NULL;
        EnumThreadWindows(programThread, FindBox, reinterpret_cast<LPARAM>(&box));
        if (box) {
            Sleep(answerDelay); // let the box finish showing
            boxAnswer.seen = true;
            boxAnswer.caption = TextOf(box);
            EnumChildWindows(box, ReadBoxText, 0);
            HWND owner = GetWindow(box, GW_OWNER);
            // Records whether the box's owner was still visible at the moment it was answered.
            boxAnswer.ownerVisible = owner && IsWindowVisible(owner);
            PostMessageA(box, answerMessage, answerParam, 0);
            boxAnswer.closedByAnswer = WaitUntilGone(box, 2000);
            // If the answer did not close the box within 2 s, IDOK is posted so the modal loop on
            // the test thread can return.
            if (!boxAnswer.closedByAnswer)
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return 0;
        }
        Sleep(10);
    }
    return 0;
}

void AnswerNextBoxWith(UINT message, WPARAM wParam, DWORD delay) {
    boxAnswer = BoxAnswer{};
    answerMessage = message;
    answerParam = wParam;
    answerDelay = delay;
    programThread = GetCurrentThreadId();
    answerThread = CreateThread(NULL, 0, AnswerBox, NULL, 0, NULL);
}

void AnswerNextBox(int button) {
    AnswerNextBoxWith(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED));
}

BoxAnswer TakeBoxAnswer() {
    if (answerThread) {
        // Waits up to 10 s for the thread and closes its handle. Without a started thread, the
        // last stored answer is returned as it is.
        WaitForSingleObject(answerThread, 10000);
        CloseHandle(answerThread);
        answerThread = NULL;
    }
    return boxAnswer;
}

static BOOL CALLBACK FindProgramWindow(HWND window, LPARAM search) {
    auto* found = reinterpret_cast<std::pair<DWORD, HWND>*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    // Only a window of class "horlo" in the started process matches, and the match stops the
    // enumeration.
    if (process == found->first && lstrcmpA(className, "horlo") == 0) {
        found->second = window;
        return FALSE;
    }
    return TRUE;
}

int RunProgramAndClose() {
    char path[MAX_PATH];
    GetModuleFileNameA(NULL, path, MAX_PATH);
    // Replaces the file name after the last backslash, so horlo.exe is looked for in the test
    // program's directory.
    lstrcpyA(strrchr(path, '\\') + 1, "horlo.exe");
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(path, NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return -2;

    std::pair<DWORD, HWND> search(process.dwProcessId, NULL);
    // Polls for up to 10 s, 100 ms apart.
    for (int tries = 0; tries < 100 && !search.second; ++tries) {
        Sleep(100);
        EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&search));
    }
    bool opened = false;
    if (search.second) {
        // The window is found while its template is still being built, before it is shown.
        for (int tries = 0; tries < 50 && !opened; ++tries) {
            Sleep(100);
            opened = IsWindowVisible(search.second) != 0;
        }
        Sleep(300); // past the first tick
        PostMessageA(search.second, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    DWORD exitCode = 1;
    // -2 means the process did not start, -3 that it did not end within 10 s and was terminated.
    // The final return gives -1 whenever the window never became visible, even if an exit code was
    // read.
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1); // leave no process behind
        WaitForSingleObject(process.hProcess, 5000);
        exitCode = static_cast<DWORD>(-3);
    } else {
        GetExitCodeProcess(process.hProcess, &exitCode);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return opened ? static_cast<int>(exitCode) : -1;
}

// Live GDI objects of this process. Windows counts them for GetGuiResources, but Wine answers
// 0 there. Wine 8 keeps every GDI handle of the process in one table and, as Windows does,
// points the PEB at it (GdiSharedHandleTable, offset 0x94 of the 32-bit PEB). Wine's table has
// 0x10000 entries of 24 bytes, each with a type byte at offset 14 that is 0 exactly while the
// entry is free, so the used entries are the live objects, stock objects included; an object
// deleted while still selected stays in the table, so it counts as the leak it is.
// CheckGdiCount proves the count follows creations and deletions before a test relies on it.
int GdiObjectCount() {
    // A nonzero system count is trusted as it is; 0 sends the count to the table scan.
    DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported)
        return static_cast<int>(reported);
    // The PEB's address, from ntdll's process query (ProcessBasicInformation).
    struct BasicInformation {
        LONG exitStatus;
        const BYTE* peb;
        ULONG_PTR reserved[4];
    } basic = {};
    typedef LONG(WINAPI * QueryProcess)(HANDLE, int, void*, ULONG, ULONG*);
    QueryProcess query = reinterpret_cast<QueryProcess>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    // Any failure to reach the PEB or the table gives -1, which CheckGdiCount rejects through its
    // check that the count is positive.
    if (!query || query(GetCurrentProcess(), 0, &basic, sizeof basic, NULL) != 0 || !basic.peb)
        return -1;
    const BYTE* table = *reinterpret_cast<const BYTE* const*>(basic.peb + 0x94);
    if (!table)
        return -1;
    const int ENTRIES = 0x10000, ENTRY_SIZE = 24, TYPE_OFFSET = 14;
    int used = 0;
    for (int i = 0; i < ENTRIES; ++i)
        if (table[i * ENTRY_SIZE + TYPE_OFFSET] != 0)
            ++used;
    return used;
}

// Five objects of different kinds made and deleted again; the first round also lets the window
// system make whatever it keeps for good on first use.
void CheckGdiCount() {
    // Only the second round is checked, because the first may leave objects the window system
    // keeps for good.
    for (int round = 0; round < 2; ++round) {
        const int before = GdiObjectCount();
        REQUIRE(before > 0);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        HDC surface = CreateCompatibleDC(NULL);
        HRGN region = CreateRectRgn(0, 0, 5, 5);
        HBITMAP bitmap = CreateBitmap(4, 4, 1, 1, NULL);
        const int made = GdiObjectCount();
        DeleteObject(bitmap);
        DeleteObject(region);
        DeleteDC(surface);
        DeleteObject(brush);
        DeleteObject(pen);
        if (round == 1) {
            REQUIRE_MESSAGE(made == before + 5, "the GDI object count cannot be read here");
            REQUIRE_MESSAGE(GdiObjectCount() == before, "the GDI object count cannot be read here");
        }
    }
}

// Live USER objects of this process. Windows counts them for GetGuiResources; under Wine, where
// it answers 0, count what the program can make of them: the thread's windows with all their
// children, and the items of the main window's menu.
static BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    // Each window visited adds one, and the recursion visits the windows below it.
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

int UserObjectCount() {
    DWORD reported = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (reported)
        return static_cast<int>(reported);
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
    if (app.mainMenu)
        for (int i = 0; i < GetMenuItemCount(app.mainMenu); ++i)
            count += 1 + GetMenuItemCount(GetSubMenu(app.mainMenu, i));
    return count;
}

// The import table page may be read-only, so it is made writable for the single write and then
// given back its old protection.
static void WriteSlot(void** slot, void* value) {
    DWORD protection;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    *slot = value;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

ImportHook::ImportHook(const char* dll, const char* function, void* replacement) {
    // The loader fills each import slot with the function's final address, so the slot is found by
    // comparing against this address rather than by import name.
    original_ = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), function));
    REQUIRE(original_ != nullptr);
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(NULL));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
    // The loader has filled each slot with the function's final address, as GetProcAddress
    // answers it.
    for (; entry->Name && !slot_; ++entry) {
        auto* thunk = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; thunk->u1.Function; ++thunk) {
            if (reinterpret_cast<void*>(thunk->u1.Function) == original_) {
                slot_ = reinterpret_cast<void**>(&thunk->u1.Function);
                break;
            }
        }
    }
    REQUIRE_MESSAGE(slot_ != nullptr, function << " is not imported by the test program");
    WriteSlot(slot_, replacement);
}

ImportHook::~ImportHook() {
    // Puts the original back only when a slot was patched.
    if (slot_)
        WriteSlot(slot_, original_);
}
