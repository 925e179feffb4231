// Checks and repairs of values read from the settings file, which people edit by hand and
// other programs share. No window needed.
#pragma once

#include <stddef.h>

// The placement the window opens at when none is stored, or the stored one is unusable.
constexpr int DEFAULT_WIN_LEFT = 0;
constexpr int DEFAULT_WIN_RIGHT = 560;
constexpr int DEFAULT_WIN_TOP = 0;
constexpr int DEFAULT_WIN_BOTTOM = 420;

// Window coordinates travel as signed 16-bit numbers in mouse messages; a window larger than
// that cannot be used.
constexpr long long MAX_WINDOW_EXTENT = 32767;

// A stored placement that can make a window: positive width and height, neither larger than
// MAX_WINDOW_EXTENT. Computed without overflow for any four edges. (Whether the window shows
// the clock and lies on a screen is ChooseWindowPlacement's question.)
bool PlacementHasUsableSize(int left, int top, int right, int bottom);

// A rectangle on the screen, in screen pixels.
struct ScreenRect {
    int left, top, right, bottom;
};

// What the window system makes of a placement's size: the client area it leaves, and the band
// above the client area (frame, caption and menu bar), where the mouse moves the window and
// opens the menu.
struct WindowFit {
    int clientWidth, clientHeight;
    int captionBand;
};

// The place the window opens at, for a stored placement and the screens' work areas:
// - as stored, when its size is usable (PlacementHasUsableSize, and a client area where the
//   layout draws every control) and its caption band lies wholly in one work area;
// - at the stored size moved into the nearest work area (the one it overlaps most, else the
//   closest), when only the caption is off: as far as it fits, the whole window comes in;
// - the default placement, when the size is not usable.
// With no work area known the stored placement is taken when its size is usable.
ScreenRect ChooseWindowPlacement(ScreenRect stored, WindowFit fit, const ScreenRect* workAreas,
                                 int workAreaCount);

// A stored integer as the settings file's own integer call reads it, so that a text means the
// same wherever it is stored: spaces and tabs around it dropped; nothing left (or nothing
// stored, null) reads as fallback; of the first STORED_INT_CHARACTERS characters, an optional
// sign, a base prefix ("0x" 16, "0o" 8, "0b" 2; else decimal) and the digits up to the first
// other character, counted modulo 2^32 as a signed 32-bit number; no digits read as 0.
int StoredSettingInt(const char* text, int fallback);
constexpr int STORED_INT_CHARACTERS = 29;

// A font weight the system accepts: 0 (any) to 1000.
bool FontWeightIsUsable(int weight);

// Cuts a Shift-JIS text to at most maxBytes bytes, never inside a double-byte character; a
// lead byte whose trail byte is missing is dropped too.
void CutShiftJisText(char* text, size_t maxBytes);

// Writes dir, a backslash and name into out when the whole fits with its terminator;
// otherwise writes an empty text and answers false.
bool JoinPath(char* out, size_t size, const char* dir, const char* name);
