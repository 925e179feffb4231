#include <doctest/doctest.h>

#include "clock/quiz_rules.h"
#include "clock/random.h"

namespace {

bool SameState(const RandomState& a, const RandomState& b) {
    if (a.position != b.position)
        return false;
    for (int i = 0; i < RANDOM_POOL_SIZE; i++) {
        if (a.pool[i] != b.pool[i])
            return false;
    }
    return true;
}

// The value written by the last step.
int LastRaw() {
    return randomState.pool[randomState.position];
}

} // namespace

TEST_CASE("unstirred generator gives the known first values") {
    const int raw[10] = {31250, 120, 14580, 26806, 26583, 4536, 32071, 1195, 11921, 27201};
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
    // x(-88)..x(-1) are slots 1..88 and x(0) is slot 0; xs[n + 88] holds x(n).
    const int STEPS = 2000;
    static int xs[88 + 1 + STEPS];
    RandomState initial = InitialRandomState();
    for (int i = 0; i < 88; i++)
        xs[i] = initial.pool[i + 1];
    xs[88] = initial.pool[0];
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
    for (int i = 0; i < 88; i++)
        NextRandom(12);
    CHECK(randomState.position == 88);
    CHECK(randomState.pool[0] == InitialRandomState().pool[0]); // untouched so far

    int partner = randomState.pool[RANDOM_PARTNER_OFFSET]; // (0 + 51) mod 89
    NextRandom(12);
    CHECK(randomState.position == 0);
    CHECK(randomState.pool[0] == (InitialRandomState().pool[0] ^ partner));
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
        CHECK(randomState.position == (c.seconds % 1000 > 0 ? c.seconds % 1000 : 0) + 10);
    }
}
