// Numbers in blank-padded fields: precision, zero tolerance, fixed and exponent
// forms, alignment, the bit-0 shift, integer texts, empty exponents, left justification.
#include "core/numfmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/envstate.h"

namespace zolma {
namespace {

std::string right(const std::string& number, int width) {
  return std::string(static_cast<std::size_t>(width) - number.size(), ' ') + number;
}
// Ends four places early, as flag bit 0 asks for numbers without an exponent.
std::string early(const std::string& number, int width) {
  return right(number, width - 4) + "    ";
}

struct FormatCase {
  int precis;
  double cutoff;
  int width;
  int flags;
  double value;
  std::string expected;  // the whole field
};

TEST(StdFormatDoubleTest, WritesTheField) {
  const FormatCase cases[] = {
      {7, 1e-9, 16, 0, 1234.5, right("1234.500", 16)},
      {7, 1e-9, 16, 1, 1234.5, early("1234.500", 16)},
      {7, 1e-9, 16, 0, 0.0, right("0.0000000", 16)},
      {7, 1e-9, 16, 0, 1e-12, right("0.0000000", 16)},
      {7, 1e-9, 16, 0, -1e-12, right("0.0000000", 16)},  // no sign on a zeroed value
      {7, 1e-9, 16, 0, 1e-9, right("0.0000000", 16)},    // not above CUTOFF
      {7, 1e-9, 16, 0, 2e-9, right("0.2000000E-08", 16)},
      {7, 0.0, 16, 0, 1e-12, right("0.1000000E-11", 16)},
      {7, 1e-9, 16, 0, -0.5, right("-0.5000000", 16)},
      {7, 1e-9, 16, 0, 0.1, right("0.1000000", 16)},
      {7, 1e-9, 16, 0, 0.09999999, right("0.9999999E-01", 16)},
      {7, 1e-9, 16, 0, 0.099999999, right("0.1000000", 16)},  // rounds up to 0.1
      {7, 1e-9, 16, 0, 1234567.0, right("1234567.", 16)},
      {7, 1e-9, 16, 0, 9999999.4, right("9999999.", 16)},
      {7, 1e-9, 16, 0, 9999999.6, right("0.1000000E+08", 16)},  // rounds to 10^7
      {7, 1e-9, 16, 1, 9999999.6, right("0.1000000E+08", 16)},  // no shift with exponent
      {7, 1e-9, 16, 0, 12345678.0, right("0.1234568E+08", 16)},
      {7, 1e-9, 14, 0, -12345678.0, "-0.1234568E+08"},  // exactly the field
      {7, 1e-9, 14, 1, -0.5, "-0.5000000    "},
      {7, 0.0, 16, 0, 1e-300, right("0.1000000E-299", 16)},
      {7, 0.0, 16, 1, 1e-300, right("0.1000000E-299", 16)},
      {3, 1e-9, 10, 0, 1234.5, right("0.123E+04", 10)},
      {3, 1e-9, 10, 0, 999.6, right("0.100E+04", 10)},
      {3, 1e-9, 10, 0, 99.96, right("100.", 10)},
      {3, 1e-9, 10, 1, 99.96, early("100.", 10)},
      {3, 1e-9, 10, 0, -99.94, right("-99.9", 10)},
  };
  auto st = std::make_unique<EnvState>();
  for (const FormatCase& c : cases) {
    st->params.precis = c.precis;
    st->params.cutoff = c.cutoff;
    std::vector<char> text(static_cast<std::size_t>(c.width), '#');
    EXPECT_EQ(stdformatdble_(*st, c.value, text, c.width, c.flags), kTrue) << c.value;
    EXPECT_EQ(std::string(text.begin(), text.end()), c.expected)
        << "value " << c.value << " precis " << c.precis << " flags " << c.flags;
  }
}

TEST(StdFormatDoubleTest, RefusesWhatDoesNotFitAndLeavesTheText) {
  struct Case {
    int precis;
    int width;
    std::size_t size;
    double value;
  };
  const Case cases[] = {
      {7, 13, 20, 1.0},      {7, 8, 20, 0.0},  {3, 9, 20, 1.0},
      {7, 16, 10, 1.0},      // wider than the text
      {7, 14, 20, -1e-300},  // "-0.1000000E-299" needs 15 columns
  };
  auto st = std::make_unique<EnvState>();
  st->params.cutoff = 1e-320;
  for (const Case& c : cases) {
    st->params.precis = c.precis;
    std::string text(c.size, '#');
    EXPECT_EQ(stdformatdble_(*st, c.value, text, c.width, 0), kFalse) << c.width;
    EXPECT_EQ(text, std::string(c.size, '#'));
  }
}

TEST(StdFormatDoubleTest, EveryWidthBelowPrecisPlusSevenFails) {
  auto st = std::make_unique<EnvState>();
  st->params.precis = 7;
  st->params.cutoff = 1e-9;
  std::string text(40, ' ');
  for (int width = 0; width < 14; ++width) {
    EXPECT_EQ(stdformatdble_(*st, 1.5, text, width, 0), kFalse) << width;
  }
  EXPECT_EQ(stdformatdble_(*st, 1.5, text, 14, 0), kTrue);
}

// The general form as printf writes it: "%.*e" gives the rounded decimal
// exponent, then "%#.*f" the fixed form or the mantissa's digits the exponent form.
std::string printfForm(double v, int d) {
  if (v == 0.0) return "0." + std::string(static_cast<std::size_t>(d), '0');
  char mantissa[80];
  std::snprintf(mantissa, sizeof mantissa, "%.*e", d - 1, v);
  const int k = std::atoi(std::strchr(mantissa, 'e') + 1) + 1;
  char out[400];
  if (k >= 0 && k <= d) {
    std::snprintf(out, sizeof out, "%#.*f", d - k, v);
    return out;
  }
  std::string digits;
  for (const char* p = mantissa; *p != 'e'; ++p) {
    if (*p != '-' && *p != '.') digits += *p;
  }
  std::snprintf(out, sizeof out, "%s0.%sE%c%02d", v < 0 ? "-" : "", digits.c_str(),
                k < 0 ? '-' : '+', std::abs(k));
  return out;
}

// Every precision over random bit patterns, short decimals (whose halves are
// rounding ties in decimal) and exact binary ties: the same text as printf's.
TEST(StdFormatDoubleTest, SameTextAsPrintfOverManyValues) {
  std::mt19937_64 random(23);
  std::vector<double> values = {0.5, 0.125, 2.5, 1e-300, 5e-324, 1.7976931348623157e308,
                                9.9999995, 0.099999995, 999999.95, 1e15, 1e16, 0.1 + 0.2};
  for (int k = 0; k < 30000; ++k) {
    std::uint64_t bits = random();
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    const auto whole = static_cast<long long>(random() % 2000001) - 1000000;
    values.push_back(static_cast<double>(whole) / std::pow(10.0, static_cast<int>(random() % 12)));
    values.push_back(std::ldexp(static_cast<double>(random() % 4096), static_cast<int>(random() % 60) - 40));
  }
  auto st = std::make_unique<EnvState>();
  st->params.cutoff = 0.0;
  std::string text(60, ' ');
  for (int precis = 1; precis <= 17; ++precis) {
    st->params.precis = precis;
    const int width = precis + 13;
    for (std::size_t i = static_cast<std::size_t>(precis); i < values.size(); i += 3) {
      const double v = values[i];
      ASSERT_EQ(stdformatdble_(*st, v, text, width, 0), kTrue) << v;
      const std::string expected = printfForm(v, precis);
      ASSERT_EQ(text.substr(0, static_cast<std::size_t>(width)),
                std::string(static_cast<std::size_t>(width) - expected.size(), ' ') + expected)
          << "value " << v << " precis " << precis;
    }
  }
}

// One significant digit has no decimal point in printf's mantissa ("1e+05"); the
// exponent form is still "0." and the digit.
TEST(StdFormatDoubleTest, OneDigitExponentForm) {
  auto st = std::make_unique<EnvState>();
  st->params.precis = 1;
  st->params.cutoff = 0.0;
  std::string text(10, '#');
  ASSERT_EQ(stdformatdble_(*st, -12345.0, text, 10, 0), kTrue);
  EXPECT_EQ(text, "  -0.1E+05");
  ASSERT_EQ(stdformatdble_(*st, 0.046, text, 10, 0), kTrue);
  EXPECT_EQ(text, "   0.5E-01");
  ASSERT_EQ(stdformatdble_(*st, 7.4, text, 10, 0), kTrue);
  EXPECT_EQ(text, "        7.");
}

TEST(Int2TxtTest, MagnitudeLeftAligned) {
  struct Case {
    std::int32_t value;
    const char* text;
    std::int32_t length;
  };
  const Case cases[] = {
      {-305, "305       ", 3},
      {0, "0         ", 1},
      {2147483647, "2147483647", 10},
      {-2147483647 - 1, "2147483648", 10},  // the magnitude needs 64 bits
  };
  for (const Case& c : cases) {
    std::string text(12, '#');
    std::int32_t length = -1;
    int2txt_(c.value, text, length);
    EXPECT_EQ(text, std::string(c.text) + "##") << c.value;
    EXPECT_EQ(length, c.length);
  }
  std::string narrow(3, '#');
  std::int32_t length = 0;
  int2txt_(12345, narrow, length);
  EXPECT_EQ(narrow, "***");
  EXPECT_EQ(length, 3);
}

TEST(Stripe00Test, BlanksEmptyExponents) {
  struct Case {
    std::string text;
    std::int32_t length;
    std::string expected;
  };
  const Case cases[] = {
      {"0.1234567E+00", 13, "0.1234567    "},
      {"1.5E+001", 8, "1.5    1"},
      {"E+00 2.0E+00 3E+01", 18, "     2.0     3E+01"},
      {"1.0E+00", 6, "1.0E+00"},  // the match reaches beyond length
      {"E+0", 3, "E+0"},
      {"E+00", 40, "    "},  // length beyond the text is bounded
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    stripe00_(text, c.length);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(LeftJustTest, ShiftsOverLeadingBlanks) {
  struct Case {
    std::string text;
    std::int32_t length;
    std::string expected;
    std::int32_t newLength;
  };
  const Case cases[] = {
      {"   AB  C", 8, "AB  C   ", 5},
      {"AB  ", 4, "AB  ", 2},
      {"        ", 8, "        ", 8},  // blanks only: unchanged
      {"  X  Y|", 5, "X    Y|", 1},    // only the first length characters take part
      {"", 0, "", 0},
      {"  Z", 99, "Z  ", 1},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    std::int32_t length = c.length;
    leftjust_(text, length);
    EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
    EXPECT_EQ(length, c.newLength) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace zolma
