/*
 * Tests the settings helpers that vet or repair stored values: whether a stored window rectangle
 * has a usable size, where a window is placed given the monitors' work areas, how a stored integer
 * text is read, the font weight range, cutting Shift-JIS text at a byte limit, and joining a
 * directory and a file name. Most tests are tables of cases, each captured so a failure names its
 * inputs. The stored-integer cases are read from a shared table file at run time.
 */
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
    // Width and height must both be positive, and the cases at 32767 and 32768 show that each side
    // may be at most 32767.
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

TEST_CASE("a stored placement is taken, moved onto a work area, or replaced by the default") {
    const ScreenRect screen = {0, 0, 1280, 984}; // a task bar 40 pixels high at the bottom
    const ScreenRect left = {-1024, 0, 0, 768};  // a second monitor left of the main one
    const ScreenRect both[] = {screen, left};
    const WindowFit fit = {544, 362, 50}; // a 560 x 420 window: client area and caption band
    const ScreenRect standard = {0, 0, 560, 420};
    struct Case {
        const char* what;
        ScreenRect stored;
        WindowFit fit;
        int areas; // how many of `both`
        ScreenRect placed;
    };
    // Worked cases: at 721 to 1281 the window shifts left by one to end at 1280; a top of 934 plus
    // the 50-pixel caption band ends at 984 and is kept, while 935 would end at 985, so the window
    // moves up until its bottom is 984 and its top 564; from -500 to 60 more lies on the left
    // monitor, so it moves there with its right edge at 0; from -5000 it moves onto the nearest
    // area, left edge -1024, right -464.
    const Case cases[] = {
        {"on the screen", {100, 50, 660, 470}, fit, 1, {100, 50, 660, 470}},
        {"at the work area's corners", {720, 564, 1280, 984}, fit, 1, {720, 564, 1280, 984}},
        {"caption just in, the rest below the task bar",
         {100, 934, 660, 1354},
         fit,
         1,
         {100, 934, 660, 1354}},
        {"on the monitor to the left", {-900, 100, -340, 520}, fit, 2, {-900, 100, -340, 520}},
        {"1 x 1", {0, 0, 1, 1}, {0, 0, 0}, 1, standard},
        {"a client area too small for the panel", {0, 0, 30, 200}, {14, 150, 42}, 1, standard},
        {"the smallest client area", {10, 10, 40, 100}, {16, 12, 70}, 1, {10, 10, 40, 100}},
        {"only a corner on the screen", {-540, -400, 20, 20}, fit, 1, standard},
        {"one pixel at the far corner", {1279, 983, 1839, 1403}, fit, 1, {720, 564, 1280, 984}},
        {"caption above the top", {-20, -10, 620, 470}, {624, 422, 50}, 1, {0, 0, 640, 480}},
        {"caption one pixel below the work area",
         {100, 935, 660, 1355},
         fit,
         1,
         {100, 564, 660, 984}},
        {"one pixel past the right edge", {721, 100, 1281, 520}, fit, 1, {720, 100, 1280, 520}},
        {"across two monitors, more on the main one",
         {-200, 100, 360, 520},
         fit,
         2,
         {0, 100, 560, 520}},
        {"mostly on the left monitor", {-500, 100, 60, 520}, fit, 2, {-560, 100, 0, 520}},
        {"off every screen, nearest the left one",
         {-5000, 200, -4440, 620},
         fit,
         2,
         {-1024, 200, -464, 620}},
        {"off every screen", {5000, 3000, 5560, 3420}, fit, 1, {720, 564, 1280, 984}},
        {"wider than the work area", {-100, 0, 1500, 400}, {1584, 342, 50}, 1, {0, 0, 1600, 400}},
        {"far edges",
         {INT_MAX - 560, INT_MAX - 420, INT_MAX, INT_MAX},
         fit,
         1,
         {720, 564, 1280, 984}},
        {"far negative edges",
         {INT_MIN, INT_MIN, INT_MIN + 560, INT_MIN + 420},
         fit,
         1,
         {0, 0, 560, 420}},
        {"no work area known", {-540, -400, 20, 20}, fit, 0, {-540, -400, 20, 20}},
        {"no work area known, 1 x 1", {0, 0, 1, 1}, {0, 0, 0}, 0, standard},
    };
    for (const Case& c : cases) {
        CAPTURE(std::string(c.what));
        // c.areas sets how many entries of both are passed; with none known, the stored rectangle
        // is kept unless its size is unusable.
        const ScreenRect placed = ChooseWindowPlacement(c.stored, c.fit, both, c.areas);
        CHECK(placed.left == c.placed.left);
        CHECK(placed.top == c.placed.top);
        CHECK(placed.right == c.placed.right);
        CHECK(placed.bottom == c.placed.bottom);
    }
}

TEST_CASE("a stored integer means what the settings file's integer call makes of it") {
    // Requiring more than 20 cases stops an empty or short read of the table from passing
    // unnoticed.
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
    // The limit counts bytes, not characters: a two-byte character that would straddle it is
    // dropped whole, and a single-byte character is kept.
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
        // The function cuts in place and string literals cannot be written, so each case works on
        // a copy.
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
    // Filled with 'z' so the failed join can be seen to write only the terminator.
    memset(out, 'z', sizeof out);
    CHECK_FALSE(JoinPath(out, sizeof out, "C:\\abcdefg", "x.hlp"));
    CHECK(out[0] == '\0');
    CHECK(out[1] == 'z'); // nothing written past the empty text
}
