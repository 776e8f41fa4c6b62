#include <emscripten.h>

#include <string>

namespace Host {

namespace {
// clang-format off
EM_ASYNC_JS(void, SyncSavedFiles, (), {
  await new Promise((resolve) => FS.syncfs(false, (error) => {
    if (error) console.warn('Quorvellan: saving to the browser failed: ' + error);
    resolve();
  }));
});
// clang-format on
}  // namespace

// The play folder lives in IndexedDB: a replaced file is saved there before the program goes on.
void FileReplaced(const std::string&) { SyncSavedFiles(); }

}  // namespace Host
