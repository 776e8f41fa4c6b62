// The headless runner: the program driven by a script, with a virtual clock and snapshots.
#pragma once
#include <cstdint>
#include <deque>
#include <istream>
#include <string>
#include <vector>

#include "host/common/launch.h"
#include "host/i_mouse.h"
#include "host/i_video.h"

namespace Headless {

enum class Op {
  Mouse,
  Answer,
  Clock,
  Date,
  Key,
  Click,
  Hold,
  Release,
  RightClick,
  Early,
  Snap,
  Panel,
  PanelClick
};
using MouseMode = Host::DriverKind;  // the script's names in this order

// One script command; `type` gives one Key step per character.
struct Step {
  Op op = Op::Key;
  std::string text;  // key text, early keys, snapshot name, date
  int x = 0, y = 0;  // click position; for Clock, hundredths of a second since midnight
  int page = -1;     // snapshot page, -1 for the visible one
  MouseMode mouse = MouseMode::Present;
  bool yes = false;  // for Answer: yes; for Panel: on
  int line = 0;
};

// A press or release as interrupt 33h function 3 reports it.
struct MouseAction {
  int buttons, x, y;
  bool endsWait;
};

constexpr long DayHundredths = 8640000;
constexpr long WatchdogLimit = 360000;  // an hour of 0.01 s steps without an input wait

// What the runner runs: the program to its end, giving its exit status, and the files of the play
// folder it reads and writes, which no snapshot may take the place of. Set before a script runs.
struct HostedProgram {
  int (*run)();
  std::vector<std::string> (*files)();
};
extern HostedProgram Hosted;

// Settings of the run.
extern MouseMode Mouse;
extern bool AnswerYes;
extern long ClockHundredths;
extern std::string Date;

// Host state between the script and the program.
extern const Host::Screen* AttachedScreen;
extern std::deque<std::string> Keys;
extern std::deque<MouseAction> MouseActions;
extern std::string DeferredEarly;
extern bool Waiting;   // inside an input wait that has not yet ended
extern long Watchdog;  // clock readings and polls since the last input wait
extern int PointerX, PointerY;
extern int DriverCalls;           // interrupt 33h calls that reached the driver
extern std::vector<double> Naps;  // the sleeps the program asked for: seconds, -1 until input
extern bool PointerShown;

// Parses one script line into steps (none for a blank or comment); false, with the reason.
bool ParseLine(const std::string& line, std::vector<Step>& steps, std::string& error);
// The key text a script key name gives, or "" when there is none.
std::string KeyText(const std::string& name);

extern const Host::ProgramInfo Program;  // the runner's command line

// Runs the script the command line names, in the folder it asks for; returns the exit status.
int RunFromCommandLine(const Host::Launch& launch);

// Reads the script from a stream: whole and checked at once, or line by line when it is live.
void LoadScript(std::istream& in, bool live);
// Settings read before the program starts; false, after the message, on a bad line.
bool ReadSettings();
// Runs the loaded script: settings, then the program; returns the exit status.
int RunScript();
// The next step; false at the end of the script. A bad line ends the run with status 2.
bool NextStep(Step& step);
// Gives back a step NextStep took.
void PushBack(const Step& step);

// Carries out snapshots and settings up to the next input, and delivers it.
void DeliverInput();
// At the start of a wait: snapshots, and the early keys the wait is about to discard.
void QueueEarlyKeys();
// Counts a clock reading or poll; an hour without an input wait ends the run with status 3.
void Tick();

// Writes NAME.png and NAME.txt of a page; false, with the reason.
bool WriteSnapshot(const std::string& name, const Host::Screen& screen, int page,
                   std::string& reason);

// Back to the state before a script is loaded.
void ResetHost();

}  // namespace Headless
