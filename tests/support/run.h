// Runs of quorvellan-headless in a fresh folder of fixture files: whole scripts, or a live
// session that looks at a snapshot before it decides what to send next.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/snapshot.h"

namespace Support {

struct RunResult {
  int status = -1;
  std::string errors;  // what the runner wrote on standard error
};

// A new folder under the temporary folder, removed at the end unless the test failed.
class RunFolder {
 public:
  RunFolder();
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  void Write(const std::string& name, const std::string& bytes) const;
  // Writes the lines, each ended by the CR LF the program's files need.
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;
  // The whole file, or "" when it is missing.
  std::string Read(const std::string& name) const;
  // The file split at CR LF (a last line without one counts too).
  std::vector<std::string> ReadLines(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // Gives the folder and its files to the user RunUnprivileged runs as, when this one is root.
  void GiveToUnprivileged() const;
  // Runs `quorvellan-headless ARGUMENTS` in the folder.
  RunResult Run(const std::string& arguments) const;
  // Writes the script as script.txt and runs it.
  RunResult RunScript(const std::string& script) const;
  Snapshot Snap(const std::string& name) const { return ReadSnapshot(path, name); }

  std::string path;
};

// Runs the body in a child process, as a user without privileges when this one is root (root
// writes into read-only folders): true when it returned true; what it put in `said` comes back.
bool RunUnprivileged(const std::function<bool(std::string& said)>& body, std::string& said);
// Whether RunUnprivileged runs without root's privileges here (root may be kept from giving
// them up) and that user can start the headless runner.
bool CanRunUnprivileged();

// Runs the body in `copies` child processes that start it at the same moment; how many of them
// returned true.
int RunAtOnce(int copies, const std::function<bool()>& body);

// The runner reading its script line by line from a pipe (`quorvellan-headless -`).
class Session {
 public:
  explicit Session(const RunFolder& folder);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void Send(const std::string& line);
  // Sends "snap NAME" and returns the snapshot once the runner has put it in place.
  Snapshot SnapNow(const std::string& name);
  // Closes the script and returns the runner's exit status.
  int Finish();
  std::string Errors() const { return folder_.Read("runner.err"); }

 private:
  const RunFolder& folder_;
  std::FILE* pipe_ = nullptr;
  int status_ = -1;
};

}  // namespace Support
