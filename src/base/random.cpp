/*
 * Draws fractions from a seeded SplitMix64 generator, or from a script while one is set, and
 * scales them to the range asked for. All draws share one unguarded global state, so their order
 * decides the results and only one thread may draw.
 */
#include "base/random.h"

namespace {

std::uint64_t state = 1;
std::uint64_t draws = 0;
bool scripted = false;
std::vector<float> script;
std::optional<float> scriptTail;

/// A fraction in [0, 1) with 53 random bits (SplitMix64).
double nextFraction() {
    const std::uint64_t position = draws++;
    if (scripted) [[unlikely]] {
        if (position < script.size()) return script[position];
        if (scriptTail) return *scriptTail;
    }
    std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
    return static_cast<double>(static_cast<std::int64_t>((bits ^ (bits >> 31)) >> 11)) * 0x1p-53;
}

} // namespace

float draw() {
    // A double just below 1 can round up to 1.0F, which would break the half-open range.
    constexpr float largestBelowOne = 0x1.fffffep-1F;
    return std::min(static_cast<float>(nextFraction()), largestBelowOne);
}

// The span is taken in double, where it cannot overflow. The offset is cut towards zero, so
// drawInt(5, 2) gives 5, 4 or 3.
int drawInt(int low, int high) {
    const double span = static_cast<double>(high) - low;
    return static_cast<int>(low + static_cast<long long>(nextFraction() * span));
}

float drawFloat(float low, float high) { return low + draw() * (high - low); }

void seedRandom(std::uint64_t seed) {
    // This empties the script and restarts the count but also turns scripting on, so the flag must
    // be cleared after it.
    scriptDraws({});
    scripted = false;
    state = seed * 0xd1342543de82ef95U + 1;
}

void scriptDraws(std::vector<float> fractions, std::optional<float> thereafter) {
    script = std::move(fractions);
    scriptTail = thereafter;
    scripted = true;
    draws = 0;
}
