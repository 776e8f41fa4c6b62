// Runs the headless runner on a script in a fresh folder and reads back its snapshots.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Snapshot {
  std::vector<std::string> rows;     // entries 1 to 25
  std::vector<std::uint8_t> pixels;  // 640 x 350 colour indices, row by row
  std::uint8_t palette[16][3] = {};  // the colours as shown
  int At(int x, int y) const { return pixels[y * 640 + x]; }
};

struct RunResult {
  int status = -1;
  std::string errors;                     // what the runner wrote on standard error
  std::map<std::string, Snapshot> snaps;  // by snap name
};

// Writes the files and the script into a new folder, runs the runner there and collects every snap.
RunResult RunScript(const std::map<std::string, std::string>& files, const std::string& script);
