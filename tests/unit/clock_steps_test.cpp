/*
 * Checks the plain time arithmetic behind the clock's buttons on a 0–11 hour: minute steps carry
 * into or borrow from the hour, hour steps wrap between 11 and 0 with the minute untouched, button
 * ids map to the hour or minute they set, a 24-hour value folds to twelve-hour and a switch value
 * toggles. The step functions change the hour and minute passed by reference in place.
 */
#include <doctest/doctest.h>

#include "core/clock/clock_steps.h"
#include "res/resource.h"

namespace {

struct TimeStep {
    int hour, minute;
    int hourAfter, minuteAfter;
};

} // namespace

TEST_CASE("minute steps carry into the hour and wrap at twelve") {
    const TimeStep forward[] = {
        {3, 0, 3, 1}, {10, 59, 11, 0}, {11, 59, 0, 0}, {0, 59, 1, 0}, {0, 0, 0, 1}};
    for (const TimeStep& c : forward) {
        CAPTURE(c.hour);
        CAPTURE(c.minute);
        int hour = c.hour, minute = c.minute;
        StepMinuteForward(hour, minute);
        CHECK(hour == c.hourAfter);
        CHECK(minute == c.minuteAfter);
    }
    const TimeStep back[] = {
        {3, 1, 3, 0}, {0, 0, 11, 59}, {3, 0, 2, 59}, {1, 0, 0, 59}, {11, 30, 11, 29}};
    for (const TimeStep& c : back) {
        CAPTURE(c.hour);
        CAPTURE(c.minute);
        int hour = c.hour, minute = c.minute;
        StepMinuteBack(hour, minute);
        CHECK(hour == c.hourAfter);
        CHECK(minute == c.minuteAfter);
    }
}

TEST_CASE("hour steps wrap and leave the minute alone") {
    int hour = 11;
    StepHourForward(hour);
    CHECK(hour == 0);
    StepHourForward(hour);
    CHECK(hour == 1);
    hour = 0;
    StepHourBack(hour);
    CHECK(hour == 11);
}

TEST_CASE("buttons map to the time they set") {
    CHECK(HourForButton(IDC_HOUR_1) == 1);
    CHECK(HourForButton(IDC_HOUR_11) == 11);
    // Twelve is stored as hour 0, like 12 and 0 from TwelveHourOf.
    CHECK(HourForButton(IDC_HOUR_12) == 0); // twelve o'clock is hour 0
    CHECK(MinuteForButton(IDC_MIN_00) == 0);
    CHECK(MinuteForButton(IDC_MIN_25) == 25);
    CHECK(MinuteForButton(IDC_MIN_55) == 55);
    CHECK(TwelveHourOf(13) == 1);
    CHECK(TwelveHourOf(0) == 0);
    CHECK(TwelveHourOf(12) == 0);
    CHECK(TwelveHourOf(23) == 11);
}

TEST_CASE("a switch toggles with the remainder taking the dividend's sign") {
    // -2 gives -1 because the remainder keeps the dividend's sign; 2147483647, the largest int, is
    // expected to give 0.
    const int cases[][2] = {{0, 1}, {1, 0}, {2, 1}, {-1, 0}, {-2, -1}, {2147483647, 0}};
    for (const auto& c : cases) {
        CAPTURE(c[0]);
        CHECK(ToggledSwitch(c[0]) == c[1]);
    }
}
