// A keyed 128-bit digest of a model text: what the saved copies of the text keep in
// place of the text itself, to tell whether the model changed since a compile,
// generation or solve.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zolma {

// Two SipHash-c-d states (c rounds a word, d at the end) under two keys, fed the same
// pieces side by side (the two chains of arithmetic overlap in the processor): the
// digest of the pieces is that of their concatenation. The texts take SipHash-1-3, the
// keyed hash Python and Rust give their tables against chosen keys: a 2 MB text takes
// 4-5 ms where SipHash-2-4 took 6.5-7 ms (the published vectors are 2-4's).
class SipHasher2 {
 public:
  SipHasher2(int c, int d, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2, std::uint64_t k3);
  void add(const void* bytes, std::size_t count);
  // The two 64-bit values.
  void finish(std::uint64_t& first, std::uint64_t& second) const;

 private:
  int c_, d_;
  std::uint64_t a_[4], b_[4];
  std::uint64_t tail_ = 0;  // the bytes of a word not yet complete, low byte first
  std::size_t length_ = 0;
  void word(std::uint64_t m);
};

struct TextDigest {
  std::uint64_t a = 0, b = 0;
  bool operator==(const TextDigest&) const = default;
};

// The digest of the pieces under two keys drawn once per process from the system's
// random source: a text made to match another's digest would have to be made
// without knowing the keys.
TextDigest digestText(const void* first, std::size_t firstBytes, const void* second,
                      std::size_t secondBytes);

}  // namespace zolma
