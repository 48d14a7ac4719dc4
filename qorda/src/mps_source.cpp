// The MPS file as CoinMpsIO is given it. The file is read by blocks into one buffer
// that is used again and again, each line checked and scanned for the sections the
// reader does not know; only a file that has one is read a second time, into a copy.
// Nothing grows with the file: a copy of a large file made in memory cost more than the
// MPS reader itself.
#include "mps_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "file_checks.h"

namespace qorda {

namespace {

// A file's lines without their '\n', read by blocks; a line that runs over a block's
// end is gathered in a string of its own.
class LineReader {
 public:
  explicit LineReader(const char* fileName) : fd_(::open(fileName, O_RDONLY | O_CLOEXEC)) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool open() const { return fd_ >= 0; }
  bool failed() const { return failed_; }

  // The next line; false at the end of the file or on a read error.
  bool next(std::string_view& line) {
    if (carried_) carry_.clear();
    carried_ = false;
    for (;;) {
      const char* from = block_.data() + at_;
      const std::string_view rest(from, end_ - at_);
      const std::size_t newline = rest.find('\n');
      if (newline != std::string_view::npos) {
        at_ += newline + 1;
        if (carry_.empty()) {
          line = rest.substr(0, newline);
          return true;
        }
        carry_.append(rest.substr(0, newline));
        return carriedLine(line);
      }
      carry_.append(rest);
      if (!fill()) return !carry_.empty() && !failed_ && carriedLine(line);
    }
  }

 private:
  int fd_;
  std::vector<char> block_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t at_ = 0, end_ = 0;
  std::string carry_;
  bool carried_ = false, failed_ = false;

  bool carriedLine(std::string_view& line) {
    line = carry_;
    carried_ = true;
    return true;
  }

  // The next block; false at the end of the file or on an error.
  bool fill() {
    at_ = end_ = 0;
    for (;;) {
      const ssize_t n = ::read(fd_, block_.data(), block_.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failed_ = true;
      if (n <= 0) return false;
      end_ = static_cast<std::size_t>(n);
      return true;
    }
  }
};

// The copy's text, written to its file by blocks.
class CopyWriter {
 public:
  explicit CopyWriter(int fd) : fd_(fd) { text_.reserve(kBlock + 512); }
  void add(std::string_view piece) {
    text_.append(piece);
    if (text_.size() >= kBlock) flush();
  }
  bool flush() {
    std::size_t done = 0;
    while (ok_ && done < text_.size()) {
      const ssize_t n = ::write(fd_, text_.data() + done, text_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok_ = false;
      else done += static_cast<std::size_t>(n);
    }
    text_.clear();
    return ok_;
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  int fd_;
  std::string text_;
  bool ok_ = true;
};

// What the scan of one line decided.
enum class LineUse { kKeep, kDrop, kQuadMatrix };

// The sense section and the QMATRIX header, line by line: an OBJSENSE line says MAX on
// itself or on the indented line that follows it (which is dropped with it).
class SenseScan {
 public:
  explicit SenseScan(SenseSection& sense) : sense_(sense) {}
  LineUse line(std::string_view text) {
    if (pending_) {
      pending_ = false;
      if (text.find_first_not_of(" \t") != 0) {
        sense_.maximise = text.find("MAX") != std::string_view::npos;
        ++sense_.removed;
        return LineUse::kDrop;
      }
    }
    if (text.starts_with("OBJSENSE")) {
      sense_.present = true;
      sense_.maximise = text.find("MAX") != std::string_view::npos;
      pending_ = !sense_.maximise;
      ++sense_.removed;
      return LineUse::kDrop;
    }
    if (!text.starts_with("QMATRIX")) return LineUse::kKeep;
    sense_.quadMatrix = true;
    return LineUse::kQuadMatrix;
  }

 private:
  SenseSection& sense_;
  bool pending_ = false;
};

bool unmarkedFreeName(std::string_view line) {
  return line.starts_with("NAME") && line.find("FREE") == std::string_view::npos;
}

// The second reading: the file without its sense section, QMATRIX read as QUADOBJ, the
// NAME line marked FREE when asked.
int writeCopy(const char* fileName, bool markFree, SenseSection& sense) {
  LineReader in(fileName);
  if (!in.open()) return QORDA_ERR_FILE_OPEN;
  char path[] = "/tmp/qordaXXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return QORDA_ERR_FILE_OPEN;
  sense.copy = path;
  SenseSection again;
  SenseScan scan(again);
  CopyWriter out(fd);
  std::string_view line;
  while (in.next(line)) {
    const LineUse use = scan.line(line);
    if (use == LineUse::kDrop) continue;
    if (use == LineUse::kQuadMatrix) {
      out.add("QUADOBJ");
      out.add(line.substr(7));
    } else {
      out.add(line);
    }
    if (markFree && unmarkedFreeName(line)) out.add(" FREE");
    out.add("\n");
  }
  const bool written = out.flush();
  const bool closed = ::close(fd) == 0;
  return written && closed && !in.failed() ? QORDA_OK : QORDA_ERR_FILE_OPEN;
}

}  // namespace

int prepareMpsSource(Model& m, const char* fileName, bool markFree, SenseSection& sense) {
  LineReader in(fileName);
  if (!in.open()) return QORDA_ERR_FILE_OPEN;
  MpsLineCheck check;
  SenseScan scan(sense);
  bool copy = false;
  std::string_view line;
  for (int number = 1; in.next(line); ++number) {
    if (const int fault = check.line(m, number, line); fault != QORDA_OK) return fault;
    copy = scan.line(line) != LineUse::kKeep || (markFree && unmarkedFreeName(line)) || copy;
  }
  if (in.failed()) return QORDA_ERR_FILE_OPEN;
  if (const int fault = check.end(m); fault != QORDA_OK) return fault;
  return copy ? writeCopy(fileName, markFree, sense) : QORDA_OK;
}

}  // namespace qorda
