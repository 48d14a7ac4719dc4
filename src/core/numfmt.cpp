// Number formatting into blank-padded fields: stdformatdble_, int2txt_,
// stripe00_ and leftjust_.
#include "core/numfmt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/envstate.h"

namespace zolma {

namespace {

constexpr int kMaxPrecision = 30;  // keeps the work texts small

std::int32_t fieldLength(std::span<char> text, std::int32_t length) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(length, 0, static_cast<std::int64_t>(text.size())));
}

// Exponent form: "0." then d digits, then E, the sign and at least two digits.
// `mantissa` is "%.*e" output with d - 1 decimals, `k` the decimal exponent of
// the rounded value (10^(k-1) <= |v| < 10^k).
std::string exponentForm(const char* mantissa, int k) {
  std::string out;
  if (*mantissa == '-') out += *mantissa++;
  out += "0.";
  out += mantissa[0];
  for (const char* p = mantissa + 2; *p && *p != 'e'; ++p) out += *p;
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d", k < 0 ? '-' : '+', std::abs(k));
  return out + exponent;
}

// The general form of v with d significant digits, without padding.
// exponent := whether the exponent form was used.
std::string generalForm(double v, int d, bool& exponent) {
  exponent = false;
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  if (v == 0.0) return "0." + std::string(static_cast<std::size_t>(d), '0');
  char mantissa[64];
  std::snprintf(mantissa, sizeof mantissa, "%.*e", d - 1, v);
  int k = std::atoi(std::strchr(mantissa, 'e') + 1) + 1;
  if (k >= 0 && k <= d) {
    // '#' keeps the decimal point when there are no decimals: "1234567."
    char fixed[400];
    std::snprintf(fixed, sizeof fixed, "%#.*f", d - k, v);
    return fixed;
  }
  exponent = true;
  return exponentForm(mantissa, k);
}

}  // namespace

std::int32_t stdformatdble_(EnvState& st, double value, std::span<char> text, int width,
                            int flags) {
  int d = std::clamp(st.params.precis, 1, kMaxPrecision);
  if (width < d + 7 || static_cast<std::size_t>(width) > text.size()) return kFalse;
  double v = std::fabs(value) <= st.params.cutoff ? 0.0 : value;
  bool exponent = false;
  std::string number = generalForm(v, d, exponent);
  int n = static_cast<int>(number.size());
  if (n > width) return kFalse;

  std::fill_n(text.begin(), width - n, ' ');
  std::copy(number.begin(), number.end(), text.begin() + (width - n));
  if ((flags & 1) == 0 || exponent) return kTrue;

  if (width - n - 3 <= 0) return kFalse;
  std::copy(number.begin(), number.end(), text.begin() + (width - n - 4));
  std::fill_n(text.begin() + (width - 4), 4, ' ');
  return kTrue;
}

void int2txt_(std::int32_t value, std::span<char> text, std::int32_t& length) {
  // 64-bit magnitude: |-2147483648| does not fit in 32 bits.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
  auto width = std::min<std::size_t>(10, text.size());
  std::fill_n(text.begin(), width, ' ');
  if (digits.size() > width) {
    std::fill_n(text.begin(), width, '*');
    length = static_cast<std::int32_t>(width);
    return;
  }
  std::copy(digits.begin(), digits.end(), text.begin());
  length = static_cast<std::int32_t>(digits.size());
}

void stripe00_(std::span<char> text, std::int32_t length) {
  std::int32_t n = fieldLength(text, length);
  for (std::int32_t p = 0; p + 4 <= n; ++p) {
    if (std::memcmp(text.data() + p, "E+00", 4) == 0) std::memset(text.data() + p, ' ', 4);
  }
}

void leftjust_(std::span<char> text, std::int32_t& length) {
  auto field = text.first(static_cast<std::size_t>(fieldLength(text, length)));
  auto first = std::find_if(field.begin(), field.end(), [](char c) { return c != ' '; });
  if (first == field.end()) return;
  auto end = std::copy(first, field.end(), field.begin());
  std::fill(end, field.end(), ' ');
  auto last = std::find_if(field.rbegin(), field.rend(), [](char c) { return c != ' '; });
  length = static_cast<std::int32_t>(field.rend() - last);
}

}  // namespace zolma
