// Translated model text as it is written: the stored lines, the pending line
// with its flush rule, and the small helpers every writer of the translation
// shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "reports/model2text_numbers.h"

namespace zolma {

// The lines written so far, back to back, and the number of characters up to
// and including each line; `pending` is the line under construction, kept here
// and not in the command input line, so a translation leaves the rest of a typed
// command line alone.
struct TranslatedText {
  std::string chars;
  std::vector<std::int64_t> ends;
  std::string pending;
  std::int32_t linlen = 80;
  NumberTexts numbers;  // the texts of the numbers written
  std::int32_t lineCount() const { return static_cast<std::int32_t>(ends.size()); }
  // Stores the pending line (after one blank when leadingBlank) and empties it.
  void store(bool leadingBlank);
};

// Stores a non-empty pending line when a piece of `width` would bring it to
// LINLEN - 1 or more; a width of LINLEN + 1 stores any non-empty line.
void prtbuf_(TranslatedText& t, std::int64_t width, bool leadingBlank);
// Appends a blank and the name, storing the line first (after one blank) when
// the name would bring it to LINLEN - 1 or more.
void loadvname_(TranslatedText& t, std::string_view name);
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
