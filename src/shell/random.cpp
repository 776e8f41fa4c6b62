/*
 * Draws numbers from one shared Mersenne Twister, which repeats its sequence for equal seeds:
 * 12.34 seconds gives seed 1234.
 */
#include "shell/random.h"

#include <cmath>
#include <cstdint>

namespace Shell {

std::mt19937 Random;

double NextRandom() { return std::generate_canonical<double, 32>(Random); }

void SeedRandom(double clockSeconds) {
  Random.seed(static_cast<std::uint32_t>(std::lround(clockSeconds * 100.0)));
}

void ResetRandom() { Random.seed(std::mt19937::default_seed); }

}  // namespace Shell
