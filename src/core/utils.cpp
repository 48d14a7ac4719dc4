// Small utilities: index heap sort, upper-casing, next non-blank character,
// NUL-terminated appends, texts into integer blocks, words of a double, bytes of
// an integer.
#include "core/utils.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/element.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/mem.h"

namespace zolma {

namespace {

// Orders index arrays by key with a heap, and moves characters, texts and binary words between
// their storage forms. heapit_ and heapfr_ both go through siftDown, which permutes only the
// indices and leaves the keys alone. Positions and counts are 1-based, so the helpers subtract one
// just before they touch a span. heapstrcpy_ is the routine here that resizes a Workspace block;
// the others work in the caller's memory, and dp2int_ and int2dp_ also read the word count from
// EnvState.
constexpr std::int64_t kTextGrowth = 256;  // words added to a full text stream

// Checks the stored index at the moment it is used, so a bad one throws when the sift reaches it,
// with heap possibly rearranged in part. The position i itself is not checked: callers run
// requireHeap first.
double keyOf(std::span<const std::int32_t> heap, std::span<const double> keys, std::int32_t i) {
  std::int32_t k = heap[static_cast<std::size_t>(i - 1)];
  if (k < 1 || static_cast<std::size_t>(k) > keys.size()) throw InvariantError("HEAPIT");
  return keys[static_cast<std::size_t>(k - 1)];
}

void requireHeap(std::int32_t n, std::span<const std::int32_t> heap) {
  if (n > 0 && static_cast<std::size_t>(n) > heap.size()) throw InvariantError("HEAPIT");
}

// Places `entry` at position `at` of heap(1..n) and sifts it down: the larger
// child moves up while its key exceeds the entry's (right child only when its
// key is strictly greater than the left's; equal keys stop the sift).
void siftDown(std::int32_t at, std::int32_t n, std::int32_t entry, std::span<std::int32_t> heap,
              std::span<const double> keys) {
  auto cell = [&heap](std::int32_t i) -> std::int32_t& {
    return heap[static_cast<std::size_t>(i - 1)];
  };
  cell(at) = entry;
  const double key = keyOf(heap, keys, at);
  // Doubled in 64 bits because 2 * at can pass the 32-bit range for a large heap; inside the loop
  // the product is at most n and fits again.
  while (2 * static_cast<std::int64_t>(at) <= n) {
    std::int32_t child = 2 * at;
    if (child < n && keyOf(heap, keys, child + 1) > keyOf(heap, keys, child)) ++child;
    // With keys 3, 9, 5 and heap 1, 2, 3, entry 1 at the top meets child 2 (9 > 3), which moves
    // up; the entry lands at position 2 and heap becomes 2, 1, 3. The negated test also stops on a
    // NaN key.
    if (!(keyOf(heap, keys, child) > key)) break;
    cell(at) = cell(child);
    at = child;
  }
  cell(at) = entry;
}

}  // namespace

void heapit_(std::int32_t n, std::span<std::int32_t> heap, std::span<const double> keys) {
  requireHeap(n, heap);
  // Positions above n / 2 have no children and are heaps already. Going downwards makes both
  // subtrees heaps before their parent is sifted; n = 5 handles 2, then 1.
  for (std::int32_t i = n / 2; i >= 1; --i) {
    siftDown(i, n, heap[static_cast<std::size_t>(i - 1)], heap, keys);
  }
}

void heapfr_(std::int32_t n, std::span<std::int32_t> heap, std::span<const double> keys) {
  if (n < 2) return;
  requireHeap(n, heap);
  // Saved first, since the next line overwrites position n with the top. Heap 2, 1, 3 with keys 3,
  // 9, 5 becomes 3, 1, 2, and the following call with n = 2 gives 1, 3, 2, that is keys 3, 5, 9.
  std::int32_t last = heap[static_cast<std::size_t>(n - 1)];
  heap[static_cast<std::size_t>(n - 1)] = heap[0];
  siftDown(1, n - 1, last, heap, keys);
}

char kshift_(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
void kshft_(char& out, char c) { out = kshift_(c); }
void shiftk_(char& out, char c) { out = kshift_(c); }

void getkch_(std::string_view text, std::int32_t& position, std::int32_t end, char& ch) {
  auto stop = std::min<std::int64_t>(end, static_cast<std::int64_t>(text.size()));
  // A negative position counts as 0. Only ' ' is skipped, so a tab is found as a character.
  for (std::int64_t p = std::max<std::int64_t>(position, 0) + 1; p <= stop; ++p) {
    if (text[static_cast<std::size_t>(p - 1)] != ' ') {
      position = static_cast<std::int32_t>(p);
      ch = text[static_cast<std::size_t>(p - 1)];
      return;
    }
  }
  position = end + 1;
  ch = ' ';
}

std::int32_t strapp_(std::span<char> buf, const char* addition) {
  if (buf.empty()) return 0;
  std::size_t end = strnlen(buf.data(), buf.size());
  // A buffer without any NUL gives up its last character to make room for one.
  if (end == buf.size()) --end;
  // Eight bytes holding "abcde" leave room for 2 characters, so adding "wxyz" gives "abcdewx" and
  // returns 7.
  std::size_t add = strnlen(addition, buf.size() - 1 - end);
  std::memcpy(buf.data() + end, addition, add);
  buf[end + add] = '\0';
  return static_cast<std::int32_t>(end + add);
}

void heapstrcpy_(Workspace& ws, EnvState& st, BlockHandle source, std::int64_t& position,
                 BlockHandle& dest, std::int64_t& count, std::int64_t& capacity, int& status) {
  status = 0;
  for (;;) {
    // Growth comes one word early: with capacity 256 and count 255 the block is enlarged to 512
    // before word 256 is written.
    if (count + 1 >= capacity) {
      std::int64_t n = capacity + kTextGrowth;
      setblk_(ws, st, 2, n, dest, status);
      capacity = n;
      if (status != 0) return;
    }
    // Views are made after the growth: a resize may move both blocks.
    BlockRef from(ws, st, source, 1);
    if (position + 1 > from.size()) throw InvariantError("HEAPSTRCPY");
    char c = from.getChar(++position);
    BlockRef to(ws, st, dest, 2);
    // Going through unsigned char keeps codes above 127 positive where char is signed.
    to.putInt(++count, static_cast<unsigned char>(c));
    if (c == '\0') return;
  }
}

void heapstrcpy_(Workspace& ws, EnvState& st, BlockHandle source, std::int32_t& position,
                 BlockHandle& dest, std::int32_t& count, std::int32_t& capacity, int& status) {
  std::int64_t p = position, k = count, cap = capacity;
  heapstrcpy_(ws, st, source, p, dest, k, cap, status);
  position = static_cast<std::int32_t>(p);
  count = static_cast<std::int32_t>(k);
  capacity = static_cast<std::int32_t>(std::min<std::int64_t>(cap, kLargestCount));
}

void dp2int_(EnvState& st, double value, std::span<std::int32_t> words) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const std::int32_t halves[2] = {static_cast<std::int32_t>(bits & 0xffffffffu),
                                  static_cast<std::int32_t>(bits >> 32)};
  auto n = std::min<std::size_t>({2, words.size(),
                                  static_cast<std::size_t>(std::max(st.core.intsPerDouble, 0))});
  std::copy_n(halves, n, words.begin());
}

void int2dp_(EnvState& st, std::span<const std::int32_t> words, double& value) {
  // Starts from the present value, so a half for which no word is supplied keeps its bits.
  std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  auto n = std::min<std::size_t>({2, words.size(),
                                  static_cast<std::size_t>(std::max(st.core.intsPerDouble, 0))});
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t mask = 0xffffffffull << (32 * i);
    // The step through uint32 stops a negative low word from spreading its sign into the high
    // half.
    bits = (bits & ~mask) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(words[i]))
                             << (32 * i));
  }
  value = std::bit_cast<double>(bits);
}

void i2put_(std::int32_t value, std::span<char> bytes) {
  // Shifting the unsigned form gives the two's complement bytes of negative values too: 258
  // becomes 2, 1, 0, 0 and -1 becomes four bytes of 255.
  auto u = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < std::min<std::size_t>(4, bytes.size()); ++i) {
    bytes[i] = static_cast<char>((u >> (8 * i)) & 0xffu);
  }
}

}  // namespace zolma
