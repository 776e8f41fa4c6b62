// The play folder's own files, which the program reads and the hosts and tools look for.
#pragma once

namespace Host {

inline constexpr const char* CatalogueFile = "rategame.txt";  // the games and their records
inline constexpr const char* FameFile = "fame.txt";           // the hall of fame
// Entries 1 to 3: the INSTRUCTIONS, NOTATION and HINTS of the main menu.
inline constexpr const char* DocumentFiles[4] = {"", "rateintr.txt", "notation.txt", "hints.txt"};

}  // namespace Host
