// Heap-text arguments of the data links and error-record texts.
#include "datalinks/link_texts.h"

#include <algorithm>

#include "core/element.h"
#include "core/envstate.h"

namespace zolma {

namespace {
// Copies link argument texts out of character blocks into strings, and strings into the
// fixed-width fields of error records.
constexpr int kCharType = 1;
constexpr std::int64_t kArgumentLimit = kTextWidth - 1;
}  // namespace

std::string linkArgumentText(const Workspace& ws, const EnvState& st, BlockHandle handle) {
  std::string t;
  if (handle < 1) return t;
  const BlockRef b(ws, st, handle, kCharType);
  // Positions count from 1; the copy ends at the block's end, the limit or the first NUL.
  for (std::int64_t i = 1; i <= b.size() && i <= kArgumentLimit; ++i) {
    const char c = b.getChar(i);
    if (c == '\0') break;
    t += c;
  }
  return t;
}

void putErrorText(std::array<char, kTextWidth>& field, std::string_view text) {
  // Blanks pad a shorter text; a longer one is cut, without a closing NUL.
  field.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

}  // namespace zolma
