// The instruction codes that the single-expression evaluator refuses: statements
// and references that only the executor runs.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

struct RefusedRange {
  std::int16_t first;
  std::int16_t last;
};

inline constexpr std::array<RefusedRange, 10> kEvalRefused = {{
    {17, 20}, {23, 30}, {46, 50}, {96, 106}, {129, 130}, {133, 160},
    {163, 170}, {243, 249}, {253, 279}, {289, 295},
}};

inline constexpr std::int32_t kEvalHighestCode = 299;

// Per code 0..299 whether a range above holds it: one look-up per instruction.
inline constexpr std::array<bool, kEvalHighestCode + 1> kEvalRefusedCodes = [] {
  std::array<bool, kEvalHighestCode + 1> refused{};
  for (const RefusedRange& r : kEvalRefused) {
    for (std::int32_t w = r.first; w <= r.last; ++w) refused[static_cast<std::size_t>(w)] = true;
  }
  return refused;
}();

// Codes above 299 are refused as well.
constexpr bool evalRefuses(std::int32_t w) {
  if (w > kEvalHighestCode) return true;
  return w >= 0 && kEvalRefusedCodes[static_cast<std::size_t>(w)];
}

}  // namespace zolma
