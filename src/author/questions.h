// Choosing a quiz's questions from the engine's view of a game: which moves of the game are
// real decisions, which wrong moves to offer beside them, and what each question is worth.
// Moves are in coordinates as the engine writes them; scores are from the side to move.
#pragma once
#include <string>
#include <vector>

#include "author/analysis.h"
#include "chess/chess.h"

namespace Author::Questions {

using Analysis::Result;
using Analysis::Score;

constexpr int FirstMove = 9;    // questions come after the opening's first 8 moves
constexpr int PieceLoss = 200;  // centipawns behind: material given up
// Win-% points a wrong candidate loses against the answer at the quiz's depth, so that it
// still loses the 10 of a clear mistake when searched a few plies deeper.
constexpr double WrongMargin = 12;
// Win-% points an answer may trail the engine's best move at the quiz's depth, so that it is
// still within 3 of it searched a few plies deeper.
constexpr double AnswerMargin = 1.5;
// Win-% points a move searched at a lower depth must lose to be confirmed at the quiz's.
constexpr double ScreenMargin = 8;
constexpr int Wrongs = 3;        // wrong candidates beside the answer
constexpr int MinQuestions = 6;  // 50 points in digits of at most 9 need six questions
constexpr int MaxQuestions = 25;

// Why the move played cannot be asked, judged from the shallow search of every legal move
// (`shallow`, best first); "" when it may be. Refused: a move the quiz cannot offer in four
// characters, the only legal move, and a move with nothing tempting beside it, unless
// `untempting` allows that (the last try for a game that makes no quiz otherwise).
std::string ShallowVerdict(Chess::Position before, const std::string& played, const Result& shallow,
                           bool untempting = false);

// The moves searched beside the answer to see whether it is forced: every legal move but the
// answer and, when the answer takes back on `capturedOn` (the square where the opponent's last
// move captured, or Chess::NoSquare), every other move that takes back there.
std::vector<std::string> Others(Chess::Position before, const std::string& played, int capturedOn);
// Why the answer cannot be asked, judged at depth from its score (`answer`) and the best of
// the others (`others`, the search of Others' moves); "" when it may be. Refused: a recapture
// when everything else gives up material (two pawns or more), and an only move that a glance
// finds (the shallow search's best move, every other move two pawns or more behind it).
std::string DeepVerdict(Chess::Position before, const std::string& played, int capturedOn,
                        const Result& shallow, Score answer, const Result& others);

// True when DeepVerdict can refuse the answer for being forced, whatever the others score: it
// takes back on `capturedOn`, or the shallow search's best move is the answer.
bool ForcedCanRefuse(Chess::Position before, const std::string& played, int capturedOn,
                     const Result& shallow);

// The position as a repetition counts it: the pieces, the side to move, castling and en
// passant, without the move counters.
std::string PositionKey(const Chess::Position& pos);

// Why the answer's depth score (`answer`, from its own search or the search of every move)
// refuses it: more than AnswerMargin win-% points behind the engine's best move (`best`, the search
// of every move); "" when it is that move or close to it.
std::string AnswerVerdict(Chess::Position before, const Result& best, Score answer);
// True when the answer is a real decision: the best of the other moves (`others`, the search
// of every move but the answer) loses at least 10 win-% points against it.
bool RealDecision(Score answer, const Result& others);

// The legal moves other than the answer and the engine's best move that a candidate can
// show, in the order they are worth searching as wrong candidates: the ones the shallow
// search likes best first.
std::vector<std::string> WrongOrder(Chess::Position before, const std::string& answer,
                                    const std::string& best, const Result& shallow);

// A wrong candidate as searched alone at depth.
struct Wrong {
  std::string move;  // in coordinates
  Analysis::Line line;
  Score shallow;
  double loss = 0;  // win-% points against the answer
  bool tempting = false;
};

// Judges the searched moves against the answer and keeps those that make wrong candidates:
// a loss of at least WrongMargin points and no outright win; the most tempting first, at most
// three, a later tempting one taking the place of the third where none of three tempts, and a
// loss under 12 points never enough. `searched` holds the depth searches of moves in WrongOrder's
// order.
std::vector<Wrong> ChooseWrong(Score answer, const Result& shallow,
                               const std::vector<std::pair<std::string, Analysis::Line>>& searched);
// True when the wrong candidates make a question: three of them, one at least tempting unless
// `untempting` allows none to.
bool Complete(const std::vector<Wrong>& wrong, bool untempting = false);

// True when more wrong candidates are worth searching at a spot: its question is not complete,
// and a tempting one is found or the next move to search tempts (the tempting moves come
// first), or the game's last try (`untempting`) takes mistakes that do not tempt.
bool WorthSearching(const std::vector<Wrong>& wrong, bool nextTempts, bool untempting);

// How hard the question is, from 0 to 1: how far a shallow search puts the answer behind its
// best move, and how much the most tempting wrong candidate loses against the answer.
double Difficulty(Score shallowBest, Score shallowAnswer, double temptingLoss);
// A question that may be chosen: the half-move it asks (counted from 0) and how good it is.
struct Choice {
  int ply;
  double worth;
};
// Up to `wanted` of the choices (in the order of their plies), spread through the game: the
// first at or before ply `firstBy`, the rest near even steps from it to the last choice, the
// worthier where several stand near a step. Empty when no choice comes early enough.
std::vector<int> Spread(const std::vector<Choice>& choices, int wanted, int firstBy);
// Points from 1 to 9 in proportion to the difficulties, adding up to `total` (which the
// number of questions must allow).
std::vector<int> Points(const std::vector<double>& difficulty, int total);

}  // namespace Author::Questions
