// Any document through the viewer: HINTS from the main menu, every page by Next, and back to
// the menu after the last.
#include <algorithm>

#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Fuzz::Bytes(data, size);
  Fuzz::PutFile("hints.txt", bytes);
  // Every line end may start a line: enough Nexts for all the pages, and one more.
  const auto ends =
      std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r');
  const std::string script =
      "key n\nkey 3\n" + Fuzz::Repeat("key n", int(ends / 20) + 2) + "key 5\n";  // then QUIT
  Fuzz::Require(Fuzz::RunProgram(script) == 0, "the document did not end in the menu");
  return 0;
}
