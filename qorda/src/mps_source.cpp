// A model file's lines, read by blocks into one buffer that is used again and again.
#include "mps_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace qorda {

LineReader::LineReader(const char* fileName) : fd_(::open(fileName, O_RDONLY | O_CLOEXEC)) {}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineReader::next(std::string_view& line) {
  // At the end nothing is read into the block or the carried line: the last line stays.
  if (at_ == end_ && !fill()) return false;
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

bool LineReader::carriedLine(std::string_view& line) {
  line = carry_;
  carried_ = true;
  return true;
}

// The next block; false at the end of the file or on an error.
bool LineReader::fill() {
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

}  // namespace qorda
