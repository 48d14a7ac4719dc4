// The row and column names of a file being read, found by their text.
#include "mps_names.h"

namespace qorda {

bool NameIndex::add(std::string_view name, int value) {
  if (2 * (used_ + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
  const std::uint32_t hash = hashOf(name);
  Slot& slot = slots_[probe(name, hash)];
  if (slot.place != kEmpty) return false;
  slot = {hash, value, (std::uint64_t{text_.size()} << 16) | name.size()};
  text_.append(name);
  ++used_;
  return true;
}

void NameIndex::reserve(std::size_t names, std::size_t chars) {
  std::size_t slots = 16;
  while (slots < 2 * names) slots *= 2;
  if (slots > slots_.size()) rehash(slots);
  text_.reserve(chars);
}

// A table of `slots` (a power of two), each name moved by its kept hash.
void NameIndex::rehash(std::size_t slots) {
  std::vector<Slot> old(slots);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.place == kEmpty) continue;
    std::size_t s = slot.hash & mask;
    while (slots_[s].place != kEmpty) s = (s + 1) & mask;
    slots_[s] = slot;
  }
}

}  // namespace qorda
