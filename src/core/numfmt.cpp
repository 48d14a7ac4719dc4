// Number formatting into blank-padded fields: stdformatdble_, int2txt_,
// stripe00_ and leftjust_.
#include "core/numfmt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/envstate.h"

namespace zolma {

namespace {

constexpr int kMaxPrecision = 30;  // keeps the work texts small

std::int32_t fieldLength(std::span<char> text, std::int32_t length) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(length, 0, static_cast<std::int64_t>(text.size())));
}

// The longest general form: a sign, "0.", kMaxPrecision digits and "E-308".
constexpr std::size_t kNumberRoom = 64;

// A number's text in a small fixed buffer, without padding.
struct NumberText {
  std::array<char, kNumberRoom> chars{};
  std::size_t length = 0;
  std::string_view view() const { return {chars.data(), length}; }
};

// Exponent form: "0." then d digits, then E, the sign and at least two digits.
// `mantissa` is the "%.*e" text with d - 1 decimals, `k` the decimal exponent of
// the rounded value (10^(k-1) <= |v| < 10^k).
void exponentForm(std::string_view mantissa, int k, NumberText& out) {
  char* p = out.chars.data();
  if (mantissa.front() == '-') {
    *p++ = '-';
    mantissa.remove_prefix(1);
  }
  *p++ = '0';
  *p++ = '.';
  *p++ = mantissa[0];
  // One digit (PRECIS 1) has no decimal point: "1e+05".
  std::size_t i = mantissa.size() > 1 && mantissa[1] == '.' ? 2 : 1;
  for (; i < mantissa.size() && mantissa[i] != 'e'; ++i) *p++ = mantissa[i];
  *p++ = 'E';
  *p++ = k < 0 ? '-' : '+';
  const int magnitude = std::abs(k);
  if (magnitude < 10) *p++ = '0';
  p = std::to_chars(p, out.chars.data() + out.chars.size(), magnitude).ptr;
  out.length = static_cast<std::size_t>(p - out.chars.data());
}

// The general form of v with d significant digits, without padding.
// exponent := whether the exponent form was used. std::to_chars with a
// precision rounds exactly as printf's "%.*e" and "%.*f" do, without the cost of
// printf's format parsing and locale.
void generalForm(double v, int d, NumberText& out, bool& exponent) {
  exponent = false;
  const auto put = [&out](std::string_view text) {
    std::copy(text.begin(), text.end(), out.chars.begin());
    out.length = text.size();
  };
  if (std::isnan(v)) return put("NaN");
  if (std::isinf(v)) return put(v < 0 ? "-Infinity" : "Infinity");
  char* const first = out.chars.data();
  char* const last = first + out.chars.size();
  if (v == 0.0) {
    first[0] = '0';
    first[1] = '.';
    std::fill_n(first + 2, d, '0');
    out.length = static_cast<std::size_t>(d) + 2;
    return;
  }
  char mantissa[kNumberRoom];
  const char* end =
      std::to_chars(mantissa, mantissa + sizeof mantissa, v, std::chars_format::scientific, d - 1).ptr;
  const std::string_view sci(mantissa, static_cast<std::size_t>(end - mantissa));
  const std::size_t e = sci.find('e');
  int power = 0;
  std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), end, power);
  const int k = power + 1;
  if (k >= 0 && k <= d) {
    char* p = std::to_chars(first, last, v, std::chars_format::fixed, d - k).ptr;
    // A number without decimals keeps its point: "1234567."
    if (d == k) *p++ = '.';
    out.length = static_cast<std::size_t>(p - first);
    return;
  }
  exponent = true;
  exponentForm(sci, k, out);
}

}  // namespace

std::int32_t stdformatdble_(EnvState& st, double value, std::span<char> text, int width,
                            int flags) {
  int d = std::clamp(st.params.precis, 1, kMaxPrecision);
  if (width < d + 7 || static_cast<std::size_t>(width) > text.size()) return kFalse;
  double v = std::fabs(value) <= st.params.cutoff ? 0.0 : value;
  bool exponent = false;
  NumberText formed;
  generalForm(v, d, formed, exponent);
  const std::string_view number = formed.view();
  const int n = static_cast<int>(number.size());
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
