// A keyed 128-bit digest of a model text: what the saved copies of the text keep in
// place of the text itself, to tell whether the model changed since a compile,
// generation or solve.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zolma {

// SipHash-2-4 fed in pieces: the digest of the pieces is that of their concatenation.
class SipHasher {
 public:
  SipHasher(std::uint64_t k0, std::uint64_t k1);
  void add(const void* bytes, std::size_t count);
  std::uint64_t finish() const;

 private:
  std::uint64_t v_[4];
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
