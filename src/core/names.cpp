// Hashed name stores: the hash functions, prime sizes, insertion, growth and
// lookup of names, and the plain fixed-width name tables.
#include "core/names.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/mem.h"

namespace zolma {

namespace {

// Below this bound one more step cannot overflow 64 bits: 2^55 * 256 is 2^63, which leaves room
// for the added value and for the last multiplication in hashFinish.
constexpr std::uint64_t kReduceAt = std::uint64_t{1} << 55;

// One step of the shared accumulator: acc * 256 + c (c sign-extended), then a
// reduction modulo size once acc reaches 2^55.
inline void hashStep(std::uint64_t& acc, std::int64_t c, std::uint64_t size) {
  // A negative value that takes the sum below zero wraps to a number near 2^64. That is far above
  // the bound, so the next line reduces it at once and the result stays repeatable.
  acc = acc * 256u + static_cast<std::uint64_t>(c);
  if (acc >= kReduceAt) acc %= size;
}

inline std::int32_t hashFinish(std::uint64_t acc, std::uint64_t size) {
  // The remainder 0..size-1 is shifted to entries 1..size. For the text "A" and size 67, acc is
  // 65, 65 * 256 = 16640 leaves 24, and the home is 25. The size must not be zero.
  return static_cast<std::int32_t>((acc * 256u) % size + 1);
}

// Names are numbered from 1 and lie end to end, so name 3 starts two name widths after the base.
const char* nameAt(const std::int32_t* base, std::int64_t k) {
  return reinterpret_cast<const char*>(base) + (k - 1) * kNameWidth;
}

// nameLength(stored) == length, read from position `length` on: no NUL before
// it, a non-blank just before it, and blanks after it up to a NUL or the end
// (names are stored blank-padded, so the padding is compared as one block).
bool storedLengthIs(std::string_view stored, std::int32_t length) {
  static constexpr std::array<char, kNameWidth> kBlanks = [] {
    std::array<char, kNameWidth> b{};
    b.fill(' ');
    return b;
  }();
  const std::string_view blanks(kBlanks.data(), kBlanks.size());
  const auto n = static_cast<std::size_t>(length);
  if (std::memchr(stored.data(), '\0', n) != nullptr) return false;
  // A searched text that ends in a blank matches nothing, because the stored name's own length
  // stops before its padding.
  if (n > 0 && stored[n - 1] == ' ') return false;
  const std::string_view tail = stored.substr(n);
  if (tail == blanks.substr(0, tail.size())) return true;
  // Reached when the tail is not all blanks: a NUL ends the name and whatever follows it is
  // ignored, while any other character means the stored name is longer than the one sought.
  for (const char c : tail) {
    if (c == '\0') return true;
    if (c != ' ') return false;
  }
  return true;
}

// Stored name m equals the first length characters of text.
bool storedNameEquals(const std::int32_t* base, std::int64_t m, std::string_view text,
                      std::int32_t length) {
  // These bounds keep the memcmp inside both the stored name and the text; a length above the name
  // width matches nothing.
  if (length < 0 || length > kNameWidth || text.size() < static_cast<std::size_t>(length)) {
    return false;
  }
  const std::string_view stored(nameAt(base, m), kNameWidth);
  return std::memcmp(stored.data(), text.data(), static_cast<std::size_t>(length)) == 0 &&
         storedLengthIs(stored, length);
}

// Puts the number into the first empty entry of its probe sequence.
void enterNumber(std::int32_t* table, std::int32_t size, std::int32_t home, std::int32_t number,
                 const char* stopText) {
  // Linear probing that wraps from the last entry to 1: with size 67 and home 66 the order is 66,
  // 67, 1, 2. Names are not compared, so a duplicate takes a later entry of the same sequence and
  // a lookup meets the lower number first.
  for (std::int32_t i = 0, e = home; i < size; ++i, e = e == size ? 1 : e + 1) {
    std::int32_t v;
    _IGET(table, e, v);
    if (v == 0) {
      _IPUT(table, e, number);
      return;
    }
  }
  // Reached only when every entry is taken; add_name_hash_ grows the table early enough to keep
  // empty entries.
  throw InvariantError(stopText);
}

// Follows the same probe order as enterNumber, so the first empty entry proves that the name is
// absent. A number outside lowest..highest is stepped over without ending the search: if 3 and 9
// bear the same name, the range 5..20 yields 9.
void findInRange(const Workspace& ws, const EnvState& st, BlockHandle nameBlock,
                 std::string_view text, std::int32_t length, BlockHandle hashBlock,
                 std::int32_t hashSize, std::int32_t lowest, std::int32_t highest,
                 std::int32_t& result) {
  result = 0;
  // Besides reporting a missing table as 0, this keeps a zero size out of the hash's modulo.
  if (hashBlock < 1 || hashSize < 1) return;
  length = std::clamp<std::int32_t>(length, 0, static_cast<std::int32_t>(text.size()));
  std::int32_t home;
  _HASH_FUNK_FC8(text.substr(0, length), hashSize, home);
  const BlockRef table(ws, st, hashBlock, 2);
  // Without a name block nothing can match, and the probe just looks for an empty entry.
  const std::int32_t* names = nameBlock > 0 ? BlockRef(ws, st, nameBlock, 7).base() : nullptr;
  for (std::int32_t i = 0, e = home; i < hashSize; ++i, e = e == hashSize ? 1 : e + 1) {
    const std::int32_t m = table.getInt(e);
    if (m == 0) {
      result = -e;
      return;
    }
    if (m >= lowest && m <= highest && names && storedNameEquals(names, m, text, length)) {
      result = m;
      return;
    }
  }
}

}  // namespace

// The NUL is cut off before the blanks are trimmed, so "AB", two blanks, NUL, "X" gives 2. An
// empty or all-blank text gives 0.
std::int32_t nameLength(std::string_view text) {
  const auto nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : static_cast<std::int32_t>(last + 1);
}

// Blanks are hashed like other characters, so a name and the same name with a trailing blank
// generally get different homes.
void _HASH_FUNK_FC8(std::string_view text, std::int64_t size, std::int32_t& bucket) {
  const auto usize = static_cast<std::uint64_t>(size);
  std::uint64_t acc = 0;
  for (const char ch : text) {
    if (ch == '\0') break;
    hashStep(acc, static_cast<signed char>(ch), usize);
  }
  bucket = hashFinish(acc, usize);
}

// Different tuples can share a home whatever the size: (1, 0) and (0, 256) both accumulate 256. A
// match must therefore be confirmed by comparing the values. An empty tuple goes to entry 1.
void _HASH_FUNK_FI8(const std::int32_t* values, std::int64_t count, std::int64_t size,
                    std::int32_t& bucket) {
  const auto usize = static_cast<std::uint64_t>(size);
  std::uint64_t acc = 0;
  for (std::int64_t i = 0; i < count; ++i) hashStep(acc, values[i], usize);
  bucket = hashFinish(acc, usize);
}

// Trial division by every odd divisor whose square does not exceed the candidate.
void fprime_(std::int64_t n, std::int64_t& prime) {
  if (n <= 3) {
    prime = n;
    return;
  }
  // Only odd candidates are tried, which is why odd divisors suffice: 64 starts at 65 = 5 * 13 and
  // ends at 67.
  for (std::int64_t m = n % 2 == 0 ? n + 1 : n;; m += 2) {
    bool isPrime = true;
    for (std::int64_t d = 3; d * d <= m; d += 2) {
      if (m % d == 0) {
        isPrime = false;
        break;
      }
    }
    if (isPrime) {
      prime = m;
      return;
    }
  }
}

void grow_hash_table_(Workspace& ws, EnvState& st, BlockHandle& hashBlock, std::int32_t& hashSize,
                      BlockHandle nameBlock, std::int32_t nameCount, int& status) {
  std::int64_t size;
  // Sizes go 0, 67, 137: twice the old size, at least 64, raised to a prime.
  fprime_(std::max<std::int64_t>(2 * std::int64_t{hashSize}, 64), size);
  // The old table can go first because it holds nothing that the name block cannot supply again.
  // After a failure the names remain but their table is gone.
  rlsblk_(st, hashBlock);
  if (size > kLargestCount) {
    hashSize = 0;
    status = 1;
    return;
  }
  hashSize = static_cast<std::int32_t>(size);
  std::int64_t n = size;
  setblk_(ws, st, 2, n, hashBlock, status);
  if (status != 0) {
    status = 1;
    return;
  }
  std::int32_t* table = BlockRef(ws, st, hashBlock, 2).base();
  // Zero marks an empty entry, and enterNumber relies on it.
  std::fill(table, table + size, 0);
  const std::int32_t* names = nameCount > 0 ? BlockRef(ws, st, nameBlock, 7).base() : nullptr;
  // Ascending order keeps the lower number of two equal names first in the probe sequence.
  for (std::int32_t k = 1; k <= nameCount; ++k) {
    const std::string_view name(nameAt(names, k), kNameWidth);
    std::int32_t home;
    // The blank padding is trimmed before hashing, so the home agrees with that of a lookup by the
    // unpadded name.
    _HASH_FUNK_FC8(name.substr(0, nameLength(name)), hashSize, home);
    enterNumber(table, hashSize, home, k, "HERROR");
  }
  status = 0;
}

void add_name_hash_(Workspace& ws, EnvState& st, BlockHandle& nameBlock, std::int32_t& nameCount,
                    std::int32_t& nameCapacity, std::string_view text, std::int32_t length,
                    BlockHandle& hashBlock, std::int32_t& hashSize, int& status) {
  if (nameCount >= kLargestCount / 2) {
    status = 1;
    return;
  }
  // The text may lie in the Workspace, which the growth below can move.
  length = std::clamp<std::int32_t>(
      length, 0, std::min<std::int32_t>(kNameWidth, static_cast<std::int32_t>(text.size())));
  char copy[kNameWidth];
  std::memcpy(copy, text.data(), static_cast<std::size_t>(length));
  text = std::string_view(copy, static_cast<std::size_t>(length));
  if (nameCount >= nameCapacity) {
    // Capacity doubles from a minimum of 64 names, and the cap keeps the unit count below, 8 per
    // name, within kLargestCount.
    nameCapacity = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::max<std::int64_t>(2 * std::int64_t{nameCapacity}, 64),
                               kLargestCount / 8));
    std::int64_t units = std::int64_t{nameCapacity} * 8;
    setblk_(ws, st, 7, units, nameBlock, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
  // Keeps more than half of the entries empty before the new name goes in, so probes stay short
  // and end. A table of 67 serves until 33 names are stored; the next addition rebuilds it at 137.
  // A size of 0 also passes the test, which creates the first table.
  if (hashSize <= 2 * std::int64_t{nameCount} + 1) {
    grow_hash_table_(ws, st, hashBlock, hashSize, nameBlock, nameCount, status);
    if (status != 0) return;
  }
  // Counted only after the rebuild, which would otherwise enter a name not yet written, and after
  // every failure return, so a failed call leaves the count as it was.
  ++nameCount;
  putnam_(0, BlockRef(ws, st, nameBlock, 7).base(), nameCount, text, length);
  std::int32_t home;
  _HASH_FUNK_FC8(text.substr(0, length), hashSize, home);
  // The block address is fetched anew here, as growth may have moved or replaced the table.
  enterNumber(BlockRef(ws, st, hashBlock, 2).base(), hashSize, home, nameCount, "TABLE FULL");
  status = 0;
}

void find_name_hash_(const Workspace& ws, const EnvState& st, BlockHandle nameBlock,
                     std::string_view text, std::int32_t length, BlockHandle hashBlock,
                     std::int32_t hashSize, std::int32_t& result) {
  // The range admits every number the store can give out, since add_name_hash_ stops at half of
  // kLargestCount.
  findInRange(ws, st, nameBlock, text, length, hashBlock, hashSize, 1, kLargestCount, result);
}

void find_name_rng_hash_(const Workspace& ws, const EnvState& st, BlockHandle nameBlock,
                         std::string_view text, std::int32_t length, BlockHandle hashBlock,
                         std::int32_t hashSize, std::int32_t lowest, std::int32_t highest,
                         std::int32_t& result) {
  findInRange(ws, st, nameBlock, text, length, hashBlock, hashSize, lowest, highest, result);
}

void putnam_(int, std::int32_t* base, std::int64_t k, std::string_view text, std::int32_t length) {
  char* dest = reinterpret_cast<char*>(base) + (k - 1) * kNameWidth;
  // A negative length counts as 0 and yields an all-blank name. The index k is not checked: the
  // block must already have room for it.
  const auto n = static_cast<std::size_t>(
      std::clamp<std::int64_t>(length, 0, std::min<std::int64_t>(kNameWidth, text.size())));
  std::memcpy(dest, text.data(), n);
  std::memset(dest + n, ' ', kNameWidth - n);
}

void getnam_(const std::int32_t* base, std::int64_t k, std::span<char> text, std::int32_t& length) {
  getnam2_(base, k, kNameWidth, text, length);
}

void putnm2_(std::span<char> table, std::int64_t k, std::string_view text, std::int32_t length,
             std::int32_t width) {
  const auto at = static_cast<std::size_t>((k - 1) * width);
  // An entry that would not fit wholly in the table is skipped without notice: width 8 and k 3
  // need at least 24 characters.
  if (width < 1 || at + static_cast<std::size_t>(width) > table.size()) return;
  const auto n = static_cast<std::size_t>(
      std::clamp<std::int64_t>(length, 0, std::min<std::int64_t>(width, text.size())));
  std::memcpy(table.data() + at, text.data(), n);
  std::memset(table.data() + at + n, ' ', static_cast<std::size_t>(width) - n);
}

void getnam2_(const std::int32_t* base, std::int64_t k, std::int32_t width, std::span<char> text,
              std::int32_t& length) {
  const char* src = reinterpret_cast<const char*>(base) + (k - 1) * width;
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(width), text.size());
  std::memcpy(text.data(), src, n);
  length = nameLength(std::string_view(src, static_cast<std::size_t>(width)));
  // The length is cut to what was copied: "WAREHOUSE" read into 4 characters gives "WARE" and 4.
  // No NUL is added, so callers must use the length.
  length = std::min<std::int32_t>(length, static_cast<std::int32_t>(n));
}

}  // namespace zolma
