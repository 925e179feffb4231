#include "core/settings/settings_values.h"

#include <string.h>

bool PlacementHasUsableSize(int left, int top, int right, int bottom) {
    long long width = static_cast<long long>(right) - left;
    long long height = static_cast<long long>(bottom) - top;
    return width > 0 && height > 0 && width <= MAX_WINDOW_EXTENT && height <= MAX_WINDOW_EXTENT;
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
