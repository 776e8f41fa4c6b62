// Decisive games nobody has annotated, for trying quiz on: Stockfish against a weakened
// Stockfish (UCI_LimitStrength), after a few random opening moves, written as PGN. Only games
// won by one side in 30 moves or more are kept. The stronger side plays at full strength, or
// weakened too when STRONG is given, so that the game stays open longer.
// Usage: engine_games STOCKFISH GAMES SEED [ELO [STRONG]] > games.pgn
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "author/system.h"
#include "chess/chess.h"

namespace {

using Author::Child;

bool Wait(Child& c, const std::string& word, std::string* line = nullptr) {
  std::string text;
  while (Author::ReadLine(c, text))
    if (text.rfind(word, 0) == 0) return line ? (*line = text, true) : true;
  return false;
}

bool Start(Child& c, const std::string& path, int elo) {
  std::string reason;
  if (!Author::StartChild(c, path, reason)) return false;
  Author::WriteLine(c, "uci");
  if (!Wait(c, "uciok")) return false;
  Author::WriteLine(c, "setoption name Threads value 1");
  if (elo) {
    Author::WriteLine(c, "setoption name UCI_LimitStrength value true");
    Author::WriteLine(c, "setoption name UCI_Elo value " + std::to_string(elo));
  }
  Author::WriteLine(c, "isready");
  return Wait(c, "readyok");
}

// One game; its PGN movetext and result, "" when it is not decisive or too short.
std::string Play(Child (&engines)[2], int strong, std::mt19937& random, std::string& result) {
  Chess::Position pos;
  pos.SetStart();
  std::vector<std::string> moves;
  std::string text;
  for (int ply = 0; ply < 300; ++ply) {
    Chess::Move list[Chess::MaxMoves];
    const int n = pos.LegalMoves(list);
    if (n == 0) {
      if (!pos.InCheck()) return "";
      result = pos.side == Chess::White ? "0-1" : "1-0";
      return ply >= 60 ? text : "";  // 30 moves or more
    }
    if (pos.halfmoves >= 100) return "";
    Chess::Move m = list[std::size_t(random() % unsigned(n))];
    if (ply >= 6) {  // the first three moves each random
      Child& e = engines[pos.side == strong ? 0 : 1];
      std::string position = "position startpos";
      if (!moves.empty()) position += " moves";
      for (const auto& mv : moves) position += " " + mv;
      Author::WriteLine(e, position);
      Author::WriteLine(e, pos.side == strong ? "go nodes 200000" : "go nodes 20000");
      std::string best, reason;
      if (!Wait(e, "bestmove", &best)) return "";
      std::istringstream in(best);
      in >> best >> best;
      if (!Chess::FromCoordinate(pos, best, m, reason)) return "";
    }
    if (pos.side == Chess::White) text += std::to_string(pos.fullmoves) + ". ";
    text += Chess::ToSan(pos, m) + " ";
    moves.push_back(Chess::ToCoordinate(m));
    Chess::Undo undo;
    pos.Make(m, undo);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4)
    return std::fprintf(stderr, "usage: engine_games STOCKFISH GAMES SEED [ELO [STRONG]]\n"), 2;
  const int wanted = std::atoi(argv[2]), elo = argc > 4 ? std::atoi(argv[4]) : 1500;
  const int strongElo = argc > 5 ? std::atoi(argv[5]) : 0;
  std::mt19937 random(unsigned(std::atoi(argv[3])));
  Child engines[2];
  if (!Start(engines[0], argv[1], strongElo) || !Start(engines[1], argv[1], elo))
    return std::fprintf(stderr, "engine_games: cannot start %s\n", argv[1]), 1;
  for (int made = 0, tried = 0; made < wanted && tried < 4 * wanted; ++tried) {
    const int strong = int(random() % 2);
    std::string result;
    const std::string text = Play(engines, strong, random, result);
    if (text.empty()) continue;
    ++made;
    const std::string stockfish = "Stockfish" + (strongElo ? " " + std::to_string(strongElo) : ""),
                      weak = "Stockfish " + std::to_string(elo);
    std::printf("[Event \"Engine game %d\"]\n[Site \"Here\"]\n[Date \"2027.01.02\"]\n", made);
    std::printf("[White \"%s\"]\n[Black \"%s\"]\n[Result \"%s\"]\n\n%s%s\n\n",
                (strong == 0 ? stockfish : weak).c_str(), (strong == 1 ? stockfish : weak).c_str(),
                result.c_str(), text.c_str(), result.c_str());
    std::fflush(stdout);
  }
  for (auto& e : engines) Author::WriteLine(e, "quit"), Author::StopChild(e);
}
