// The row and column names of a file being read, found by their text (mps_names.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qorda {

// Names (of at most 65,535 characters) with an int each, in an open-addressed table
// (linear probing, at most half full); the names' text is kept once, end to end, in one
// string.
class NameIndex {
 public:
  // The name's int, or `none` for a name not added.
  int find(std::string_view name, int none) const {
    if (slots_.empty()) return none;
    const Slot& slot = slots_[probe(name, hashOf(name))];
    return slot.place == kEmpty ? none : slot.value;
  }
  // Adds the name with its int; false (the first int kept) for a name added before.
  bool add(std::string_view name, int value);
  // Room for `names` names of `chars` characters in all, so that adding them moves nothing.
  void reserve(std::size_t names, std::size_t chars);

 private:
  // A name's hash, its int, and its place: where it starts in text_ above the low 16
  // bits, its length in them.
  struct Slot {
    std::uint32_t hash = 0;
    int value = 0;
    std::uint64_t place = kEmpty;
  };
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};

  std::string text_;
  std::vector<Slot> slots_;
  std::size_t used_ = 0;

  // Eight characters at a time (the last eight, or a short name's first and last four,
  // overlapping), each step mixed by a multiplication and the sum once more at the end,
  // so that names that differ in one character spread over the table.
  static std::uint32_t hashOf(std::string_view name) {
    const char* p = name.data();
    const std::size_t n = name.size();
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    std::size_t k = 0;
    for (; k + 8 < n; k += 8) h = step(h, load8(p + k));
    if (n >= 8) h = step(h, load8(p + n - 8));
    else if (n >= 4) h = step(h, (std::uint64_t{load4(p)} << 32) | load4(p + n - 4));
    else if (n > 0) h = step(h, (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
                                    (std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8) |
                                    static_cast<unsigned char>(p[n - 1]));
    h = (h ^ (h >> 29)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }
  static std::uint64_t step(std::uint64_t h, std::uint64_t word) {
    h = (h ^ word) * 0xbf58476d1ce4e5b9ULL;
    return h ^ (h >> 31);
  }
  static std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }
  static std::uint32_t load4(const char* p) {
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
  }

  // Names of 4 to 16 characters compared by two loads each, overlapping.
  static bool sameText(const char* kept, std::string_view name) {
    const char* p = name.data();
    const std::size_t n = name.size();
    if (n >= 8 && n <= 16) return load8(kept) == load8(p) && load8(kept + n - 8) == load8(p + n - 8);
    if (n >= 4 && n < 8) return load4(kept) == load4(p) && load4(kept + n - 4) == load4(p + n - 4);
    return std::memcmp(kept, p, n) == 0;
  }

  // The slot holding the name, or the empty slot where it would go.
  std::size_t probe(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
      const Slot& slot = slots_[s];
      if (slot.place == kEmpty) return s;
      if (slot.hash == hash && (slot.place & 0xFFFF) == name.size() &&
          sameText(text_.data() + (slot.place >> 16), name))
        return s;
    }
  }
  void rehash(std::size_t slots);
};

}  // namespace qorda
