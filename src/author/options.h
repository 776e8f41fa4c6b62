// The authoring tool's command line.
#pragma once
#include <string>
#include <vector>

namespace Author {

// The depth each command searches at unless told: quiz searches many more positions.
constexpr int ReviewDepth = 24, QuizDepth = 20;

struct Options {
  std::string command, number = "NN", engine, out, side = "winner", lines;
  std::vector<std::string> paths, moves;
  int game = 0, depth = 0, threads = 0, hash = 16, ply = 0, multipv = 3;  // depth 0: the default
  int questions = 8, games = 40, answers = 8;
  std::vector<int> levels;  // calibrate's engine players' ratings; empty for the usual seven
  bool suggest = false, summary = false, setPoints = false, calibrate = false;
  bool difficultyPoints = false;
};

// Reads a whole decimal number from min to max, digits only; false when the text is anything
// else or out of range.
bool ParseWhole(const std::string& text, int min, int max, int& value);
// Reads the command and its options; false, with a message naming the option at fault (or
// none when only the usage helps), when they are not what the command takes.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error);

}  // namespace Author
