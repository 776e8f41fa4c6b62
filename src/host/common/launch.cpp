/*
 * Turns the command line into a Launch and then makes the chosen play folder the process's current
 * directory. ReadCommandLine comes first: it answers --help and --version itself and returns an
 * exit code, or -1 when the program should go on. EnterPlayFolder then settles on the given, the
 * current or the player's folder, and for the player's one has the installed games copied in
 * before entering it. The current directory is the state these steps share, because the file
 * services used for copying take bare names in it.
 */
#include "host/common/launch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "host/common/escape.h"
#include "host/i_files.h"
#include "host/play_files.h"

namespace fs = std::filesystem;

namespace Host {

namespace {

// Follows links; a path that cannot be examined counts as no file instead of throwing.
bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// Whether args[i] is the option `name`, as "--name VALUE" or "--name=VALUE"; its value ("" when
// it has none) goes into `value`.
bool IsValuedOption(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
                    std::string& value) {
  const std::string& arg = args[i];
  // The "=" is part of the match, so "--folders" is not taken for "--folder"; "--folder=a=b" gives
  // "a=b".
  if (arg.rfind(name + "=", 0) == 0) {
    value = arg.substr(name.size() + 1);
    return true;
  }
  if (arg != name) return false;
  // Moves the caller's index onto the value, so that its loop does not read the value again as an
  // operand. The next argument is taken whatever it looks like: "--folder --help" names a folder
  // "--help".
  value = i + 1 < args.size() ? args[++i] : "";
  return true;
}

bool ParseScale(const std::string& text, int& scale) {
  // The length limit keeps std::stoi from overflowing, and the digit test refuses signs and
  // spaces: "07" gives 7, "007" is refused. A number out of range is still stored in scale, though
  // the result is false.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  scale = std::stoi(text);
  return scale >= 1 && scale <= LargestScale;
}

std::string Executable() {
  std::error_code ec;
  const fs::path path = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : path.string();
}

// In order of preference: the folder relative to the executable comes first, so a program in
// /usr/bin looks in /usr/share/games/quorvellan before the folder set at build time. Without a
// known executable only the latter is left.
std::vector<std::string> DataFolderCandidates(const std::string& executable) {
  std::vector<std::string> candidates;
  if (!executable.empty())
    candidates.push_back(
        (fs::path(executable).parent_path() / "../share/games/quorvellan").lexically_normal());
  candidates.push_back(QUORVELLAN_INSTALLED_DATA_DIR);
  return candidates;
}

void PrintUsage(std::ostream& out, const ProgramInfo& program) {
  out << "usage: " << program.name << ' ' << program.synopsis << "\n       " << program.name
      << " --help | --version\n";
}

// Finds the paths with the functions EnterPlayFolder uses, but creates and copies nothing. A
// player's folder that cannot be worked out is shown in its variable form, and missing data is
// left out of the sentence.
void PrintFolders(const ProgramInfo& program) {
  if (!program.playerFolder) {
    std::cout << "\nIt plays in the folder given with --folder, else in the current folder; the "
                 "hall of fame\nis kept there, in fame.txt.\n";
    return;
  }
  const std::string player = PlayerFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const std::string data = InstalledDataFolder(Executable());
  std::cout << "\nFolders:\n"
               "  With --folder DIR the game plays in DIR. Without it, it plays in the current\n"
               "  folder when that holds rategame.txt, and otherwise in the player's folder,\n    "
            << (player.empty() ? "$XDG_DATA_HOME/quorvellan" : player)
            << "\n  made at the first start, where the shipped games and documents"
            << (data.empty() ? std::string() : ", from\n    " + data + ",\n ")
            << " are copied afresh at every start.\n"
               "  The hall of fame is fame.txt in the folder the game plays in. The player's\n"
               "  folder is given the shipped one only when it has none, so its scores last.\n"
               "  Beside it, history.csv has a line for every finished game and reviews/ a\n"
               "  PGN file of each, with your answers.\n";
}

// Returns false so that a caller can report and fail in one statement.
bool Complain(const ProgramInfo& program, const std::string& message) {
  std::cerr << program.name << ": " << message << '\n';
  return false;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, const ProgramInfo& program,
                      Launch& launch, std::string& error) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    // Tested before the options: a lone "-", an empty argument and whatever follows "--" are
    // operands. The empty test also has to precede the look at arg[0].
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      launch.operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      launch.help = true;
    } else if (arg == "--version") {
      launch.version = true;
    } else if (IsValuedOption(args, i, "--folder", value)) {
      if (value.empty()) return error = "--folder needs the name of a folder", false;
      launch.folder = value;
    } else if (program.window && arg == "--fullscreen") {
      launch.fullScreen = true;
    } else if (program.window && IsValuedOption(args, i, "--scale", value)) {
      if (!ParseScale(value, launch.scale))
        return error = "--scale needs a whole number from 1 to " + std::to_string(LargestScale),
               false;
    } else {
      return error = "unknown option \"" + arg + "\"", false;
    }
  }
  // Help and version need no operands, so their number is checked only after this. An unknown
  // option has already failed above, even beside --help.
  if (launch.help || launch.version) return true;
  // The index names the first surplus operand: with one expected and two given, it is operands[1].
  if (launch.operands.size() > std::size_t(program.operands))
    return error = "unexpected argument \"" + launch.operands[program.operands] + "\"", false;
  if (launch.operands.size() < std::size_t(program.operands))
    return error = "missing argument", false;
  return true;
}

// A given folder wins even over a current one with a catalogue. A player's path may come back
// empty, which the caller has to check before using it.
FolderChoice ChoosePlayFolder(const std::string& given, bool currentHasCatalogue, bool playerFolder,
                              const char* dataHome, const char* home) {
  if (!given.empty()) return {FolderKind::Given, given};
  if (currentHasCatalogue || !playerFolder) return {FolderKind::Current, "."};
  return {FolderKind::Player, PlayerFolder(dataHome, home)};
}

// A relative XDG_DATA_HOME is passed over: "data" with HOME=/home/a gives
// /home/a/.local/share/quorvellan.
std::string PlayerFolder(const char* dataHome, const char* home) {
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/quorvellan";
  if (home && home[0]) return std::string(home) + "/.local/share/quorvellan";
  return "";
}

std::string InstalledDataFolder(const std::string& executable) {
  for (const std::string& folder : DataFolderCandidates(executable))
    if (IsFile(fs::path(folder) / CatalogueFile)) return folder;
  return "";
}

namespace {

bool ReadShipped(const fs::path& path, std::string& contents) {
  std::ifstream in(path, std::ios::binary);
  contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as read; is_open tells it from one that could not be opened, which leaves
  // contents empty as well.
  return !in.bad() && in.is_open();
}

// Whether the name is taken in the current folder, even by a link.
bool Exists(const char* name) {
  struct stat info;
  return lstat(name, &info) == 0;
}

// Whether the current folder holds the file with these contents already.
bool Holds(const std::string& name, const std::string& contents) {
  std::string held, ignored;
  // A file that cannot be read counts as not held, so CopyShipped tries to replace it.
  return ReadFile(name, held, ignored) && held == contents;
}

// Copies the shipped files that the current folder lacks or holds otherwise, under one lock for
// them all, each replaced as every file is (a temporary of its own, renamed over the old copy):
// copies starting at once take turns, a start cut short leaves the old copies whole, and a
// folder that holds the current files already is only read, so it plays even when read-only.
bool CopyShipped(const std::vector<fs::path>& shipped, std::string& reason) {
  FileLock lock;
  for (const fs::path& source : shipped) {
    const std::string name = source.filename().string();
    std::string contents;
    if (!ReadShipped(source, contents))
      return reason = "cannot read \"" + source.string() + "\": " + std::strerror(errno), false;
    const bool fame = name == FameFile;  // copied only into a folder without the player's scores
    if (fame ? Exists(FameFile) : Holds(name, contents)) continue;
    // Taken at the first file that needs copying and kept for the rest: if only the third is out
    // of date, the first two are compared without a lock.
    if (!lock.Held() && !lock.Take(CatalogueFile, reason))
      return reason = name + ": " + reason, false;
    // Under the lock, a fame.txt that a copy started with this one has made meanwhile stays.
    if (fame && Exists(FameFile)) continue;
    if (!ReplaceFileUnder(lock, name, contents, reason))
      return reason = name + ": " + reason, false;
  }
  return true;
}

}  // namespace

bool RefreshPlayerFolder(const std::string& data, const std::string& folder, std::string& reason) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return reason = "cannot make the folder \"" + folder + "\": " + ec.message(), false;
  std::vector<fs::path> shipped;
  // Listed before the change of folder, but read after it: the paths begin with data, so a
  // relative one would then be looked up inside the player's folder.
  for (fs::directory_iterator entry(data, ec), end; !ec && entry != end; entry.increment(ec))
    if (entry->is_regular_file()) shipped.push_back(entry->path());
  if (ec) return reason = "cannot read the folder \"" + data + "\": " + ec.message(), false;
  // A descriptor of the starting folder leads back to it without relying on its path.
  const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0 || chdir(folder.c_str()) != 0) {
    reason = "cannot enter the folder \"" + folder + "\": " + std::strerror(errno);
    if (here >= 0) close(here);
    return false;
  }
  std::string why;
  const bool copied = CopyShipped(shipped, why);
  // Goes back even when copying failed. EnterPlayFolder enters the folder by the same path
  // afterwards, and a relative one would otherwise be resolved from inside it.
  const bool back = fchdir(here) == 0;
  close(here);
  if (!copied)
    return reason = "cannot copy the shipped games into \"" + folder + "\": " + why, false;
  if (!back) return reason = "cannot go back to the folder it started in", false;
  return true;
}

int ReadCommandLine(int argc, char** argv, const ProgramInfo& program, Launch& launch) {
  // Comes before parsing, since the error messages repeat arguments that may hold control bytes.
  EscapeStandardError();
  // Skips the program's name; with argc 0 the range is empty instead of starting past its end.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  std::string error;
  if (!ParseCommandLine(args, program, launch, error)) {
    std::cerr << program.name << ": " << error << '\n';
    PrintUsage(std::cerr, program);
    return 2;
  }
  if (launch.help) {
    PrintUsage(std::cout, program);
    std::cout << '\n' << program.help;
    PrintFolders(program);
    return 0;
  }
  if (launch.version) {
    std::cout << program.name << ' ' << QUORVELLAN_VERSION << '\n';
    return 0;
  }
  // No exit code: the caller goes on to play.
  return -1;
}

bool EnterPlayFolder(const Launch& launch, const ProgramInfo& program) {
  const FolderChoice choice =
      ChoosePlayFolder(launch.folder, IsFile(CatalogueFile), program.playerFolder,
                       std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (choice.kind == FolderKind::Current) return true;
  if (choice.kind == FolderKind::Player) {
    if (choice.path.empty())
      return Complain(program,
                      "no folder to play in: HOME is not set (give one with --folder DIR)");
    const std::string executable = Executable();
    const std::string data = InstalledDataFolder(executable);
    if (data.empty()) {
      std::string looked;
      for (const std::string& folder : DataFolderCandidates(executable))
        looked += (looked.empty() ? "" : " and ") + folder;
      return Complain(program, "cannot find the shipped games (no rategame.txt in " + looked +
                                   "); give a folder of games with --folder DIR");
    }
    std::string reason;
    if (!RefreshPlayerFolder(data, choice.path, reason)) return Complain(program, reason);
  }
  // A folder given with --folder is not created, so a missing one fails here.
  if (chdir(choice.path.c_str()) != 0)
    return Complain(program,
                    "cannot play in the folder \"" + choice.path + "\": " + std::strerror(errno));
  return true;
}

}  // namespace Host
