// quorvellan-headless SCRIPT: runs the program driven by a script file, or `-` for stdin.
#include <fstream>
#include <iostream>

#include "host/headless/runner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quorvellan-headless SCRIPT (a file, or - for standard input)\n";
    return 2;
  }
  const std::string path = argv[1];
  if (path == "-") {
    Headless::LoadScript(std::cin, true);
    return Headless::RunScript();
  }
  std::ifstream script(path);
  if (!script) {
    std::cerr << "quorvellan-headless: cannot open script \"" << path << "\"\n";
    return 2;
  }
  Headless::LoadScript(script, false);
  return Headless::RunScript();
}
