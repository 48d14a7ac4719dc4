// SipHash-2-4 and the keyed digest of a model text (text_digest.h).
#include "frontend/text_digest.h"

#include <chrono>
#include <random>

namespace zolma {

namespace {

std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

void round(std::uint64_t* v) {
  v[0] += v[1]; v[1] = rotl(v[1], 13); v[1] ^= v[0]; v[0] = rotl(v[0], 32);
  v[2] += v[3]; v[3] = rotl(v[3], 16); v[3] ^= v[2];
  v[0] += v[3]; v[3] = rotl(v[3], 21); v[3] ^= v[0];
  v[2] += v[1]; v[1] = rotl(v[1], 17); v[1] ^= v[2]; v[2] = rotl(v[2], 32);
}

struct Keys {
  std::uint64_t k[4];
};

// Four random words; where the system has no random source, the clock and an
// address stand in (the digest is then only as hard to match as those are to guess).
Keys drawKeys() {
  Keys keys{};
  try {
    std::random_device source;
    for (std::uint64_t& k : keys.k) k = (std::uint64_t{source()} << 32) ^ source();
  } catch (...) {
    const auto now = static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{now, now >> 32, reinterpret_cast<std::uintptr_t>(&keys)};
    std::mt19937_64 mix(seed);
    for (std::uint64_t& k : keys.k) k = mix();
  }
  return keys;
}

}  // namespace

SipHasher::SipHasher(std::uint64_t k0, std::uint64_t k1)
    : v_{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
         k1 ^ 0x7465646279746573ULL} {}

void SipHasher::word(std::uint64_t m) {
  v_[3] ^= m;
  round(v_);
  round(v_);
  v_[0] ^= m;
}

void SipHasher::add(const void* bytes, std::size_t count) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::size_t i = 0;
  // Whole words while none is pending: the text's bulk, a word a step.
  for (; length_ % 8 == 0 && i + 8 <= count; i += 8, length_ += 8) {
    std::uint64_t m = 0;
    for (int k = 7; k >= 0; --k) m = (m << 8) | p[i + static_cast<std::size_t>(k)];
    word(m);
  }
  for (; i < count; ++i) {
    tail_ |= std::uint64_t{p[i]} << (8 * (length_ % 8));
    if (++length_ % 8 == 0) {
      word(tail_);
      tail_ = 0;
    }
  }
}

std::uint64_t SipHasher::finish() const {
  std::uint64_t v[4] = {v_[0], v_[1], v_[2], v_[3]};
  const std::uint64_t last = tail_ | (static_cast<std::uint64_t>(length_) << 56);
  v[3] ^= last;
  round(v);
  round(v);
  v[0] ^= last;
  v[2] ^= 0xff;
  for (int r = 0; r < 4; ++r) round(v);
  return v[0] ^ v[1] ^ v[2] ^ v[3];
}

TextDigest digestText(const void* first, std::size_t firstBytes, const void* second,
                      std::size_t secondBytes) {
  static const Keys keys = drawKeys();
  SipHasher a(keys.k[0], keys.k[1]), b(keys.k[2], keys.k[3]);
  for (SipHasher* h : {&a, &b}) {
    h->add(first, firstBytes);
    h->add(second, secondBytes);
  }
  return {a.finish(), b.finish()};
}

}  // namespace zolma
