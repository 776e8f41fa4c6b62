// Any headless script: every line through the parser, then the whole script (read at once or
// line by line as from a pipe) drives the program on the shipped games. Scripts that take
// snapshots are only parsed, so that the play folder stays as shipped.
#include <sstream>
#include <vector>

#include "harness.h"
#include "host/headless/runner.h"

namespace {

bool TakesSnapshots(const std::string& script) {
  std::istringstream in(script);
  bool snaps = false;
  for (std::string line, error; std::getline(in, line);) {
    std::vector<Headless::Step> steps;
    if (!Headless::ParseLine(line, steps, error)) continue;
    for (const Headless::Step& step : steps) snaps |= step.op == Headless::Op::Snap;
  }
  return snaps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script = Fuzz::Bytes(data, size);
  if (TakesSnapshots(script)) return 0;
  Fuzz::RestoreShipped("fame.txt");
  const int status = Fuzz::RunProgram(script, Fuzz::InputHash(script) & 1);
  Fuzz::Require(status >= 0 && status <= 2, "the program ran an hour without waiting for input");
  return 0;
}
