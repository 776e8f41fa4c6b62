/*
 * Runs a script in a folder of its own and turns each PNG left there into a snapshot, keyed by the
 * file name without its extension.
 */
#include "snapshot.h"

#include <filesystem>

#include "support/run.h"
#include "support/snapshot.h"

namespace fs = std::filesystem;

RunResult RunScript(const std::map<std::string, std::string>& files, const std::string& script) {
  Support::RunFolder folder;
  for (const auto& [name, contents] : files) folder.Write(name, contents);
  const Support::RunResult run = folder.RunScript(script);
  RunResult result;
  result.status = run.status;
  result.errors = run.errors;
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    if (entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    const Support::Snapshot read = folder.Snap(name);
    // A picture of another size is left out, so a test sees it as a missing snap.
    if (read.width != 640 || read.pixels.size() != 640u * 350u) continue;
    Snapshot snap;
    snap.pixels = read.pixels;
    for (int i = 0; i < 16; ++i)
      for (int c = 0; c < 3; ++c) snap.palette[i][c] = read.palette[i][c];
    // The rows as the runner wrote them: without the blanks the reading pads them with.
    snap.rows.resize(26);
    // Screen rows count from 1, so entry 0 stays empty, as does a row the reading lacks.
    for (int row = 1; row <= 25 && row < int(read.rows.size()); ++row)
      snap.rows[row] = read.Text(row);
    result.snaps[name] = snap;
  }
  return result;
}
