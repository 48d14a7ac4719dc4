// MPS files read by qorda's own reader: numbers to the last bit, cards without a set
// name, integer columns' default bounds, the sections that must follow each other, and
// the line reported for a file that ends early.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace {

class MpsReadTest : public qtest::ModelFixture {
 protected:
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_read.mps";
  void TearDown() override {
    std::remove(path.c_str());
    qtest::ModelFixture::TearDown();
  }
  int read(const std::string& text, int format = 1) {
    std::ofstream(path, std::ios::binary) << text;
    return KXreadMPSFile(model, path.c_str(), format);
  }
  std::pair<int, std::string> fileError() {
    int line = -1;
    char text[1000];
    EXPECT_EQ(KXgetFileError(model, &line, text), 0);
    return {line, text};
  }
};

std::string oneEntry(const std::string& value) {
  return "NAME T\nROWS\n N COST\n L LIM\nCOLUMNS\n X COST " + value + " LIM 1\nRHS\nENDATA\n";
}

// A number is its digits scaled by a power of ten, so that a file reads to the same
// model whatever reads it: 0.3 is 3 * 0.1 = 0x1.3333333333334p-2 (strtod gives ...333p-2),
// 1e-10 is 1 * 10^-10, 1e400 the largest number, "1e" and "5e+" their digits.
TEST_F(MpsReadTest, NumbersReadDigitByDigit) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"0.3", 0x1.3333333333334p-2},  {"0.1", 0x1.999999999999ap-4},
               {"-2.5", -2.5},                 {"+3", 3.0},
               {".5", 0.5},                    {"1.e2", 100.0},
               {"123.456e7", 0x1.26579p+30},   {"1e-10", 0x1.b7cdfd9d7bdbbp-34},
               {"1e400", 0x1.fffffffffffffp+1023}, {"1e", 1.0},
               {"5e+", 5.0},                   {"1.123456789012345678901", 0x1.1f9add3746f66p+0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(read(oneEntry(c.text)), 0);
    char type = 0;
    double rhs = 0.0;
    int count = 0, col = -1;
    double coef = 0.0;
    ASSERT_EQ(KXgetLPData(model, nullptr, nullptr, &coef, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(coef, c.value);
    ASSERT_EQ(KXgetLPConstraintDatai(model, 0, &type, &rhs, &count, &col, nullptr), 0);
    EXPECT_EQ(count, 1);
  }
  // A bad number is shown with the card up to it.
  for (const char* bad : {"nan", "inf", "1d2", "0x10", "1.5.2", "1e+-5",
                          "12345678901234567890123456789012345"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(read(oneEntry(bad)), QORDA_ERR_FILE_FORMAT);
    EXPECT_EQ(fileError(), std::make_pair(6, " X COST " + std::string(bad)));
  }
}

// Fixed cards with a blank set-name field (RHS and BOUNDS of some public models), a
// section's cards up to the first of a second set only (LOW 5 and X's bound 3 come after
// one), and integer columns that no bound names kept at 0..1.
TEST_F(MpsReadTest, CardsWithoutSetNamesAndIntegerBounds) {
  ASSERT_EQ(read("NAME          T\nROWS\n N  COST\n L  LIM\n G  LOW\nCOLUMNS\n"
                 "    M         'MARKER'                 'INTORG'\n"
                 "    X         COST         1.0   LIM          1.0\n"
                 "    Y         COST         1.0   LOW          1.0\n"
                 "    M         'MARKER'                 'INTEND'\n"
                 "RHS\n              LIM          4.0   LOW          2.0\n"
                 "    OTHER     LIM          9.0\n"
                 "              LOW          5.0\n"
                 "BOUNDS\n UP           Y            7.0\n UP BND       X            3.0\n"
                 " UP           X            3.0\nENDATA\n"), 0);
  std::vector<double> lo(2), up(2), rhs(2);
  std::vector<char> types(2);
  ASSERT_EQ(KXgetLPData(model, nullptr, nullptr, nullptr, rhs.data(), types.data(), nullptr,
                        nullptr, nullptr, nullptr, lo.data(), up.data()), 0);
  EXPECT_EQ(rhs, (std::vector<double>{4.0, 2.0}));
  EXPECT_EQ(up, (std::vector<double>{1.0, 7.0}));
  std::vector<char> kinds(2);
  ASSERT_EQ(KXgetVarType(model, kinds.data()), 0);
  EXPECT_EQ(kinds, (std::vector<char>{'B', 'I'}));
}

// The sections come in order and RHS follows COLUMNS; a file that ends before ENDATA
// names its last line; a second entry of a column on one row is refused.
TEST_F(MpsReadTest, FaultsNameTheirLine) {
  const std::string head = "NAME T\nROWS\n N COST\n L LIM\nCOLUMNS\n X COST 1 LIM 1\n";
  const struct {
    std::string text;
    int line;
    std::string shown;
  } cases[] = {{head + "BOUNDS\n UP BND X 1\nENDATA\n", 7, "BOUNDS"},
               {head + "RHS\n RHS LIM 1\n", 8, " RHS LIM 1"},
               {head + " X LIM 2\nRHS\nENDATA\n", 7, " X LIM 2"},
               {head + "RHS\n RHS LIM 1\n RHS LIM 2\nENDATA\n", 9, " RHS LIM 2"},
               {head + "RHS\nBOUNDS\n XX BND X 1\nENDATA\n", 9, " XX BND X 1"},
               {"NAME T\nROWS\n N COST\n L LIM extra\nCOLUMNS\n", 4, " L LIM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read(c.text), QORDA_ERR_FILE_FORMAT);
    EXPECT_EQ(fileError(), std::make_pair(c.line, c.shown));
  }
}

}  // namespace
