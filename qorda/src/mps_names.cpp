// The row and column names of a file being read, found by their text.
#include "mps_names.h"

namespace qorda {

bool NameIndex::add(std::string_view name, int value) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  const std::uint64_t hash = hashOf(name);
  Slot& slot = slots_[probe(name, hash)];
  if (slot.at != kEmpty) return false;
  slot = {hash, text_.size(), static_cast<std::uint32_t>(name.size()), value};
  text_.append(name);
  ++used_;
  return true;
}

// Twice the slots (16 at first), each name moved by its kept hash.
void NameIndex::grow() {
  std::vector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size());
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.at == kEmpty) continue;
    std::size_t s = slot.hash & mask;
    while (slots_[s].at != kEmpty) s = (s + 1) & mask;
    slots_[s] = slot;
  }
}

}  // namespace qorda
