// Number layouts of the parameter dialogue and the configuration file.
#include "services/param_format.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <climits>
#include <string>

namespace zolma {

namespace {

// Converts single numbers to and from text. The writers let printf do the rounding, then rearrange
// its output into fixed or exponent form and pad it here; a text already wider than its field is
// returned whole, so columns shift but no digit is lost. The readers cut out one token, require
// the C parser to consume it completely, and store the result only on success.
std::string rightAlign(const std::string& s, int w) {
  if (static_cast<int>(s.size()) >= w) return s;
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// The one token of a free-format field: blanks around it, a comma or slash ends it.
bool token(std::string_view text, std::string& out) {
  std::size_t a = text.find_first_not_of(" \r\t");
  if (a == std::string_view::npos) return false;
  // A leading comma or slash gives an empty token that still counts as found, so the readers
  // answer -1 for ",5", not 0.
  std::size_t b = text.find_first_of(" ,/\r\t", a);
  out.assign(text.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a));
  return true;
}

}  // namespace

std::string formatG(double x, int w, int d) {
  // Keeps the precision d - 1 from going negative, which printf would treat as not given.
  d = d < 1 ? 1 : (d > 17 ? 17 : d);
  if (x == 0.0) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", d - 1, 0.0);
    return rightAlign(buf, w - 4) + "    ";
  }
  // Round to d significant digits first: the rounded value decides the form.
  char sci[64];
  // With d = 4, 9.9996 becomes 1.000e+01, so exp10 is 2 and the result is 10.00; the unrounded
  // exponent would give 10.000, a digit too many.
  std::snprintf(sci, sizeof sci, "%.*e", d - 1, x);
  const char* e = std::strchr(sci, 'e');
  const int exp10 = std::atoi(e + 1) + 1;  // x = 0.ddd * 10^exp10
  if (exp10 >= 0 && exp10 <= d) {
    char buf[512];
    if (d == exp10) {
      std::snprintf(buf, sizeof buf, "%.0f.", x);  // no decimals: the point stays
    } else {
      std::snprintf(buf, sizeof buf, "%.*f", d - exp10, x);
    }
    return rightAlign(buf, w - 4) + "    ";
  }
  std::string digits;
  for (const char* c = sci; c < e; ++c) {
    if (*c >= '0' && *c <= '9') digits += *c;
  }
  const int mag = std::abs(exp10);
  char buf[512];
  // For d = 4, -0.00001234 has digits 1234 and exp10 -4, giving -0.1234E-04.
  std::snprintf(buf, sizeof buf, "%s0.%sE%c%0*d", x < 0 ? "-" : "", digits.c_str(),
                exp10 < 0 ? '-' : '+', mag > 99 ? 3 : 2, mag);
  return rightAlign(buf, w);
}

std::string formatListInt(long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%12lld", v);
  return buf;
}

std::string formatListReal(double x) {
  char buf[64];
  const double a = std::fabs(x);
  if (x != 0.0 && a >= 0.1 && a < 1e15) {
    const int exp10 = static_cast<int>(std::floor(std::log10(a))) + 1;
    // Just below 1e15, log10 can round up to 15, making exp10 16; max stops the precision from
    // becoming -1.
    std::snprintf(buf, sizeof buf, "%19.*f     ", std::max(15 - exp10, 0), x);
    return buf;
  }
  char sci[64];
  std::snprintf(sci, sizeof sci, "%.15E", x);  // d.dddE+dd: widen the exponent to three digits
  std::string s(sci);
  const std::size_t e = s.find('E');
  std::string mant = s.substr(0, e + 2);
  std::string digits = s.substr(e + 2);
  while (digits.size() < 3) digits.insert(0, "0");
  return rightAlign(mant + digits, 24);
}

int readFreeInt(std::string_view text, std::int32_t& value) {
  std::string t;
  if (!token(text, t)) return 0;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (end == t.c_str() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return -1;
  value = static_cast<std::int32_t>(v);
  return 1;
}

int readFreeReal(std::string_view text, double& value) {
  std::string t;
  if (!token(text, t)) return 0;
  // strtod stops at a D, so 1.5D3 would be refused; as 1.5E3 it reads 1500.
  for (char& c : t) {
    if (c == 'd' || c == 'D') c = 'E';  // a Fortran-style exponent letter
  }
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return -1;
  value = v;
  return 1;
}

}  // namespace zolma
