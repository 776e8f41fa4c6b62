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

// Every tab of the page keeps its own copy of the play folder in memory. A file's lock is a lock
// of the browser's, shared by the tabs of the site; once it is held, the folder is read again from
// IndexedDB, so that what another tab saved meanwhile is what this one reads and adds to.
EM_ASYNC_JS(void, TakeBrowserLock, (const char* file), {
  const name = 'quorvellan:' + UTF8ToString(file);
  Module.qvLocks = Module.qvLocks || {};
  if (navigator.locks)
    await new Promise((held) => navigator.locks.request(name, () => new Promise((release) => {
      Module.qvLocks[name] = release;
      held();
    })));
  await new Promise((resolve) => FS.syncfs(true, (error) => {
    if (error) console.warn('Quorvellan: reading the saved files failed: ' + error);
    resolve();
  }));
});

EM_JS(void, ReleaseBrowserLock, (const char* file), {
  const name = 'quorvellan:' + UTF8ToString(file);
  const release = Module.qvLocks && Module.qvLocks[name];
  if (release) {
    delete Module.qvLocks[name];
    release();
  }
});
// clang-format on
}  // namespace

// The play folder lives in IndexedDB: a replaced file is saved there before the program goes on.
void FileReplaced(const std::string&) { SyncSavedFiles(); }

void FileLockTaken(const std::string& name) { TakeBrowserLock(name.c_str()); }

void FileLockReleased(const std::string& name) { ReleaseBrowserLock(name.c_str()); }

}  // namespace Host
