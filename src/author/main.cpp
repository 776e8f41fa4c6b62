// quorvellan-author: makes game records from annotated PGN, checks a folder of game files,
// and reviews a record's questions with a UCI engine.
#include <cstdlib>
#include <iostream>

#include "author/check.h"
#include "author/pgn.h"
#include "author/record.h"
#include "author/review.h"
#include "author/system.h"

namespace Author {

namespace {

const char* const Usage =
    "usage: quorvellan-author make [--number NN] [--game K] GAME.pgn > RECORD\n"
    "       quorvellan-author check DIR\n"
    "       quorvellan-author review [--depth N] [--engine PATH] [--game K] RECORD|GAME.pgn\n";

struct Options {
  std::string command, path, number = "NN", engine;
  int game = 0, depth = 16;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = i + 1 < argc;
    if (arg == "--number" && valued)
      o.number = argv[++i];
    else if (arg == "--game" && valued)
      o.game = std::atoi(argv[++i]);
    else if (arg == "--depth" && valued)
      o.depth = std::atoi(argv[++i]);
    else if (arg == "--engine" && valued)
      o.engine = argv[++i];
    else if (arg.rfind("--", 0) == 0 || !o.path.empty())
      return false;
    else
      o.path = arg;
  }
  return !o.path.empty() && o.number.size() == 2 && o.depth > 0;
}

int Print(const Report& report) {
  for (const auto& message : report.messages) std::cerr << message << "\n";
  return report.Clean() ? 0 : 1;
}

bool LoadGame(const Options& o, PgnGame& game) {
  std::string text, reason;
  std::vector<PgnGame> games;
  if (!ReadTextFile(o.path, text, reason)) {
    std::cerr << o.path << ": " << reason << "\n";
    return false;
  }
  if (!ReadPgn(text, games, reason)) {
    std::cerr << o.path << ":" << reason << "\n";
    return false;
  }
  if (o.game == 0 && games.size() != 1) {
    std::cerr << o.path << ": " << games.size() << " games: choose one with --game K\n";
    return false;
  }
  const std::size_t k = o.game ? std::size_t(o.game) : 1;
  if (k > games.size()) {
    std::cerr << o.path << ": there is no game " << k << "\n";
    return false;
  }
  game = games[k - 1];
  return true;
}

int Make(const Options& o) {
  PgnGame game;
  if (!LoadGame(o, game)) return 1;
  std::vector<std::string> lines;
  Report report;
  RecordChecker checker(o.path, report);
  if (!MakeRecord(game, checker, lines)) return Print(report), 1;
  std::cout << RecordText(lines) << std::flush;
  const std::string description = Description(game, o.number);
  CheckDescription("description", 1, description, std::atoi(o.number.c_str()),
                   !Tag(game, "WhiteTeam").empty(), report);
  std::cerr << description << "\n";
  return Print(report);
}

// Questions of a PGN game, or of a record read through the program's loader.
bool LoadQuestions(const Options& o, std::string& file, std::vector<Question>& questions,
                   Report& report) {
  file = o.path;
  if (o.path.size() > 4 && o.path.substr(o.path.size() - 4) == ".pgn") {
    PgnGame game;
    std::vector<std::string> lines;
    if (!LoadGame(o, game)) return false;
    RecordChecker checker(o.path, report);
    if (!MakeRecord(game, checker, lines)) return false;
    questions = checker.questions;
    return true;
  }
  const auto slash = o.path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : o.path.substr(0, slash + 1);
  const std::string name = o.path.substr(slash == std::string::npos ? 0 : slash + 1);
  std::string reason;
  if (!ChangeFolder(folder, reason)) return std::cerr << folder << ": " << reason << "\n", false;
  RecordChecker checker(name, report);
  file = name;
  CheckRecordFile(name, checker);
  questions = checker.questions;
  return true;
}

int Review(const Options& o) {
  const std::string engine =
      o.engine.empty() ? FindExecutable("stockfish", "/usr/games/stockfish") : o.engine;
  if (engine.empty()) {
    std::cerr << "quorvellan-author: no UCI engine found: install stockfish (apt-get install "
                 "stockfish) or give --engine PATH\n";
    return 1;
  }
  std::vector<Question> questions;
  std::string file, reason;
  Report report;
  if (!LoadQuestions(o, file, questions, report)) return Print(report), 1;
  if (!ReviewQuestions(file, questions, engine, o.depth, std::cout, reason)) {
    std::cerr << "quorvellan-author: " << reason << "\n";
    return 1;
  }
  return Print(report);
}

int Check(const Options& o) {
  std::string reason;
  if (!ChangeFolder(o.path, reason)) return std::cerr << o.path << ": " << reason << "\n", 1;
  Report report;
  CheckFolder(report);
  for (const auto& message : report.messages) std::cout << message << "\n";
  if (report.Clean()) std::cout << "no problems found\n";
  return report.Clean() ? 0 : 1;
}

}  // namespace

}  // namespace Author

int main(int argc, char** argv) {
  Author::Options o;
  if (!Author::ParseOptions(argc, argv, o)) return std::cerr << Author::Usage, 2;
  if (o.command == "make") return Author::Make(o);
  if (o.command == "check") return Author::Check(o);
  if (o.command == "review") return Author::Review(o);
  std::cerr << Author::Usage;
  return 2;
}
