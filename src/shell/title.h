// The maker lines of the title screen, by text row (rows 4 to 16; rows 6 and 9 stay empty).
#pragma once

namespace Shell {
extern const char* const MakerLines[17];
}
