// Translated model text as it is written: the stored lines, the pending line
// with its flush rule, and the small helpers every writer of the translation
// shares.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"
#include "reports/model2text_numbers.h"

namespace zolma {

// The line under construction: a character buffer that grows and is used again
// for the next line, with the few string operations the writers need.
class PendingLine {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return buffer_.get(); }
  std::string_view view() const { return {buffer_.get(), size_}; }
  char back() const { return buffer_[size_ - 1]; }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  void append(const char* text, std::size_t n) {
    if (n > capacity_ - size_) grow(n);
    std::memcpy(buffer_.get() + size_, text, n);
    size_ += n;
  }
  void append(std::string_view text) { append(text.data(), text.size()); }
  PendingLine& operator+=(std::string_view text) {
    append(text);
    return *this;
  }
  PendingLine& operator+=(char c) {
    if (size_ == capacity_) grow(1);
    buffer_[size_++] = c;
    return *this;
  }
  PendingLine& operator=(std::string_view text) {
    clear();
    append(text);
    return *this;
  }

 private:
  // Room for n more characters.
  void grow(std::size_t n);
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0, capacity_ = 0;
};

// The lines written so far, back to back, and the number of characters up to
// and including each line; `pending` is the line under construction, kept here
// and not in the command input line, so a translation leaves the rest of a typed
// command line alone.
struct TranslatedText {
  std::string chars;
  std::vector<std::int64_t> ends;
  PendingLine pending;
  std::int32_t linlen = 80;
  NumberTexts numbers;  // the texts of the numbers written
  std::int32_t lineCount() const { return static_cast<std::int32_t>(ends.size()); }
  // Stores the pending line (after one blank when leadingBlank) and empties it.
  void store(bool leadingBlank);
};

// Stores a non-empty pending line when a piece of `width` would bring it to
// LINLEN - 1 or more; a width of LINLEN + 1 stores any non-empty line.
inline void prtbuf_(TranslatedText& t, std::int64_t width, bool leadingBlank) {
  if (!t.pending.empty() && static_cast<std::int64_t>(t.pending.size()) + width >= t.linlen - 1) {
    t.store(leadingBlank);
  }
}
// Appends a blank and the name, storing the line first (after one blank) when
// the name would bring it to LINLEN - 1 or more.
inline void loadvname_(TranslatedText& t, std::string_view name) {
  prtbuf_(t, static_cast<std::int64_t>(name.size()) + 1, true);
  t.pending += ' ';
  t.pending.append(name);
}
// Position (1-based) of the first blank among the first n characters, or n.
std::int64_t getnextbreak_(std::string_view text, std::int64_t n);
// Length of name k (1-based) of a list of names.
std::int64_t vnmlen_(std::int64_t k, const std::vector<std::string>& names);

// Copies the lines into Workspace blocks: a character block and a line-end
// block (entry k = characters up to and including line k). Status 0, or 1 when
// a block could not be had (both released).
int translatedtoblocks_(Workspace& ws, EnvState& st, const TranslatedText& t,
                        std::int32_t& lineCount, BlockHandle& lineEnds, BlockHandle& text);

}  // namespace zolma
