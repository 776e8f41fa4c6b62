#include <gtest/gtest.h>

#include <string>

#include "shell/input.h"

using namespace Shell;

namespace {

const std::string Up = std::string(1, '\0') + "H", Down = std::string(1, '\0') + "P";

TEST(CommandBar, ClicksAndKeysDecodeToCommands) {
  const struct {
    std::string key;
    int x, y, pixel, n, command;
  } cases[] = {
      // three buttons: slots of 80 pixels from x 200, the gap after a button counts as its own
      {"", 200, 340, 0, 3, CommandExit},
      {"", 264, 340, 0, 3, CommandExit},
      {"", 279, 340, 0, 3, CommandExit},
      {"", 280, 340, 0, 3, CommandMain},
      {"", 439, 340, 0, 3, CommandNext},
      {"", 199, 340, 0, 3, CommandNone},
      {"", 440, 340, 0, 3, CommandNone},
      {"", 0, 349, 0, 3, CommandNone},
      // the rows just above the buttons still belong to the bar; y 334 and above never do
      {"", 300, 335, 0, 3, CommandMain},
      {"", 300, 336, 0, 3, CommandMain},
      {"", 300, 334, 0, 3, CommandNone},
      {"", 220, 10, 0, 3, CommandNone},
      // a light cyan pixel under the pointer is never a button
      {"", 220, 340, 11, 3, CommandNone},
      {"", 220, 340, 8, 3, CommandExit},
      // two buttons start at x 240
      {"", 239, 340, 0, 2, CommandNone},
      {"", 240, 340, 0, 2, CommandExit},
      {"", 399, 340, 0, 2, CommandMain},
      {"", 400, 340, 0, 2, CommandNone},
      // keys, small letters as capitals, whatever the pointer position
      {"X", 0, 0, 0, 3, CommandExit},
      {"x", 0, 0, 0, 3, CommandExit},
      {"M", 0, 0, 0, 2, CommandMain},
      {"m", 500, 340, 0, 3, CommandMain},
      {"N", 0, 0, 0, 3, CommandNext},
      {"n", 0, 0, 0, 3, CommandNext},
      {"R", 0, 0, 0, 3, CommandNext},
      {"r", 0, 0, 0, 3, CommandNext},
      {"N", 0, 0, 0, 2, CommandNone},
      {"R", 0, 0, 0, 2, CommandNone},
      // other keys give nothing, even with the pointer on a button
      {"1", 220, 340, 0, 3, CommandNone},
      {Up, 220, 340, 0, 3, CommandNone},
      {"\r", 0, 0, 0, 3, CommandNone},
      {" ", 300, 340, 0, 3, CommandNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeCommand(c.key, c.x, c.y, c.pixel, c.n), c.command)
        << "key '" << c.key << "' at " << c.x << "," << c.y << " pixel " << c.pixel << " n " << c.n;
}

TEST(CommandBar, HandlingUpperCasesTheKeyForTheScreen) {
  BarButtonCount = 2;
  for (const char* key : {"n", "r", "q"}) {
    InputEvent event;
    event.key = key;
    EXPECT_EQ(HandleCommandBar(event), CommandNone);
    EXPECT_EQ(event.key, std::string(1, static_cast<char>(key[0] - 'a' + 'A')));
  }
  InputEvent arrow;
  arrow.key = Down;
  HandleCommandBar(arrow);
  EXPECT_EQ(arrow.key, Down);
}

TEST(MainMenu, KeyValueReadsALeadingNumberRoundedHalfToEven) {
  const struct {
    std::string text;
    int value;
  } cases[] = {
      {"0", 0},  {"1", 1},   {"7", 7},   {"42", 42},  {" 3", 3}, {"-2", -2},
      {"+4", 4}, {"2.5", 2}, {"3.5", 4}, {"1.49", 1}, {".6", 1}, {"12ab", 12},
      {"a", 0},  {"", 0},    {Up, 0},    {"-", 0},    {".", 0},  {"99999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyValue(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
