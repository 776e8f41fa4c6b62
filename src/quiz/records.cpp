#include "quiz/records.h"

#include "shell/files.h"
#include "shell/toolkit.h"

namespace Quiz {

std::string GameLines[MaxGameLines + 1];
std::int16_t LineIndex = 0;
std::string RecordRefusal;

namespace {

constexpr int CR = 13, LF = 10, Quote = '"', Comma = ',', Blank = ' ', Tab = 9, End = -1;

// The open file as the item reader sees it: a line feed right after a carriage return goes
// with it, so CR LF comes out as one CR. A line feed on its own is a line end as well (files
// saved outside DOS end their lines so), except inside a quoted item, which drops it.
struct ChannelSource {
  int Next() {
    const int c = Shell::NextChar();
    if (c == CR && Shell::PeekChar() == LF) Shell::NextChar();
    return c;
  }
  int Peek() { return Shell::PeekChar(); }
};

struct TextSource {
  const std::string& text;
  std::size_t& position;
  int Next() {
    const int c = Peek();
    if (c != End) ++position;
    if (c == CR && Peek() == LF) ++position;
    return c;
  }
  int Peek() { return position < text.size() ? static_cast<unsigned char>(text[position]) : End; }
};

bool EndsItem(int c) { return c == Comma || c == CR || c == LF || c == End; }

template <class Source>
std::string QuotedItem(Source& in) {
  std::string item;
  for (int c = in.Next(); c != Quote && c != End; c = in.Next())
    if (c != LF) item += static_cast<char>(c);
  while (!EndsItem(in.Next())) {
  }
  return item;
}

template <class Source>
std::string PlainItem(Source& in) {
  std::string item;
  for (int c = in.Next(); !EndsItem(c); c = in.Next()) item += static_cast<char>(c);
  item.erase(item.find_last_not_of(Blank) + 1);
  return item;
}

template <class Source>
std::string ParseItem(Source& in) {
  while (in.Peek() == Blank || in.Peek() == Tab) in.Next();
  if (in.Peek() != Quote) return PlainItem(in);
  in.Next();
  return QuotedItem(in);
}

std::string Field(const std::string& line, std::size_t first, std::size_t length) {
  return first < line.size() ? line.substr(first, length) : "";
}

// Empty items after a full table cost nothing, since the game ends at the first empty line;
// any other item would be a line of the game that the table cannot hold.
bool LinesBeyondTable() {
  while (!Shell::AtEndOfFile())
    if (!ReadItem().empty()) return true;
  return false;
}

}  // namespace

std::string ReadItem() {
  ChannelSource in;
  return ParseItem(in);
}

std::string ReadItemFrom(const std::string& text, std::size_t& position) {
  TextSource in{text, position};
  return ParseItem(in);
}

bool LoadGameRecord(const std::string& name) {
  Shell::CloseAllFiles();
  ClearGameLines();
  LineIndex = 0;
  RecordRefusal.clear();
  Shell::OpenForReading(name);
  int count = 0;
  while (!Shell::AtEndOfFile() && count < MaxGameLines) GameLines[++count] = ReadItem();
  const bool overlong = LinesBeyondTable();
  Shell::CloseAllFiles();
  if (overlong || count == 0) {
    ClearGameLines();
    RecordRefusal = overlong ? "MORE THAN 200 LINES" : "THE RECORD IS EMPTY";
    return false;
  }
  Shell::Pause();
  return true;
}

void ClearGameLines() {
  for (auto& line : GameLines) line.clear();
}

const std::string& GameLine(int index) {
  static const std::string none;
  return index >= 1 && index <= MaxGameLines ? GameLines[index] : none;
}

std::string CharacterAt(const std::string& line, int position) {
  return Field(line, std::size_t(position - 1), 1);
}

std::string MovePart(const std::string& line) { return Field(line, 0, 4); }

std::string PointsChar(const std::string& line) { return Field(line, 4, 1); }

int PointsValue(const std::string& line) {
  const std::string points = PointsChar(line);
  return !points.empty() && points[0] >= '1' && points[0] <= '9' ? points[0] - '0' : 0;
}

std::string Candidate(const std::string& line, int k) { return Field(line, 4 * k + 1, 4); }

}  // namespace Quiz
