// MPS files read by qorda's own reader: numbers to the last bit, cards without a set
// name, names holding blanks in fixed fields, integer columns' default bounds, the sections that must follow each other, the
// line reported for a file that ends early, a column given apart, lines of any layout of
// blanks and control characters, and a large matrix written into the row lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace mps_read_test {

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

// A column whose cards are given apart is two columns of one name; a bound naming it
// stands for the first.
TEST_F(MpsReadTest, AColumnGivenApartIsTwoColumnsBoundsNameTheFirst) {
  ASSERT_EQ(read("NAME T\nROWS\n N COST\n L LIM\n G LOW\nCOLUMNS\n X COST 1 LIM 1\n Y COST 2 LIM 1\n"
                 " X LOW 1\nRHS\n R LIM 4\nBOUNDS\n UP B X 3\n LO B Y 1\nENDATA\n"), 0);
  int nVars = 0;
  ASSERT_EQ(KXgetDimensions(model, &nVars, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(nVars, 3);
  std::vector<double> lo(3), up(3);
  ASSERT_EQ(KXgetLPData(model, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, lo.data(), up.data()), 0);
  EXPECT_EQ(lo, (std::vector<double>{0.0, 1.0, 0.0}));
  EXPECT_EQ(up[0], 3.0);
  EXPECT_GE(up[2], 1e30);
  char name[1000];
  ASSERT_EQ(KXgetVariableNamej(model, 2, name), 0);
  EXPECT_EQ(std::string(name), "X");
}

// One model, x + 2y with LIM: x + y <= 4, in lines laid out every way a file may lay
// them out: tabs, CR LF ends, form feeds and vertical tabs ending a card, trailing blanks,
// names long enough to span several words of eight characters, bytes past 127 in names.
TEST_F(MpsReadTest, LinesOfAnyLayoutReadAlike) {
  const std::string longRow = "A_ROW_NAME_OF_TWENTY_NINE_CHS", longCol = "COLUMN\xE9\xE8_NAME_SIXTEEN";
  const std::string cases[] = {
      "NAME T\nROWS\n N COST\n L LIM\nCOLUMNS\n X COST 1 LIM 1\n Y COST 2 LIM 1\nRHS\n R LIM 4\nENDATA\n",
      "NAME T\r\nROWS\r\n N  COST\r\n L  LIM\r\nCOLUMNS\r\n    X   COST   1.   LIM   1.\r\n"
      "    Y   COST   2.   LIM   1.\r\nRHS\r\n    R   LIM   4.\r\nENDATA\r\n",
      "NAME\tT\nROWS\n\tN\tCOST\n\tL\tLIM \t \nCOLUMNS\n\tX\tCOST\t1\tLIM\t1\t\n"
      "\tY\tCOST\t2\tLIM\t1\nRHS\n\tR\tLIM\t4\nENDATA",
      "NAME T\fignored\nROWS\v\n N COST\r\f\n L LIM\v FAULT\nCOLUMNS\n X COST 1 LIM 1\r 9 9\n"
      " Y COST 2 LIM 1\nRHS\n R LIM 4\nENDATA\n",
      "NAME T\nROWS\n N COST\n L " + longRow + "\nCOLUMNS\n X COST 1 " + longRow + " 1\n " + longCol +
          " COST 2 " + longRow + " 1\nRHS\n R " + longRow + " 4\nENDATA\n"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    ASSERT_EQ(read(text), 0);
    std::vector<double> cost(2);
    int nVars = 0, nCons = 0;
    ASSERT_EQ(KXgetDimensions(model, &nVars, &nCons, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(std::make_pair(nVars, nCons), std::make_pair(2, 1));
    ASSERT_EQ(KXgetLPData(model, nullptr, nullptr, cost.data(), nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(cost, (std::vector<double>{1.0, 2.0}));
    char type = 0;
    double rhs = 0.0;
    int count = 0, cols[2] = {-1, -1};
    double coefs[2] = {0.0, 0.0};
    ASSERT_EQ(KXgetLPConstraintDatai(model, 0, &type, &rhs, &count, cols, coefs), 0);
    EXPECT_EQ(type, 'L');
    EXPECT_EQ(rhs, 4.0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::vector<int>(cols, cols + 2), (std::vector<int>{0, 1}));
    EXPECT_EQ(std::vector<double>(coefs, coefs + 2), (std::vector<double>{1.0, 1.0}));
  }
  // A control character other than a blank ends the card, inside a word or between
  // words; the card up to it is what is read and shown.
  const std::string head = "NAME T\nROWS\n N COST\n L LIM\nCOLUMNS\n";
  const struct {
    std::string card;
    int rc;
    std::string shown;
  } cut[] = {{" X COST 1 LI\x01M 1", QORDA_ERR_FILE_FORMAT, " X COST 1 LI"},
             {" X \x01 COST 1 LIM 1", QORDA_ERR_FILE_FORMAT, " X"},
             {" X COST 1 LIM 1\x02Y", 0, ""}};
  for (const auto& c : cut) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(read(head + c.card + "\nRHS\nENDATA\n"), c.rc);
    if (c.rc != 0) {
      EXPECT_EQ(fileError(), std::make_pair(6, c.shown));
    }
  }
}

// Fixed cards whose names hold blanks (Netlib's forplan has rows such as "DEDO3 1R"):
// read by the fixed columns 2-3, 5-12, 15-22, 25-36, 40-47 and 50-61 where the words sit
// in them and do not make a card themselves, in every section; a card whose words do
// make one (two in a field, as "1.0   LIM" above) is read by its words. A free file, or
// FREE on the NAME line, splits every card at blanks. Clp's program and glpsol read this
// file alike (optimum -5).
const std::string kBlankNames =
    "NAME          BLANKS\n"
    "ROWS\n"
    " N  COST\n"
    " L  LIM 1\n"
    " G  LIM 2\n"
    " E  MIX A\n"
    " L  CAP\n"
    "COLUMNS\n"
    "    X 1       COST                 1   LIM 1                1\n"
    "    X 1       MIX A                1   CAP                  2\n"
    "    X 2       COST                 2   LIM 2                1\n"
    "    X 2       MIX A                1\n"
    "    Y         COST                -3   LIM 1                1\n"
    "    Y         CAP                  1\n"
    "RHS\n"
    "    RHS 1     LIM 1                4   LIM 2                1\n"
    "    RHS 1     MIX A                3   CAP                  7\n"
    "RANGES\n"
    "    RNG       LIM 1                2\n"
    "BOUNDS\n"
    " UP BND 1     X 2                  5\n"
    " UP BND 1     Y                  3.5\n"
    "ENDATA\n";

TEST_F(MpsReadTest, NamesWithBlanksInFixedFields) {
  ASSERT_EQ(read(kBlankNames), 0);
  int nVars = 0, nCons = 0;
  ASSERT_EQ(KXgetDimensions(model, &nVars, &nCons, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr), 0);
  // LIM 1 is ranged: its upper end is a row of its own, next to it.
  ASSERT_EQ(std::make_pair(nVars, nCons), std::make_pair(3, 5));
  char name[1000];
  std::vector<std::string> cols, rows;
  for (int j = 0; j < nVars; ++j) {
    ASSERT_EQ(KXgetVariableNamej(model, j, name), 0);
    cols.push_back(name);
  }
  for (int i = 0; i < nCons; ++i) {
    ASSERT_EQ(KXgetConstraintNamei(model, i, name), 0);
    rows.push_back(name);
  }
  EXPECT_EQ(cols, (std::vector<std::string>{"X 1", "X 2", "Y"}));
  EXPECT_EQ(rows, (std::vector<std::string>{"LIM 1", "LIM 1_U", "LIM 2", "MIX A", "CAP"}));
  std::vector<double> cost(3), rhs(5), lo(3), up(3);
  ASSERT_EQ(KXgetLPData(model, nullptr, nullptr, cost.data(), rhs.data(), nullptr, nullptr,
                        nullptr, nullptr, nullptr, lo.data(), up.data()), 0);
  EXPECT_EQ(cost, (std::vector<double>{1.0, 2.0, -3.0}));
  EXPECT_EQ(rhs, (std::vector<double>{2.0, 4.0, 1.0, 3.0, 7.0}));
  EXPECT_EQ(up[1], 5.0);
  EXPECT_EQ(up[2], 3.5);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  double obj = 0.0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
  EXPECT_NEAR(obj, -5.0, 1e-9);

  // Split at blanks, the first name with a blank is a fault (shown up to the word too
  // many); a card that neither its words nor its fields make (a row MIX B that does not
  // exist) is shown as its words gave it. So is a card with a word that runs past its
  // field: a cost of 14 characters (-1E12) from column 25 to 38, which its field (25-36)
  // would cut to -1E10 (glpsol: "positions 37-39 must be blank").
  const std::string freeName = "NAME          BLANKS  FREE\n" + kBlankNames.substr(21);
  std::string unknownRow = kBlankNames;
  unknownRow.replace(unknownRow.find("MIX A                1\n    Y"), 5, "MIX B");
  std::string longCost = kBlankNames;
  longCost.replace(longCost.find("COST                 1   LIM 1"), 30,
                   "COST      -1000000000000\n    X 1       LIM 1");
  const struct {
    std::string text;
    int format, line;
    std::string shown;
  } faults[] = {{kBlankNames, 0, 4, " L  LIM"},
                {freeName, 1, 4, " L  LIM"},
                {unknownRow, 1, 12, "    X 2       MIX"},
                {longCost, 1, 9, "    X 1       COST"}};
  for (const auto& f : faults) {
    SCOPED_TRACE(f.line);
    EXPECT_EQ(read(f.text, f.format), QORDA_ERR_FILE_FORMAT);
    EXPECT_EQ(fileError(), std::make_pair(f.line, f.shown));
  }
}

// 20,000 columns with two entries each over 600 rows of names of many lengths (more
// entries than one block of the reader's store holds, and a name table grown many
// times); row 0 is ranged, so its terms are written twice. Each row must list its
// columns ascending with their values, as the generating rule gives them.
TEST_F(MpsReadTest, ALargeMatrixReadsIntoItsRows) {
  constexpr int kRows = 600, kCols = 20000;
  auto rowName = [](int i) {  // 2 to 23 characters: R, the number, then underscores
    std::string name = "R" + std::to_string(i);
    name.resize(std::max<std::size_t>(name.size(), i % 24), '_');
    return name;
  };
  auto rowsOf = [](int j) { return std::make_pair(j % kRows, (7 * j + 3) % kRows); };
  std::string text = "NAME BIG\nROWS\n N COST\n";
  for (int i = 0; i < kRows; ++i) text += " L " + rowName(i) + "\n";
  text += "COLUMNS\n";
  std::map<int, std::vector<std::pair<int, double>>> expected;  // by row, columns ascending
  for (int j = 0; j < kCols; ++j) {
    const auto [a, b] = rowsOf(j);
    const int va = j + 1, vb = -(j % 13 + 1);  // whole numbers: read exactly
    text += " C" + std::to_string(j) + " " + rowName(a) + " " + std::to_string(va) + "\n";
    expected[a].push_back({j, static_cast<double>(va)});
    if (b != a) {
      text += " C" + std::to_string(j) + " " + rowName(b) + " " + std::to_string(vb) + "\n";
      expected[b].push_back({j, static_cast<double>(vb)});
    }
  }
  text += "RHS\n R " + rowName(0) + " 10\nRANGES\n R " + rowName(0) + " 4\nENDATA\n";
  ASSERT_EQ(read(text), 0);
  int nVars = 0, nCons = 0;
  ASSERT_EQ(KXgetDimensions(model, &nVars, &nCons, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(nVars, kCols);
  ASSERT_EQ(nCons, kRows + 1);  // row 0 is two rows: 6 <= row 0 <= 10
  std::vector<int> cols(kCols);
  std::vector<double> coefs(kCols);
  for (int r = 0; r < nCons; ++r) {
    const int i = r <= 1 ? 0 : r - 1;
    SCOPED_TRACE(r);
    char type = 0;
    double rhs = 0.0;
    int count = 0;
    ASSERT_EQ(KXgetLPConstraintDatai(model, r, &type, &rhs, &count, cols.data(), coefs.data()), 0);
    std::vector<std::pair<int, double>> got;
    for (int k = 0; k < count; ++k) got.push_back({cols[k], coefs[k]});
    EXPECT_EQ(got, expected[i]);
    if (r <= 1) {
      EXPECT_EQ(std::make_pair(type, rhs), r == 0 ? std::make_pair('G', 6.0) : std::make_pair('L', 10.0));
    }
  }
  char name[1000];
  ASSERT_EQ(KXgetConstraintNamei(model, 1, name), 0);
  EXPECT_EQ(std::string(name), rowName(0) + "_U");
  ASSERT_EQ(KXgetConstraintNamei(model, kRows, name), 0);
  EXPECT_EQ(std::string(name), rowName(kRows - 1));
  // A row name one character off every name of the file is none of them.
  const std::string lastColumn = " C" + std::to_string(kCols - 1) + " ";
  const std::string bad = lastColumn + rowName(kRows - 1) + "X 1";
  ASSERT_EQ(read(text.substr(0, text.find(lastColumn)) + bad + "\nRHS\nENDATA\n"), QORDA_ERR_FILE_FORMAT);
  EXPECT_EQ(fileError().second, bad);
}

}  // namespace mps_read_test
