// quorvellan-author: makes game records from annotated PGN, checks a folder of game files,
// reviews records' questions with a UCI engine, plays lines on a board with it, and makes a
// whole quiz folder from a collection of games.
#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <thread>

#include "author/analysis.h"
#include "author/cache.h"
#include "author/calibrate.h"
#include "author/check.h"
#include "author/lines.h"
#include "author/options.h"
#include "author/pgn.h"
#include "author/quizmaker.h"
#include "author/record.h"
#include "author/review.h"
#include "author/system.h"
#include "host/common/escape.h"

namespace Author {

namespace {

// How many half-moves of each engine line the line command prints.
constexpr int LinePlies = 12;

const char* const Usage =
    "usage: quorvellan-author make [--number NN] [--game K] [--lines FILE [--depth D]\n"
    "                              [--threads T] [--hash MB] [--engine PATH]] GAME.pgn > RECORD\n"
    "       quorvellan-author check DIR\n"
    "       quorvellan-author review [--depth D] [--threads T] [--hash MB] [--engine PATH]\n"
    "                                [--game K] [--suggest] [--summary] [--calibrate]\n"
    "                                RECORD|GAME.pgn|DIR...\n"
    "       quorvellan-author line [--ply N] [--moves \"SAN ...\"] [--depth D] [--multipv K]\n"
    "                              [--hash MB] [--engine PATH] [--game K] RECORD|GAME.pgn\n"
    "       quorvellan-author quiz GAMES.pgn --out FOLDER [--side white|black|winner]\n"
    "                              [--questions N] [--depth D] [--threads T] [--games N]\n"
    "                              [--hash MB] [--engine PATH] [--difficulty-points]\n"
    "       quorvellan-author calibrate [--levels E,E...] [--answers N] [--threads T]\n"
    "                                   [--engine PATH] [--game K] [--set-points]\n"
    "                                   RECORD|GAME.pgn|DIR...\n";

// Writes the messages to standard error and gives the exit status: 0 when the report is clean, 1
// otherwise.
int Print(const Report& report) {
  for (const auto& message : report.messages) std::cerr << message << "\n";
  return report.Clean() ? 0 : 1;
}

// The game of a PGN file, named `shown` in messages.
bool LoadGame(const Options& o, const std::string& path, const std::string& shown, PgnGame& game) {
  std::string text, reason;
  std::vector<PgnGame> games;
  if (!ReadTextFile(path, text, reason)) {
    std::cerr << shown << ": " << reason << "\n";
    return false;
  }
  // The reason follows the colon without a space, unlike the read failure above, so that it can
  // carry on the file name as a position would.
  if (!ReadPgn(text, games, reason)) {
    std::cerr << shown << ":" << reason << "\n";
    return false;
  }
  // Zero means that --game was not given, since the option accepts numbers from 1. The choice may
  // then be left out only when the file holds exactly one game.
  if (o.game == 0 && games.size() != 1) {
    std::cerr << shown << ": " << games.size() << " games: choose one with --game K\n";
    return false;
  }
  // Games are counted from 1 for the user, so --game 3 takes games[2].
  const std::size_t k = o.game ? std::size_t(o.game) : 1;
  if (k > games.size()) {
    std::cerr << shown << ": there is no game " << k << "\n";
    return false;
  }
  game = games[k - 1];
  return true;
}

// Declared early because WriteLines needs it before its definition below.
std::string EnginePath(const Options& o);

// The number asked for, or one for each hardware thread. The standard lets hardware_concurrency
// return 0 when it cannot tell, hence the floor of 1.
int Threads(const Options& o) {
  return o.threads ? o.threads : int(std::max(1u, std::thread::hardware_concurrency()));
}

// The lines file of the record made: each candidate searched alone, through the cache.
bool WriteLines(const Options& o, const PgnGame& game, const std::vector<Question>& questions) {
  const std::string engine = EnginePath(o);
  if (engine.empty()) return false;
  Analysis::Pool pool;
  Analysis::Cache cache;
  std::string reason, ignored;
  const auto searches = Lines::Searches(questions, o.depth);
  std::vector<Analysis::Result> results;
  // More engines than searches would sit idle; the outer max keeps at least one when there are no
  // searches.
  const int engines = std::max(1, std::min<int>(Threads(o), int(searches.size())));
  const std::string path = Analysis::CachePath();
  bool ok = pool.Start(engine, engines, o.hash, reason);
  // The cache is opened with the started pool, so this has to follow Start. Failing to open it is
  // not an error: its reason goes to a separate string, and the searches run without a cache.
  if (ok && !path.empty()) cache.Open(path, pool, ignored);  // without one, all is searched
  ok =
      ok && Analysis::RunCached(pool, cache.IsOpen() ? &cache : nullptr, searches, results, reason);
  const auto asked = ok ? Lines::FromResults(questions, results) : std::vector<Lines::Asked>();
  // Each step runs only if the ones before it succeeded, so a failed search leaves the file
  // unwritten, and the reason printed below is that of the step that failed.
  ok = ok && WriteFileWhole(o.lines, Lines::Text(Lines::SourceTags(game), asked), reason);
  if (!ok) std::cerr << o.lines << ": " << reason << "\n";
  return ok;
}

// The record goes to standard output and everything else to standard error, so redirecting the
// output gives a file with the record alone. The record is printed before the description is
// checked, so a status of 1 does not mean that nothing was written.
int Make(const Options& o) {
  PgnGame game;
  const std::string& path = o.paths[0];
  if (!LoadGame(o, path, path, game)) return 1;
  std::vector<std::string> lines;
  Report report;
  RecordChecker checker(path, report);
  if (!MakeRecord(game, checker, lines)) return Print(report), 1;
  std::cout << RecordText(lines) << std::flush;
  const std::string description = Description(game, o.number);
  // "NN" stands for a number not chosen yet and is passed as 0; "07" becomes 7.
  CheckDescription("description", 1, description, o.number == "NN" ? 0 : std::stoi(o.number),
                   !Tag(game, "WhiteTeam").empty(), report);
  std::cerr << description << "\n";
  // The engine is started only for a clean report. Otherwise the lines file is left alone, and
  // that is added to the report as a further message.
  if (!o.lines.empty() && !report.Clean())
    report.Add(o.lines, 0, "not written: the record has problems");
  else if (!o.lines.empty() && !WriteLines(o, game, checker.questions))
    return Print(report), 1;
  return Print(report);
}

// The ending is matched exactly, so "game.PGN" does not count, and neither does a bare ".pgn".
bool IsPgn(const std::string& path) {
  return path.size() > 4 && path.substr(path.size() - 4) == ".pgn";
}

// The checker after replaying a PGN game, or a record read through the program's loader. A
// record is named by its file name alone, as the program names it; the working folder
// becomes the record's.
bool Replay(const Options& o, const std::string& path, RecordChecker& checker) {
  // A PGN game is read through the path itself and leaves the working folder unchanged;
  // checker.file only names it in messages.
  if (IsPgn(path)) {
    PgnGame game;
    std::vector<std::string> lines;
    return LoadGame(o, path, checker.file, game) && MakeRecord(game, checker, lines);
  }
  const std::filesystem::path whole(path);
  std::string reason;
  // With a relative path a second call would start from the folder the first one moved to, so
  // callers pass absolute paths.
  if (!ChangeFolder(whole.parent_path().string(), reason))
    return std::cerr << whole.parent_path().string() << ": " << reason << "\n", false;
  // Reads the record by checker.file from the folder just entered, so for a record the checker
  // must be built with the bare file name, as Label gives it. What is wrong with the record goes
  // to the checker's report, not into the return value.
  CheckRecordFile(checker.file, checker);
  return true;
}

// The name a checker is built with: a PGN path stays whole, while a record loses its folder to
// suit Replay.
std::string Label(const std::string& path) {
  return IsPgn(path) ? path : std::filesystem::path(path).filename().string();
}

// The files named, a folder standing for the records of its catalogue, else its PGN games;
// every path made absolute, since reading a record changes the working folder.
std::vector<std::pair<std::string, std::string>> Expand(const std::vector<std::string>& paths,
                                                        Report& report) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> files;  // label, absolute path
  // Remembered because ChangeFolder below moves away, and the next relative path must be resolved
  // from where the program started.
  const fs::path start = fs::current_path();
  for (const auto& path : paths) {
    const fs::path whole = fs::absolute(path);
    std::error_code error;
    // A path that does not exist is also taken as a file here, and its failure shows when it is
    // read.
    if (!fs::is_directory(whole, error)) {
      files.emplace_back(path, whole.string());
      continue;
    }
    std::string reason;
    std::vector<std::string> names;
    // The catalogue is read from the working folder, so the folder has to be entered first. If
    // that fails, names stays empty and the PGN search below takes over.
    if (ChangeFolder(whole.string(), reason)) names = CatalogueRecords(report);
    if (names.empty()) {
      for (const auto& entry : fs::directory_iterator(whole, error))
        if (IsPgn(entry.path().string())) names.push_back(entry.path().filename().string());
      // Directory iteration has no set order; sorting makes runs repeatable.
      std::sort(names.begin(), names.end());
    }
    // The label keeps the path as the user typed it, for messages, while the second path is
    // absolute, for reading.
    for (const auto& name : names)
      files.emplace_back((fs::path(path) / name).string(), (whole / name).string());
    ChangeFolder(start.string(), reason);
  }
  return files;
}

// The engine given by --engine, else stockfish as FindExecutable finds it. An empty result has
// already been explained on standard error, so callers just stop.
std::string EnginePath(const Options& o) {
  const std::string engine =
      o.engine.empty() ? FindExecutable("stockfish", "/usr/games/stockfish") : o.engine;
  if (engine.empty())
    std::cerr << "quorvellan-author: no UCI engine found: install stockfish (apt-get install "
                 "stockfish) or give --engine PATH\n";
  return engine;
}

// The lines file beside a record, read for the review to compare; none beside a PGN game, or
// when it cannot be read (check tells why).
Journal::LinesFile ReadLines(const std::string& path) {
  Journal::LinesFile lines;
  std::string text, reason;
  // Any failure replaces the result with a fresh, empty value, so nothing half read reaches the
  // review.
  if (IsPgn(path) || !ReadTextFile(Journal::LinesName(path), text, reason) ||
      !Journal::ReadLinesFile(text, lines, reason))
    lines = Journal::LinesFile();
  return lines;
}

// The engine players' figures for the reviewed questions, after the review's summary.
bool ReviewCalibration(const std::vector<ReviewFile>& reviewed, const ReviewSettings& review,
                       std::string& reason) {
  // Only the engine and the thread count come from the review; the ratings and the answers per
  // question keep the defaults of the calibration settings.
  Calibration::Settings settings;
  settings.engine = review.engine, settings.threads = review.threads;
  std::vector<Calibration::File> files;
  // The questions are already replayed, so no path is passed on; the name labels the figures.
  for (const auto& f : reviewed) files.push_back({f.name, "", false, f.questions});
  std::vector<Fit::Shares> shares;
  if (!Calibration::Measure(files, settings, shares, reason)) return false;
  std::cout << "calibration: engine players of " << settings.levels.size() << " ratings, "
            << settings.answers << " answers a question and level (see calibrate):\n";
  Calibration::PrintFigures(Calibration::FiguresOf(files, shares, settings.levels), settings.levels,
                            "  ", std::cout);
  return true;
}

int Review(const Options& o) {
  ReviewSettings settings;
  settings.engine = EnginePath(o);
  if (settings.engine.empty()) return 1;
  settings.depth = o.depth, settings.hash = o.hash, settings.suggest = o.suggest;
  settings.threads = o.threads ? o.threads : int(std::max(1u, std::thread::hardware_concurrency()));
  Report report;
  const auto named = Expand(o.paths, report);
  // More than one file turns the summary on even without --summary.
  settings.summary = o.summary || named.size() > 1;
  std::vector<ReviewFile> files;
  // Kept apart from the report because some failures, such as a PGN file that cannot be loaded, go
  // straight to standard error and leave the report clean. Without it such a run would end with
  // status 0.
  bool ok = report.Clean();
  for (const auto& [label, path] : named) {
    RecordChecker checker(IsPgn(path) ? label : Label(path), report);
    if (!Replay(o, path, checker)) ok = false;
    // A file whose replay failed is still added, with the questions gathered up to then.
    files.push_back({checker.file, checker.questions, ReadLines(path)});
  }
  std::string reason;
  // The calibration runs only after the review has succeeded, and both leave their failure in the
  // same reason.
  if (!ReviewFiles(files, settings, std::cout, reason) ||
      (o.calibrate && !ReviewCalibration(files, settings, reason))) {
    std::cerr << "quorvellan-author: " << reason << "\n";
    return 1;
  }
  // Print stands first so that the messages appear even when ok is already false; the result is 1
  // if either found trouble.
  return Print(report) || !ok;
}

void PrintBoard(const Chess::Position& pos, std::ostream& out) {
  // Indexed by piece type, from 1 for a pawn to 6 for a king; the blank at 0 keeps the letters in
  // step.
  const std::string letters = " PNBRQK";
  // Ranks count from 0 inside and run downwards here, so that the eighth is printed on top and
  // White sits at the bottom.
  for (int rank = 7; rank >= 0; --rank) {
    out << "  " << rank + 1;
    for (int file = 0; file < 8; ++file) {
      const int piece = pos.board[Chess::MakeSquare(file, rank)];
      char c = piece ? letters[Chess::TypeOf(piece)] : '.';
      // Black's pieces are shown in lower case, as in a FEN.
      if (piece && Chess::ColourOf(piece) == Chess::Black) c = char(c - 'A' + 'a');
      out << " " << c;
    }
    out << "\n";
  }
  out << "    a b c d e f g h\n";
}

// The position after the game's first plies and the moves given, and the engine's best lines.
int PlayLine(const Options& o) {
  const std::string& path = o.paths[0];
  Report report;
  RecordChecker checker(Label(path), report);
  // The record's own rules do not matter here, only that its moves replay.
  if (!Replay(o, std::filesystem::absolute(path).string(), checker)) return Print(report), 1;
  // A game that stopped replaying early may be the cause of too few half-moves, so the report is
  // printed first in that case.
  if (o.ply > int(checker.played.size())) {
    if (checker.stopped) Print(report);
    std::cerr << path << ": the game has " << checker.played.size() << " half-moves, not " << o.ply
              << "\n";
    return 1;
  }
  Analysis::Search search;
  search.moves.assign(checker.played.begin(), checker.played.begin() + o.ply);
  search.depth = o.depth, search.lines = o.multipv;
  Chess::Position pos;
  std::string reason;
  // Sets pos to the position after the first o.ply half-moves; the moves given with --moves are
  // then played on from it.
  Analysis::RootPosition(search, pos, reason);
  // Kept because pos moves on below, while the SAN text of the added moves has to start from here.
  const Chess::Position gamePosition = pos;
  int number = 0;
  for (const auto& text : o.moves) {
    Chess::Move m;
    ++number;
    if (!Chess::FromSan(pos, text, m, reason)) {
      std::cerr << "quorvellan-author: move " << number << " of --moves, \"" << text
                << "\": " << reason << "\n";
      return 1;
    }
    // The added moves also join the search, so the engine looks at the same position that is
    // printed.
    search.moves.push_back(Chess::ToCoordinate(m));
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  std::cout << "after " << o.ply << " half-moves of " << Label(path);
  if (!o.moves.empty())
    std::cout << " and "
              << Analysis::SanLine(gamePosition, {search.moves.begin() + o.ply, search.moves.end()},
                                   int(o.moves.size()));
  std::cout << "\n" << pos.Fen() << "\n";
  PrintBoard(pos, std::cout);
  std::cout << SideName(pos.side) << " to move\n";
  // A finished game has no moves to search. Returning here also means that such a position needs
  // no engine at all.
  if (pos.IsCheckmate() || pos.IsStalemate())
    return std::cout << (pos.IsCheckmate() ? "checkmate\n" : "stalemate\n"), 0;
  // Looked up only now, so the board is shown even where no engine is installed.
  const std::string engine = EnginePath(o);
  if (engine.empty()) return 1;
  Analysis::Pool pool;
  std::vector<Analysis::Result> results;
  if (!pool.Start(engine, 1, o.hash, reason) || !pool.Run({search}, results, reason)) {
    std::cerr << "quorvellan-author: " << reason << "\n";
    return 1;
  }
  for (std::size_t i = 0; i < results[0].size(); ++i) {
    const auto& line = results[0][i];
    std::cout << "  " << i + 1 << "  " << line.score.Text() << "  win " << std::fixed
              << std::setprecision(1) << Analysis::WinPercent(line.score) << "  "
              << Analysis::SanLine(pos, line.pv, LinePlies) << "\n";
  }
  return 0;
}

int Calibrate(const Options& o) {
  Calibration::Settings settings;
  settings.engine = EnginePath(o);
  if (settings.engine.empty()) return 1;
  settings.answers = o.answers, settings.setPoints = o.setPoints;
  // Without --levels the default ratings of the settings stay in force.
  if (!o.levels.empty()) settings.levels = o.levels;
  settings.threads = o.threads ? o.threads : int(std::max(1u, std::thread::hardware_concurrency()));
  Report report;
  const auto named = Expand(o.paths, report);
  std::vector<Calibration::File> files;
  bool ok = report.Clean();
  for (const auto& [label, path] : named) {
    RecordChecker checker(IsPgn(path) ? label : Label(path), report);
    // As in Review, a failed replay does not stop the other files but does make the exit status 1.
    if (!Replay(o, path, checker)) ok = false;
    files.push_back({checker.file, path, IsPgn(path), checker.questions});
  }
  std::string reason;
  if (!Calibration::Calibrate(files, settings, std::cout, reason)) {
    std::cerr << "quorvellan-author: " << reason << "\n";
    return 1;
  }
  return Print(report) || !ok;
}

int Quiz(const Options& o) {
  QuizSettings settings;
  settings.engine = EnginePath(o);
  if (settings.engine.empty()) return 1;
  settings.out = o.out, settings.depth = o.depth, settings.hash = o.hash;
  settings.questions = o.questions, settings.games = o.games;
  // Points come from engine players unless --difficulty-points asks for the other way.
  settings.players = !o.difficultyPoints;
  // White and Black name a fixed side; anything else, "winner" included, becomes -1.
  settings.side = o.side == "white" ? Chess::White : o.side == "black" ? Chess::Black : -1;
  settings.threads = o.threads ? o.threads : int(std::max(1u, std::thread::hardware_concurrency()));
  return MakeQuiz(o.paths[0], settings, std::cerr);
}

int Check(const Options& o) {
  std::string reason;
  const std::string& path = o.paths[0];
  // CheckFolder takes no path and works on the working folder, so this must come first.
  if (!ChangeFolder(path, reason)) return std::cerr << path << ": " << reason << "\n", 1;
  Report report;
  CheckFolder(report);
  // The findings are this command's result, so they go to standard output, while the other
  // commands send their reports to standard error.
  for (const auto& message : report.messages) std::cout << message << "\n";
  if (report.Clean()) std::cout << "no problems found\n";
  return report.Clean() ? 0 : 1;
}

}  // namespace

}  // namespace Author

int main(int argc, char** argv) {
  // Comes before anything that can write a message, so that messages about the arguments pass
  // through it too.
  Host::EscapeStandardError();
  Author::Options o;
  std::string error;
  // With no arguments at all the error is empty and only the usage appears. Status 2 marks wrong
  // usage, against 1 for problems met while working.
  if (!Author::ParseOptions(argc, argv, o, error)) {
    if (!error.empty()) std::cerr << "quorvellan-author: " << error << "\n";
    return std::cerr << Author::Usage, 2;
  }
  if (o.command == "make") return Author::Make(o);
  if (o.command == "check") return Author::Check(o);
  if (o.command == "review") return Author::Review(o);
  if (o.command == "line") return Author::PlayLine(o);
  if (o.command == "quiz") return Author::Quiz(o);
  if (o.command == "calibrate") return Author::Calibrate(o);
  // Reached only by a command that the options table accepts but the tests above do not handle; a
  // new command has to be added in both places.
  std::cerr << Author::Usage;
  return 2;
}
