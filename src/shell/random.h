// The program's one random generator.
#pragma once
#include <random>

namespace Shell {

// Seeded from the clock at start-up.
extern std::mt19937 Random;
// The next number of the generator, 0 <= r < 1.
double NextRandom();
// Seeds the generator from the clock's hundredths of a second.
void SeedRandom(double clockSeconds);
// Unseeded, as before start-up.
void ResetRandom();

}  // namespace Shell
