/*
 * Tests how hours and minutes map to clip numbers and which clip steps speak a time. Hour 0 takes
 * the twelve o'clock clip, and a zero minute is not spoken.
 */
#include <doctest/doctest.h>

#include "core/clock/speech.h"

TEST_CASE("hour and minute clips") {
    CHECK(HourClip(0) == 812); // twelve o'clock
    CHECK(HourClip(1) == 801);
    CHECK(HourClip(11) == 811);
    CHECK(MinuteClip(0) == 700);
    CHECK(MinuteClip(59) == 759);
}

TEST_CASE("a time is spoken as the hour in full, then the minute unless it is 0") {
    struct Case {
        int h;
        int m;
        int count;
        ClipStep steps[SPOKEN_TIME_MAX_STEPS];
    };
    // Only the hour clip has wait set; the minute clip, when there is one, does not.
    const Case cases[] = {
        {3, 0, 1, {{803, true}, {0, false}}},
        {0, 5, 2, {{812, true}, {705, false}}}, // 12:05
        {0, 0, 1, {{812, true}, {0, false}}},
        {11, 59, 2, {{811, true}, {759, false}}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.h);
        CAPTURE(c.m);
        // Filled with -1 so a step the function did not write cannot match by chance.
        ClipStep out[SPOKEN_TIME_MAX_STEPS] = {{-1, false}, {-1, false}};
        int count = SpokenTimeSteps(c.h, c.m, out);
        REQUIRE(count == c.count);
        for (int i = 0; i < count; i++) {
            CAPTURE(i);
            CHECK(out[i].clip == c.steps[i].clip);
            CHECK(out[i].wait == c.steps[i].wait);
        }
    }
}
