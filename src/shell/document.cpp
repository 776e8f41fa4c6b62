// Placeholder until the document viewer lands.
#include "shell/document.h"
namespace Shell {
void ShowDocument(const std::string&) {}
}  // namespace Shell
