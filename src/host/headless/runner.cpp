// The runner's script feed: settings before the start, then one input for each input wait.
#include "host/headless/runner.h"

#include <algorithm>
#include <iostream>

#include "host/common/beside.h"
#include "host/i_system.h"

namespace Headless {

HostedProgram Hosted;
MouseMode Mouse;
bool AnswerYes;
long ClockHundredths;
std::string Date;

const Host::Screen* AttachedScreen;
std::deque<std::string> Keys;
std::deque<MouseAction> MouseActions;
std::string DeferredEarly;
bool Waiting;
long Watchdog;
int PointerX, PointerY;
int DriverCalls;
std::vector<double> Naps;
bool PointerShown;

namespace {

std::istream* Source;
bool Streamed;  // lines are read only as they are needed
int LineNumber;
std::deque<Step> Steps;
bool Preparing;  // before the program starts, a bad line only marks the script broken
bool Broken;

const char* const Me = "quorvellan-headless: ";

void Fail(int status, const std::string& message) {
  std::cerr << Me << message << '\n';
  if (!Preparing) Host::Quit(status);
  Broken = true;
}

// No command needs a line anywhere near this long; a longer one is refused before it is held
// in memory whole.
constexpr std::size_t MaxLineLength = 1 << 16;

std::vector<std::string> ProgramFiles;  // asked for at the first snapshot of a script
bool ProgramFilesRead;

// A snapshot must never take the place of a file the program reads or writes (`snap fame` would
// put the screen's text in fame.txt): "" when it does not, else what it would overwrite.
std::string ProgramFileOverwritten(const Step& step) {
  if (step.op != Op::Snap) return "";
  if (!ProgramFilesRead && Hosted.files) ProgramFiles = Hosted.files();
  ProgramFilesRead = true;
  for (const char* suffix : {".png", ".txt", ".png.tmp", ".txt.tmp"}) {
    const std::string file = step.text + suffix;
    if (std::find(ProgramFiles.begin(), ProgramFiles.end(), file) != ProgramFiles.end())
      return file;
  }
  return "";
}

// A parsed line whose snapshots would overwrite none of the program's files.
bool GoodLine(const std::string& line, std::vector<Step>& steps, std::string& error) {
  if (!ParseLine(line, steps, error)) return false;
  for (const Step& step : steps) {
    const std::string file = ProgramFileOverwritten(step);
    if (file.empty()) continue;
    error = "snap " + step.text + " would overwrite " + file + ", a file of the play folder";
    return false;
  }
  return true;
}

// The next line of the script into `steps`; false at the end or on a bad line (reported).
bool ParseNextLine(std::vector<Step>& steps) {
  static char buffer[MaxLineLength + 1];
  steps.clear();
  Source->getline(buffer, sizeof buffer);
  const std::size_t taken = static_cast<std::size_t>(Source->gcount());
  if (taken == 0 && Source->eof()) return false;
  ++LineNumber;
  std::string error;
  if (Source->fail() && !Source->eof()) {
    error = "longer than " + std::to_string(MaxLineLength) + " characters";
  } else {
    const bool ended = !Source->eof();  // the line end was taken too
    if (GoodLine(std::string(buffer, taken - ended), steps, error)) return true;
  }
  Fail(2, "script line " + std::to_string(LineNumber) + ": " + error);
  return false;
}

// Reads lines until one gives steps; false at the end or on a bad line (reported).
bool ReadLine() {
  std::vector<Step> steps;
  while (ParseNextLine(steps)) {
    for (Step& step : steps) step.line = LineNumber;
    Steps.insert(Steps.end(), steps.begin(), steps.end());
    if (!steps.empty()) return true;
  }
  return false;
}

// Checks every line of a script file before the program starts, keeping none of them; false
// after the message on a bad line. The file is then read again from the start as it is played.
bool CheckWholeScript() {
  std::vector<Step> steps;
  while (ParseNextLine(steps)) {
  }
  if (Broken) return false;
  Source->clear();
  Source->seekg(0);
  LineNumber = 0;
  return true;
}

bool ApplySetting(const Step& step) {
  switch (step.op) {
    case Op::Answer:
      AnswerYes = step.yes;
      return true;
    case Op::Clock:
      ClockHundredths = step.x;
      return true;
    case Op::Date:
      Date = step.text;
      return true;
    case Op::Panel:  // as F2 would: shown or hidden, and remembered in the play folder
      Host::ShowSide(step.yes);
      return true;
    default:
      return false;
  }
}

void Snap(const Step& step) {
  static const Host::Screen blank{};
  const Host::Screen& screen = AttachedScreen ? *AttachedScreen : blank;
  std::string reason;
  if (!WriteSnapshot(step.text, screen, step.page < 0 ? screen.visiblePage : step.page, reason))
    Fail(1, "cannot write snapshot \"" + step.text + "\": " + reason);
}

void Press(const Step& step) {
  Step release = step;
  if (step.op == Op::Hold && (!NextStep(release) || release.op != Op::Release)) {
    Fail(2, "script line " + std::to_string(step.line) + ": hold without a release after it");
    return;
  }
  if (Mouse != MouseMode::Present) return;  // no driver: the click goes nowhere
  if (step.op == Op::RightClick) {
    MouseActions.push_back({2, step.x, step.y, false});
    MouseActions.push_back({0, step.x, step.y, false});
    return;
  }
  MouseActions.push_back({1, step.x, step.y, false});
  MouseActions.push_back({1, step.x, step.y, false});
  MouseActions.push_back({0, release.x, release.y, true});
}

}  // namespace

void LoadScript(std::istream& in, bool live) {
  ResetHost();
  Source = &in;
  Streamed = live;
  Preparing = true;
  // A script file is checked whole before the program starts, then read as it is played, so a
  // long script never has to be held in memory. A file that cannot be read twice (a pipe) is
  // kept whole instead.
  if (!live && in.tellg() >= 0) {
    Streamed = CheckWholeScript();
  } else if (!live) {
    while (ReadLine()) {
    }
  }
  if (in.bad()) Fail(2, "cannot read the script");
}

bool NextStep(Step& step) {
  if (Steps.empty() && (!Streamed || !ReadLine())) return false;
  step = Steps.front();
  Steps.pop_front();
  return true;
}

void PushBack(const Step& step) { Steps.push_front(step); }

bool ReadSettings() {
  Step step;
  Preparing = true;
  while (!Broken && NextStep(step)) {
    if (step.op == Op::Mouse)
      Mouse = step.mouse;
    else if (!ApplySetting(step)) {
      PushBack(step);
      break;
    }
  }
  Preparing = false;
  return !Broken;
}

void QueueEarlyKeys() {
  for (char c : DeferredEarly) Keys.push_back(std::string(1, c));
  DeferredEarly.clear();
  // The screen does not change between the start of a wait and its discarding of keys, so
  // snapshots taken here show what the wait shows.
  Step step;
  while (NextStep(step)) {
    if (ApplySetting(step)) continue;
    if (step.op == Op::Snap) {
      Snap(step);
    } else if (step.op == Op::Early) {
      for (char c : step.text) Keys.push_back(std::string(1, c));
    } else {
      PushBack(step);
      return;
    }
  }
}

void DeliverInput() {
  Watchdog = 0;
  Step step;
  while (NextStep(step)) {
    if (ApplySetting(step)) continue;
    switch (step.op) {
      case Op::Snap:
        Snap(step);
        continue;
      case Op::Early:
        DeferredEarly += step.text;
        continue;
      case Op::Mouse:
        Fail(2, "script line " + std::to_string(step.line) +
                    ": mouse must come before the first input");
        return;
      case Op::Release:
        Fail(2, "script line " + std::to_string(step.line) + ": release without a hold");
        return;
      case Op::Key:  // the panel's keys are the host's, as in the game
        if (Host::OfferSideKey(step.text, false)) continue;
        Keys.push_back(step.text);
        return;
      case Op::PanelClick:  // on the shown panel, never the program's: the wait goes on
        Host::OfferSideClick(step.x, step.y);
        continue;
      default:
        Press(step);
        if (!MouseActions.empty()) return;
        continue;  // a click without a driver: the wait goes on
    }
  }
  Fail(0, "the script has run out while the program waits for input");
}

void Tick() {
  if (++Watchdog > WatchdogLimit) {
    Watchdog = 0;
    Fail(3, "an hour of virtual time has passed without an input wait");
  }
}

int RunScript() {
  if (!ReadSettings()) return 2;
  return Hosted.run();
}

void ResetHost() {
  Mouse = MouseMode::Present;
  AnswerYes = false;
  ClockHundredths = 12 * 3600 * 100;
  Date = "01-01-2000";
  Keys.clear();
  MouseActions.clear();
  DeferredEarly.clear();
  Waiting = false;
  Watchdog = 0;
  PointerX = PointerY = 0;
  DriverCalls = 0;
  Naps.clear();
  PointerShown = false;
  Source = nullptr;
  Streamed = false;
  LineNumber = 0;
  Steps.clear();
  Preparing = Broken = false;
  ProgramFiles.clear();
  ProgramFilesRead = false;
}

}  // namespace Headless
