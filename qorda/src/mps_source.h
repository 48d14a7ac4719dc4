// A model file's lines, read by blocks into one buffer that is used again and again
// (mps_source.cpp): nothing grows with the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorda {

// A file's lines without their '\n'; a line that runs over a block's end is gathered in
// a string of its own. A line stays valid until the next call, the last line also after
// the call that finds the end.
class LineReader {
 public:
  explicit LineReader(const char* fileName);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();
  bool open() const { return fd_ >= 0; }
  bool failed() const { return failed_; }

  // The next line; false at the end of the file or on a read error (`line` untouched).
  bool next(std::string_view& line);

 private:
  int fd_;
  std::vector<char> block_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t at_ = 0, end_ = 0;
  std::string carry_;
  bool carried_ = false, failed_ = false;

  bool carriedLine(std::string_view& line);
  bool fill();
};

}  // namespace qorda
