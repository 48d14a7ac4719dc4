// The pending line of a translation and its flush rule, and the hand-over of a
// finished text to Workspace blocks.
#include "reports/translated_text.h"

#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"

namespace zolma {

void PendingLine::grow(std::size_t n) {
  // Doubling keeps repeated appends cheap, and the second term covers an empty buffer or a large
  // piece: the first single character gives 129, not 0.
  const std::size_t capacity = std::max(2 * capacity_, size_ + n + 128);
  auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
  buffer_ = std::move(bigger);
  // The members change only after the allocation succeeded, so an exception leaves the line
  // intact.
  capacity_ = capacity;
}

void TranslatedText::store(bool leadingBlank) {
  if (leadingBlank) chars.push_back(' ');
  chars.append(pending.data(), pending.size());
  // Taken after the append, so the count includes the leading blank: "ab" stored with a blank,
  // then "c" without, gives ends 3 and 4.
  ends.push_back(static_cast<std::int64_t>(chars.size()));
  pending.clear();
}

std::int64_t getnextbreak_(std::string_view text, std::int64_t n) {
  // Keeps the scan inside the text when n is larger; the result without a blank is still n.
  const auto limit = std::min<std::int64_t>(n, static_cast<std::int64_t>(text.size()));
  for (std::int64_t i = 0; i < limit; ++i)
    if (text[static_cast<std::size_t>(i)] == ' ') return i + 1;
  return n;
}

std::int64_t vnmlen_(std::int64_t k, const std::vector<std::string>& names) {
  if (k < 1 || k > static_cast<std::int64_t>(names.size())) return 0;
  return static_cast<std::int64_t>(names[static_cast<std::size_t>(k - 1)].size());
}

int translatedtoblocks_(Workspace& ws, EnvState& st, const TranslatedText& t,
                        std::int32_t& lineCount, BlockHandle& lineEnds, BlockHandle& text) {
  lineCount = 0;
  // Both counts must fit the 32-bit line ends and line count, so this comes before any narrowing.
  if (t.chars.size() >= 2147483640u || t.ends.size() >= 2147483640u) return 1;
  // An empty translation still gets blocks of one element each.
  std::int64_t chars = std::max<std::int64_t>(static_cast<std::int64_t>(t.chars.size()), 1);
  std::int64_t lines = std::max<std::int64_t>(static_cast<std::int64_t>(t.ends.size()), 1);
  int s1 = 0, s2 = 0;
  setblk_(ws, st, 1, chars, text, s1);
  if (s1 == 0) setblk_(ws, st, 2, lines, lineEnds, s2);
  if (s1 != 0 || s2 != 0) {
    // Both handles are released whichever request failed.
    rlsblk_(st, text);
    rlsblk_(st, lineEnds);
    return 1;
  }
  if (!t.chars.empty()) std::memcpy(reinterpret_cast<char*>(blockBase(ws, st, text)), t.chars.data(), t.chars.size());
  std::int32_t* ends = blockBase(ws, st, lineEnds);
  for (std::size_t k = 0; k < t.ends.size(); ++k) ends[k] = static_cast<std::int32_t>(t.ends[k]);
  // Set last, so a caller sees 0 lines after a failure.
  lineCount = t.lineCount();
  return 0;
}

}  // namespace zolma
