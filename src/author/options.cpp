/*
 * Reads the command line into an Options value, or stops at the first mistake with a message. The
 * command is settled first, because it decides which options are allowed. Each later argument is
 * then a path, a switch or an option with a value, and numeric options share one table of fields
 * and ranges. Defaults that depend on the command and the checks on paths come last, once
 * everything has been read.
 */
#include "author/options.h"

#include <algorithm>
#include <sstream>

namespace Author {

namespace {

// Ties an option's name to the Options member it sets and to the range it accepts, both ends
// included.
struct Number {
  const char* name;
  int Options::*field;
  int min, max;
};

// A lower bound of 1 lets 0 mean "not given", as for --game, --threads and --depth. A new entry
// works only once Takes also lists it for a command.
const Number Numbers[] = {
    {"--game", &Options::game, 1, 100000},       {"--depth", &Options::depth, 1, 200},
    {"--threads", &Options::threads, 1, 256},    {"--hash", &Options::hash, 1, 65536},
    {"--ply", &Options::ply, 0, 10000},          {"--multipv", &Options::multipv, 1, 500},
    {"--questions", &Options::questions, 6, 25}, {"--games", &Options::games, 1, 40},
    {"--answers", &Options::answers, 1, 1000},
};

// The options each command takes, beside its paths.
bool Takes(const std::string& command, const std::string& option) {
  // An empty option asks only whether the command exists, which is why check has a row with no
  // options.
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"make", "--number --game --lines --depth --threads --hash --engine"},
      {"check", ""},
      {"review", "--depth --threads --hash --engine --game --suggest --summary --calibrate"},
      {"line", "--ply --moves --depth --multipv --hash --engine --game"},
      {"quiz",
       "--out --side --questions --depth --threads --games --hash --engine --difficulty-points"},
      {"calibrate", "--levels --answers --threads --engine --game --set-points"},
  };
  // The spaces added on both sides make whole names match: without them "--game" would be found
  // inside "--games".
  for (const auto& [name, options] : table)
    if (name == command)
      return option.empty() || (" " + options + " ").find(" " + option + " ") != std::string::npos;
  return false;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The length test demands the leading zero: "07" passes, while "7" fails on length and "00" on the
// range.
bool TwoDigits(const std::string& s) {
  int n = 0;
  return s.size() == 2 && ParseWhole(s, 1, 40, n);
}

}  // namespace

// Accepts digits only, so signs, spaces and decimals fail. The limit of nine digits keeps stol
// from overflowing, as 999999999 fits even a 32-bit long. On failure value is left unchanged.
bool ParseWhole(const std::string& text, int min, int max, int& value) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const long n = std::stol(text);
  if (n < min || n > max) return false;
  value = int(n);
  return true;
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  // Returns without a message, which the caller takes as a request for the usage text alone.
  if (argc < 2) return false;
  o.command = argv[1];
  if (!Takes(o.command, "")) return error = "no command \"" + o.command + "\"", false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Paths may stand between options, and an argument with a single dash counts as a path.
    if (arg.rfind("--", 0) != 0) {
      o.paths.push_back(arg);
      continue;
    }
    if (!Takes(o.command, arg)) return error = o.command + " takes no option " + arg, false;
    // Switches take no value, so they must be handled before the next argument is consumed below.
    if (arg == "--suggest" || arg == "--summary" || arg == "--set-points" || arg == "--calibrate" ||
        arg == "--difficulty-points") {
      (arg == "--suggest"      ? o.suggest
       : arg == "--summary"    ? o.summary
       : arg == "--set-points" ? o.setPoints
       : arg == "--calibrate"  ? o.calibrate
                               : o.difficultyPoints) = true;
      continue;
    }
    if (i + 1 >= argc) return error = arg + " needs a value", false;
    // The next argument is taken as it stands, even if it starts with two dashes.
    const std::string value = argv[++i];
    const auto number = std::find_if(std::begin(Numbers), std::end(Numbers),
                                     [&](const Number& n) { return arg == n.name; });
    if (number != std::end(Numbers)) {
      // The member pointer picks the field, so one call serves every numeric option.
      if (!ParseWhole(value, number->min, number->max, o.*number->field))
        return error = arg + " takes a whole number from " + std::to_string(number->min) + " to " +
                       std::to_string(number->max) + ", not \"" + value + "\"",
               false;
    } else if (arg == "--number") {
      if (!TwoDigits(value))
        return error = "--number takes two digits from 01 to 40, not \"" + value + "\"", false;
      o.number = value;
    } else if (arg == "--engine") {
      o.engine = value;
    } else if (arg == "--lines") {
      o.lines = value;
    } else if (arg == "--out") {
      o.out = value;
    } else if (arg == "--side") {
      if (value != "white" && value != "black" && value != "winner")
        return error = "--side takes white, black or winner, not \"" + value + "\"", false;
      o.side = value;
    } else if (arg == "--moves") {
      o.moves = Words(value);
    } else if (arg == "--levels") {
      std::string list = value;
      std::replace(list.begin(), list.end(), ',', ' ');
      // A repeated --levels replaces the earlier list instead of adding to it.
      o.levels.clear();
      // Each word gets a new entry that ParseWhole fills in place: "1400,1800" gives two ratings.
      // Empty items vanish when the words are split, so "1400,,1800" gives the same.
      for (const auto& word : Words(list))
        if (!ParseWhole(word, 100, 4000, o.levels.emplace_back()))
          return error = "--levels takes ratings from 100 to 4000 separated by commas, not \"" +
                         value + "\"",
                 false;
      if (o.levels.empty()) return error = "--levels needs at least one rating", false;
    }
  }
  // Has to wait until all arguments are read, since 0 is what shows that --depth was not given.
  if (!o.depth) o.depth = o.command == "quiz" ? QuizDepth : ReviewDepth;
  if (o.command == "quiz" && o.out.empty()) return error = "quiz needs --out FOLDER", false;
  const bool many = o.command == "review" || o.command == "calibrate";
  // Review and calibrate take one path or more; the other commands take exactly one, which lets
  // them use paths[0] unchecked.
  if (o.paths.empty() || (!many && o.paths.size() > 1))
    return error = o.command + (many ? " needs a file or folder" : " takes one file or folder"),
           false;
  return true;
}

}  // namespace Author
