// The text document viewer: twenty centred lines a page on a white panel.
#pragma once
#include <string>

namespace Shell {

// Shows the document page by page; returns on Next after its last page.
void ShowDocument(const std::string& name);

}  // namespace Shell
