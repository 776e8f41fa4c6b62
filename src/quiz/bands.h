// The nine rating bands a total out of 50 falls in.
#pragma once
#include <string>

namespace Quiz {

// The band of a total (pure): 1 to 9.
int BandFor(int total);
// The short name of a band 1 to 9: "category 5 player" to "international master".
std::string BandName(int band);

}  // namespace Quiz
