#include <emscripten.h>

#include <string>

namespace Host {

namespace {

constexpr int ReasonBytes = 200;

// Every tab of the page keeps its own copy of the play folder in memory, and IndexedDB holds the
// player's files between visits in the records IDBFS reads at start-up: a file's timestamp, mode
// and contents under its path. Only a file the program has just replaced or made is written
// there, one record in a transaction of its own, so that nothing else this tab holds in memory
// (an older fame.txt, say) can go over what another tab has saved. A file's lock is a lock of the
// browser's, shared by the tabs of the site; once it is held, the file is read again from
// IndexedDB, so that what another tab saved meanwhile is what this one reads and adds to.
// clang-format off
EM_JS(void, DefineStorage, (), {
  if (Module.qvStorage) return;
  const Limit = 10000;  // milliseconds: a save or a read that takes longer has failed
  const why = (error) =>
    error && error.name === 'QuotaExceededError' ? "the browser's storage is full"
    : error && error.message ? error.message : String(error || 'the browser refused it');
  // Runs `work` on the store in one transaction: resolves to what it passed to `done` once the
  // transaction is complete; rejects when it is aborted, refused, or not over within the limit.
  const transact = (mode, work) => new Promise((resolve, reject) => {
    IDBFS.getDB('/play', (error, db) => {
      if (error) return reject(error);
      let transaction, result, timer;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], mode);
        timer = setTimeout(() => {
          try { transaction.abort(); } catch (ignored) {}
          reject(new Error('the browser did not answer in time'));
        }, Limit);
        transaction.oncomplete = () => { clearTimeout(timer); resolve(result); };
        transaction.onabort = () => { clearTimeout(timer); reject(transaction.error); };
        work(transaction.objectStore(IDBFS.DB_STORE_NAME), (value) => { result = value; });
      } catch (thrown) {
        clearTimeout(timer);
        reject(thrown);
      }
    });
  });
  const get = (path) => transact('readonly', (store, done) => {
    store.get(path).onsuccess = (event) => done(event.target.result);
  });
  const put = (path, entry) => {
    FS.writeFile(path, entry.contents);
    FS.utime(path, entry.timestamp, entry.timestamp);
  };
  // The files storage holds in a folder that the memory's copy lacks: another tab saved them.
  const addSaved = (path) => transact('readonly', (store, done) => {
    const within = IDBKeyRange.bound(path + '/', path + '0', false, true);  // '0' follows '/'
    const keys = store.getAllKeys(within), values = store.getAll(within);
    values.onsuccess = () => done({ keys: keys.result, values: values.result });
  }).then((saved) => saved.keys.forEach((key, i) => {
    if (FS.isFile(saved.values[i].mode) && !FS.analyzePath(key).exists) put(key, saved.values[i]);
  }));
  // The memory's copy of a file becomes storage's, or goes when storage has none; a folder gains
  // the files saved in it meanwhile.
  const load = async (path, keepUnsaved) => {
    if (FS.analyzePath(path).exists && FS.isDir(FS.stat(path).mode)) return addSaved(path);
    const entry = await get(path);
    if (entry && FS.isFile(entry.mode)) {
      put(path, entry);
    } else if (!keepUnsaved && FS.analyzePath(path).exists) {
      FS.unlink(path);
    }
  };
  const record = (path) => {
    const stat = FS.stat(path);
    return FS.isDir(stat.mode) ? { timestamp: stat.mtime, mode: stat.mode }
      : { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
  };
  Module.qvStorage = {
    why,
    // Saves the file, and its folder when it stands in one; on failure the memory's copy is
    // put back as storage holds it, and the reason is thrown.
    async save(name) {
      const path = FS.cwd() + '/' + name;
      const slash = name.lastIndexOf('/');
      const paths = slash > 0 ? [FS.cwd() + '/' + name.slice(0, slash), path] : [path];
      const records = paths.map(record);
      try {
        await transact('readwrite', (store) => paths.forEach((key, i) => store.put(records[i], key)));
      } catch (error) {
        try { await load(path, false); } catch (ignored) {}
        throw error;
      }
    },
    // The memory's copy of the file as storage holds it now; a file storage has never held (the
    // shipped fame.txt of a first visit) stays as it is.
    refresh(name) { return load(FS.cwd() + '/' + name, true); },
  };
});

EM_ASYNC_JS(int, SaveToStorage, (const char* file, char* reason, int size), {
  try {
    await Module.qvStorage.save(UTF8ToString(file));
    return 1;
  } catch (error) {
    stringToUTF8(Module.qvStorage.why(error), reason, size);
    return 0;
  }
});

EM_ASYNC_JS(int, TakeBrowserLock, (const char* file, char* reason, int size), {
  const name = 'quorvellan:' + UTF8ToString(file);
  Module.qvLocks = Module.qvLocks || {};
  if (navigator.locks) {
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), 5000);
    try {
      await new Promise((held, refused) => navigator.locks.request(
        name, { signal: giveUp.signal }, () => new Promise((release) => {
          Module.qvLocks[name] = release;
          held();
        })).catch(refused));
    } catch (error) {
      stringToUTF8('another tab is saving it', reason, size);
      return 0;
    } finally {
      clearTimeout(timer);
    }
  }
  try {
    await Module.qvStorage.refresh(UTF8ToString(file));
    return 1;
  } catch (error) {
    stringToUTF8('cannot read what the browser holds: ' + Module.qvStorage.why(error), reason, size);
    const release = Module.qvLocks[name];
    delete Module.qvLocks[name];
    if (release) release();
    return 0;
  }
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

// Runs a hook's script: false, with the reason it gave, when it failed.
template <typename Script>
bool Succeeds(Script script, const std::string& name, std::string& reason) {
  DefineStorage();
  char why[ReasonBytes] = "";
  if (script(name.c_str(), why, ReasonBytes)) return true;
  reason = why;
  return false;
}

}  // namespace

bool FileReplaced(const std::string& name, std::string& reason) {
  return Succeeds(SaveToStorage, name, reason);
}

bool FileLockTaken(const std::string& name, std::string& reason) {
  return Succeeds(TakeBrowserLock, name, reason);
}

void FileLockReleased(const std::string& name) { ReleaseBrowserLock(name.c_str()); }

}  // namespace Host
