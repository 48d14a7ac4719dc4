// A table of number texts keyed by the bits of the value, searched over a few slots
// from the value's own; when all of them hold other values, the value is formatted
// again and takes its own slot over.
#include "reports/model2text_numbers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zolma {

namespace {

constexpr std::size_t kFewestEntries = 256;
constexpr std::size_t kMostEntries = 8192;
constexpr std::size_t kProbes = 8;

std::size_t slot(std::uint64_t bits, std::size_t entries) {
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (entries - 1);
}

}  // namespace

void NumberTexts::size(std::size_t expected) {
  const std::size_t n = std::bit_ceil(std::clamp(expected, kFewestEntries, kMostEntries));
  entries_.assign(n, Entry{});
}

std::string_view NumberTexts::operator()(double value) {
  if (entries_.empty()) size(kFewestEntries);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const std::size_t mask = entries_.size() - 1, home = slot(bits, entries_.size());
  std::size_t at = home;
  for (std::size_t k = 0; k < kProbes; ++k, at = (at + 1) & mask) {
    const Entry& e = entries_[at];
    if (e.length == 0) break;
    if (e.bits == bits) return {e.text, e.length};
  }
  if (entries_[at].length != 0) at = home;
  Entry& e = entries_[at];
  const char* end = writeModelNumber(value, false, scratch_);
  const auto length = static_cast<std::size_t>(end - scratch_);
  if (length > sizeof e.text) return {scratch_, length};
  std::memcpy(e.text, scratch_, length);
  e.bits = bits;
  e.length = static_cast<std::uint8_t>(length);
  return {e.text, length};
}

}  // namespace zolma
