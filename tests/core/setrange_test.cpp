// Primitive-set ranges: validation sizes and expansions of every kind of range.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/setrange.h"

namespace zolma {
namespace {

// Checks ranges in two steps: _VALIDSET gives the number of bytes the expansion needs, or -1 for a
// range it refuses, and _MAKESET writes the names one after another, each ended by a zero byte.
// expand runs both in that order and splits the output into strings. The size counts the zero
// bytes, so FRI..MON takes 4 * 4 = 16.
struct Expanded {
  std::int64_t size;
  std::vector<std::string> members;
};

Expanded expand(std::string first, std::string last) {
  // The calls take writable text ended by a zero and change it in place, so expand works on its
  // own copies.
  first.push_back('\0');
  last.push_back('\0');
  Expanded e{_VALIDSET(first.data(), last.data()), {}};
  if (e.size < 0) return e;
  // The 16 spare bytes are not zero, so a name written slightly past the size stays inside the
  // buffer and is caught by the check below.
  std::vector<char> out(static_cast<std::size_t>(e.size) + 16, '\x7f');
  const std::int64_t n = _MAKESET(first.data(), last.data(), out.data());
  const char* p = out.data();
  for (std::int64_t i = 0; i < n; ++i, p += std::strlen(p) + 1) e.members.emplace_back(p);
  EXPECT_LE(p - out.data(), e.size) << "expansion overruns its size";
  return e;
}

using V = std::vector<std::string>;

// Days and months wrap around, single letters do not, so E..A is refused. Numbered names may count
// down but must share their prefix, which is why FEB2009..JAN2009 fails. Leading zeros are counted
// in the size but not written: A01..A03 needs 12 bytes and gives A1, A2, A3.
TEST(SetRangeTest, KindsOfRanges) {
  const struct {
    std::string first, last;
    std::int64_t size;  // -1 invalid
    V members;
  } cases[] = {
      {"FRI", "MON", 16, {"FRI", "SAT", "SUN", "MON"}},
      {"MON", "MON", 4, {"MON"}},
      {"TUE", "MON", 28, {"TUE", "WED", "THU", "FRI", "SAT", "SUN", "MON"}},
      {"nov", "feb", 16, {"NOV", "DEC", "JAN", "FEB"}},
      {"A", "E", 10, {"A", "B", "C", "D", "E"}},
      {"E", "A", -1, {}},
      {"NOV2008", "FEB2009", 32, {"NOV2008", "DEC2008", "JAN2009", "FEB2009"}},
      {"dec0999", "jan1000", 16, {"DEC0999", "JAN1000"}},
      {"JAN2009", "JAN2008", 16, {"JAN2009", "JAN2008"}},  // falls to trailing numbers
      {"FEB2009", "JAN2009", -1, {}},
      {"X1", "X3", 9, {"X1", "X2", "X3"}},
      {"X10", "X8", 12, {"X10", "X9", "X8"}},
      {"A01", "A03", 12, {"A1", "A2", "A3"}},
      {"1", "3", 6, {"1", "2", "3"}},
      {"5", "5", 2, {"5"}},
      {"X1", "Y5", -1, {}},
      {"AB", "CD", -1, {}},
      {"AB", "AB", 3, {"AB"}},
      {"SUNDAY", "TUESDAY", -1, {}},
      {"SUN", "JAN", -1, {}},
  };
  for (const auto& c : cases) {
    const Expanded e = expand(c.first, c.last);
    EXPECT_EQ(e.size, c.size) << c.first << ".." << c.last;
    if (c.size >= 0) {
      EXPECT_EQ(e.members, c.members) << c.first << ".." << c.last;
    }
  }
  const Expanded ten = expand("X1", "X10");
  // The size takes the longest name for every member: 10 * 4 = 40, although the names fill only 31
  // bytes.
  EXPECT_EQ(ten.size, 40);
  ASSERT_EQ(ten.members.size(), 10u);
  EXPECT_EQ(ten.members.back(), "X10");
  EXPECT_EQ(expand("1", "12").members.size(), 12u);
}

TEST(SetRangeTest, EndsAreUpperCasedInPlace) {
  char first[] = "nov", last[] = "feb";
  EXPECT_EQ(_VALIDSET(first, last), 16);
  EXPECT_STREQ(first, "NOV");
  EXPECT_STREQ(last, "FEB");
}

TEST(SetRangeTest, OversizedRangesAreRefused) {
  const struct {
    std::string first, last;
  } cases[] = {
      {"X1", "X999999999"},                      // 1e9 members of up to 11 bytes
      {"X0", "X99999999999999999999999999"},    // digits beyond any integer
      {"A1", "A9223372036854775807"},
  };
  for (const auto& c : cases) {
    std::string f = c.first + '\0', l = c.last + '\0';
    // Both a huge count and digits too long for an integer must give -1 and not a wrapped size.
    EXPECT_EQ(_VALIDSET(f.data(), l.data()), -1) << c.last;
  }
  std::string f = std::string("X1") + '\0', l = std::string("X99999") + '\0';
  // A large range is still accepted: 99,999 names of six characters and a zero byte, 699,993
  // bytes.
  EXPECT_EQ(_VALIDSET(f.data(), l.data()), 7 * 99999);
}

TEST(SetRangeTest, NumberTexts) {
  char out[40];
  myitoa(-255, out, 16);
  EXPECT_STREQ(out, "-ff");
  myitoa(0, out, 10);
  EXPECT_STREQ(out, "0");
  // The text is padded to four digits, but the result counts the digits without padding. Longer
  // numbers are not cut.
  EXPECT_EQ(xitoa(7, out), 1);
  EXPECT_STREQ(out, "0007");
  EXPECT_EQ(xitoa(12345, out), 5);
  EXPECT_STREQ(out, "12345");
  // Months count from 0 and full names are recognised, while the full day name below is not.
  EXPECT_EQ(ismonth("DECEMBER"), 11);
  EXPECT_EQ(isday("SUNDAY"), -1);
}

}  // namespace
}  // namespace zolma
