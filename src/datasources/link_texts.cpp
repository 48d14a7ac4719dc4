// Heap-text arguments of the data links and error-record texts.
#include "datasources/link_texts.h"

#include <algorithm>

#include "datasources/literals.h"

namespace zolma {

// Cuts long texts into printable pieces, reads a link's text out of its character block and fills
// fixed-width error texts.
std::size_t writeListPiece(std::string_view text, std::size_t start, std::size_t width) {
  const std::size_t end = std::min(text.size(), start + width);
  if (end == text.size()) return end - start;
  std::size_t cut = end;
  while (cut > start && text[cut - 1] == ' ') --cut;
  // In "ab  cd" with width 4 the piece is "ab", length 2. A piece of blanks alone keeps its full
  // length, since a zero would not advance the caller.
  return cut > start ? cut - start : end - start;
}

std::string linkArgumentText(const Workspace& ws, const EnvState& st, BlockHandle handle) {
  std::array<char, kTextWidth> text{};
  std::int32_t length = 0;
  strfrmhp_(ws, st, handle, 1, text, length);
  // length stays 0 for an unusable handle, which gives an empty string.
  return std::string(text.data(), static_cast<std::size_t>(length));
}

void putErrorText(std::array<char, kTextWidth>& field, std::string_view text) {
  field.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

}  // namespace zolma
