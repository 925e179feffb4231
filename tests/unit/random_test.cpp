/*
 * Pins down the quiz's generator. A pool of RANDOM_POOL_SIZE values is stepped by NextRandom: each
 * step advances the position and xors that slot with the slot RANDOM_PARTNER_OFFSET further on.
 * The new value is scaled by a limit. StirRandom advances the pool by seconds mod 1000 steps, and
 * DrawQuestion takes two steps per question. Every test resets the global randomState, since all
 * these functions share it.
 */
#include <doctest/doctest.h>

#include "core/clock/quiz_rules.h"
#include "core/clock/random.h"

namespace {

// Two states match only when the position and every pool slot agree.
bool SameState(const RandomState& a, const RandomState& b) {
    if (a.position != b.position)
        return false;
    for (int i = 0; i < RANDOM_POOL_SIZE; i++) {
        if (a.pool[i] != b.pool[i])
            return false;
    }
    return true;
}

// The load-time table, typed in again here so that a changed entry in the program's own copy
// shows up as a different sequence.
const int LOAD_TIME_TABLE[RANDOM_POOL_SIZE] = {
    2090,  446,   15978, 9664,  24976, 2778,  12587, 13465, 5144,  3413,  // 0-9
    18023, 29380, 28864, 19910, 30595, 3177,  18076, 32190, 1838,  8983,  // 10-19
    16937, 23105, 14955, 12441, 23517, 25049, 4256,  3271,  12555, 32150, // 20-29
    13907, 13346, 30690, 20472, 27660, 21073, 15896, 29159, 29303, 4526,  // 30-39
    24648, 31651, 18978, 4401,  31674, 19298, 14469, 29692, 11563, 1055,  // 40-49
    17434, 10831, 31660, 15890, 7476,  2342,  27917, 8339,  18910, 4275,  // 50-59
    9156,  11302, 16820, 17608, 4219,  26169, 13947, 6168,  30010, 698,   // 60-69
    32446, 29232, 28041, 29867, 8134,  12469, 12342, 25134, 16114, 2415,  // 70-79
    17831, 28690, 11366, 30130, 22020, 12864, 22444, 15253, 5850,         // 80-88
};

// The value written by the last step.
int LastRaw() {
    // A step writes the slot at its new position, so that slot holds the latest raw value.
    return randomState.pool[randomState.position];
}

} // namespace

TEST_CASE("unstirred generator gives the known first values") {
    const int raw[10] = {31250, 120, 14580, 26806, 26583, 4536, 32071, 1195, 11921, 27201};
    // Each value is raw * 12 / 32768, truncated: 31250 * 12 = 375000, and 375000 / 32768 = 11.44,
    // which gives 11.
    const int twelfths[10] = {11, 0, 5, 9, 9, 1, 11, 0, 4, 9};

    randomState = InitialRandomState();
    for (int i = 0; i < 10; i++) {
        CAPTURE(i);
        int result = NextRandom(12);
        CHECK(LastRaw() == raw[i]);
        CHECK(result == twelfths[i]);
    }
}

TEST_CASE("generator follows x(n) = x(n-89) xor x(n-38) from the load-time table") {
    RandomState initial = InitialRandomState();
    CHECK(initial.position == 0);
    for (int i = 0; i < RANDOM_POOL_SIZE; i++) {
        CAPTURE(i);
        CHECK(initial.pool[i] == LOAD_TIME_TABLE[i]);
    }

    // x(-88)..x(-1) are slots 1..88 and x(0) is slot 0; xs[n + 88] holds x(n).
    const int STEPS = 2000;
    static int xs[88 + 1 + STEPS];
    for (int i = 0; i < 88; i++)
        xs[i] = LOAD_TIME_TABLE[i + 1];
    xs[88] = LOAD_TIME_TABLE[0];
    // x(n-89) is the old value of the slot being overwritten. x(n-38) is 51 slots ahead of it,
    // since 89 - 38 = 51, which matches RANDOM_PARTNER_OFFSET.
    for (int n = 1; n <= STEPS; n++)
        xs[n + 88] = xs[n + 88 - 89] ^ xs[n + 88 - 38];

    randomState = InitialRandomState();
    for (int n = 1; n <= STEPS; n++) {
        NextRandom(0);
        INFO("step " << n << " from the load-time state");
        REQUIRE(LastRaw() == xs[n + 88]);
        REQUIRE(LastRaw() >= 0);
        REQUIRE(LastRaw() <= 32767);
    }
}

TEST_CASE("a full round of 89 steps ends on slot 0, which the last step wrote") {
    randomState = InitialRandomState();
    // 88 steps write slots 1..88 and leave slot 0 for the 89th.
    for (int i = 0; i < 88; i++)
        NextRandom(12);
    CHECK(randomState.position == 88);
    CHECK(randomState.pool[0] == LOAD_TIME_TABLE[0]); // untouched so far

    int partner = randomState.pool[RANDOM_PARTNER_OFFSET]; // (0 + 51) mod 89
    // The 89th step wraps the position to 0 and xors slot 0 with slot 51.
    NextRandom(12);
    CHECK(randomState.position == 0);
    CHECK(randomState.pool[0] == (LOAD_TIME_TABLE[0] ^ partner));
}

TEST_CASE("NextRandom scales the new value by the limit, rounding toward zero") {
    // The step combines slot 1 with slot 52; set them so the new value is known.
    struct Case {
        int raw;
        int limit;
        int expected;
    };
    const Case cases[] = {
        {32767, 12, 11}, // the largest value never reaches the limit
        {0, 12, 0},
        {32767, 0, 0}, // limit 0 still takes a step (checked below)
        {32767, 1, 0},
        {32767, 32768, 32767},  // the raw value itself
        {32767, -12, -11},      // toward zero, not toward minus infinity (-12)
        {1, -1, 0},             // -1/32768 is 0, not -1
        {32767, 65539, -65535}, // the product wraps to -2147450883; floor would give -65536
    };
    for (const Case& c : cases) {
        CAPTURE(c.raw);
        CAPTURE(c.limit);
        randomState = InitialRandomState();
        // The first step writes slot 1 as slot 1 xor slot 52. Zeroing slot 52 makes the new value
        // exactly c.raw.
        randomState.pool[1] = c.raw;
        randomState.pool[1 + RANDOM_PARTNER_OFFSET] = 0;
        CHECK(NextRandom(c.limit) == c.expected);
        CHECK(randomState.position == 1);
        CHECK(randomState.pool[1] == c.raw);
    }
}

TEST_CASE("StirRandom makes seconds mod 1000 steps, none for zero or negative remainders") {
    struct Case {
        int seconds;
        int steps;
    };
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {999, 999},
        {1000, 0},
        {1001, 1},
        {-1, 0},
        {-999, 0},
        {-1000, 0},
        {1700000000, 0},
        {1700000123, 123},
        {2147483647, 647},
        {-2147483647 - 1, 0},
    };
    for (const Case& c : cases) {
        INFO("StirRandom(" << c.seconds << ") from the load-time state");
        RandomState expected = InitialRandomState();
        randomState = expected;
        for (int i = 0; i < c.steps; i++)
            NextRandom(12);
        expected = randomState;

        randomState = InitialRandomState();
        StirRandom(c.seconds);
        // The position wraps every 89 steps: 999 steps leave it at 999 % 89 = 20.
        CHECK(randomState.position == c.steps % RANDOM_POOL_SIZE);
        CHECK(SameState(randomState, expected));
    }
}

TEST_CASE("the first questions of a run depend only on seconds mod 1000") {
    struct Case {
        int seconds;
        int easyLevel;
        Question expected[5];
    };
    // The first row matches the draws in the first test (11, 0, 5, 9, 9, 1, 11, 0, 4, 9). They
    // pair up as an hour and a minute in five-minute steps: 11:00, 5:45, 9:05, 11:00, 4:45.
    const Case cases[] = {
        {0, 0, {{11, 0}, {5, 45}, {9, 5}, {11, 0}, {4, 45}}},
        {1700000000, 0, {{11, 0}, {5, 45}, {9, 5}, {11, 0}, {4, 45}}},
        {1, 0, {{0, 25}, {9, 45}, {1, 55}, {0, 20}, {9, 20}}},
        {1700000001, 0, {{0, 25}, {9, 45}, {1, 55}, {0, 20}, {9, 20}}},
        // The easy level still makes the minute draw, so its hours are the normal ones.
        {0, 1, {{11, 0}, {5, 0}, {9, 0}, {11, 0}, {4, 0}}},
        {1, 1, {{0, 0}, {9, 0}, {1, 0}, {0, 0}, {9, 0}}},
        {-3000, 1, {{11, 0}, {5, 0}, {9, 0}, {11, 0}, {4, 0}}},
    };
    for (const Case& c : cases) {
        randomState = InitialRandomState();
        StirRandom(c.seconds);
        for (int i = 0; i < 5; i++) {
            INFO("StirRandom(" << c.seconds << "), easyLevel " << c.easyLevel << ", question "
                               << i + 1);
            Question q = DrawQuestion(c.easyLevel);
            CHECK(q.hour == c.expected[i].hour);
            CHECK(q.minute == c.expected[i].minute);
        }
        // Five questions take two steps each, hence + 10. A remainder of zero or below stirs
        // nothing: -3000 % 1000 is 0.
        CHECK(randomState.position == (c.seconds % 1000 > 0 ? c.seconds % 1000 : 0) + 10);
    }
}
