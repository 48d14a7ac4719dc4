// The small fraction nearest a double: the ray proofs read an LP's floating direction as
// the exact one it approximates (1/3, 2/7), by continued fractions.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace qorda {

struct Fraction {
  std::int64_t num = 0;
  std::int64_t den = 1;
};

// The first convergent p/q of v's continued fraction with q <= largestDenominator that
// lies within slack of v; none when no convergent up to that denominator does. The sign
// goes to the numerator.
inline std::optional<Fraction> nearFraction(double v, std::int64_t largestDenominator, double slack) {
  const double target = std::fabs(v);
  if (!std::isfinite(target) || target > static_cast<double>(largestDenominator)) return std::nullopt;
  std::int64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;
  double r = target;
  for (int step = 0; step < 64; ++step) {
    const double a = std::floor(r);
    if (a > static_cast<double>(largestDenominator)) return std::nullopt;
    const auto whole = static_cast<std::int64_t>(a);
    const std::int64_t h2 = whole * h1 + h0, k2 = whole * k1 + k0;
    if (k2 > largestDenominator) return std::nullopt;
    h0 = h1, h1 = h2, k0 = k1, k1 = k2;
    if (std::fabs(target - static_cast<double>(h1) / static_cast<double>(k1)) <= slack)
      return Fraction{v < 0 ? -h1 : h1, k1};
    const double rest = r - a;
    if (!(rest > 0.0)) return std::nullopt;
    r = 1.0 / rest;
  }
  return std::nullopt;
}

}  // namespace qorda
