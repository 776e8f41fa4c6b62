// Writing the player's records: each file is replaced whole, so a failure leaves the old one.

#include "host/i_files.h"
#include "journal/records.h"

namespace Journal {

namespace {

// The history so far: a missing file starts with the header; a file that cannot be read is
// left alone rather than replaced by one without its games.
bool HistorySoFar(std::string& text, std::string& reason) {
  const Host::ReadResult read = Host::ReadFileIfThere(HistoryFile, text, reason);
  if (read == Host::ReadResult::Failed) return false;
  if (read == Host::ReadResult::Missing) text.clear();
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  if (text.empty()) text = HistoryHeader();
  return true;
}

// Copies of the program finishing the same game in the same second each keep their review: a
// name taken already gives way to the next free one, "..._game05-2.pgn".
bool SaveReview(const Game& game, const Finished& finished, std::string& reason) {
  if (!Host::MakeFolder(ReviewFolder, reason)) return false;
  const std::string name = ReviewName(finished), text = ReviewText(game, finished);
  const std::string stem = name.substr(0, name.size() - 4);
  for (int n = 1; n <= 99; ++n) {
    if (Host::CreateFile(n == 1 ? name : stem + "-" + std::to_string(n) + ".pgn", text, reason))
      return true;
    if (reason != "it is there already") return false;
  }
  return false;
}

}  // namespace

// history.csv is read and written back under its lock, so that copies of the program finishing
// games at the same time keep each other's lines.
std::string SaveGame(const Game& game, const Finished& finished) {
  std::string failed, why, text, reason;
  Host::FileLock lock;
  if (!lock.Take(HistoryFile, reason) || !HistorySoFar(text, reason) ||
      !Host::ReplaceFile(HistoryFile, text + HistoryLine(finished), reason))
    failed = HistoryFile, why = reason;
  lock.Release();
  if (!SaveReview(game, finished, reason)) {
    failed += (failed.empty() ? "" : ", ") + std::string("the review");
    if (why.empty()) why = reason;
  }
  return failed.empty() ? "" : "NOT SAVED: " + failed + "\n" + why;
}

std::vector<Finished> LoadHistory() {
  std::string text, reason;
  if (!Host::ReadFile(HistoryFile, text, reason)) return {};
  return ReadHistory(text);
}

}  // namespace Journal
