// The final assessment: the total out of 50 and its rating band.
#pragma once
#include <cstdint>
#include <string>

#include "quiz/bands.h"

namespace Quiz {

extern std::string RatingBands[10];  // entries 1 to 9
extern std::int16_t BandIndex;
extern std::string RatingName;

// No bands shown and band 1, as before the first rating screen.
void ResetAssessment();
// "YOU HAVE FINISHED! ", then the rating screen; Next leads to the hall of fame.
[[noreturn]] void ShowAssessment();

}  // namespace Quiz
