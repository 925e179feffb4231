// The dial's picture as numbers: the worked example of the 560 x 360 window's dial, and what the
// hands show while following, during a question and standing still.
#include <doctest/doctest.h>

#include <string>

#include "core/display/display.h"

namespace {

void CheckPoint(DialPoint actual, DialPoint expected) {
    CHECK(actual.x == expected.x);
    CHECK(actual.y == expected.y);
}

} // namespace

TEST_CASE("the face of a 276 x 236 dial with a 12 x 24 label font") {
    BuildDialTables();
    DialFace face;
    DescribeDialFace(276, 236, 12, 24, &face);
    CHECK(face.tickPenWidth == 2); // side 236 / 90
    CHECK(face.spokePenWidth == 0);
    CheckPoint(face.ticks[0].from, {138, 9}); // 12 o'clock, outer end first
    CheckPoint(face.ticks[0].to, {138, 19});
    CheckPoint(face.spokes[0].from, face.ticks[0].to); // 12 to 6 through the centre
    CheckPoint(face.spokes[0].to, face.ticks[30].to);
    CheckPoint(face.spokes[5].from, face.ticks[25].to); // 5 to 11, the last
    CHECK(std::string(face.numerals[0].text) == "12");
    CheckPoint(face.numerals[0].topLeft, {126, 22}); // two cells wide
    CHECK(std::string(face.numerals[1].text) == "1");
    CheckPoint(face.numerals[1].topLeft, {173, 33}); // one cell
    CheckPoint(face.numerals[3].topLeft, {215, 106});
    CHECK(face.numerals[11].length == 2);

    DialFace small;
    DescribeDialFace(89, 120, 4, 8, &small);
    CHECK(small.tickPenWidth == 0); // the thinnest line below 90 pixels
}

TEST_CASE("the hands: the time shown, the minute exact unless following, the second hand") {
    BuildDialTables();
    ClockState s;
    s.hour = 3;
    s.minute = 30;
    s.second = 42; // left from the last reading
    s.millisecond = 500;
    DialHands hands;
    DescribeDialHands(s, 276, 236, &hands);
    const DialPoint hour[] = {{208, 136}, {139, 111}, {124, 114}, {136, 124}};
    const DialPoint minute[] = {{138, 216}, {142, 118}, {138, 98}, {133, 118}};
    for (int i = 0; i < DIAL_HAND_CORNERS; i++) {
        CAPTURE(i);
        CheckPoint(hands.hourHand[i], hour[i]);
        CheckPoint(hands.minuteHand[i], minute[i]);
    }
    CHECK_FALSE(hands.hasSecondHand);
    CHECK(s.second == 0); // standing still: the minute hand exactly on its minute
    CHECK(s.millisecond == 0);

    // Following at 10:15:42.500: the minute hand at degree 94, the second hand at 254.
    s.hour = 10;
    s.minute = 15;
    s.second = 42;
    s.millisecond = 500;
    s.followTimer = 1;
    DescribeDialHands(s, 400, 400, &hands);
    CHECK(hands.hasSecondHand);
    CHECK(hands.secondPenWidth == 3);
    CheckPoint(hands.minuteHand[0],
               DialToClient(dialTables.minuteTip.x[94], dialTables.minuteTip.y[94], 400, 400));
    CheckPoint(hands.secondHand[0],
               DialToClient(dialTables.secondTip.x[254], dialTables.secondTip.y[254], 400, 400));
    CheckPoint(hands.secondHand[1], {200, 200});
    CheckPoint(hands.secondHand[2],
               DialToClient(dialTables.secondTail.x[254], dialTables.secondTail.y[254], 400, 400));
    DescribeDialHands(s, 300, 199, &hands);
    CHECK(hands.secondPenWidth == 1);
    DescribeDialHands(s, 300, 200, &hands);
    CHECK(hands.secondPenWidth == 2);

    // A question shows its own time, whatever the clock holds.
    s.quizActive = 1;
    s.quizHour = 0;
    s.quizMinute = 0;
    s.followTimer = 0;
    DescribeDialHands(s, 480, 480, &hands);
    CheckPoint(hands.hourHand[0], {240, 90});
    CheckPoint(hands.minuteHand[0], {240, 40});
}
