// Starting a program of the desktop from its command line: the options it takes, and the folder
// it plays in, which becomes the current folder so that the program reads its files by their
// bare names there.
#pragma once
#include <string>
#include <vector>

namespace Host {

// What a program takes on its command line.
struct ProgramInfo {
  const char* name;      // as the messages name it
  const char* synopsis;  // the usage line after the name
  const char* help;      // what --help adds after the usage line
  bool window;           // takes --fullscreen and --scale
  int operands;          // how many operands it needs
  bool playerFolder;     // plays in the player's folder when the current one has no games
};

// What one command line asked for.
struct Launch {
  std::string folder;  // --folder DIR, or ""
  bool fullScreen = false;
  int scale = 0;  // --scale N: a window of N times 640 x 480; 0 when not given
  bool help = false, version = false;
  std::vector<std::string> operands;
};

constexpr int LargestScale = 16;

// Reads the arguments after the program's name; false, with the reason, when they are not a
// command line the program takes.
bool ParseCommandLine(const std::vector<std::string>& args, const ProgramInfo& program,
                      Launch& launch, std::string& error);

enum class FolderKind { Given, Current, Player };

struct FolderChoice {
  FolderKind kind;
  std::string path;  // "" for the player's folder when neither home variable is set
};

// Where to play: the folder given, else the current one when it holds the catalogue (or when the
// program has no player's folder), else the player's own folder.
FolderChoice ChoosePlayFolder(const std::string& given, bool currentHasCatalogue, bool playerFolder,
                              const char* dataHome, const char* home);

// The player's folder: $XDG_DATA_HOME/quorvellan, or ~/.local/share/quorvellan when that
// variable is unset, empty or not an absolute path; "" without a usable HOME either.
std::string PlayerFolder(const char* dataHome, const char* home);

// The shipped games and documents: beside the executable as installed
// (BIN/../share/games/quorvellan), else the folder fixed when the program was built; "" when
// neither holds the catalogue.
std::string InstalledDataFolder(const std::string& executable);

// Copies the games and documents of `data` into `folder`, made when missing: each replaces the
// copy there, but fame.txt is copied only when the folder has none, so the player's hall of fame
// lasts. False, with the reason, when something cannot be made or copied.
bool RefreshPlayerFolder(const std::string& data, const std::string& folder, std::string& reason);

// Reads the command line and answers --help, --version and bad options itself: -1 when the
// program is to run, else the exit status (0, or 2 after the usage on standard error). From
// here on, standard error is escaped (host/common/escape.h).
int ReadCommandLine(int argc, char** argv, const ProgramInfo& program, Launch& launch);

// Chooses the play folder, refreshes the player's folder when that is the one, and makes it the
// current folder; false after a one-line message on standard error.
bool EnterPlayFolder(const Launch& launch, const ProgramInfo& program);

}  // namespace Host
