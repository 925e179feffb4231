/*
 * Checks and repairs values read from the settings file: a window placement's size and where the
 * window opens among the screens' work areas, a stored text read as an integer, and Shift-JIS
 * texts and paths bounded to their buffers. ChooseWindowPlacement rejects an unusable size first.
 * It then keeps a placement whose caption band lies in one work area, and otherwise moves it into
 * the area NearestWorkArea picks, using MovedInto. Edge arithmetic is done in 64 bits.
 */
#include "core/settings/settings_values.h"

#include <string.h>

#include "core/display/layout.h"

bool PlacementHasUsableSize(int left, int top, int right, int bottom) {
    // The differences are taken after widening, so edges at the int limits cannot overflow. For
    // example, left = INT_MIN and right = INT_MAX give a width of 4294967295, which is rejected.
    long long width = static_cast<long long>(right) - left;
    long long height = static_cast<long long>(bottom) - top;
    return width > 0 && height > 0 && width <= MAX_WINDOW_EXTENT && height <= MAX_WINDOW_EXTENT;
}

// Edges far apart or far off: every sum and difference is taken in 64 bits.
static long long Overlap(long long a0, long long a1, long long b0, long long b1) {
    const long long from = a0 > b0 ? a0 : b0;
    const long long to = a1 < b1 ? a1 : b1;
    return to > from ? to - from : 0;
}

static long long Gap(long long a0, long long a1, long long b0, long long b1) {
    // The distance between two intervals on one axis; it is 0 when they overlap or touch.
    if (a1 <= b0)
        return b0 - a1;
    if (b1 <= a0)
        return a0 - b1;
    return 0;
}

// The work area the window overlaps most; when it overlaps none, the closest one.
static const ScreenRect& NearestWorkArea(const ScreenRect& window, const ScreenRect* areas,
                                         int count) {
    int best = 0;
    // bestOverlap starts at -1, so the first area is always taken. A later area replaces it only
    // with a larger overlap, or, while both overlap nothing, with a smaller squared distance. Ties
    // keep the earlier area. count must be at least 1.
    long long bestOverlap = -1, bestGap = 0;
    for (int i = 0; i < count; ++i) {
        const ScreenRect& area = areas[i];
        const long long overlap = Overlap(window.left, window.right, area.left, area.right) *
                                  Overlap(window.top, window.bottom, area.top, area.bottom);
        const long long dx = Gap(window.left, window.right, area.left, area.right);
        const long long dy = Gap(window.top, window.bottom, area.top, area.bottom);
        const long long gap = dx * dx + dy * dy;
        if (overlap > bestOverlap || (overlap == 0 && bestOverlap == 0 && gap < bestGap)) {
            best = i;
            bestOverlap = overlap;
            bestGap = gap;
        }
    }
    return areas[best];
}

// The start of an extent of the given length moved into [from, to): as near its old start as
// it fits, at from when it does not.
static int MovedInto(long long start, long long length, long long from, long long to) {
    // For example, start 1900 and length 400 moved into [0, 1920) become 1520. A length of 2000
    // would give -80 and then 0, with the far end left past to.
    if (start + length > to)
        start = to - length;
    if (start < from)
        start = from;
    return static_cast<int>(start);
}

ScreenRect ChooseWindowPlacement(ScreenRect stored, WindowFit fit, const ScreenRect* workAreas,
                                 int workAreaCount) {
    if (!PlacementHasUsableSize(stored.left, stored.top, stored.right, stored.bottom) ||
        !LayoutDrawsEveryControl(fit.clientWidth, fit.clientHeight))
        return ScreenRect{DEFAULT_WIN_LEFT, DEFAULT_WIN_TOP, DEFAULT_WIN_RIGHT, DEFAULT_WIN_BOTTOM};
    // Only the caption band must lie inside an area: the whole width horizontally, and vertically
    // from the top down to the top plus the band. The rest of the window may hang below the area.
    const long long captionBottom = static_cast<long long>(stored.top) + fit.captionBand;
    for (int i = 0; i < workAreaCount; ++i) {
        const ScreenRect& area = workAreas[i];
        if (stored.left >= area.left && stored.right <= area.right && stored.top >= area.top &&
            captionBottom <= area.bottom)
            return stored;
    }
    // NearestWorkArea needs at least one area to choose from.
    if (workAreaCount <= 0)
        return stored;

    const ScreenRect& area = NearestWorkArea(stored, workAreas, workAreaCount);
    const long long width = static_cast<long long>(stored.right) - stored.left;
    const long long height = static_cast<long long>(stored.bottom) - stored.top;
    ScreenRect moved;
    moved.left = MovedInto(stored.left, width, area.left, area.right);
    moved.top = MovedInto(stored.top, height, area.top, area.bottom);
    moved.right = static_cast<int>(moved.left + width);
    moved.bottom = static_cast<int>(moved.top + height);
    return moved;
}

static bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The value of c as a digit of base, or -1.
static int DigitValue(char c, unsigned base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

int StoredSettingInt(const char* text, int fallback) {
    if (!text)
        return fallback;
    while (IsBlank(*text))
        ++text;
    size_t length = strlen(text);
    while (length > 0 && IsBlank(text[length - 1]))
        --length;
    if (length == 0)
        return fallback;
    // The cap applies after trimming, so only the first STORED_INT_CHARACTERS characters are read.
    if (length > static_cast<size_t>(STORED_INT_CHARACTERS))
        length = STORED_INT_CHARACTERS;
    const char* at = text;
    const char* end = text + length;

    bool negative = false;
    if (at < end && (*at == '+' || *at == '-'))
        negative = *at++ == '-';
    unsigned base = 10;
    // A prefix counts only with a lowercase letter and only when at least two characters follow
    // the sign. "0X10" reads as 0, because 'X' ends the decimal digits.
    if (end - at >= 2 && at[0] == '0') {
        if (at[1] == 'x')
            base = 16;
        else if (at[1] == 'o')
            base = 8;
        else if (at[1] == 'b')
            base = 2;
        if (base != 10)
            at += 2;
    }
    // Unsigned arithmetic wraps round as the integer call's does.
    unsigned value = 0;
    // DigitValue rejects a digit that is not below the base, so reading stops there: "0b102" reads
    // 2, "12ab" reads 12 and "-0x1F" reads -31.
    for (int digit; at < end && (digit = DigitValue(*at, base)) >= 0; ++at)
        value = value * base + static_cast<unsigned>(digit);
    if (negative)
        value = 0u - value;
    // A value above INT_MAX comes back wrapped: "4294967295" reads as -1.
    return static_cast<int>(value);
}

bool FontWeightIsUsable(int weight) {
    return weight >= 0 && weight <= 1000;
}

// Lead bytes of a double-byte character in code page 932.
static bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void CutShiftJisText(char* text, size_t maxBytes) {
    size_t i = 0;
    // The loop steps one whole character at a time, two bytes after a lead byte. It stops before a
    // character that would pass maxBytes, or a lead byte whose trail is the terminator. With
    // maxBytes 3, a single-byte character and then double-byte ones, i stops at 3.
    while (text[i]) {
        size_t length = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + length > maxBytes || (length == 2 && !text[i + 1]))
            break;
        i += length;
    }
    text[i] = '\0';
}

bool JoinPath(char* out, size_t size, const char* dir, const char* name) {
    size_t dirLength = strlen(dir);
    size_t nameLength = strlen(name);
    // With size 0 nothing is written, not even the empty text.
    if (size == 0)
        return false;
    // The buffer needs room for dir, the backslash, name and the terminator: a 4-character dir and
    // a 5-character name need 11 bytes. A dir that already ends in a backslash gets a second one.
    if (dirLength + 1 + nameLength + 1 > size) {
        out[0] = '\0';
        return false;
    }
    memcpy(out, dir, dirLength);
    out[dirLength] = '\\';
    memcpy(out + dirLength + 1, name, nameLength + 1);
    return true;
}
