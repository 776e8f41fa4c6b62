/*
 * Drives the headless program as a child process in a folder of fixture files and turns its
 * snapshot files back into text rows and pixels. A test fills a new folder, then either runs a
 * whole script in one go or keeps a Session open and feeds it lines through a pipe. SnapNow is
 * where the two processes meet, as it waits for the files to be complete. On top of this sit a
 * fixture catalogue and helpers that play it, to be called in screen order: OpenGame, the steps to
 * the first question, then the answers. The folder must outlive the session, whose runner works
 * and logs there.
 */
#include "harness.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace Quizb {

namespace {

std::string PathOf(const std::string& folder, const std::string& name) {
  return folder + "/" + name;
}

std::vector<std::string> ReadTextRows(const std::string& path) {
  // 26 entries let the index equal the screen row, with rows[0] left empty. A missing file or a
  // short one leaves the remaining rows empty too.
  std::vector<std::string> rows(26);
  std::ifstream in(path);
  std::string line;
  for (int r = 1; r <= 25 && std::getline(in, line); ++r) rows[r] = line;
  return rows;
}

std::vector<std::uint8_t> ReadIndexedPng(const std::string& path) {
  // Starts at index 0 throughout, so an image smaller than 640 x 350 leaves the rest 0; a larger
  // one is clipped by the loops below.
  std::vector<std::uint8_t> pixels(640 * 350, 0);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::runtime_error("no snapshot " + path);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so the reader and the file are released
  // here before the exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    throw std::runtime_error("bad snapshot " + path);
  }
  png_init_io(png, file);
  // Packing spreads pixels of 1, 2 or 4 bits to one byte each, which is what makes rows[y][x] a
  // single colour index.
  png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
  png_bytepp rows = png_get_rows(png, info);
  const int width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  for (int y = 0; y < height && y < 350; ++y)
    for (int x = 0; x < width && x < 640; ++x) pixels[y * 640 + x] = rows[y][x];
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return pixels;
}

// The runner writes the PNG first and then the 25 text rows, each ended by a line feed: the
// snapshot is whole once the text has all 25.
bool WaitForSnap(const std::string& folder, const std::string& name) {
  // 3000 tries with 5 ms between them give the runner at least 15 seconds. A file that is not
  // there yet reads as "" and simply counts no line feeds.
  for (int tries = 0; tries < 3000; ++tries) {
    const std::string text = ReadRaw(folder, name + ".txt");
    if (std::count(text.begin(), text.end(), '\n') >= 25) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A run ended by a signal has no exit code and gives -1.
int ExitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// The cd comes first, so the script name and both output files are relative to the folder. With
// exec the runner takes the shell's place, and its own end, by exit or by signal, is what the
// caller's wait sees.
std::string RunnerCommand(const std::string& folder, const std::string& script) {
  return "cd '" + folder + "' && exec '" QUORVELLAN_HEADLESS "' " + script +
         " >runner.out 2>runner.err";
}

}  // namespace

std::string NewFolder() {
  // mkdtemp replaces the X's in this buffer, so the same string then holds the name of the folder
  // made.
  std::string pattern = (fs::temp_directory_path() / "quizb-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

void RemoveFolderUnlessFailed(const std::string& folder) {
  std::error_code ignored;
  // Owner rights come back first, because entries cannot be removed from a folder that lacks write
  // permission. Errors are ignored here, so cleaning up does not throw over them.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
  if (!::testing::Test::HasFailure()) fs::remove_all(folder, ignored);
}

void WriteLines(const std::string& folder, const std::string& name,
                const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  WriteRaw(folder, name, bytes);
}

void WriteRaw(const std::string& folder, const std::string& name, const std::string& bytes) {
  // Binary mode keeps CR LF as given. The temporary stream closes at the end of the statement, so
  // the bytes are written out before a runner is started on them.
  std::ofstream(PathOf(folder, name), std::ios::binary) << bytes;
}

std::string ReadRaw(const std::string& folder, const std::string& name) {
  std::ifstream in(PathOf(folder, name), std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// "a\r\nb" gives "a" and "b", and a closing CR LF adds no empty line after it. A lone line feed
// does not split and stays inside its line.
std::vector<std::string> ReadCrLfLines(const std::string& folder, const std::string& name) {
  const std::string bytes = ReadRaw(folder, name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

bool Exists(const std::string& folder, const std::string& name) {
  return fs::exists(PathOf(folder, name));
}

std::string Snap::Cells(int row, int column, int length) const {
  std::string text = rows[row];
  // Pads just far enough for the cells asked for: column 8 and length 7 need 14 characters. The
  // resize must not shorten a longer row, hence the max.
  text.resize(std::max<std::size_t>(text.size(), column - 1 + length), ' ');
  return text.substr(column - 1, length);
}

// Cells are 8 x 14 pixels and both end columns count: row 2, columns 2 to 3 covers y 14 to 27 and
// x 8 to 23.
int Snap::CountInRow(int row, int first, int last, int colour) const {
  int count = 0;
  for (int y = 14 * (row - 1); y < 14 * row; ++y)
    for (int x = 8 * (first - 1); x < 8 * last; ++x) count += Pixel(x, y) == colour;
  return count;
}

Session::Session(const std::string& folder) : folder_(folder) {
  // Opened for writing, the pipe becomes the runner's standard input, and Send writes the script
  // lines to it.
  pipe_ = popen(RunnerCommand(folder, "-").c_str(), "w");
  if (!pipe_) throw std::runtime_error("cannot start the runner");
}

Session::~Session() {
  if (pipe_) Finish();
}

void Session::Send(const std::string& line) {
  std::fputs((line + "\n").c_str(), pipe_);
  // Without the flush a line could sit in this process's buffer while SnapNow waits for a snapshot
  // the runner was never asked for.
  std::fflush(pipe_);
}

Snap Session::SnapNow(const std::string& name) {
  // Files left by an earlier snapshot of the same name must go first, or WaitForSnap would take
  // the old text as the new one.
  fs::remove(PathOf(folder_, name + ".txt"));
  fs::remove(PathOf(folder_, name + ".png"));
  Send("snap " + name);
  if (!WaitForSnap(folder_, name))
    throw std::runtime_error("no snapshot " + name + ": " + Errors());
  return ReadSnap(folder_, name);
}

int Session::Finish() {
  // pclose ends the runner's input and waits for it to exit. Clearing the pointer afterwards lets
  // a second call, or the destructor, return without closing twice; the status is kept.
  if (pipe_) status_ = ExitStatus(pclose(pipe_));
  pipe_ = nullptr;
  return status_;
}

std::string Session::Errors() const { return ReadRaw(folder_, "runner.err"); }

int RunScript(const std::string& folder, const std::string& script) {
  WriteRaw(folder, "script.txt", script);
  return ExitStatus(std::system(RunnerCommand(folder, "script.txt").c_str()));
}

Snap ReadSnap(const std::string& folder, const std::string& name) {
  Snap snap;
  snap.rows = ReadTextRows(PathOf(folder, name + ".txt"));
  snap.pixels = ReadIndexedPng(PathOf(folder, name + ".png"));
  return snap;
}

// Choice k is looked for on row 2k from column 8, so (3) is on row 6. Just the label's length is
// compared, so a text that begins another choice matches that one too.
int SlotOf(const Snap& snap, const std::string& text) {
  for (int k = 1; k <= 4; ++k) {
    const std::string label = "(" + std::to_string(k) + ") " + text;
    if (snap.Cells(2 * k, 8, int(label.size())) == label) return k;
  }
  return 0;
}

}  // namespace Quizb

namespace Quizb {

// A question line joins the move, its points and the candidates: "g1f35Nf3 Nc3 Bc4 d4" is g1f3, 5
// points and four choices. The line after it is the explanation.
const std::vector<std::string> TwoQuestionGame = {"e2e4",
                                                  "e7e5",
                                                  "g1f35Nf3 Nc3 Bc4 d4",
                                                  "Develops the knight",
                                                  "b8c6",
                                                  "f1b57Bb5 Bc4 Be2 d4",
                                                  "The Spanish opening",
                                                  "g8f6"};
const std::vector<std::string> FirstCandidates = {"Nf3", "Nc3", "Bc4", "d4"};
const std::vector<std::string> SecondCandidates = {"Bb5", "Bc4", "Be2", "d4"};

namespace {
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

void WriteCatalogue(const std::string& folder, const std::vector<std::string>& record) {
  std::vector<std::string> lines;
  // An entry takes two lines, the record's file name and then the description. The first twenty
  // entries fill page 1, so the Olympiad games start on page 2.
  for (int g = 1; g <= 20; ++g) {
    lines.push_back("game.txt");
    lines.push_back(TwoDigits(g) + " Alpha-Beta Town 1990  1-0");
  }
  for (int g = 1; g <= 20; ++g) {
    lines.push_back("ogame.txt");
    lines.push_back(TwoDigits(g) + " Red-Blue Land 1956  1-0");
  }
  WriteLines(folder, "rategame.txt", lines);
  WriteLines(folder, "game.txt", record);
  WriteLines(folder, "ogame.txt", record);
}

void OpenGame(Session& session, int page, int row, const std::string& date,
              const std::string& clock) {
  session.Send("clock " + clock);
  session.Send("date " + date);
  session.Send("key n");  // the title screen's Next
  session.Send("key 4");  // PLAY
  if (page == 2) session.Send("key n");
  // Row r takes r - 1 presses, counted from a highlight that starts on row 1.
  for (int r = 1; r < row; ++r) session.Send("key down");
  session.Send("key enter");
}

void StepToFirstQuestion(Session& session) {
  for (int line = 1; line <= 3; ++line) session.Send("key space");
}

int AnswerByDigit(Session& session, const std::string& name,
                  const std::vector<std::string>& choices, bool right) {
  const Snap snap = session.SnapNow(name);
  // The right answer must come first in choices; its slot is read from the screen, not assumed.
  const int correct = SlotOf(snap, choices[0]);
  EXPECT_NE(correct, 0) << "no choice reads " << choices[0] << " in " << name;
  // The wrong slot is the next one round, 1 to 2 and 4 to 1, so it stays within 1 to 4 and differs
  // from the right one.
  const int slot = right ? correct : correct % 4 + 1;
  session.Send("key " + std::to_string(slot));
  return slot;
}

void PlayToHallOfFame(Session& session, bool firstRight, bool secondRight) {
  StepToFirstQuestion(session);
  AnswerByDigit(session, "question1", FirstCandidates, firstRight);
  AnswerByDigit(session, "question2", SecondCandidates, secondRight);
  session.Send("key n");  // past "YOU HAVE FINISHED! "
  session.Send("key n");  // past the rating screen
}

// An all-blank row returns early, since there is no first character to cut from.
std::string Trimmed(const std::string& row) {
  const std::size_t first = row.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

}  // namespace Quizb
