// The question generator: 15-bit values from a lagged-Fibonacci sequence (lags 89 and 38)
// over a fixed table, so every run walks the same sequence; stirring by the clock at
// start-up picks one of 1000 starting points. No window needed.
#pragma once

const int RANDOM_POOL_SIZE = 89;
// The partner slot lies this far ahead of the written slot (mod 89): the slot written
// 38 steps earlier.
const int RANDOM_PARTNER_OFFSET = 51;

struct RandomState {
    int pool[RANDOM_POOL_SIZE]; // every entry 0 to 32767
    int position;               // slot written by the last step, 0 to 88
};

// The one generator of the program, loaded from the fixed table.
extern RandomState randomState;

// Advances one step and returns limit * r / 32768 rounded toward zero, r being the new
// 15-bit value: 0 to limit - 1 for limit >= 1, and 0 (still a step) for limit 0.
int NextRandom(int limit);

// Advances seconds mod 1000 steps (remainder with the sign of seconds; none when <= 0).
// seconds is the calendar time, whole seconds since 1970.
void StirRandom(int seconds);

// The contents at load time. The program never needs it; tests reset the generator with
// randomState = InitialRandomState().
RandomState InitialRandomState();
