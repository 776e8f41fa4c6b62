// Runs the headless runner in a fresh folder of its own, for tests of whole runs.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct HeadlessRun {
  int status = -1;
  std::string errors;
};

class RunFolder {
 public:
  RunFolder() {
    char name[] = "/tmp/quorvellan-run-XXXXXX";
    path = mkdtemp(name) ? name : "";
  }
  ~RunFolder() { std::system(("rm -rf '" + path + "'").c_str()); }

  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream(path + "/" + name, std::ios::binary) << contents;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(path + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Runs `quorvellan-headless ARGUMENTS` in the folder.
  HeadlessRun Run(const std::string& arguments) const {
    const std::string command =
        "cd '" + path + "' && '" QUORVELLAN_HEADLESS "' " + arguments + " >/dev/null 2>stderr.log";
    HeadlessRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.errors = Read("stderr.log");
    return run;
  }
  // Runs a script file written into the folder.
  HeadlessRun RunScript(const std::string& script) const {
    Write("script.txt", script);
    return Run("script.txt");
  }

  std::string path;
};
