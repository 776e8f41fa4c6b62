// Engine results kept between runs, so that a collection made again with other settings is
// not searched again.
#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "author/analysis.h"

namespace Author::Analysis {

// A search's result is found by everything it depends on: the engine and its hash size, the
// position and the moves that lead to it, the depth, the number of lines and the moves
// searched, and for an engine player its nodes, rating and answer number. Every search starts
// with a cleared hash, so a kept result is the one the engine would give again; an engine
// player draws its move at random, so its kept answer is the sample the next run reads back.
class Cache {
 public:
  // Reads the results the file keeps for the pool's engine and hash (a missing file keeps
  // none); false, with the reason, when its folder cannot be made.
  bool Open(const std::string& path, const Pool& pool, std::string& reason);
  bool Find(const Search& search, Result& result) const { return Find(Key(search), result); }
  // Keeps the result, in memory and at the end of the file.
  void Keep(const Search& search, const Result& result) { Keep(Key(search), result); }
  bool IsOpen() const { return !path.empty(); }
  std::string Key(const Search& search) const;
  // The same, by key; safe to call from several threads at once. `here`, when given, tells
  // whether this run has asked for or kept the result before.
  bool Find(const std::string& key, Result& result, bool* here = nullptr) const;
  void Keep(const std::string& key, const Result& result);

 private:
  std::string path, engine;
  std::unordered_map<std::string, Result> known;
  mutable std::unordered_set<std::string> asked;
  mutable std::mutex lock;
};

// Searches of one position run one after another on one engine, each as the next decides,
// each from a cleared hash, so that its result depends only on the search and the hash size.
// (Keeping the hash between them was measured to save little, and made the results differ
// from those of the same searches run alone, as review runs them.)
class Session {
 public:
  Session(Child& engine, Cache* cache) : engine(engine), cache(cache) {}
  // Runs the search, or takes it from the cache; false when the engine stops answering.
  bool Run(const Search& search, Result& result);
  // The searches asked (but those this run asked before, in another session), and those the
  // cache file answered.
  int searches = 0, cached = 0;
  double seconds = 0;  // the engine's time

 private:
  Child& engine;
  Cache* cache;
};

// Runs chain(i, session) for each i below `count`, each in a session of its own on one of the
// pool's engines, the engines in parallel; done(i, session) is told each session's work as it
// ends, one at a time. False, with the reason, when an engine stops answering.
using Chain = std::function<bool(std::size_t index, Session& session)>;
bool RunChains(Pool& pool, Cache* cache, std::size_t count, const Chain& chain,
               const std::function<void(std::size_t index, const Session& session)>& done,
               std::string& reason);

// The cache file: $XDG_CACHE_HOME/quorvellan/analysis.txt, else ~/.cache/quorvellan/...;
// "" when neither variable is set.
std::string CachePath();

// The searches of `searches` that the cache does not hold (all of them without a cache).
std::vector<std::size_t> Missing(const Cache* cache, const std::vector<Search>& searches);
// Runs on the pool the searches the cache does not hold and keeps their results; the
// progress counts the searches run. `seconds`, when given, gets the time each search took its
// engine (0 for one from the cache).
bool RunCached(Pool& pool, Cache* cache, const std::vector<Search>& searches,
               std::vector<Result>& results, std::string& reason,
               const Pool::Progress& progress = {}, std::vector<double>* seconds = nullptr);

}  // namespace Author::Analysis
