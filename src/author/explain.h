// Explanations of quiz questions written from the engine's lines: why the answer works and
// why the most tempting wrong candidate fails, in a few plain phrasings chosen by what each
// line does, saying only what the line shows.
#pragma once
#include <string>
#include <vector>

#include "author/analysis.h"
#include "chess/chess.h"

namespace Author::Explain {

// What a line does for the side to move at its start, read by playing it out.
struct Outcome {
  int mate = 0;        // > 0: that side mates in so many moves; < 0: it is mated
  bool mates = false;  // the line itself ends in checkmate
  // Material the side has won (negative: lost), in pawns, as the line stands after its
  // first six half-moves, where no capture is pending; 0 when that side does not stay ahead
  // to the end of the line.
  int gain = 0;
  int plies = 0;       // half-moves of the line that show the gain or the mate
  int ends = 0;        // the material the side holds where the line last settles, against its start
  std::string change;  // the material as words: "a pawn", "the exchange", "a piece for a pawn"
  std::vector<std::string> san;  // the line's moves in SAN, castling 0-0
};
// `lost` is the piece type the opponent has just captured (0 for none): taking it back is no
// gain, so the material is counted from before that capture. Material is read within the first
// `agreed` half-moves only: those that another search of the position plays as well.
Outcome Read(Chess::Position pos, const Analysis::Line& line, int lost = 0, int agreed = 1000);

// What a move does on the board, as phrases that follow the move's name: "forks the king and
// the rook", "pins the knight to the queen", "uncovers the bishop's attack on the rook",
// "pushes the passed pawn", "takes the open d-file"; the first the most telling.
std::vector<std::string> Motifs(Chess::Position before, Chess::Move m);

// The pieces each side gives up, as counts by piece type from Chess::Pawn to Chess::Queen
// (negative where a pawn promoted), told in words from the side that comes out ahead: "a
// pawn", "two pawns", "the exchange", "a piece for a pawn", "the queen for a rook".
std::string MaterialWords(const int (&won)[7], const int (&given)[7]);

// What a question's explanation is made from.
struct Question {
  Chess::Position before;
  Analysis::Line answer;  // the answer's line, the answer first
  Analysis::Line wrong;   // the line of the most tempting wrong candidate, that move first
  // The opponent's best line if the side to move could pass (empty when it is in check): the
  // threat that the answer may meet.
  Analysis::Line threat;
  std::vector<std::string> next;  // the moves of the next question, as the quiz shows them
  int lost = 0;                   // the piece type the opponent's last move captured, 0 for none
  int lostOn = Chess::NoSquare;   // where: that piece counts as lost only if it can be taken back
  // That capture took back a piece of the side's that had just taken there: the piece was given
  // by the side's own trade, and a wrong move that does not take back loses nothing of it.
  bool retook = false;
  // The square the next question's answer moves to or captures on ("" for castling or none):
  // the explanation names it no more than its moves.
  std::string nextSquare;
  // The answer's, the wrong candidate's and the threat's lines searched again deeper, from the
  // same positions, the candidates with their own first moves (empty where none was): what the
  // explanation tells is read from these, and a mate or material only where both depths show it.
  Analysis::Line deeper[3];
};

// How much deeper than the quiz's depth the lines of an explanation are searched again.
constexpr int Deeper = 4;
// The position with the other side to move, as if the side to move could pass.
Chess::Position TurnPassed(Chess::Position pos);

// The lines of a question, as Question::deeper holds them.
enum Of { OfAnswer, OfWrong, OfThreat };
// The lines not yet searched deeper that the explanation, as it now reads, rests on: one that
// shows a mate or material, one whose reply, continuation or score the text tells, and a threat
// the text names. Asked again once they are searched, since the text may change with them.
std::vector<Of> ToConfirm(const Question& q);

// The explanation, at most MaxExplanation characters, naming none of the next question's
// moves nor the square its answer goes to; the first of the phrasings, from the fullest to the
// plainest, that fits.
std::string Explanation(const Question& q);
// Every phrasing tried, fullest first, before the fitting one is chosen.
std::vector<std::string> Phrasings(const Question& q);

}  // namespace Author::Explain
