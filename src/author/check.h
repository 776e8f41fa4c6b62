// Checking a folder of game files as the program reads them.
#pragma once
#include <string>
#include <vector>

#include "author/rules.h"

namespace Author {

// Loads a record of the working folder through the program's record loader and replays it.
void CheckRecordFile(const std::string& name, RecordChecker& checker);
// Checks a catalogue description for its columns and heading words: the number it must
// begin with (0 when not known) and whether it is laid out for the Olympiad page.
void CheckDescription(const std::string& file, int line, const std::string& text, int number,
                      bool olympiad, Report& report);
// The record names the working folder's catalogue lists, in its order; none without one.
std::vector<std::string> CatalogueRecords(Report& report);
// Checks the catalogue, every record it names, the documents and fame.txt of the working
// folder.
void CheckFolder(Report& report);

}  // namespace Author
