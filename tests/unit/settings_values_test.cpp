#include <doctest/doctest.h>

#include <string>

#include <limits.h>
#include <string.h>

#include "core/settings/settings_values.h"
#include "tests/shared/tables.h"

TEST_CASE("a stored placement is usable only with a real, sane size") {
    struct Case {
        int left, top, right, bottom;
        bool usable;
    };
    const Case cases[] = {
        {0, 0, 560, 420, true},
        {-300, -20, 260, 400, true}, // negative edges are fine: a monitor left of the main one
        {100, 100, 100, 500, false}, // zero width
        {100, 100, 500, 100, false}, // zero height
        {500, 100, 100, 400, false}, // right before left
        {INT_MIN, 0, INT_MAX, 420, false}, // the width would overflow 32 bits
        {0, 0, 32767, 32767, true},
        {0, 0, 32768, 420, false},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.left);
        CAPTURE(c.top);
        CAPTURE(c.right);
        CAPTURE(c.bottom);
        CHECK(PlacementHasUsableSize(c.left, c.top, c.right, c.bottom) == c.usable);
    }
}

TEST_CASE("a stored integer means what the settings file's integer call makes of it") {
    const std::vector<StoredSettingCase> cases = ReadStoredSettingCases();
    REQUIRE(cases.size() > 20);
    for (const StoredSettingCase& c : cases) {
        CAPTURE(c.line);
        CAPTURE(c.text);
        CHECK(StoredSettingInt(c.text.c_str(), STORED_SETTING_FALLBACK) == c.value);
    }
    CHECK(StoredSettingInt(nullptr, 9) == 9); // nothing stored
}

TEST_CASE("font weights outside 0 to 1000 are not usable") {
    CHECK(FontWeightIsUsable(0));
    CHECK(FontWeightIsUsable(400));
    CHECK(FontWeightIsUsable(1000));
    CHECK_FALSE(FontWeightIsUsable(-1));
    CHECK_FALSE(FontWeightIsUsable(1001));
    CHECK_FALSE(FontWeightIsUsable(INT_MIN));
}

TEST_CASE("a Shift-JIS text is cut to its limit without splitting a character") {
    struct Case {
        const char* text;
        size_t limit;
        const char* kept;
    };
    const Case cases[] = {
        {"abc", 31, "abc"},
        {"ＭＳ ゴシック", 31, "ＭＳ ゴシック"}, // whole characters stay
        {"abcdef", 4, "abcd"},
        {"ab\x82\xA0", 3, "ab"}, // the limit falls inside a character
        {"ab\x82\xA0", 4, "ab\x82\xA0"},
        {"ab\x82", 31, "ab"},                // a lead byte alone at the end
        {"\x83\x5C\x83\x5C", 3, "\x83\x5C"}, // a trail byte that looks like a backslash
        {"a\xE0\x40", 2, "a"},               // lead bytes of the upper range
        {"\xA6\xA7", 1, "\xA6"},             // half-width katakana are single bytes
        {"", 31, ""},
    };
    for (const Case& c : cases) {
        char text[40];
        strcpy(text, c.text);
        CutShiftJisText(text, c.limit);
        CHECK(strcmp(text, c.kept) == 0);
    }
}

TEST_CASE("a path is joined only when it fits, and empty otherwise") {
    char out[16];
    CHECK(JoinPath(out, sizeof out, "C:\\dir", "x.hlp"));
    CHECK(strcmp(out, "C:\\dir\\x.hlp") == 0);
    CHECK(JoinPath(out, sizeof out, "C:\\", "")); // a drive root gets a second backslash
    CHECK(strcmp(out, "C:\\\\") == 0);
    // dir (9) + "\" + name (5) + terminator = 16: just fits; one more byte does not.
    CHECK(JoinPath(out, sizeof out, "C:\\abcdef", "x.hlp"));
    memset(out, 'z', sizeof out);
    CHECK_FALSE(JoinPath(out, sizeof out, "C:\\abcdefg", "x.hlp"));
    CHECK(out[0] == '\0');
    CHECK(out[1] == 'z'); // nothing written past the empty text
}
