// Engine results kept between runs, so that a collection made again with other settings is
// not searched again.
#pragma once
#include <string>
#include <unordered_map>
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
  bool Find(const Search& search, Result& result) const;
  // Keeps the result, in memory and at the end of the file.
  void Keep(const Search& search, const Result& result);
  bool IsOpen() const { return !path.empty(); }

 private:
  std::string Key(const Search& search) const;
  std::string path, engine;
  std::unordered_map<std::string, Result> known;
};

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
