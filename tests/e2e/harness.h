// Drives the real main window of the program inside this test process: the same window classes,
// templates and procedures as horlo.exe, with messages in and window texts, titles, rectangles,
// pixels, the settings file and the clips played out.
#pragma once

#include <string>
#include <vector>

#include "win32/app.h"

// What the clip seam saw: the resource id and the flags handed to the platform.
struct PlayedClip {
    int id;
    DWORD flags;
};
extern std::vector<PlayedClip> playedClips;

// The local time the program reads while a test runs.
extern SYSTEMTIME fakeNow;
void SetFakeNow(int year, int month, int day, int hour, int minute, int second, int millisecond);

// While set, every setting of timer 1 fails.
extern bool failTimers;

// Fresh program state (seams installed, local time 2026-12-06 13:45:10.500) and the settings
// file holding exactly `settings` (none at all when null); no window yet.
void ResetProgram(const char* settings = nullptr);
// Fresh program state, the main window created, shown and through its first tick.
HWND OpenMainWindow(const char* settings = nullptr);
// Only created: the first tick has not run yet.
HWND CreateFreshMainWindow(const char* settings = nullptr);
// The close box, then the window destroyed; returns the exit code the close handler posted.
int CloseMainWindow();
// Destroys whatever main window is left without closing it (after the program closed itself).
void DiscardMainWindow();

// Runs the program's message loop for a while (as its own loop does, with the dialog manager).
void Pump(DWORD milliseconds);
bool PumpUntil(bool (*done)(), DWORD milliseconds);
extern bool quitPosted;
extern int quitCode;

void Command(int id);
std::string Utf8(const wchar_t* text);
std::string TextOf(HWND window); // UTF-8, read through the wide call
std::string ReadoutText();
std::string TitleText();
RECT WindowRect(HWND window);
// Sizes the main window so that its client area is exactly w x h, with the frame at the top
// left of the screen. The menu bar may wrap at a new width, so it corrects until it fits.
void SetClientSize(int w, int h);
RECT ClientRectIn(HWND control); // control's rectangle in its parent's client coordinates

// The settings file of the test prefix (C:\windows\nur.ini).
std::string SettingsPath();
void DeleteSettingsFile();
void WriteSettingsFile(const char* contents);
std::string SettingsFileText(); // the file's bytes as they are now                  // raw bytes,
                                // replacing the file
std::string ReadSetting(const char* section, const char* key); // "<missing>" when absent
// The stored placement as "left right top bottom" (WinPosL, WinPosR, WinPosT, WinPosB).
std::string SavedPlacement();

// Starts horlo.exe (beside the test program) as a process of its own, waits for its window,
// closes it from the close box and returns its exit code; negative when it never opened or never
// ended (it is then ended, so no process is left behind).
int RunProgramAndClose();

// Answers the next message box or dialog of this process from another thread, with the given
// button, or with any message posted to it (a key, the close box) once it has been open for
// delay milliseconds. A dialog that the message did not close is closed with the button IDOK,
// so that a failing test does not hang.
struct BoxAnswer {
    std::string caption, text;
    bool ownerVisible = false;
    bool seen = false;
    bool closedByAnswer = false;
};
void AnswerNextBox(int button);
void AnswerNextBoxWith(UINT message, WPARAM wParam, DWORD delay = 50);
BoxAnswer TakeBoxAnswer(); // waits for the answering thread

// Live GDI and USER objects of this process, where the platform does not report them counted
// from what it keeps; CheckGdiCount proves the GDI count follows creations and deletions.
int GdiObjectCount();
void CheckGdiCount();
int UserObjectCount();

// Replaces one imported function of this test program (its import address table entry) while it
// lives, to watch the calls the program's code makes; the original is put back at the end.
class ImportHook {
  public:
    ImportHook(const char* dll, const char* function, void* replacement);
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;
    void* original() const { return original_; }

  private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};
