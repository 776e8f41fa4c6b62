// Placeholder until the final assessment lands.
#include "quiz/assessment.h"
#include "shell/program.h"
namespace Quiz {
std::string RatingBands[10], RatingName;
std::int16_t BandIndex = 1;
void ShowAssessment() { Shell::ReturnToMainMenu(); }
int BandFor(int) { return 1; }
}  // namespace Quiz
