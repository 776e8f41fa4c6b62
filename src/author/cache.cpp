/*
 * Keeps engine results in a text file and in memory, so that a search already answered is not run
 * again. Key hashes the engine, its hash size and the search into the name a result is stored
 * under; Find looks in memory, and Keep adds to memory and to the end of the file. Open has to
 * come first with a started pool, because the engine's name is part of each key. RunCached serves
 * a fixed list of searches, Session and RunChains searches that depend on earlier results.
 */
#include "author/cache.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "author/system.h"

namespace Author::Analysis {

namespace {

// The file holds one search a line: the key, 16 hexadecimal digits of a 64-bit FNV-1a hash of
// the search's description, a blank, and the result: its lines joined by ";", each "cp N" or
// "mate N" and the moves in coordinates, or "-" for a position without moves. Lines that do
// not read so (cut short by a run that stopped) are skipped.
std::string Hash(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  char digits[17];
  // Padding with zeros keeps the key at 16 digits; Open looks for the blank exactly there.
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(h));
  return digits;
}

std::string Write(const Result& result) {
  if (result.empty()) return "-";
  std::string text;
  for (const Line& line : result) {
    if (!text.empty()) text += ";";
    text += (line.score.mate ? "mate " : "cp ") + std::to_string(line.score.value);
    for (const auto& m : line.pv) text += " " + m;
  }
  return text;
}

bool Read(const std::string& text, Result& result) {
  result.clear();
  if (text == "-") return true;
  std::istringstream lines(text);
  for (std::string one; std::getline(lines, one, ';');) {
    std::istringstream in(one);
    std::string kind;
    Line line;
    if (!(in >> kind >> line.score.value) || (kind != "cp" && kind != "mate")) return false;
    line.score.mate = kind == "mate";
    for (std::string m; in >> m;) line.pv.push_back(m);
    // A line without moves is taken as damaged; Write marks a position without moves by a dash
    // instead.
    if (line.pv.empty()) return false;
    result.push_back(line);
  }
  return !result.empty();
}

}  // namespace

std::string Cache::Key(const Search& s) const {
  std::string text = engine + "|" + s.fen + "|";
  for (const auto& m : s.moves) text += m + " ";
  text += "|" + std::to_string(s.depth) + "|" + std::to_string(s.lines) + "|";
  for (const auto& m : s.only) text += m + " ";
  // Added only for player searches, so the key of a plain search does not depend on the answer
  // number.
  if (s.nodes || s.elo)
    text += "|nodes " + std::to_string(s.nodes) + "|elo " + std::to_string(s.elo) + "|answer " +
            std::to_string(s.answer);
  return Hash(text);
}

bool Cache::Open(const std::string& file, const Pool& pool, std::string& reason) {
  const auto slash = file.find_last_of('/');
  if (slash != std::string::npos && !MakeFolders(file.substr(0, slash), reason)) return false;
  // Set only once the folder exists, as IsOpen goes by it.
  path = file;
  engine = pool.Name() + "|hash " + std::to_string(pool.Hash());
  std::string text, ignored;
  if (!ReadTextFile(path, text, ignored)) return true;
  // Without any newline, find_last_of gives npos, npos + 1 wraps to 0 and the whole text is
  // erased.
  if (!text.empty() && text.back() != '\n') {  // a run stopped in mid-line: drop that line and
    text.erase(text.find_last_of('\n') + 1);   // start the next result on a line of its own
    AppendToFile(path, "\n", ignored);
  }
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const auto blank = line.find(' ');
    Result result;
    // Results of other engines are loaded as well, but their keys differ, so Find does not meet
    // them. Of two lines with one key the later wins.
    if (blank == 16 && Read(line.substr(17), result)) known[line.substr(0, 16)] = result;
  }
  return true;
}

bool Cache::Find(const std::string& key, Result& result, bool* here) const {
  const std::lock_guard<std::mutex> hold(lock);
  const auto found = known.find(key);
  if (found == known.end()) return false;
  result = found->second;
  // insert reports whether the key is new: the first Find of a key kept by an earlier run sets
  // before to false, a second one to true. A hit in Missing counts as asking too.
  const bool before = !asked.insert(key).second;
  if (here) *here = before;
  return true;
}

void Cache::Keep(const std::string& key, const Result& result) {
  const std::lock_guard<std::mutex> hold(lock);
  known[key] = result;
  asked.insert(key);
  std::string ignored;
  // Appending under the lock keeps the lines of two threads from mixing. A failed write is
  // ignored; the result still serves from memory.
  AppendToFile(path, key + " " + Write(result) + "\n", ignored);
}

std::string CachePath() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/quorvellan/analysis.txt";
  if (home && *home) return std::string(home) + "/.cache/quorvellan/analysis.txt";
  return "";
}

std::vector<std::size_t> Missing(const Cache* cache, const std::vector<Search>& searches) {
  std::vector<std::size_t> where;
  Result ignored;
  for (std::size_t i = 0; i < searches.size(); ++i)
    if (!cache || !cache->Find(searches[i], ignored)) where.push_back(i);
  return where;
}

bool RunCached(Pool& pool, Cache* cache, const std::vector<Search>& searches,
               std::vector<Result>& results, std::string& reason, const Pool::Progress& progress,
               std::vector<double>* seconds) {
  results.assign(searches.size(), {});
  if (seconds) seconds->assign(searches.size(), 0);
  const std::vector<std::size_t> where = Missing(cache, searches);
  std::vector<Search> missing;
  for (std::size_t i : where) missing.push_back(searches[i]);
  for (std::size_t i = 0; cache && i < searches.size(); ++i) cache->Find(searches[i], results[i]);
  // Each result is kept as soon as it is found, so that a run cut short keeps its work.
  std::vector<Result> found;
  // k counts in missing, not in searches. Pool::Run calls this under its own lock.
  auto keep = [&](std::size_t k, const Result& result) {
    if (cache) cache->Keep(missing[k], result);
  };
  if (!missing.empty() && !pool.Run(missing, found, reason, progress, keep)) return false;
  for (std::size_t k = 0; k < missing.size(); ++k) {
    // With three searches and the middle one cached, where is {0, 2} and found[1] goes to
    // results[2].
    results[where[k]] = found[k];
    if (seconds) (*seconds)[where[k]] = pool.Seconds()[k];
  }
  return true;
}

}  // namespace Author::Analysis

namespace Author::Analysis {

bool Session::Run(const Search& search, Result& result) {
  const std::string key = cache ? cache->Key(search) : "";
  bool here = false;
  if (cache && cache->Find(key, result, &here)) {
    // A result this run has asked for or kept before adds to neither count.
    searches += !here, cached += !here;
    return true;
  }
  ++searches;
  const auto start = std::chrono::steady_clock::now();
  const bool ok = RunOn(engine, search, result, true);
  seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (ok && cache) cache->Keep(key, result);
  return ok;
}

bool RunChains(Pool& pool, Cache* cache, std::size_t count, const Chain& chain,
               const std::function<void(std::size_t index, const Session& session)>& done,
               std::string& reason) {
  std::mutex lock;
  const bool ran = pool.Each(count, [&](std::size_t i, Child& engine) {
    Session session(engine, cache);
    const bool ok = chain(i, session);
    const std::lock_guard<std::mutex> hold(lock);
    if (ok && done) done(i, session);
    return ok;
  });
  // A false from chain is read as an engine that stopped, so a chain must return it for nothing
  // else.
  if (!ran) reason = "the engine " + pool.Path() + " stopped answering";
  return ran;
}

}  // namespace Author::Analysis
