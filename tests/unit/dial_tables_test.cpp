#include <doctest/doctest.h>

#include <cfloat>
#include <cmath>

#include "core/display/dial_tables.h"

namespace {

struct NamedTable {
    const char* name;
    const int* x;
    const int* y;
    int count;
    bool ticks; // indexed by minute position rather than degree
};

const int TABLE_COUNT = 13;

void ListTables(const DialTables& t, NamedTable out[TABLE_COUNT]) {
    const NamedTable list[TABLE_COUNT] = {
        {"hourTip", t.hourTip.x, t.hourTip.y, DIAL_POSITIONS, false},
        {"hourLeft", t.hourLeft.x, t.hourLeft.y, DIAL_POSITIONS, false},
        {"hourTail", t.hourTail.x, t.hourTail.y, DIAL_POSITIONS, false},
        {"hourRight", t.hourRight.x, t.hourRight.y, DIAL_POSITIONS, false},
        {"minuteTip", t.minuteTip.x, t.minuteTip.y, DIAL_POSITIONS, false},
        {"minuteLeft", t.minuteLeft.x, t.minuteLeft.y, DIAL_POSITIONS, false},
        {"minuteTail", t.minuteTail.x, t.minuteTail.y, DIAL_POSITIONS, false},
        {"minuteRight", t.minuteRight.x, t.minuteRight.y, DIAL_POSITIONS, false},
        {"secondTip", t.secondTip.x, t.secondTip.y, DIAL_POSITIONS, false},
        {"secondTail", t.secondTail.x, t.secondTail.y, DIAL_POSITIONS, false},
        {"tickOuter", t.tickOuter.x, t.tickOuter.y, DIAL_TICKS, true},
        {"tickInner", t.tickInner.x, t.tickInner.y, DIAL_TICKS, true},
        {"numeralAnchor", t.numeralAnchor.x, t.numeralAnchor.y, DIAL_TICKS, true},
    };
    for (int k = 0; k < TABLE_COUNT; k++)
        out[k] = list[k];
}

// The tables rebuilt with other angle constants, to show what the program's constants buy.
// Deliberately the plain textbook computation; it must agree with dialTables when given the
// program's own constants (checked below) for the comparisons to mean anything.
struct AngleChoice {
    double pi, degree, quarter, threeQuarter;
    int start; // the degree the angle counts down from: 450 in the program
};

void PutPoint(int* xs, int* ys, int k, int r, double angle) {
    xs[k] = 240 + static_cast<int>(r * std::cos(angle));
    ys[k] = 240 - static_cast<int>(r * std::sin(angle));
}

void BuildReference(const AngleChoice& c, DialTables* t) {
    for (int i = 0; i < DIAL_POSITIONS; i++) {
        double phi = static_cast<double>(c.start - i) * c.degree;
        double tail = phi + c.pi, left = phi + c.quarter, right = phi + c.threeQuarter;
        PutPoint(t->hourTip.x, t->hourTip.y, i, 150, phi);
        PutPoint(t->hourLeft.x, t->hourLeft.y, i, 14, left);
        PutPoint(t->hourTail.x, t->hourTail.y, i, 30, tail);
        PutPoint(t->hourRight.x, t->hourRight.y, i, 14, right);
        PutPoint(t->minuteTip.x, t->minuteTip.y, i, 200, phi);
        PutPoint(t->minuteLeft.x, t->minuteLeft.y, i, 10, left);
        PutPoint(t->minuteTail.x, t->minuteTail.y, i, 40, tail);
        PutPoint(t->minuteRight.x, t->minuteRight.y, i, 10, right);
        PutPoint(t->secondTip.x, t->secondTip.y, i, 220, phi);
        PutPoint(t->secondTail.x, t->secondTail.y, i, 60, tail);
    }
    for (int j = 0; j < DIAL_TICKS; j++) {
        double phi = static_cast<double>(c.start - 6 * j) * c.degree;
        PutPoint(t->tickOuter.x, t->tickOuter.y, j, 220, phi);
        PutPoint(t->tickInner.x, t->tickInner.y, j, 200, phi);
        PutPoint(t->numeralAnchor.x, t->numeralAnchor.y, j, 170, phi);
    }
}

struct Differences {
    int count;
    int offHour; // differences at an angle that is not a multiple of 30 degrees
};

Differences CompareWithProgram(const DialTables& other) {
    NamedTable ours[TABLE_COUNT], theirs[TABLE_COUNT];
    ListTables(dialTables, ours);
    ListTables(other, theirs);
    Differences d = {0, 0};
    for (int k = 0; k < TABLE_COUNT; k++) {
        int step = ours[k].ticks ? 5 : 30;
        for (int i = 0; i < ours[k].count; i++) {
            int n = (ours[k].x[i] != theirs[k].x[i]) + (ours[k].y[i] != theirs[k].y[i]);
            d.count += n;
            if (i % step != 0)
                d.offHour += n;
        }
    }
    return d;
}

const AngleChoice PROGRAM_ANGLES = {DIAL_PI, DIAL_DEGREE, DIAL_QUARTER_TURN,
                                    DIAL_THREE_QUARTER_TURN, 450};

} // namespace

TEST_CASE("angle constants are the shortened pi and its fractions") {
    CHECK(DIAL_DEGREE == 0.017453292519444445);
    CHECK(DIAL_QUARTER_TURN == DIAL_PI / 2);
    CHECK(DIAL_THREE_QUARTER_TURN == 4.71238898025);
}

TEST_CASE("hand tables match the reference rows") {
    BuildDialTables();
    // x, y of hourTip, hourLeft, hourTail, hourRight, minuteTip, minuteTail, secondTip,
    // secondTail. Rows 30 and 330 (315 against 166) and 150 show the truncation asymmetry.
    struct Row {
        int index;
        int xy[16];
    };
    const Row rows[] = {
        {0, {240, 90, 226, 240, 240, 270, 254, 240, 240, 40, 240, 280, 240, 20, 240, 300}},
        {15, {278, 96, 227, 237, 233, 268, 253, 243, 291, 47, 230, 278, 296, 28, 225, 297}},
        {30, {315, 111, 228, 233, 225, 265, 252, 247, 340, 67, 220, 274, 350, 50, 210, 291}},
        {90, {390, 240, 240, 226, 210, 240, 240, 254, 440, 240, 200, 240, 460, 240, 180, 240}},
        {150, {314, 369, 252, 234, 226, 215, 228, 246, 339, 413, 221, 206, 349, 430, 211, 189}},
        {180, {240, 390, 254, 240, 240, 210, 226, 240, 240, 440, 240, 200, 240, 460, 240, 180}},
        {270, {90, 240, 240, 254, 270, 240, 240, 226, 40, 240, 280, 240, 20, 240, 300, 240}},
        {330, {166, 111, 228, 246, 254, 265, 252, 234, 141, 67, 259, 274, 131, 50, 269, 291}},
        {359, {238, 91, 227, 240, 240, 269, 253, 240, 237, 41, 240, 279, 237, 21, 241, 299}},
    };
    const DialHandTable* tables[8] = {
        &dialTables.hourTip,   &dialTables.hourLeft,   &dialTables.hourTail,
        &dialTables.hourRight, &dialTables.minuteTip,  &dialTables.minuteTail,
        &dialTables.secondTip, &dialTables.secondTail,
    };
    const char* names[8] = {"hourTip",   "hourLeft",   "hourTail",  "hourRight",
                            "minuteTip", "minuteTail", "secondTip", "secondTail"};
    for (const Row& row : rows) {
        for (int k = 0; k < 8; k++) {
            INFO(names[k], "[", row.index, "]");
            CHECK(tables[k]->x[row.index] == row.xy[2 * k]);
            CHECK(tables[k]->y[row.index] == row.xy[2 * k + 1]);
        }
    }
}

TEST_CASE("tick tables match the reference rows") {
    BuildDialTables();
    // x, y of tickOuter, tickInner, numeralAnchor. Ticks 5 and 25 give numerals 325 and 324.
    struct Row {
        int index;
        int xy[6];
    };
    const Row rows[] = {
        {0, {240, 20, 240, 40, 240, 70}},     {1, {262, 22, 260, 42, 257, 71}},
        {5, {350, 50, 340, 67, 325, 93}},     {15, {460, 240, 440, 240, 410, 240}},
        {25, {349, 430, 339, 413, 324, 387}}, {30, {240, 460, 240, 440, 240, 410}},
        {45, {20, 240, 40, 240, 70, 240}},    {55, {131, 50, 141, 67, 156, 93}},
        {59, {218, 22, 220, 42, 223, 71}},
    };
    const DialTickTable* tables[3] = {&dialTables.tickOuter, &dialTables.tickInner,
                                      &dialTables.numeralAnchor};
    const char* names[3] = {"tickOuter", "tickInner", "numeralAnchor"};
    for (const Row& row : rows) {
        for (int k = 0; k < 3; k++) {
            INFO(names[k], "[", row.index, "]");
            CHECK(tables[k]->x[row.index] == row.xy[2 * k]);
            CHECK(tables[k]->y[row.index] == row.xy[2 * k + 1]);
        }
    }
}

TEST_CASE("truncation toward zero shows in the tables") {
    BuildDialTables();
    // Cardinal directions come out exact despite the shortened pi: (240, 90), not (240, 91).
    CHECK(dialTables.hourTip.x[0] == 240);
    CHECK(dialTables.hourTip.y[0] == 90);
    // The left point at 330 degrees lies at 210 degrees, where 10 * sin is -4.999999999...,
    // which truncates to -4 rather than rounding or flooring to -5.
    CHECK(dialTables.minuteLeft.x[330] == 232);
    CHECK(dialTables.minuteLeft.y[330] == 244);
}

TEST_CASE("ticks meet the hand tips and every value stays inside the design square") {
    BuildDialTables();
    for (int j = 0; j < DIAL_TICKS; j++) {
        INFO("tick ", j);
        CHECK(dialTables.tickInner.x[j] == dialTables.minuteTip.x[6 * j]);
        CHECK(dialTables.tickInner.y[j] == dialTables.minuteTip.y[6 * j]);
        CHECK(dialTables.tickOuter.x[j] == dialTables.secondTip.x[6 * j]);
        CHECK(dialTables.tickOuter.y[j] == dialTables.secondTip.y[6 * j]);
    }
    // 20..460 keeps value * side far inside 32 bits when scaling.
    NamedTable tables[TABLE_COUNT];
    ListTables(dialTables, tables);
    int outside = 0;
    for (const NamedTable& t : tables) {
        for (int i = 0; i < t.count; i++) {
            outside += t.x[i] < 20 || t.x[i] > 460;
            outside += t.y[i] < 20 || t.y[i] > 460;
        }
    }
    CHECK(outside == 0);
}

TEST_CASE("the angle constants and the starting angle change the tables") {
    BuildDialTables();
    static DialTables reference;

    // The reference with the program's own choices must agree entirely, or the counts below
    // would measure the reference rather than the constants.
    BuildReference(PROGRAM_ANGLES, &reference);
    CHECK(CompareWithProgram(reference).count == 0);

    SUBCASE("full-precision pi moves 65 values, all at multiples of 30 degrees") {
        const double PI = 3.14159265358979323846;
        BuildReference({PI, PI / 180, PI / 2, 3 * PI / 2, 450}, &reference);
        Differences d = CompareWithProgram(reference);
        CHECK(d.count == 65);
        CHECK(d.offHour == 0);
    }
    SUBCASE("counting down from 90 instead of 450 moves 50 values") {
        AngleChoice from90 = PROGRAM_ANGLES;
        from90.start = 90;
        BuildReference(from90, &reference);
        CHECK(CompareWithProgram(reference).count == 50);
    }
}

TEST_CASE("ScaledSin and ScaledCos truncate toward zero") {
    struct Case {
        int r;
        double angle;
        int sin, cos;
    };
    const double a = std::asin(0.685); // 20 * sin a = 13.7, 20 * cos a = 14.58...
    const Case cases[] = {
        {20, a, 13, 14},
        {20, -a, -13, 14},           // -13.7 -> -13, not -14
        {20, DIAL_PI + a, -13, -14}, // both negative
        {-20, a, -13, -14},          // a negative radius mirrors the point
        {150, 450 * DIAL_DEGREE, 150, 0},
        {0, 1.0, 0, 0},
    };
    for (const Case& c : cases) {
        INFO("r ", c.r, " angle ", c.angle);
        CHECK(ScaledSin(c.r, c.angle) == c.sin);
        CHECK(ScaledCos(c.r, c.angle) == c.cos);
    }
}

TEST_CASE("the dial frame is the largest centred square") {
    struct Case {
        int w, h;
        int side, xOff, yOff;
        int centreX, centreY;
    };
    const Case cases[] = {
        {200, 100, 100, 50, 0, 100, 50},
        {100, 200, 100, 0, 50, 50, 100},
        {276, 236, 236, 20, 0, 138, 118},
        {301, 100, 100, 100, 0, 150, 50}, // odd margin: the extra pixel goes to the right
        {0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        INFO(c.w, " x ", c.h);
        DialFrame f = DialFrameOf(c.w, c.h);
        CHECK(f.side == c.side);
        CHECK(f.xOff == c.xOff);
        CHECK(f.yOff == c.yOff);
        DialPoint centre = DialCentre(c.w, c.h);
        CHECK(centre.x == c.centreX);
        CHECK(centre.y == c.centreY);
    }
}

TEST_CASE("the face and hands of a 276 x 236 dial land on the expected pixels") {
    BuildDialTables();
    const int w = 276, h = 236;
    struct Expect {
        const char* what;
        int designX, designY;
        int x, y;
    };
    const DialTables& t = dialTables;
    const int hi = 3 * 30 + 30 / 2; // hour hand at 3:30
    const int mi = 30 * 6;          // minute hand at 3:30, seconds not shown
    const Expect cases[] = {
        // 20 * 236 / 480 = 9.83 and 40 * 236 / 480 = 19.67 both truncate.
        {"12 o'clock tick outer", t.tickOuter.x[0], t.tickOuter.y[0], 138, 9},
        {"12 o'clock tick inner", t.tickInner.x[0], t.tickInner.y[0], 138, 19},
        {"numeral 12", t.numeralAnchor.x[0], t.numeralAnchor.y[0], 138, 34},
        {"numeral 1", t.numeralAnchor.x[5], t.numeralAnchor.y[5], 179, 45},
        {"numeral 3", t.numeralAnchor.x[15], t.numeralAnchor.y[15], 221, 118},
        {"hour tip", t.hourTip.x[hi], t.hourTip.y[hi], 208, 136},
        {"hour left", t.hourLeft.x[hi], t.hourLeft.y[hi], 139, 111},
        {"hour tail", t.hourTail.x[hi], t.hourTail.y[hi], 124, 114},
        {"hour right", t.hourRight.x[hi], t.hourRight.y[hi], 136, 124},
        {"minute tip", t.minuteTip.x[mi], t.minuteTip.y[mi], 138, 216},
        {"minute left", t.minuteLeft.x[mi], t.minuteLeft.y[mi], 142, 118},
        {"minute tail", t.minuteTail.x[mi], t.minuteTail.y[mi], 138, 98},
        {"minute right", t.minuteRight.x[mi], t.minuteRight.y[mi], 133, 118},
    };
    for (const Expect& c : cases) {
        INFO(c.what);
        DialPoint p = DialToClient(c.designX, c.designY, w, h);
        CHECK(p.x == c.x);
        CHECK(p.y == c.y);
    }
}

// The tables truncate products that land on whole numbers (150 x sin at a cardinal point), so a
// compiler that keeps wider intermediates than double (the x87 unit) could move them across the
// whole number. The build must round every product and sum to double as it is made.
TEST_CASE("the compiler rounds every double sum and product to double") {
    CHECK(FLT_EVAL_METHOD == 0);
    // Not exact as a double: 2^53 + 1 rounds to 2^53, so the difference is 0, where a wider
    // intermediate keeps the 1.
    volatile double big = 9007199254740992.0;
    volatile double one = 1.0;
    double a = big;
    double b = one;
    CHECK((a + b) - a == 0.0);
}
