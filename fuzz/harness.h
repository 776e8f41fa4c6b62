// What the fuzz targets share: a play folder of their own, filled with the shipped games and
// documents, and the whole program run in-process by the headless runner from a script.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Fuzz {

// The fuzzer's input as bytes.
std::string Bytes(const std::uint8_t* data, std::size_t size);
// The harness's LLVMFuzzerInitialize makes a fresh play folder with a copy of the shipped files
// and works in it from then on, then calls Prepare. The paths among the fuzzer's arguments
// (corpus folders, -artifact_prefix, -exact_artifact_path, -dict) are made absolute first, and
// findings are written where the fuzzer was started unless -artifact_prefix says otherwise.

// A target's own files, put in the play folder once; a target that needs them defines it.
void Prepare();
// Replaces a file of the play folder.
void PutFile(const std::string& name, const std::string& bytes);
// A file of the play folder, or "" when it is missing.
std::string FileText(const std::string& name);
// The lines, each ended by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);
// rategame.txt of forty games: page one's play game.txt, the Olympiad page's ogame.txt.
void PutFixtureCatalogue();
// Puts the shipped copy of a file back.
void RestoreShipped(const std::string& name);
// Runs the program from start-up, driven by the script, as quorvellan-headless does, in the
// play folder without the files earlier runs have added; the script is read whole and checked
// first, or line by line as from a pipe when `live`. Returns the program's exit status.
int RunProgram(const std::string& script, bool live = false);
// The script that repeats a line n times.
std::string Repeat(const std::string& line, int n);
// A small number drawn from the input, so that one input always takes the same road.
unsigned InputHash(const std::string& bytes);
// Stops the fuzzer with a message when a property of the program does not hold.
void Require(bool holds, const char* what);

}  // namespace Fuzz
