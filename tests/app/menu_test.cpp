/*
 * Checks a table of key and pointer inputs against the menu choice decoded from each, where 0
 * means no choice.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"

using namespace App;

namespace {

// The zero byte is added by count, since a plain literal would be cut short at it.
const std::string Up = std::string(1, '\0') + "H", Down = std::string(1, '\0') + "P";

TEST(MainMenu, ClicksAndKeysDecodeToChoices) {
  const struct {
    std::string key;
    // The click bands are 28 pixels high: y 139 / 28 gives 4, y 140 / 28 gives 5.
    int x, y, choice;
  } cases[] = {
      {"1", 0, 0, 1},    {"5", 0, 0, 5},    {"0", 300, 50, 0}, {"6", 0, 0, 0},
      {"9", 0, 0, 0},    {"a", 0, 0, 0},    {"X", 0, 0, 0},    {Up, 0, 0, 0},
      {Down, 0, 0, 0},   {"\r", 0, 0, 0},   {"2", 10, 10, 2},  // a key wins over the pointer
      {"", 300, 27, 0},  {"", 300, 28, 1},  {"", 300, 37, 1},  {"", 300, 55, 1},
      {"", 300, 56, 2},  {"", 300, 58, 2},  {"", 300, 139, 4}, {"", 300, 140, 5},
      {"", 300, 167, 5}, {"", 300, 168, 0}, {"", 300, 349, 0}, {"", 151, 50, 1},
      {"", 449, 50, 1},  {"", 150, 50, 0},  {"", 450, 50, 0},  {"", 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeMenuChoice(c.key, c.x, c.y), c.choice)
        << "key '" << c.key << "' at " << c.x << "," << c.y;
}

}  // namespace
