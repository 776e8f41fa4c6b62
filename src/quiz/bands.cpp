/*
 * Maps a total to a band number and that number to its name, without any changing state; a number
 * outside 1 to 9 gets an empty name.
 */
#include "quiz/bands.h"

namespace Quiz {

namespace {
const char* const BandNames[10] = {"",
                                   "category 5 player",
                                   "category 4 player",
                                   "category 3 player",
                                   "category 2 player",
                                   "category 1 player",
                                   "expert",
                                   "candidate master",
                                   "national master",
                                   "international master"};
}  // namespace

int BandFor(int total) {
  if (total <= 10) return 1;
  // Bands from 2 on are five totals wide: 23 gives 12 / 5 + 2 = 4. A total of 51 would give 10 and
  // is held at 9.
  const int band = (total - 11) / 5 + 2;
  return band < 9 ? band : 9;
}

std::string BandName(int band) { return band >= 1 && band <= 9 ? BandNames[band] : ""; }

}  // namespace Quiz
