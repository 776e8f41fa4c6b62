#include "shell/title.h"

namespace Shell {
// Placeholder wording until the content lands.
const char* const MakerLines[17] = {
    nullptr, nullptr, nullptr, nullptr,
    "A chess self-assessment quiz",  // row 4
    "",                               // row 5
    nullptr,                          // row 6 stays empty
    "Replay master games and choose their moves",
    "",
    nullptr,                          // row 9 stays empty
    "Press N or click Next to begin",
};
}  // namespace Shell
