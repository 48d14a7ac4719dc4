// Exact proportionality of two columns in their shortest decimals: each entry is read
// back into an integer of at most 17 digits and a power of ten, and the cross products
// of two pairs (at most 34 digits) compared in 128-bit integers.
#include "qp_decimal_pair.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace qorda {
namespace {

// A double as sign * digits * 10^exponent, digits without trailing zeros.
struct Decimal {
  bool negative = false;
  unsigned __int128 digits = 0;
  int exponent = 0;
};

bool decimalOf(double v, Decimal& d) {
  if (!std::isfinite(v)) return false;
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, v);
  if (written.ec != std::errc()) return false;
  d = Decimal{};
  int fraction = 0, power = 0;
  bool point = false;
  const char* p = text;
  for (; p < written.ptr && *p != 'e'; ++p) {
    if (*p == '-') d.negative = true;
    else if (*p == '.') point = true;
    else if (*p >= '0' && *p <= '9') {
      d.digits = d.digits * 10 + static_cast<unsigned>(*p - '0');
      if (point) ++fraction;
    }
  }
  if (p < written.ptr) {
    const char* at = p + 1;
    if (at < written.ptr && *at == '+') ++at;  // from_chars takes no plus sign
    if (std::from_chars(at, written.ptr, power).ec != std::errc()) return false;
  }
  d.exponent = power - fraction;
  while (d.digits != 0 && d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  return true;
}

// x * y as digits and exponent, trailing zeros taken off (the digits of each stay
// below 10^17, their product below 10^34).
Decimal times(const Decimal& x, const Decimal& y) {
  Decimal r{x.negative != y.negative, x.digits * y.digits, x.exponent + y.exponent};
  while (r.digits != 0 && r.digits % 10 == 0) {
    r.digits /= 10;
    ++r.exponent;
  }
  if (r.digits == 0) r = Decimal{};
  return r;
}

bool same(const Decimal& x, const Decimal& y) {
  return x.digits == y.digits && (x.digits == 0 || (x.negative == y.negative && x.exponent == y.exponent));
}

}  // namespace

bool proportionalAsWritten(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  std::size_t k = 0;
  while (k < a.size() && a[k] == 0.0) ++k;
  if (k == a.size() || b[k] == 0.0) return false;
  Decimal ak, bk;
  if (!decimalOf(a[k], ak) || !decimalOf(b[k], bk)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if ((a[i] == 0.0) != (b[i] == 0.0)) return false;
    if (a[i] == 0.0) continue;
    Decimal ai, bi;
    if (!decimalOf(a[i], ai) || !decimalOf(b[i], bi) || !same(times(ai, bk), times(bi, ak))) return false;
  }
  return true;
}

}  // namespace qorda
