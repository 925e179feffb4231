#include "core/clock/random.h"

#include <cstdint>

namespace {

constexpr RandomState INITIAL_RANDOM_STATE = {
    {
        2090,  446,   15978, 9664,  24976, 2778,  12587, 13465, 5144,  3413,  // 0-9
        18023, 29380, 28864, 19910, 30595, 3177,  18076, 32190, 1838,  8983,  // 10-19
        16937, 23105, 14955, 12441, 23517, 25049, 4256,  3271,  12555, 32150, // 20-29
        13907, 13346, 30690, 20472, 27660, 21073, 15896, 29159, 29303, 4526,  // 30-39
        24648, 31651, 18978, 4401,  31674, 19298, 14469, 29692, 11563, 1055,  // 40-49
        17434, 10831, 31660, 15890, 7476,  2342,  27917, 8339,  18910, 4275,  // 50-59
        9156,  11302, 16820, 17608, 4219,  26169, 13947, 6168,  30010, 698,   // 60-69
        32446, 29232, 28041, 29867, 8134,  12469, 12342, 25134, 16114, 2415,  // 70-79
        17831, 28690, 11366, 30130, 22020, 12864, 22444, 15253, 5850,         // 80-88
    },
    0,
};

} // namespace

// Constant-initialised, so it holds the table before any code runs.
RandomState randomState = INITIAL_RANDOM_STATE;

RandomState InitialRandomState() {
    return INITIAL_RANDOM_STATE;
}

int NextRandom(int limit) {
    RandomState& s = randomState;
    s.position = (s.position + 1) % RANDOM_POOL_SIZE;
    int partner = (s.position + RANDOM_PARTNER_OFFSET) % RANDOM_POOL_SIZE;
    int r = s.pool[partner] ^ s.pool[s.position];
    s.pool[s.position] = r;
    // A signed 32-bit product that wraps rather than overflowing; the program passes at
    // most 999, where it never wraps. Division truncates toward zero, as it should.
    int product = static_cast<int32_t>(static_cast<uint32_t>(limit) * static_cast<uint32_t>(r));
    return product / 32768;
}

void StirRandom(int seconds) {
    int steps = seconds % 1000; // negative for a negative time: then no step
    for (int i = 0; i < steps; i++)
        NextRandom(i); // only the count of steps matters
}
