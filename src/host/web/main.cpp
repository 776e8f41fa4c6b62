#include <emscripten.h>

#include "app/program.h"

namespace {
// The shipped files come bundled in /bundle; the player's folder /play lives in IndexedDB, so
// fame.txt survives reloads. Games and documents are refreshed at every start, fame.txt only
// copied when the player has none yet.
// clang-format off
EM_ASYNC_JS(void, PreparePlayFolder, (), {
  FS.mkdir('/play');
  FS.mount(IDBFS, {}, '/play');
  await new Promise((resolve) => FS.syncfs(true, () => resolve()));
  for (const name of FS.readdir('/bundle')) {
    if (name === '.' || name === '..') continue;
    if (name === 'fame.txt' && FS.analyzePath('/play/fame.txt').exists) continue;
    FS.writeFile('/play/' + name, FS.readFile('/bundle/' + name));
  }
  FS.chdir('/play');
  await new Promise((resolve) => FS.syncfs(false, () => resolve()));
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
