/*
 * Checks the rules that turn mouse moves over the dial into minute steps, mostly on a worked 240 x
 * 240 dial whose client area starts at screen (100, 100). The minute-tip table built here goes
 * into DragPointsFor and TickPoint, which scale it into the client's largest centred square and
 * add the screen offset. DragAxisFor then picks the axis that PassesNextTick and
 * PassesPreviousTick compare along. MoveOnce chains these calls as one mouse message applies them.
 * The last tests cover reading a pointer from a message parameter, picking a minute from a
 * direction and finding the short way to a target minute.
 */
#include <doctest/doctest.h>

#include <cmath>

#include "core/clock/clock_steps.h"
#include "core/input/drag_rules.h"

namespace {

// The dial's minute-tip table: radius 200 in the 480-unit design space, built with the
// dial's shortened pi and truncation.
struct TipTable {
    // Index i is degrees clockwise from twelve: the angle counts down from 450, so entry 0 points
    // straight up and entry 90 to the right.
    int x[360];
    int y[360];
};

TipTable MinuteTips() {
    const double pi = 3.1415926535;
    TipTable t;
    for (int i = 0; i < 360; i++) {
        // Example: i = 0 gives phi of 450 degrees, so x = 240 and y = 240 - 200 = 40, the twelve
        // o'clock tip that the tests below scale to (220, 120); the casts truncate toward zero
        // rather than round.
        double phi = (450 - i) * (pi / 180);
        t.x[i] = 240 + static_cast<int>(200 * std::cos(phi));
        t.y[i] = 240 - static_cast<int>(200 * std::sin(phi));
    }
    return t;
}

// Built once during static initialisation, so every test reads the same table.
const TipTable TIPS = MinuteTips();

// The worked dial: 240 x 240 client pixels, top-left corner at screen (100, 100).
DragPoints WorkedPoints(int minute) {
    // A 240 side halves the 480-unit design space: minute 0's design point (240, 40) becomes (120,
    // 20), and the corner offset makes it (220, 120).
    return DragPointsFor(minute, 240, 240, TIPS.x, TIPS.y, 100, 100);
}

bool Same(PixelPoint a, PixelPoint b) {
    return a.x == b.x && a.y == b.y;
}

// One mouse move as the window code applies it; returns the minutes stepped.
int MoveOnce(int& hour, int& minute, int w, int h, PixelPoint pointer) {
    DragPoints points = DragPointsFor(minute, w, h, TIPS.x, TIPS.y, 100, 100);
    DragAxis axis = DragAxisFor(points);
    int stepped = 0;
    if (PassesNextTick(points, axis, pointer)) {
        StepMinuteForward(hour, minute);
        // Recomputed so that the back test below measures against the minute just reached; the
        // axis chosen before the step is kept for both tests.
        points = DragPointsFor(minute, w, h, TIPS.x, TIPS.y, 100, 100);
        stepped++;
    }
    // Both tests can pass in one call, which gives a net 0, as on the 1 x 1 dial below.
    if (PassesPreviousTick(points, axis, pointer)) {
        StepMinuteBack(hour, minute);
        stepped--;
    }
    return stepped;
}

} // namespace

TEST_CASE("the worked dial: points, box, axis and thresholds at minutes 0 and 15") {
    struct Case {
        int minute;
        PixelPoint current, next, previous;
        ClipBox box;
        DragAxis axis;
        int forwardBeyond, backBelow; // on the axis: forward above the first, back below the second
    };
    const Case cases[] = {
        {0, {220, 120}, {230, 121}, {210, 121}, {207, 118, 233, 124}, DRAG_AXIS_X, 230, 210},
        {15, {320, 220}, {319, 230}, {319, 210}, {316, 207, 322, 233}, DRAG_AXIS_Y, 230, 210},
    };
    for (const Case& c : cases) {
        CAPTURE(c.minute);
        DragPoints points = WorkedPoints(c.minute);
        CHECK(Same(points.current, c.current));
        CHECK(Same(points.next, c.next));
        CHECK(Same(points.previous, c.previous));

        ClipBox box = ConfinementBox(points);
        CHECK(box.left == c.box.left);
        CHECK(box.top == c.box.top);
        CHECK(box.right == c.box.right);
        CHECK(box.bottom == c.box.bottom);

        DragAxis axis = DragAxisFor(points);
        // REQUIRE stops this case if the axis differs, because the probes below are built along
        // it.
        REQUIRE(axis == c.axis);

        // Pointers along the axis through the current point; the other coordinate is held.
        struct Probe {
            int along;
            bool forward;
            bool back;
        };
        // The thresholds are strict: a pointer exactly on the next or previous tick's coordinate
        // steps neither way, and one pixel further steps.
        const Probe probes[] = {
            {c.forwardBeyond + 1, true, false},
            {c.forwardBeyond, false, false},
            {c.backBelow, false, false},
            {c.backBelow - 1, false, true},
        };
        for (const Probe& p : probes) {
            CAPTURE(p.along);
            PixelPoint pointer = axis == DRAG_AXIS_X ? PixelPoint{p.along, c.current.y}
                                                     : PixelPoint{c.current.x, p.along};
            CHECK(PassesNextTick(points, axis, pointer) == p.forward);
            CHECK(PassesPreviousTick(points, axis, pointer) == p.back);
        }
    }
}

TEST_CASE("the other coordinate does not matter once the axis is chosen") {
    DragPoints points = WorkedPoints(0); // axis x
    // At minute 0 the axis is x, so x 231 passes the next tick at 230 with y at 0, and x 229 does
    // not pass it even with y at 500.
    CHECK(PassesNextTick(points, DRAG_AXIS_X, PixelPoint{231, 0}));
    CHECK_FALSE(PassesNextTick(points, DRAG_AXIS_X, PixelPoint{229, 500}));
}

TEST_CASE("neighbouring ticks wrap between minutes 59 and 0") {
    for (int minute = 0; minute < 60; minute++) {
        CAPTURE(minute);
        int before = minute == 0 ? 59 : minute - 1;
        int after = minute == 59 ? 0 : minute + 1;
        DragPoints points = WorkedPoints(minute);
        CHECK(Same(points.previous, WorkedPoints(before).current));
        CHECK(Same(points.next, WorkedPoints(after).current));
    }
    // Minute 59 wraps: its next tick is minute 0's point, and its own point (210, 121) lies one
    // pixel lower than minute 0's.
    CHECK(Same(WorkedPoints(59).next, PixelPoint{220, 120}));
    CHECK(Same(WorkedPoints(0).previous, WorkedPoints(59).current));
    CHECK(Same(WorkedPoints(59).current, PixelPoint{210, 121}));
}

TEST_CASE("tick points use the largest centred square of the client area") {
    struct Case {
        int w, h;
        PixelPoint minute0, minute15;
    };
    const Case cases[] = {
        // side 100: minute 0 is design (240, 40) -> (50, 8); minute 15 (440, 240) -> (91, 50)
        {200, 100, {100 + 100, 100 + 8}, {100 + 141, 100 + 50}},  // x offset 50
        {100, 300, {100 + 50, 100 + 108}, {100 + 91, 100 + 150}}, // y offset 100
        {101, 100, {100 + 50, 100 + 8}, {100 + 91, 100 + 50}},    // odd spare pixel: offset 0
        {0, 0, {100, 100}, {100, 100}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.w);
        CAPTURE(c.h);
        // TickPoint gives the scaled point of a single minute with the same offsets that
        // DragPointsFor uses.
        CHECK(Same(TickPoint(0, c.w, c.h, TIPS.x, TIPS.y, 100, 100), c.minute0));
        CHECK(Same(TickPoint(15, c.w, c.h, TIPS.x, TIPS.y, 100, 100), c.minute15));
    }
}

TEST_CASE("equal lengths on both axes choose the y axis") {
    struct Case {
        PixelPoint next;
        DragAxis axis;
    };
    const Case cases[] = {
        {{5, 5}, DRAG_AXIS_Y}, {{-5, 5}, DRAG_AXIS_Y},  {{0, 0}, DRAG_AXIS_Y},
        {{6, 5}, DRAG_AXIS_X}, {{-6, -5}, DRAG_AXIS_X}, {{5, -6}, DRAG_AXIS_Y},
    };
    for (const Case& c : cases) {
        CAPTURE(c.next.x);
        CAPTURE(c.next.y);
        // Only the last point is nonzero, so its offset alone decides: the axis is x only when its
        // absolute x is strictly larger than its absolute y, so (5, 5) and (0, 0) give y.
        DragPoints points = {{0, 0}, {0, 0}, c.next};
        CHECK(DragAxisFor(points) == c.axis);
    }
}

TEST_CASE("one mouse move steps the hand by at most one minute") {
    struct Case {
        const char* what;
        int hour, minute;
        PixelPoint pointer;
        int stepped, hourAfter, minuteAfter;
    };
    const Case cases[] = {
        {"past the next tick", 3, 0, {231, 120}, 1, 3, 1},
        {"past the previous tick", 3, 0, {209, 120}, -1, 2, 59},
        {"between the ticks", 3, 0, {225, 120}, 0, 3, 0},
        {"forward over twelve o'clock", 11, 59, {221, 120}, 1, 0, 0},
        {"back over twelve o'clock", 0, 0, {209, 120}, -1, 11, 59},
        {"at the box edge beyond the next tick", 3, 0, {233, 118}, 1, 3, 1},
        {"down past the next tick at quarter past", 3, 15, {319, 231}, 1, 3, 16},
    };
    for (const Case& c : cases) {
        INFO(c.what);
        int hour = c.hour;
        int minute = c.minute;
        CHECK(MoveOnce(hour, minute, 240, 240, c.pointer) == c.stepped);
        CHECK(hour == c.hourAfter);
        CHECK(minute == c.minuteAfter);
        // Held still, the pointer lies inside the new minute's span: no further step.
        CHECK(MoveOnce(hour, minute, 240, 240, c.pointer) == 0);
    }
}

TEST_CASE("on a dial too small to separate the ticks the two steps cancel") {
    // A 1 x 1 dial puts every tick on one pixel: both tests pass for a pointer above it.
    int hour = 3;
    int minute = 0;
    // Pointer y 99 is one pixel above the shared point (100, 100): the forward step reaches minute
    // 1, then the back test against minute 1's points returns it to 0.
    CHECK(MoveOnce(hour, minute, 1, 1, PixelPoint{100, 99}) == 0);
    CHECK(hour == 3);
    CHECK(minute == 0);
}

TEST_CASE("mouse message positions are signed 16-bit client coordinates") {
    struct Case {
        unsigned long param;
        PixelPoint expected;
    };
    // The low 16 bits are x and the high 16 bits are y, each read as signed: 0xFFFB in the high
    // half is -5, and 0x8000 is -32768.
    const Case cases[] = {
        {0x00140005ul, {5, 20}},
        {0xFFFB000Aul, {10, -5}},
        {0x0003FFFEul, {-2, 3}},
        {0x80007FFFul, {32767, -32768}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.param);
        PixelPoint p = PointerFromMessageParam(static_cast<long>(c.param));
        CHECK(p.x == c.expected.x);
        CHECK(p.y == c.expected.y);
    }
}

TEST_CASE("a pointer's direction from the centre picks the nearest minute, clockwise from 12") {
    struct Case {
        int dx, dy;
        int minute;
    };
    // The direction is measured clockwise from straight up, with y growing downward, and rounded
    // to the nearest minute. For example, (17, 100) is about 170 degrees, 28.4 minutes, giving 28,
    // and (-1, -100) is 59.9 minutes, which rounds to 60 and wraps to 0.
    const Case cases[] = {
        {0, -100, 0},    {100, 0, 15},   {0, 100, 30},
        {-100, 0, 45},   {100, -100, 8},                // 45 degrees is 7.5 minutes: halves go up
        {-10, -100, 59}, {10, -100, 1},  {-1, -100, 0}, // just left of 12 is still 12
        {17, 100, 28},   {-17, 100, 32},
    };
    for (const Case& c : cases) {
        CAPTURE(c.dx);
        CAPTURE(c.dy);
        CHECK(MinuteTowardPointer(c.dx, c.dy, 240) == c.minute);
    }
    // Within a twelfth of the side of the centre the direction means nothing.
    CHECK(MinuteTowardPointer(0, 0, 240) == -1);
    // With side 240 the dead zone is side / 12 = 20: a length of 20 returns -1, and 21 already
    // gives a minute.
    CHECK(MinuteTowardPointer(20, 0, 240) == -1);
    CHECK(MinuteTowardPointer(21, 0, 240) == 15);
    CHECK(MinuteTowardPointer(0, -5, 0) == 0); // a dial too small for a dead zone
}

TEST_CASE("the steps toward a minute go the short way round, across twelve both ways") {
    struct Case {
        int minute, target, steps;
    };
    // The result is signed, forward positive, and never more than 30 either way. A target exactly
    // 30 away counts as +30 in both directions, 31 ahead becomes -29, and 58 to 1 is 3 forward
    // across twelve.
    const Case cases[] = {
        {0, 0, 0},   {10, 12, 2}, {12, 10, -2}, {58, 1, 3}, {1, 58, -3},
        {0, 30, 30}, {30, 0, 30}, {0, 31, -29}, {59, 0, 1}, {0, 59, -1},
    };
    for (const Case& c : cases) {
        CAPTURE(c.minute);
        CAPTURE(c.target);
        CHECK(MinuteStepsToward(c.minute, c.target) == c.steps);
    }
}
