// Script lines: one command a line, `#` at the start or after a blank begins a comment.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "host/common/text.h"
#include "host/headless/runner.h"
#include "host/i_files.h"

namespace Headless {

namespace {

// Turns one line of script text into the steps it stands for. ParseLine cuts the comment, trims
// the rest and splits it into words, while keeping the text after the first word whole as the
// argument. ParseCommand finds the first word in a constant table and calls that entry's reader,
// which fills a Step or sets the error. Steps are appended after the reader accepts, so a refused
// line adds none. Nothing is remembered from one line to the next.
struct KeyName {
  std::string_view name;
  const char* text;
};

// Keys without a character give a zero character and the PC scan code.
const KeyName KeyNames[] = {
    {"enter", "\r"}, {"esc", "\x1b"}, {"space", " "},  {"backspace", "\b"}, {"tab", "\t"},
    {"up", "\0H"},   {"down", "\0P"}, {"left", "\0K"}, {"right", "\0M"},    {"home", "\0G"},
    {"end", "\0O"},  {"pgup", "\0I"}, {"pgdn", "\0Q"}, {"ins", "\0R"},      {"del", "\0S"},
    {"f1", "\0;"},   {"f2", "\0<"},   {"f3", "\0="},   {"f4", "\0>"},       {"f5", "\0?"},
    {"f6", "\0@"},   {"f7", "\0A"},   {"f8", "\0B"},   {"f9", "\0C"},       {"f10", "\0D"}};

// Printable UTF-8 text as the PC's character codes (ASCII and the Latin-1 letters); false when
// it holds anything else.
bool Latin1(const std::string& utf8, std::string& codes) {
  codes.clear();
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = utf8[i];
    if (c >= 0x20 && c < 0x7F) {
      codes += static_cast<char>(c);
      continue;
    }
    // In UTF-8, lead byte C2 covers codes 80 to BF and C3 covers C0 to FF, so other lead bytes
    // fall outside Latin-1. A lead byte that ends the text has no partner and is refused.
    if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size()) return false;
    const unsigned char next = utf8[++i];
    // For é, bytes C3 A9: (3 << 6) | 29 hex gives E9.
    const int code = (c & 0x1F) << 6 | (next & 0x3F);
    // Codes 80 to 9F are control characters, not printable ones.
    if ((next & 0xC0) != 0x80 || code < 0xA0) return false;
    codes += static_cast<char>(code);
  }
  return true;
}

// A `#` inside a word stays: `snap a#1` keeps its name whole, while `type a #1` types just `a`.
std::string StripComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

// The words of a line, split at blanks and tabs.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t end = 0, start; (start = text.find_first_not_of(" \t", end)) != text.npos;) {
    // The last word has no blank after it; npos is brought down to the size, from where the next
    // search finds nothing and ends the loop.
    end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(text.substr(start, end - start));
  }
  return words;
}

// A whole number, with an optional sign, and nothing after it.
bool WholeNumber(const std::string& word, int& value) {
  // from_chars takes a minus sign but no plus, so a leading plus is skipped here; a lone "+" is
  // left in place and fails.
  const char* first = word.data() + (word.size() > 1 && word[0] == '+');
  const char* last = word.data() + word.size();
  const auto [end, problem] = std::from_chars(first, last, value);
  // A number too large for int comes back as a problem, and "12x" stops short of the end; both are
  // refused.
  return problem == std::errc() && end == last;
}

bool ReadPoint(const std::vector<std::string>& words, const std::string&, Step& step,
               std::string& error) {
  if (words.size() != 3 || !WholeNumber(words[1], step.x) || !WholeNumber(words[2], step.y)) {
    error = "expects two whole numbers X Y";
    return false;
  }
  if (step.x < 0 || step.x >= Host::ScreenWidth || step.y < 0 || step.y >= Host::ScreenHeight) {
    error = "point outside the 640 x 350 screen";
    return false;
  }
  return true;
}

// HH:MM:SS or HH:MM:SS.ss, as hundredths of a second since midnight.
bool ReadTime(const std::string& text, int& hundredths) {
  int h, m, s, fraction = 0, used = 0;
  char dot;
  // %n stores how many characters were read, without counting as a conversion, so the tail is what
  // follows the seconds.
  if (std::sscanf(text.c_str(), "%2d:%2d:%2d%n", &h, &m, &s, &used) != 3) return false;
  const std::string tail = text.substr(used);
  if (!tail.empty()) {
    // The digit tests turn away a fraction such as ".+5", which %2d would read as a number.
    if (tail.size() != 3 || std::sscanf(tail.c_str(), "%c%2d", &dot, &fraction) != 2 ||
        dot != '.' || !isdigit(tail[1]) || !isdigit(tail[2]))
      return false;
  }
  // sscanf also takes one-digit fields; the colon positions refuse "1:02:03".
  if (text.size() < 8 || text[2] != ':' || text[5] != ':') return false;
  if (h > 23 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0) return false;
  // 01:02:03.50 gives 3723 * 100 + 50 = 372350; the largest, 23:59:59.99, gives 8639999, one below
  // DayHundredths.
  hundredths = ((h * 60 + m) * 60 + s) * 100 + fraction;
  return true;
}

bool IsDate(const std::string& text) {
  int month, day, year;
  // Length, dashes and digits are checked first, so the sscanf below fills all three numbers.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
  std::sscanf(text.c_str(), "%d-%d-%d", &month, &day, &year);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

using WordList = std::vector<std::string>;

// The constant false lets a reader end in `condition || Refuse(...)`, which sets the error just
// when the condition fails.
bool Refuse(std::string& error, const std::string& why) {
  error = why;
  return false;
}

// Each command reads its words into the step it gives.
bool ReadMouse(const WordList&, const std::string& argument, Step& step, std::string& error) {
  // The order must match Host::DriverKind, because the index found is cast to it: "iret", at 2,
  // becomes Iret.
  const char* modes[] = {"present", "absent", "iret", "refuses"};
  for (int i = 0; i < 4; ++i)
    if (argument == modes[i]) {
      step.mouse = static_cast<MouseMode>(i);
      return true;
    }
  return Refuse(error, "mouse expects present, absent, iret or refuses");
}

bool ReadAnswer(const WordList&, const std::string& argument, Step& step, std::string& error) {
  step.yes = argument == "yes";
  return argument == "yes" || argument == "no" || Refuse(error, "answer expects yes or no");
}

bool ReadPanelClick(const WordList& words, Step& step, std::string& error) {
  // Replaces the Op::Panel that ParseCommand set from the table. The coordinates are words 2 and
  // 3, as "click" takes up word 1.
  step.op = Op::PanelClick;
  return (words.size() == 4 && WholeNumber(words[2], step.x) && WholeNumber(words[3], step.y) &&
          step.x >= 0 && step.x < Host::SideWidth && step.y >= 0 && step.y < Host::ScreenHeight) ||
         Refuse(error, "panel click expects X Y within the 320 x 350 panel");
}

bool ReadPanel(const WordList& words, const std::string& argument, Step& step, std::string& error) {
  if (words.size() > 1 && words[1] == "click") return ReadPanelClick(words, step, error);
  step.yes = argument == "on";
  return argument == "on" || argument == "off" || Refuse(error, "panel expects on or off");
}

bool ReadClock(const WordList&, const std::string& argument, Step& step, std::string& error) {
  return ReadTime(argument, step.x) || Refuse(error, "clock expects HH:MM:SS.ss");
}

bool ReadDate(const WordList&, const std::string& argument, Step& step, std::string& error) {
  step.text = argument;
  return IsDate(argument) || Refuse(error, "date expects MM-DD-YYYY");
}

bool ReadKey(const WordList&, const std::string& argument, Step& step, std::string& error) {
  step.text = KeyText(argument);
  return !step.text.empty() || Refuse(error, "unknown key \"" + argument + "\"");
}

// Serves both `type` and `early`, hence the command's name from words[0] in the message. The
// argument keeps its inner blanks, so `type a  b` has two; a tab inside is refused.
bool ReadTyped(const WordList& words, const std::string& argument, Step& step, std::string& error) {
  return (!argument.empty() && Latin1(argument, step.text)) ||
         Refuse(error, words[0] + " expects a text of printable characters");
}

bool ReadSnap(const WordList& words, const std::string&, Step& step, std::string& error) {
  step.text = words.size() > 1 ? words[1] : "";
  const std::string page = words.size() > 2 ? words[2] : "";
  // Worked out before the page is checked: "10" would give 1 here, but the comparison with whole
  // strings below refuses it.
  step.page = page.empty() ? -1 : page[0] - '0';
  return (Host::IsBareName(step.text) && words.size() <= 3 &&
          (page.empty() || page == "0" || page == "1")) ||
         Refuse(error, "snap expects a bare file name and an optional page 0 or 1");
}

// The `read` function gets both the split words and the unsplit argument and uses whichever suits
// its command; `op` is set beforehand, so a reader may change it.
struct Command {
  const char* name;
  Op op;
  bool (*read)(const WordList& words, const std::string& argument, Step& step, std::string& error);
  bool perCharacter;  // one step for each character of the step's text
};

// `type` and `key` both give Op::Key, so what carries the steps out need not tell them apart.
const Command Commands[] = {
    {"mouse", Op::Mouse, ReadMouse, false},     {"answer", Op::Answer, ReadAnswer, false},
    {"panel", Op::Panel, ReadPanel, false},     {"clock", Op::Clock, ReadClock, false},
    {"date", Op::Date, ReadDate, false},        {"key", Op::Key, ReadKey, false},
    {"type", Op::Key, ReadTyped, true},         {"early", Op::Early, ReadTyped, false},
    {"click", Op::Click, ReadPoint, false},     {"hold", Op::Hold, ReadPoint, false},
    {"release", Op::Release, ReadPoint, false}, {"rclick", Op::RightClick, ReadPoint, false},
    {"snap", Op::Snap, ReadSnap, false},
};

// `words` must hold at least one word; ParseLine returns early on an empty line.
bool ParseCommand(const WordList& words, const std::string& argument, std::vector<Step>& steps,
                  std::string& error) {
  for (const Command& command : Commands) {
    if (words[0] != command.name) continue;
    Step step;
    step.op = command.op;
    if (!command.read(words, argument, step, error)) return false;
    if (!command.perCharacter) {
      steps.push_back(step);
      return true;
    }
    // A copy, because the loop overwrites step.text. `type ab` gives two steps, "a" and "b".
    const std::string typed = step.text;
    for (char c : typed) {
      step.text = std::string(1, c);
      steps.push_back(step);
    }
    return true;
  }
  return Refuse(error, "unknown command \"" + words[0] + "\"");
}

}  // namespace

std::string KeyText(const std::string& name) {
  // A text that starts with a zero character would end at once as a C string, so its two bytes are
  // taken by length: "up" gives zero and "H".
  for (const KeyName& key : KeyNames)
    if (name == key.name) return key.text[0] ? std::string(key.text) : std::string(key.text, 2);
  std::string code;
  // Counted after conversion, so é is one character though two bytes in UTF-8. A blank must be
  // written as "space".
  return Latin1(name, code) && code.size() == 1 && code != " " ? code : "";
}

bool ParseLine(const std::string& line, std::vector<Step>& steps, std::string& error) {
  // The comment goes first, so the blanks before it are trimmed too; "\r" covers lines that end in
  // CR LF.
  const std::string text = Host::Trimmed(StripComment(line), " \t\r");
  if (text.empty()) return true;
  const std::vector<std::string> words = Words(text);
  // Cut from the text rather than joined from the words, to keep the spacing inside. The trimmed
  // text starts with words[0], so its length is where the rest begins.
  const std::string argument = Host::Trimmed(text.substr(words[0].size()), " \t\r");
  return ParseCommand(words, argument, steps, error);
}

}  // namespace Headless
