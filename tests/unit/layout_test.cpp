#include <doctest/doctest.h>

#include "core/display/layout.h"
#include "core/page/page_layout.h"
#include "res/resource.h"

namespace {

struct Expected {
    int id;
    int x, y, width, height;
};

void CheckLayout(const WindowLayout& got, const Expected* want, int count) {
    REQUIRE(got.count == count);
    for (int k = 0; k < count; k++) {
        INFO("row ", k + 1, ", control ", want[k].id);
        CHECK(got.places[k].id == want[k].id);
        CHECK(got.places[k].x == want[k].x);
        CHECK(got.places[k].y == want[k].y);
        CHECK(got.places[k].width == want[k].width);
        CHECK(got.places[k].height == want[k].height);
    }
}

const ControlPlace& PlaceOf(const WindowLayout& layout, int id) {
    const ControlPlace* p = FindPlace(&layout, id);
    REQUIRE(p != nullptr);
    return *p;
}

} // namespace

TEST_CASE("normal layout of a 560 x 360 client area") {
    WindowLayout layout;
    ComputeNormalLayout(560, 360, &layout);
    // Button columns: 294 + (6 + i) * 560 / 160 + 35i.
    const Expected want[] = {
        {IDC_DIALFRAME, 7, 6, 280, 240},     {IDC_DIAL, 9, 8, 276, 236},
        {IDC_HOUR_UP, 7, 248, 35, 30},       {IDC_HOUR_DOWN, 7, 278, 35, 30},
        {IDC_READOUT, 42, 248, 210, 60},     {IDC_MINUTE_UP, 252, 248, 35, 30},
        {IDC_MINUTE_DOWN, 252, 278, 35, 30}, {IDC_SPEAK, 77, 323, 140, 30},
        {IDC_HOUR_1, 315, 36, 35, 30},       {IDC_HOUR_2, 353, 36, 35, 30},
        {IDC_HOUR_3, 392, 36, 35, 30},       {IDC_HOUR_4, 430, 36, 35, 30},
        {IDC_HOUR_5, 469, 36, 35, 30},       {IDC_HOUR_6, 507, 36, 35, 30},
        {IDC_HOUR_7, 315, 69, 35, 30},       {IDC_HOUR_8, 353, 69, 35, 30},
        {IDC_HOUR_9, 392, 69, 35, 30},       {IDC_HOUR_10, 430, 69, 35, 30},
        {IDC_HOUR_11, 469, 69, 35, 30},      {IDC_HOUR_12, 507, 69, 35, 30},
        {IDC_MIN_00, 315, 141, 35, 30},      {IDC_MIN_05, 353, 141, 35, 30},
        {IDC_MIN_10, 392, 141, 35, 30},      {IDC_MIN_15, 430, 141, 35, 30},
        {IDC_MIN_20, 469, 141, 35, 30},      {IDC_MIN_25, 507, 141, 35, 30},
        {IDC_MIN_30, 315, 174, 35, 30},      {IDC_MIN_35, 353, 174, 35, 30},
        {IDC_MIN_40, 392, 174, 35, 30},      {IDC_MIN_45, 430, 174, 35, 30},
        {IDC_MIN_50, 469, 174, 35, 30},      {IDC_MIN_55, 507, 174, 35, 30},
        {IDC_HOUR_GROUP, 304, 6, 248, 102},  {IDC_MINUTE_GROUP, 304, 114, 248, 102},
        {IDC_QUESTION, 304, 230, 121, 30},   {IDC_STOP, 428, 230, 124, 30},
        {IDC_NOW, 304, 275, 248, 30},        {IDC_QUIT, 304, 320, 248, 30},
    };
    CheckLayout(layout, want, sizeof want / sizeof want[0]);

    // The label font from the minute-up button, 33 x 30; the readout's from the readout.
    const LayoutFonts fonts = FontsForLayout(&layout, LAYOUT_NORMAL);
    CHECK(fonts.label.height == 24);
    CHECK(fonts.label.width == 12);
    CHECK(fonts.readout.height == 48);
    CHECK(fonts.readout.width == 35);
}

TEST_CASE("talking-clock layout of a 376 x 360 client area") {
    WindowLayout layout;
    ComputeTalkingLayout(376, 360, &layout);
    const Expected want[] = {
        {IDC_DIALFRAME, 9, 6, 358, 288},
        {IDC_DIAL, 11, 8, 354, 284},
        {IDC_READOUT, 9, 294, 358, 60},
    };
    CheckLayout(layout, want, sizeof want / sizeof want[0]);
    CHECK(FindPlace(&layout, IDC_MINUTE_UP) == nullptr); // the hidden panel is not moved

    // The label font from the dial: s = 284, L = 320.
    const LayoutFonts fonts = FontsForLayout(&layout, LAYOUT_TALKING);
    CHECK(fonts.label.height == 32);
    CHECK(fonts.label.width == 14);
    CHECK(fonts.readout.height == 48);
    CHECK(fonts.readout.width == 44);
}

TEST_CASE("divisions truncate after the whole product, at 799 x 479") {
    SUBCASE("normal arrangement") {
        WindowLayout layout;
        ComputeNormalLayout(799, 479, &layout);
        // m = 9 (9.99), Y0 = 7 (7.98), half = 399, bw = 49 (49.9), bh = 39 (39.9).
        // fh = 958 / 3 = 319, where 2 * (479 / 3) would be 318.
        CHECK(PlaceOf(layout, IDC_DIALFRAME).height == 319);
        // Speak: x = 9 + (399 - 196) / 2 = 110; y = rowY 328 + 195 / 2 = 425.
        CHECK(PlaceOf(layout, IDC_SPEAK).x == 110);
        CHECK(PlaceOf(layout, IDC_SPEAK).y == 425);
        // panelX = 417; the sixth hour button is at 417 + 8789 / 160 + 5 * 49 = 417 + 54 + 245,
        // where 11 * (799 / 160) would give 44.
        CHECK(PlaceOf(layout, IDC_HOUR_6).x == 716);
        // gx = 417 + 2397 / 160 = 431; gw = 8789 / 160 + 294 = 348; gh = 117 + 1916 / 120 = 132.
        const ControlPlace& group = PlaceOf(layout, IDC_HOUR_GROUP);
        CHECK(group.x == 431);
        CHECK(group.width == 348);
        CHECK(group.height == 132);
        // btnY = 7 + 479 / 18 + 264 = 297; width 348 / 2 - 799 / 160 = 170.
        const ControlPlace& question = PlaceOf(layout, IDC_QUESTION);
        CHECK(question.y == 297);
        CHECK(question.width == 170);
        // Minute up 49 x 39: 312 / 10 = 31 high, 392 / 22 = 17 wide.
        const ControlPlace& up = PlaceOf(layout, IDC_MINUTE_UP);
        FontSize label = NormalLabelFont(up.width, up.height);
        CHECK(label.height == 31);
        CHECK(label.width == 17);
        // Readout 301 x 78: 624 / 10 = 62 high, 301 / 6 = 50 wide.
        const ControlPlace& readout = PlaceOf(layout, IDC_READOUT);
        FontSize digits = ReadoutFont(readout.width, readout.height, false);
        CHECK(digits.height == 62);
        CHECK(digits.width == 50);
    }
    SUBCASE("talking clock") {
        WindowLayout layout;
        ComputeTalkingLayout(799, 479, &layout);
        // a = 19, fw = 761; fh = 1916 / 5 = 383, where 4 * (479 / 5) would be 380.
        const ControlPlace& dial = PlaceOf(layout, IDC_DIAL);
        CHECK(dial.width == 757);
        CHECK(dial.height == 379);
        // s = 379, L = (379 / 7) * 8 = 432 (not 379 * 8 / 7 = 433): 43 high, 19 wide.
        FontSize label = TalkingLabelFont(dial.width, dial.height);
        CHECK(label.height == 43);
        CHECK(label.width == 19);
        // Readout 761 x 79 at y 7 + 383: 632 / 10 = 63 high, 761 / 8 = 95 wide.
        const ControlPlace& readout = PlaceOf(layout, IDC_READOUT);
        CHECK(readout.y == 390);
        FontSize digits = ReadoutFont(readout.width, readout.height, true);
        CHECK(digits.height == 63);
        CHECK(digits.width == 95);
    }
}

TEST_CASE("tiny client areas give no negative size and no font below 1") {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{0, 0}, {1, 1}, {7, 5}, {3, 200}, {200, 3}, {-4, -4}};
    for (const Size& s : sizes) {
        INFO(s.w, " x ", s.h);
        for (int talking = 0; talking < 2; talking++) {
            WindowLayout layout;
            if (talking)
                ComputeTalkingLayout(s.w, s.h, &layout);
            else
                ComputeNormalLayout(s.w, s.h, &layout);
            CHECK(layout.count == (talking ? 3 : 38));
            for (int k = 0; k < layout.count; k++) {
                INFO("control ", layout.places[k].id);
                CHECK(layout.places[k].width >= 0);
                CHECK(layout.places[k].height >= 0);
            }
            const LayoutFonts fonts =
                FontsForLayout(&layout, talking ? LAYOUT_TALKING : LAYOUT_NORMAL);
            CHECK(fonts.readout.height >= 1);
            CHECK(fonts.readout.width >= 1);
            CHECK(fonts.label.height >= 1);
            CHECK(fonts.label.width >= 1);
        }
    }

    SUBCASE("a negative formula size becomes 0, a positive one is kept") {
        WindowLayout layout;
        ComputeNormalLayout(7, 5, &layout); // half - 4 = -1, fh - 4 = -1
        CHECK(PlaceOf(layout, IDC_DIAL).width == 0);
        CHECK(PlaceOf(layout, IDC_DIAL).height == 0);
        CHECK(PlaceOf(layout, IDC_DIALFRAME).width == 3);
        CHECK(PlaceOf(layout, IDC_DIALFRAME).height == 3);
        ComputeNormalLayout(10, 7, &layout); // half - 4 = 1, fh - 4 = 0
        CHECK(PlaceOf(layout, IDC_DIAL).width == 1);
        CHECK(PlaceOf(layout, IDC_DIAL).height == 0);
    }
    SUBCASE("fonts keep their formula value until it would fall below 1") {
        // Label width 8w / 22 is 0 for a 2-pixel button and 1 for a 3-pixel one.
        CHECK(NormalLabelFont(2, 2).width == 1);
        CHECK(NormalLabelFont(3, 2).width == 1);
        CHECK(NormalLabelFont(6, 2).width == 2);
        CHECK(NormalLabelFont(6, 2).height == 1);
        // A dial under 21 pixels gives L / 22 = 0; at 21, L = 24 gives 2 high and 1 wide.
        CHECK(TalkingLabelFont(20, 20).width == 1);
        CHECK(TalkingLabelFont(20, 20).height == 1);
        CHECK(TalkingLabelFont(21, 40).height == 2);
        CHECK(ReadoutFont(-10, -10, true).height == 1);
        CHECK(ReadoutFont(-10, -10, false).width == 1);
    }
}

TEST_CASE("every control is drawn from a client area of 16 x 12 on, in both arrangements") {
    struct Case {
        int w, h;
        bool drawn;
    };
    const Case cases[] = {
        {16, 12, true},   // a small button is W / 16 by H / 12: one pixel
        {15, 12, false},  // the buttons are 0 wide
        {16, 11, false},  // and 0 high
        {560, 360, true}, // an ordinary window
        {112, 0, false},  // the window a 1 x 1 placement gets: no client height
        {4000, 3, false}, // wide but too low for the panel
        {0, 0, false},    {-16, 12, false}, {32767, 32767, true},
    };
    for (const Case& c : cases) {
        INFO(c.w, " x ", c.h);
        CHECK(LayoutDrawsEveryControl(c.w, c.h) == c.drawn);
    }
}

TEST_CASE("portrait layout of a 390 x 844 phone") {
    WindowLayout layout;
    ComputePortraitLayout(390, 844, &layout);
    CHECK(layout.count == 38);
    // m 9, gap 7, pad 3, rows 60 high, the captions' column 31 wide: the panel from 394 under
    // the dial; each button inset by the pad, 3 either side and 1 above and below.
    const Expected want[] = {
        {IDC_DIALFRAME, 9, 0, 372, 387},      {IDC_DIAL, 11, 2, 368, 383},
        {IDC_HOUR_UP, 12, 395, 44, 57},       {IDC_HOUR_DOWN, 62, 395, 44, 57},
        {IDC_READOUT, 109, 394, 172, 60},     {IDC_MINUTE_UP, 284, 395, 44, 57},
        {IDC_MINUTE_DOWN, 334, 395, 44, 57},  {IDC_HOUR_GROUP, 9, 461, 372, 120},
        {IDC_HOUR_1, 43, 462, 50, 57},        {IDC_HOUR_12, 327, 522, 51, 57},
        {IDC_MINUTE_GROUP, 9, 588, 372, 120}, {IDC_MIN_00, 43, 589, 50, 57},
        {IDC_MIN_55, 327, 649, 51, 57},       {IDC_QUESTION, 12, 716, 118, 57},
        {IDC_STOP, 136, 716, 118, 57},        {IDC_SPEAK, 260, 716, 118, 57},
        {IDC_NOW, 12, 776, 180, 57},          {IDC_QUIT, 198, 776, 180, 57},
    };
    for (const Expected& w : want) {
        INFO("control ", w.id);
        const ControlPlace& got = PlaceOf(layout, w.id);
        CHECK(got.x == w.x);
        CHECK(got.y == w.y);
        CHECK(got.width == w.width);
        CHECK(got.height == w.height);
    }

    // From the question button: "もんだい" is eight cells of 13, within its 118 pixels.
    const LayoutFonts fonts = FontsForLayout(&layout, LAYOUT_PORTRAIT);
    CHECK(fonts.label.height == 45);
    CHECK(fonts.label.width == 13);
    CHECK(fonts.readout.height == 48);
}

namespace {

bool IsButton(int id) {
    return id >= IDC_PANEL_FIRST && id <= IDC_PANEL_LAST && id != IDC_HOUR_GROUP &&
           id != IDC_MINUTE_GROUP;
}

} // namespace

TEST_CASE("a page's buttons: a finger's size, apart, inside the page and clear of the dial") {
    // Client areas under the page's menu bar, from a small phone to a desktop, both ways.
    const int sizes[][2] = {{360, 595},  {640, 315},   {390, 799}, {844, 345},   {820, 1135},
                            {1180, 775}, {1920, 1035}, {600, 601}, {1080, 1875}, {700, 560},
                            {1024, 555}, {320, 435},   {480, 275}, {2560, 1400}};
    for (const auto& size : sizes) {
        const int W = size[0], H = size[1];
        INFO(W, " x ", H);
        PageLayout page;
        ComputePageLayout(W, H, 0, &page);
        const WindowLayout& layout = page.controls;
        CHECK(layout.count == 38);
        CHECK(page.height >= H);
        const ControlPlace& frame = PlaceOf(layout, IDC_DIALFRAME);
        const ControlPlace& heading = page.heading;
        CHECK(heading.y + heading.height <= frame.y); // the heading above the dial
        CHECK(heading.x + heading.width <= W);
        for (int k = 0; k < layout.count; k++) {
            const ControlPlace& a = layout.places[k];
            INFO("control ", a.id);
            CHECK(a.x >= 0);
            CHECK(a.x + a.width <= W);
            CHECK(a.y + a.height <= page.height);
            if (!IsButton(a.id))
                continue;
            // Narrower than a small phone, six buttons in a row cannot all be that wide.
            if (W >= 360)
                CHECK(a.width >= PAGE_TOUCH_MIN);
            CHECK(a.height >= PAGE_TOUCH_MIN);
            // Clear of the dial: under it or to its right.
            CHECK((a.y >= frame.y + frame.height || a.x >= frame.x + frame.width));
            for (int j = k + 1; j < layout.count; j++) {
                const ControlPlace& b = layout.places[j];
                if (!IsButton(b.id) && b.id != IDC_READOUT)
                    continue;
                INFO("and control ", b.id);
                CHECK((a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                       b.y + b.height <= a.y));
            }
        }
        // Only a page too short for its buttons scrolls.
        if (W >= 360 && H >= 315)
            CHECK(page.height == H);
        // The dial's numerals fit the dial, whatever size the buttons' words are.
        const ControlPlace& dial = PlaceOf(layout, IDC_DIAL);
        const FontSize fit = TalkingLabelFont(dial.width, dial.height);
        CHECK(page.fonts.numerals.height <= fit.height);
        CHECK(page.fonts.numerals.height <= page.fonts.label.height);
    }
}

TEST_CASE("the page's heading: a band over the whole width, over the dial alone when wide") {
    struct Case {
        int W, H, mode;
        LayoutArrangement arrangement;
        ControlPlace heading;
        int fontHeight;
    };
    const Case cases[] = {
        {1180, 775, 0, LAYOUT_NORMAL, {0, 14, 0, 1152, 48}, 28},
        {1180, 775, 1, LAYOUT_TALKING, {0, 29, 0, 1122, 48}, 28},
        {390, 799, 0, LAYOUT_PORTRAIT, {0, 9, 0, 372, 49}, 29},
        {844, 345, 0, LAYOUT_WIDE, {0, 10, 10, 366, 38}, 22},
        {700, 300, 0, LAYOUT_WIDE, {0, 8, 8, 304, 33}, 19},
        {200, 100, 0, LAYOUT_PORTRAIT, {0, 5, 0, 190, 32}, 19}, // never under 32 high
    };
    for (const Case& c : cases) {
        INFO(c.W, " x ", c.H);
        PageLayout page;
        ComputePageLayout(c.W, c.H, c.mode, &page);
        CHECK(page.arrangement == c.arrangement);
        CHECK(page.heading.x == c.heading.x);
        CHECK(page.heading.y == c.heading.y);
        CHECK(page.heading.width == c.heading.width);
        CHECK(page.heading.height == c.heading.height);
        CHECK(page.headingFont.height == c.fontHeight);
    }
    // The talking clock's dial and readout are moved under the band, unchanged in size.
    PageLayout page;
    ComputePageLayout(1180, 775, 1, &page);
    WindowLayout talking;
    ComputeTalkingLayout(1180, 775 - 48, &talking);
    for (int k = 0; k < talking.count; k++) {
        CHECK(page.controls.places[k].y == talking.places[k].y + 48);
        CHECK(page.controls.places[k].height == talking.places[k].height);
    }
}

TEST_CASE("a page's arrangement: the talking clock in its mode, portrait when taller than wide") {
    CHECK(PageArrangement(1920, 1080, 0) == LAYOUT_NORMAL);
    CHECK(PageArrangement(800, 800, 0) == LAYOUT_NORMAL);
    // Where the normal buttons would be under a finger's size (W / 16 or H / 12 under 44): wide
    // when short and wide enough, else portrait.
    CHECK(PageArrangement(844, 345, 0) == LAYOUT_WIDE);
    CHECK(PageArrangement(616, 345, 0) == LAYOUT_WIDE);
    CHECK(PageArrangement(615, 345, 0) == LAYOUT_PORTRAIT);
    CHECK(PageArrangement(703, 700, 0) == LAYOUT_PORTRAIT);
    CHECK(PageArrangement(704, 528, 0) == LAYOUT_NORMAL);
    CHECK(PageArrangement(704, 527, 0) == LAYOUT_WIDE);
    CHECK(PageArrangement(844, 345, 1) == LAYOUT_TALKING);
    CHECK(PageArrangement(390, 844, 0) == LAYOUT_PORTRAIT);
    CHECK(PageArrangement(390, 844, 1) == LAYOUT_TALKING);
    CHECK(PageArrangement(1920, 1080, 1) == LAYOUT_TALKING);
    CHECK(PageArrangement(390, 844, 2) == LAYOUT_PORTRAIT); // only exactly 1 hides the panel
    CHECK(WindowArrangement(1) == LAYOUT_TALKING);
    CHECK(WindowArrangement(2) == LAYOUT_NORMAL);
    CHECK(WindowArrangement(0) == LAYOUT_NORMAL);

    WindowLayout layout;
    ComputeLayout(390, 844, LAYOUT_TALKING, &layout);
    CHECK(layout.count == 3);
}
