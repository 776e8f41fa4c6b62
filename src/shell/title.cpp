#include "shell/title.h"

namespace Shell {
// Each line is centred in the title box (x 120 to 520), so none is longer than 46 characters.
const char* const MakerLines[17] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "A chess self-assessment quiz",                  // row 4
    "Find the moves of forty master games",          // row 5
    nullptr,                                         // row 6 stays empty
    "Version 1.22",                                  // row 7
    "Copyright (c) 2026 the Quorvellan developers",  // row 8
    nullptr,                                         // row 9 stays empty
    "Press N or click Next to begin",                // row 10
    "M or Main opens the main menu",                 // row 11
    "X or eXit ends the program",                    // row 12
};
}  // namespace Shell
