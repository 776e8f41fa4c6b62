#include <emscripten.h>

#include "app/program.h"

namespace {
// The shipped files come bundled in /bundle; the player's folder /play lives in IndexedDB, so
// fame.txt survives reloads. Games and documents are copied into memory at every start, fame.txt
// only when the player has none yet. Nothing is written to IndexedDB here: only the files the
// program saves go there, one by one (files.cpp), so a tab starting while another saves cannot
// put an older copy back.
// clang-format off
EM_ASYNC_JS(void, PreparePlayFolder, (), {
  FS.mkdir('/play');
  // An fsync in emscripten's file system writes the whole mount to IndexedDB: here it writes
  // nothing, for files.cpp saves each file by itself once it is renamed into place.
  const PlayFS = Object.assign({}, IDBFS, {
    syncfs: (mount, populate, done) => (populate ? IDBFS.syncfs(mount, true, done) : done(null)),
  });
  FS.mount(PlayFS, {}, '/play');
  await new Promise((resolve) => FS.syncfs(true, () => resolve()));
  for (const name of FS.readdir('/bundle')) {
    if (name === '.' || name === '..') continue;
    if (name === 'fame.txt' && FS.analyzePath('/play/fame.txt').exists) continue;
    FS.writeFile('/play/' + name, FS.readFile('/bundle/' + name));
  }
  FS.chdir('/play');
  Module.qv.attach();
});

EM_JS(void, ShowEndedPage, (), { Module.qv.ended('Quorvellan has ended.'); });
EM_JS(int, RestartRequested, (), { return Module.qv.takeRestart() ? 1 : 0; });
// clang-format on
}  // namespace

int main() {
  PreparePlayFolder();
  for (;;) {
    if (App::RunProgram() != 1) ShowEndedPage();
    while (!RestartRequested()) emscripten_sleep(100);
  }
}
