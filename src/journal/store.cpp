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
  if (!Host::MakeFolder(ReviewFolder, reason) ||
      !Host::CreateFile(ReviewName(finished), ReviewText(game, finished), reason)) {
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
