// Checking a folder of game files as the program reads them.
#pragma once
#include <string>

#include "author/rules.h"

namespace Author {

// Loads a record of the working folder through the program's record loader and replays it.
void CheckRecordFile(const std::string& name, RecordChecker& checker);
// Checks a catalogue description of game g (1 to 40) for its columns and heading words.
void CheckDescription(const std::string& file, int line, const std::string& text, int g,
                      Report& report);
// Checks the catalogue, every record it names, the documents and fame.txt of the working
// folder.
void CheckFolder(Report& report);

}  // namespace Author
