#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "panel/panel.h"
#include "panel/views.h"

namespace {

// The panel is offered every key before the program: it takes F2, and F3, F4 and F5 only while
// it is shown (they step its small board); a held F2's repeats show and hide nothing.
TEST(PanelKeys, F2IsThePanelsAndItsRepeatsChangeNothing) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("panel_keys_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  Panel::ResetPanel();
  const std::string f2("\0<", 2), f1("\0;", 2), f3("\0=", 2), f4("\0>", 2), f5("\0?", 2);
  const struct {
    std::string key;
    bool repeat, taken, shownAfter;
  } cases[] = {
      {f2, false, true, true},     {f2, true, true, true},    {f3, false, true, true},
      {f4, false, true, true},     {f5, false, true, true},   {f2, false, true, false},
      {f2, true, true, false},     {f1, false, false, false}, {"x", false, false, false},
      {"\r", false, false, false}, {f3, false, false, false}, {f4, false, false, false},
      {f5, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Panel::TakeKey(c.key, c.repeat), c.taken) << int(c.key.back()) << c.repeat;
    EXPECT_EQ(Panel::Shown(), c.shownAfter) << int(c.key.back()) << c.repeat;
  }
  Panel::ResetPanel();
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}

// A click presses a button anywhere on its drawn frame, and nothing in the gaps between the
// buttons or off their row (pixels of the panel; the row's frames span y 293 to 307).
TEST(PanelKeys, AClickPressesOnlyWhereAButtonIsDrawn) {
  const struct {
    int x, y;
    bool pressed;
  } cases[] = {
      {14, 300, true},  {49, 300, true},   {50, 300, false},  {53, 300, false},  {54, 300, true},
      {153, 293, true}, {153, 307, true},  {158, 300, true},  {209, 300, true},  {210, 300, false},
      {13, 300, false}, {100, 292, false}, {100, 308, false}, {250, 300, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Panel::PressAt(c.x, c.y), c.pressed) << c.x << "," << c.y;
}

}  // namespace
