// The block cipher's initial P-array and S-boxes and the built-in key: constants
// of this system, the same for every writer and reader of enciphered models.
// The tables are filled at compile time from a fixed 64-bit mixing sequence.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

namespace cipherdetail {

// One step of a 64-bit mixing sequence; the tables take the upper halves.
constexpr std::uint64_t mixStep(std::uint64_t& x) {
  x += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

template <std::size_t N>
constexpr std::array<std::uint32_t, N> tableFrom(std::uint64_t seed) {
  std::array<std::uint32_t, N> t{};
  for (auto& w : t) w = static_cast<std::uint32_t>(mixStep(seed) >> 32);
  return t;
}

}  // namespace cipherdetail

inline constexpr std::array<std::uint32_t, 18> kCipherInitialP =
    cipherdetail::tableFrom<18>(0x5A4F4C4D41505231ULL);
inline constexpr std::array<std::array<std::uint32_t, 256>, 4> kCipherInitialS = {
    cipherdetail::tableFrom<256>(0x5A4F4C4D41535331ULL),
    cipherdetail::tableFrom<256>(0x5A4F4C4D41535332ULL),
    cipherdetail::tableFrom<256>(0x5A4F4C4D41535333ULL),
    cipherdetail::tableFrom<256>(0x5A4F4C4D41535334ULL)};

// The built-in key's default bytes (56); ZOLMA_HIDING_KEY may replace them.
inline constexpr char kQordaKeyDefault[57] =
    "zolma hidden models: built-in key, same for all readers.";

// Seed of the filler after a password shorter than 56 bytes.
inline constexpr unsigned kPasswordFillerSeed = 20261212u;

// The older line scrambler's byte floor and period.
inline constexpr int kScrambleFloor = 32;
inline constexpr int kScramblePeriod = 7;

}  // namespace zolma
