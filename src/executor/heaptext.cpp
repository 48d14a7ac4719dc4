// Length and wildcard comparison of heap texts.
#include "executor/heaptext.h"

#include "base/element.h"

namespace zolma {

namespace {
constexpr int kCharType = 1;
}  // namespace

std::int32_t heapstringlength_(Workspace& ws, EnvState& st, BlockHandle handle) {
  const BlockRef text(ws, st, handle, kCharType);
  std::int32_t n = 0;
  // A block without a NUL ends at its last character.
  while (n < text.size() && text.getChar(n + 1) != '\0') ++n;
  return n;
}

char upper_(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int hstrcmpw_(Workspace& ws, EnvState& st, BlockHandle a, BlockHandle b) {
  const BlockRef ta(ws, st, a, kCharType);
  const BlockRef tb(ws, st, b, kCharType);
  for (std::int64_t i = 1;; ++i) {
    // Past the block's end counts as the text's end.
    const char ca = i <= ta.size() ? ta.getChar(i) : '\0';
    const char cb = i <= tb.size() ? tb.getChar(i) : '\0';
    if (ca == '\0') return cb == '\0' ? 0 : -1;
    if (cb == '\0') return 1;
    if (ca == '*' || cb == '*') return 0;
    if (ca == '%' || cb == '%') continue;
    const auto ua = static_cast<unsigned char>(upper_(ca));
    const auto ub = static_cast<unsigned char>(upper_(cb));
    if (ua != ub) return ua < ub ? -1 : 1;
  }
}

}  // namespace zolma
