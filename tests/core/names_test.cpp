// Name stores: the hash functions, prime sizes, growth, lookups, the lookup
// across stores and legal-name repair.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/names.h"
#include "set_fixture.h"

namespace zolma {
namespace {

using testing_sets::SetModel;

// Buckets count from 1. Characters are read as base-256 digits and the total is multiplied by 256
// once more: "AB" is 65 * 256 + 66 = 16706, and 16706 * 256 leaves 59 modulo 67, giving bucket 60.
// An empty text has total 0 and lands in bucket 1.
TEST(HashTest, KnownBuckets) {
  struct Case {
    std::string text;
    std::int64_t size;
    std::int32_t bucket;
  } cases[] = {
      {"AB", 67, 60},   // 16706 * 256 mod 67 + 1
      {"", 67, 1},
      {"A", 2, 1},      // 65 * 256 is even
      {std::string("AB\0CD", 5), 67, 60},  // the text ends at its NUL
  };
  for (const Case& c : cases) {
    std::int32_t b = 0;
    _HASH_FUNK_FC8(c.text, c.size, b);
    EXPECT_EQ(b, c.bucket) << c.text;
  }
  // Integers accumulate as characters do: (1 * 256 + 2) * 256 = 66048. A length of 0 ignores the
  // elements and gives bucket 1.
  const std::int32_t tuple[] = {1, 2};
  std::int32_t b = 0;
  _HASH_FUNK_FI8(tuple, 2, 409, b);
  EXPECT_EQ(b, 66048 % 409 + 1);
  _HASH_FUNK_FI8(tuple, 0, 409, b);
  EXPECT_EQ(b, 1);
}

TEST(HashTest, LongAndNegativeInputsStayInRange) {
  // Long texts pass the 2^55 reduction; negative elements wrap the accumulator.
  const std::string longName(64, '\xE9');
  const std::int32_t tuple[] = {-1, 2147483647, -2147483647, 5, 6, 7, 8, 9, 10};
  // The largest size is the greatest 32-bit value. A remainder is at most size - 1, so adding 1
  // still fits in the 32-bit bucket.
  for (std::int64_t size : {67, 137, 409, 2147483647}) {
    std::int32_t b = 0;
    _HASH_FUNK_FC8(longName, size, b);
    EXPECT_GE(b, 1);
    EXPECT_LE(b, size);
    _HASH_FUNK_FI8(tuple, 9, size, b);
    EXPECT_GE(b, 1);
    EXPECT_LE(b, size);
  }
}

// A prime argument is returned as it is, and 0 stays 0. The last case ends at 2147483647, itself
// prime and the largest value a 32-bit size can hold.
TEST(PrimeTest, SmallestPrimeAtLeastN) {
  // 9, 25, 49, 121 are squares of primes and must be passed over.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 0},     {3, 3},     {4, 5},     {9, 11},    {24, 29},         {25, 29},
      {48, 53},   {64, 67},   {100, 101}, {120, 127}, {404, 409},       {2 * 101, 211},
      {4 * 211, 853}, {2147483640, 2147483647},
  };
  for (auto [n, p] : cases) {
    std::int64_t r = 0;
    fprime_(n, r);
    EXPECT_EQ(r, p) << n;
  }
}

class NameStoreTest : public SetModel {};

// The name block doubles when the 65th name arrives. The table grows once twice the count exceeds
// its size, to the smallest prime at least four times the count: 34 names need 68 > 67, and 4 * 34
// = 136 gives 137; 69 names give 276, so 277.
TEST_F(NameStoreTest, GrowthOfBlockAndTable) {
  NameStore s;
  // name count after an add -> (capacity, hash size)
  const struct {
    std::int32_t count, capacity, hashSize;
  } steps[] = {{1, 64, 67}, {33, 64, 67}, {34, 64, 137}, {64, 64, 137},
               {65, 128, 137}, {68, 128, 137}, {69, 128, 277}};
  std::int32_t n = 0;
  for (const auto& step : steps) {
    while (n < step.count) addName(s, "N" + std::to_string(++n));
    EXPECT_EQ(s.nameCapacity, step.capacity) << n;
    EXPECT_EQ(s.hashSize, step.hashSize) << n;
  }
  // Each growth changes the buckets, so names added before it must still be found under their
  // original numbers.
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::string name = "N" + std::to_string(k);
    std::int32_t r = 0;
    find_name_hash_(ws, *st, s.nameBlock, name, static_cast<std::int32_t>(name.size()), s.hashBlock,
                    s.hashSize, r);
    EXPECT_EQ(r, k);
  }
}

TEST_F(NameStoreTest, LookupRules) {
  NameStore s;
  addName(s, "ABC");
  addName(s, "X");
  addName(s, "X");
  // Results have three meanings: positive is the name's number, negative means absent from a store
  // that has a table, and 0 means there is no table yet. Callers must treat both of the last two
  // as not found.
  auto find = [&](std::string_view text) {
    std::int32_t r = 0;
    find_name_hash_(ws, *st, s.nameBlock, text, static_cast<std::int32_t>(text.size()), s.hashBlock,
                    s.hashSize, r);
    return r;
  };
  EXPECT_EQ(find("X"), 2);  // the first of two equal names
  EXPECT_LT(find("AB"), 0);  // a prefix of a stored name is absent
  EXPECT_LT(find("abc"), 0);  // the store compares exactly
  std::int32_t r = 0;
  // Name 2 also matches but lies outside the range 3 to 3, so the search must go on past it. The
  // range 3 to 2 below is empty and finds nothing.
  find_name_rng_hash_(ws, *st, s.nameBlock, "X", 1, s.hashBlock, s.hashSize, 3, 3, r);
  EXPECT_EQ(r, 3);
  find_name_rng_hash_(ws, *st, s.nameBlock, "X", 1, s.hashBlock, s.hashSize, 3, 2, r);
  EXPECT_LT(r, 0);
  NameStore empty;
  find_name_hash_(ws, *st, empty.nameBlock, "X", 1, empty.hashBlock, empty.hashSize, r);
  EXPECT_EQ(r, 0);
}

TEST_F(NameStoreTest, LookupOnlyReadsAFullWidthName) {
  // A 64-character name in a field of exactly 64 characters, followed by a
  // guard the lookup must not touch.
  NameStore s;
  const std::string name(64, 'Q');
  addName(s, name);
  std::array<char, 65> field;
  std::memcpy(field.data(), name.data(), 64);
  field[64] = '#';
  std::int32_t r = 0;
  find_name_hash_(ws, *st, s.nameBlock, std::string_view(field.data(), 64), 64, s.hashBlock,
                  s.hashSize, r);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(field[64], '#');
  find_name_rng_hash_(ws, *st, s.nameBlock, std::string_view(field.data(), 64), 64, s.hashBlock,
                      s.hashSize, 1, 1, r);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(field[64], '#');
}

// One name can be in several stores, so search order matters: BOTH is reported as set 2, not as an
// attribute. A text ends at its first blank, so "X Y" finds X, while a leading blank or NUL leaves
// nothing to find. Set members such as CITY_A are not searched.
TEST_F(NameStoreTest, KindsAcrossStores) {
  ModelTables& m = st->model;
  declare("CITY", {}, {"DEMAND"}, {"CITY_A"});
  declare("BOTH", {}, {"BOTH"});  // a set and an attribute of one name
  addName(m.scalarVariableNames, "X");
  addName(m.rowNames, "CAP");
  addName(m.submodelNames, "SUB");
  addName(m.procedureNames, "PROC");
  addName(m.sosSetNames, "SOS");
  // Writes straight into the fixed-width table: blanks first, then the name without a NUL. The
  // length is not checked, so a name must fit in kNameWidth.
  auto push = [&](std::string_view n) {
    char* e = m.indexStack.names.data() + m.indexStack.count++ * kNameWidth;
    std::memset(e, ' ', kNameWidth);
    std::memcpy(e, n.data(), n.size());
  };
  push("I");
  push("J");
  // A repeated index hides the earlier one: "I" must resolve to entry 3, not entry 1.
  push("I");
  const std::string longIndex(64, 'K');
  push(longIndex);
  const struct {
    std::string name;
    std::int32_t kind, number;
  } cases[] = {
      {"CITY", 1, 1},   {"BOTH", 1, 2},     {"DEMAND", 4, 1}, {"X", 5, 1},
      {"CAP", 2, 1},    {"SUB", 6, 1},      {"SOS", 7, 1},    {"PROC", 11, 1},
      {"I", 3, 3},      {"J", 3, 2},        {longIndex, 3, 4}, {"X Y", 5, 1},
      {" X", 0, 0},     {std::string("\0X", 2), 0, 0},       {"CITY_A", 0, 0},
      {"NOWHERE", 0, 0},
  };
  for (const auto& c : cases) {
    // Neither value is a valid result, so a zero below proves that the lookup wrote it.
    std::int32_t kind = -9, number = -9;
    fndnmm_(ws, *st, c.name, kind, number);
    EXPECT_EQ(kind, c.kind) << c.name;
    EXPECT_EQ(number, c.number) << c.name;
  }
  std::int32_t r = 0;
  // With 0 as its third argument, this search returns the first "I", entry 1, and not the latest
  // one.
  ndxfn2_("I", m.indexStack.names.data(), 0, kNameWidth, r);
  EXPECT_EQ(r, 1);
}

// Flag 1 adds an underscore before a leading digit; with 0, "9A" is left alone. For " 12 ab-c" the
// leading blank goes, letters are raised, the inner blank and the dash become underscores, and one
// more is put in front. The last output is -1 for no change and 0 for a repair.
TEST(LegalNameTest, Repairs) {
  const struct {
    std::string in;
    std::int32_t flags;
    std::string out;
    std::int32_t unchanged;
  } cases[] = {
      {" 12 ab-c", 1, "_12_AB_C", 0},
      {"PRICE", 0, "PRICE", -1},
      {"  PRICE", 0, "PRICE", -1},  // leading blanks alone are no change
      {"price", 0, "PRICE", 0},
      {"9A", 0, "9A", -1},
      {"9A", 1, "_9A", 0},
      {std::string(70, 'B'), 0, std::string(64, 'B'), 0},
      {std::string(64, '7'), 1, "_" + std::string(63, '7'), 0},
      {"", 0, "", -1},
      {"   ", 0, "", -1},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    // Pads the field so the underscore has room to push the text right. Sixty-four digits still
    // lose their last one, because the 64-character limit applies after the shift.
    text.resize(std::max<std::size_t>(text.size(), 80), ' ');
    std::int32_t length = static_cast<std::int32_t>(c.in.size()), unchanged = 7;
    fixaname_(text, length, c.flags, unchanged);
    if (c.out.empty()) {
      EXPECT_EQ(unchanged, -1) << c.in;
      continue;
    }
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), c.out) << c.in;
    EXPECT_EQ(unchanged, c.unchanged) << c.in;
  }
}

TEST(LegalNameTest, DigitShiftStaysInsideAnExactField) {
  std::array<char, 3> field = {'1', '2', '3'};
  std::int32_t length = 3, unchanged = 0;
  fixaname_(field, length, 1, unchanged);
  EXPECT_EQ(std::string(field.data(), static_cast<std::size_t>(length)), "_12");
}

// Name 1 is rewritten as "AB". Name 2 differs by leading blanks alone, which is no change, so it
// is not written back and keeps them. The empty name raises the -1 flag and stays empty.
TEST_F(NameStoreTest, FixTable) {
  NameStore s;
  addName(s, "  ab");
  addName(s, "  AB");
  addName(s, "");
  addName(s, "OK");
  std::int32_t empty = 0, changed = 0;
  fixanametable_(ws, *st, s.nameBlock, 4, 0, empty, changed);
  EXPECT_EQ(empty, -1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(storedName(ws, *st, s, 1), "AB");
  EXPECT_EQ(storedName(ws, *st, s, 2), "  AB");
  EXPECT_EQ(storedName(ws, *st, s, 3), "");
}

// Everything after the first NUL is blanked, C and D included, but not beyond the given length of
// 5, so E survives. Without a NUL nothing changes.
TEST(CleanTextTest, BlanksFromFirstNul) {
  char text[] = {'A', 'B', '\0', 'C', 'D', 'E'};
  clntxt_(text, 5);
  EXPECT_EQ(std::string(text, 6), "AB   E");
  char plain[] = {'A', 'B'};
  clntxt_(plain, 2);
  EXPECT_EQ(std::string(plain, 2), "AB");
}

// Entry 2 of width 4 covers bytes 4 to 7; the '#' on either side would reveal a write outside it.
TEST(FixedWidthTableTest, PutAndGetStayInTheirEntry) {
  std::array<char, 12> table;
  table.fill('#');
  putnm2_(table, 2, "ABCDEFGH", 8, 4);  // longer than the width: cut
  EXPECT_EQ(std::string(table.data(), 12), "####ABCD####");
  putnm2_(table, 3, "Z", 1, 4);
  std::array<std::int32_t, 3> block{};
  std::memcpy(block.data(), table.data(), 12);
  std::array<char, 4> out;
  std::int32_t len = 0;
  getnam2_(block.data(), 3, 4, out, len);
  // A length of 1 shows that the put blanked the rest of entry 3, since a leftover '#' would have
  // counted as part of the name.
  EXPECT_EQ(len, 1);
  EXPECT_EQ(out[0], 'Z');
}

}  // namespace
}  // namespace zolma
