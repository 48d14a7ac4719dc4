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

// Codes above 299 are refused as well.
constexpr bool evalRefuses(std::int32_t w) {
  if (w > 299) return true;
  for (const RefusedRange& r : kEvalRefused) {
    if (w >= r.first && w <= r.last) return true;
  }
  return false;
}

}  // namespace zolma
