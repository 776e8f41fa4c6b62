// history.csv: the finished games, one a line, in the form a spreadsheet opens.
#include <cstdio>

#include "host/common/text.h"
#include "journal/records.h"

namespace Journal {

namespace {

// HistoryLine writes its fields in this order, and ReadHistory takes the numbers from places 1, 3
// and 4 and the texts from 0, 2 and 5, so a column moved here must move there too.
const char* const Columns[] = {"date", "game", "title", "score", "possible", "band"};
constexpr int ColumnCount = 6;

// Quotes a field only when it holds a comma, a quote or a line end, and doubles the quotes inside:
// a "b" becomes "a ""b""".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The records of a CSV text, each split into its fields; quoted fields may hold line ends.
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false, any = false;
  auto endRecord = [&] {
    // A blank line leaves no record, but a line with just a comma or "" does, because the any flag
    // remembers that a field was begun.
    if (any || !field.empty() || !fields.empty())
      fields.push_back(field), records.push_back(fields);
    fields.clear(), field.clear(), any = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"')
        field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"')
        field += '"', ++i;
      else
        quoted = false;
    } else if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      fields.push_back(field), field.clear(), any = true;
    } else if (c == '\n') {
      endRecord();
    } else if (c != '\r') {
      // A carriage return outside quotes is dropped, so CRLF and LF both end a record.
      field += c;
    }
  }
  // The last record may lack its line end; after a final line end this adds nothing.
  endRecord();
  return records;
}

// stoi throws on text without a number and on overflow; comparing used with the length refuses
// leftovers such as "12x". A negative number is refused after value has been set.
bool ReadNumber(const std::string& text, int& value) {
  std::size_t used = 0;
  try {
    value = std::stoi(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size() && value >= 0;
}

}  // namespace

std::string Stamp(const Host::LocalTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// Cuts the last four characters and the first two, then joins the words left with single blanks:
// of 30 characters, those at 2 to 25 remain. A description of six or fewer gives "".
std::string TitleText(const std::string& description) {
  const std::string title =
      description.size() > 4 ? description.substr(0, description.size() - 4) : "";
  std::string text;
  for (const std::string& word : Host::Words(title.size() > 2 ? title.substr(2) : ""))
    text += (text.empty() ? "" : " ") + word;
  return text;
}

std::string ToUtf8(const std::string& latin1) {
  std::string utf8;
  for (const char c : latin1) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      // Two bytes are enough for any Latin-1 code: 0xE9 becomes 0xC3 0xA9.
      utf8 += static_cast<char>(0xC0 | code >> 6);
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

// Characters beyond Latin-1, and broken sequences, become "?".
std::string FromUtf8(const std::string& utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i++]);
    if (c < 0x80) {
      latin1 += static_cast<char>(c);
      continue;
    }
    // The lead byte tells how many bytes follow and how many of its own low bits count; a stray
    // continuation byte gets -1 and ends as "?".
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    long code = c >= 0xC0 ? c & (0x3F >> extra) : -1;
    // Stops at the first byte that is no continuation and leaves it for the next round, so a
    // broken sequence costs one "?" and not the character after it.
    for (; extra > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --extra)
      code = code << 6 | (utf8[i++] & 0x3F);
    latin1 += code >= 0 && code < 0x100 && extra == 0 ? static_cast<char>(code) : '?';
  }
  return latin1;
}

std::string HistoryHeader() {
  std::string line;
  for (const char* column : Columns) line += (line.empty() ? "" : ",") + std::string(column);
  return line + "\r\n";
}

std::string HistoryLine(const Finished& game) {
  const std::string fields[ColumnCount] = {game.when,
                                           std::to_string(game.number),
                                           ToUtf8(game.title),
                                           std::to_string(game.score),
                                           std::to_string(game.possible),
                                           ToUtf8(game.band)};
  std::string line;
  // The comma depends on the line being non-empty, so the first field, the date, must not be
  // empty.
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + CsvField(field);
  return line + "\r\n";
}

std::vector<Finished> ReadHistory(const std::string& text) {
  std::vector<Finished> games;
  for (const auto& fields : CsvRecords(text)) {
    Finished game;
    // The header line drops out here too, as "game" is no number. The size is tested first to keep
    // the indices in range; extra columns are ignored.
    if (fields.size() < ColumnCount || !ReadNumber(fields[1], game.number) ||
        !ReadNumber(fields[3], game.score) || !ReadNumber(fields[4], game.possible))
      continue;
    game.when = fields[0];
    game.title = FromUtf8(fields[2]);
    game.band = FromUtf8(fields[5]);
    games.push_back(game);
  }
  return games;
}

}  // namespace Journal
