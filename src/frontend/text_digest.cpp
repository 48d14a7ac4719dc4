// SipHash and the keyed digest of a model text (text_digest.h).
#include "frontend/text_digest.h"

#include <bit>
#include <chrono>
#include <cstring>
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

void start(std::uint64_t* v, std::uint64_t k0, std::uint64_t k1) {
  v[0] = k0 ^ 0x736f6d6570736575ULL;
  v[1] = k1 ^ 0x646f72616e646f6dULL;
  v[2] = k0 ^ 0x6c7967656e657261ULL;
  v[3] = k1 ^ 0x7465646279746573ULL;
}

std::uint64_t end(const std::uint64_t* state, std::uint64_t last, int c, int d) {
  std::uint64_t v[4] = {state[0], state[1], state[2], state[3]};
  v[3] ^= last;
  for (int r = 0; r < c; ++r) round(v);
  v[0] ^= last;
  v[2] ^= 0xff;
  for (int r = 0; r < d; ++r) round(v);
  return v[0] ^ v[1] ^ v[2] ^ v[3];
}

std::uint64_t load(const unsigned char* p) {
  std::uint64_t m = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&m, p, 8);
  } else {
    for (int k = 7; k >= 0; --k) m = (m << 8) | p[k];
  }
  return m;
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

SipHasher2::SipHasher2(int c, int d, std::uint64_t k0, std::uint64_t k1, std::uint64_t k2,
                       std::uint64_t k3)
    : c_(c), d_(d) {
  start(a_, k0, k1);
  start(b_, k2, k3);
}

void SipHasher2::word(std::uint64_t m) {
  a_[3] ^= m;
  b_[3] ^= m;
  round(a_);
  round(b_);
  for (int r = 1; r < c_; ++r) {
    round(a_);
    round(b_);
  }
  a_[0] ^= m;
  b_[0] ^= m;
}

void SipHasher2::add(const void* bytes, std::size_t count) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::size_t i = 0;
  // Whole words: the text's bulk, a word a step. With k bytes pending (a first piece
  // whose length is not a multiple of 8, as the line starts of an odd count are), each
  // word completes the pending bytes and leaves its own last k bytes pending.
  if (const unsigned pending = 8 * (length_ % 8); pending == 0) {
    for (; i + 8 <= count; i += 8) word(load(p + i));
  } else {
    for (; i + 8 <= count; i += 8) {
      const std::uint64_t m = load(p + i);
      word(tail_ | (m << pending));
      tail_ = m >> (64 - pending);
    }
  }
  length_ += i;
  for (; i < count; ++i) {
    tail_ |= std::uint64_t{p[i]} << (8 * (length_ % 8));
    if (++length_ % 8 == 0) {
      word(tail_);
      tail_ = 0;
    }
  }
}

void SipHasher2::finish(std::uint64_t& first, std::uint64_t& second) const {
  const std::uint64_t last = tail_ | (static_cast<std::uint64_t>(length_) << 56);
  first = end(a_, last, c_, d_);
  second = end(b_, last, c_, d_);
}

TextDigest digestText(const void* first, std::size_t firstBytes, const void* second,
                      std::size_t secondBytes) {
  static const Keys keys = drawKeys();
  SipHasher2 h(1, 3, keys.k[0], keys.k[1], keys.k[2], keys.k[3]);
  h.add(first, firstBytes);
  h.add(second, secondBytes);
  TextDigest d;
  h.finish(d.a, d.b);
  return d;
}

}  // namespace zolma
