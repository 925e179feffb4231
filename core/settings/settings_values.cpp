#include "core/settings/settings_values.h"

#include <string.h>

#include "core/display/layout.h"

bool PlacementHasUsableSize(int left, int top, int right, int bottom) {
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
    const long long captionBottom = static_cast<long long>(stored.top) + fit.captionBand;
    for (int i = 0; i < workAreaCount; ++i) {
        const ScreenRect& area = workAreas[i];
        if (stored.left >= area.left && stored.right <= area.right && stored.top >= area.top &&
            captionBottom <= area.bottom)
            return stored;
    }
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

int StoredIntOr(const char* text, int fallback) {
    if (!text)
        return fallback;
    const bool negative = *text == '-';
    const char* digit = negative ? text + 1 : text;
    if (!*digit)
        return fallback;
    long long value = 0;
    for (; *digit; ++digit) {
        if (*digit < '0' || *digit > '9')
            return fallback;
        value = value * 10 + (*digit - '0');
        if (value > 2147483648LL)
            return fallback;
    }
    value = negative ? -value : value;
    if (value > 2147483647LL)
        return fallback;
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
    if (size == 0)
        return false;
    if (dirLength + 1 + nameLength + 1 > size) {
        out[0] = '\0';
        return false;
    }
    memcpy(out, dir, dirLength);
    out[dirLength] = '\\';
    memcpy(out + dirLength + 1, name, nameLength + 1);
    return true;
}
