// Script lines: one command a line, `#` at the start or after a blank begins a comment.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "host/headless/runner.h"

namespace Headless {

namespace {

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
    if ((c != 0xC2 && c != 0xC3) || i + 1 == utf8.size()) return false;
    const unsigned char next = utf8[++i];
    const int code = (c & 0x1F) << 6 | (next & 0x3F);
    if ((next & 0xC0) != 0x80 || code < 0xA0) return false;
    codes += static_cast<char>(code);
  }
  return true;
}

std::string StripComment(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  return line;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The words of a line, split at blanks and tabs.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t end = 0, start; (start = text.find_first_not_of(" \t", end)) != text.npos;) {
    end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(text.substr(start, end - start));
  }
  return words;
}

// A whole number, with an optional sign, and nothing after it.
bool WholeNumber(const std::string& word, int& value) {
  const char* first = word.data() + (word.size() > 1 && word[0] == '+');
  const char* last = word.data() + word.size();
  const auto [end, problem] = std::from_chars(first, last, value);
  return problem == std::errc() && end == last;
}

bool ReadPoint(const std::vector<std::string>& words, Step& step, std::string& error) {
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
  if (std::sscanf(text.c_str(), "%2d:%2d:%2d%n", &h, &m, &s, &used) != 3) return false;
  const std::string tail = text.substr(used);
  if (!tail.empty()) {
    if (tail.size() != 3 || std::sscanf(tail.c_str(), "%c%2d", &dot, &fraction) != 2 ||
        dot != '.' || !isdigit(tail[1]) || !isdigit(tail[2]))
      return false;
  }
  if (text.size() < 8 || text[2] != ':' || text[5] != ':') return false;
  if (h > 23 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0) return false;
  hundredths = ((h * 60 + m) * 60 + s) * 100 + fraction;
  return true;
}

bool IsDate(const std::string& text) {
  int month, day, year;
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!isdigit(static_cast<unsigned char>(text[i]))) return false;
  std::sscanf(text.c_str(), "%d-%d-%d", &month, &day, &year);
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsBareName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

bool ParseCommand(const std::vector<std::string>& words, const std::string& argument,
                  std::vector<Step>& steps, std::string& error) {
  const std::string_view command = words[0];
  Step step;
  if (command == "mouse") {
    const char* modes[] = {"present", "absent", "iret", "refuses"};
    step.op = Op::Mouse;
    for (int i = 0; i < 4; ++i)
      if (argument == modes[i]) {
        step.mouse = static_cast<MouseMode>(i);
        steps.push_back(step);
        return true;
      }
    error = "mouse expects present, absent, iret or refuses";
    return false;
  }
  if (command == "answer") {
    if (argument != "yes" && argument != "no") {
      error = "answer expects yes or no";
      return false;
    }
    step.op = Op::Answer;
    step.yes = argument == "yes";
  } else if (command == "panel" && words.size() > 1 && words[1] == "click") {
    step.op = Op::PanelClick;
    const std::vector<std::string> point(words.begin() + 1, words.end());
    if (point.size() != 3 || !WholeNumber(point[1], step.x) || !WholeNumber(point[2], step.y) ||
        step.x < 0 || step.x >= Host::SideWidth || step.y < 0 || step.y >= Host::ScreenHeight) {
      error = "panel click expects X Y within the 320 x 350 panel";
      return false;
    }
  } else if (command == "panel") {
    if (argument != "on" && argument != "off") {
      error = "panel expects on or off";
      return false;
    }
    step.op = Op::Panel;
    step.yes = argument == "on";
  } else if (command == "clock") {
    step.op = Op::Clock;
    if (!ReadTime(argument, step.x)) {
      error = "clock expects HH:MM:SS.ss";
      return false;
    }
  } else if (command == "date") {
    step.op = Op::Date;
    step.text = argument;
    if (!IsDate(argument)) {
      error = "date expects MM-DD-YYYY";
      return false;
    }
  } else if (command == "key") {
    step.text = KeyText(argument);
    if (step.text.empty()) {
      error = "unknown key \"" + argument + "\"";
      return false;
    }
  } else if (command == "type" || command == "early") {
    std::string codes;
    if (argument.empty() || !Latin1(argument, codes)) {
      error = words[0] + " expects a text of printable characters";
      return false;
    }
    if (command == "early") {
      step.op = Op::Early;
      step.text = codes;
    } else {
      for (char c : codes) {
        step.text = std::string(1, c);
        steps.push_back(step);
      }
      return true;
    }
  } else if (command == "click" || command == "hold" || command == "release" ||
             command == "rclick") {
    step.op = command == "click"     ? Op::Click
              : command == "hold"    ? Op::Hold
              : command == "release" ? Op::Release
                                     : Op::RightClick;
    if (!ReadPoint(words, step, error)) return false;
  } else if (command == "snap") {
    step.op = Op::Snap;
    step.text = words.size() > 1 ? words[1] : "";
    const std::string page = words.size() > 2 ? words[2] : "";
    if (!IsBareName(step.text) || words.size() > 3 ||
        (!page.empty() && page != "0" && page != "1")) {
      error = "snap expects a bare file name and an optional page 0 or 1";
      return false;
    }
    step.page = page.empty() ? -1 : page[0] - '0';
  } else {
    error = "unknown command \"" + words[0] + "\"";
    return false;
  }
  steps.push_back(step);
  return true;
}

}  // namespace

std::string KeyText(const std::string& name) {
  for (const KeyName& key : KeyNames)
    if (name == key.name) return key.text[0] ? std::string(key.text) : std::string(key.text, 2);
  std::string code;
  return Latin1(name, code) && code.size() == 1 && code != " " ? code : "";
}

bool ParseLine(const std::string& line, std::vector<Step>& steps, std::string& error) {
  const std::string text = Trim(StripComment(line));
  if (text.empty()) return true;
  const std::vector<std::string> words = Words(text);
  const std::string argument = Trim(text.substr(words[0].size()));
  return ParseCommand(words, argument, steps, error);
}

}  // namespace Headless
