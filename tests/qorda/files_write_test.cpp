// The model files the library writes: MPS (fixed and free), LP and MPI files of a table
// of models read back to the same optimum and written again to the same text; the fixed
// MPS layout; names the formats cannot hold; models the formats cannot hold (more in
// files_structures_test.cpp).
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace files_write_test {

using qtest::Lp;

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool exists(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

constexpr double kInf = 1e30;

struct Case {
  const char* name;
  Lp lp;
  double optimum;  // worked out by hand in the comment of each case
};

std::vector<Case> models() {
  std::vector<Case> cases;
  {
    // min x - y + 2z + 5 with x free, y in [-4, 3], z >= -2:
    // x + y >= 1, x - z = 0, y + z <= 10 (z = x, so x + y >= 1 and 2x... ):
    // x = z, objective x - y + 2x + 5 = 3x - y + 5; x + y >= 1 and y <= 3 give x >= -2,
    // z = x >= -2: best x = -2, y = 3: -6 - 3 + 5 = -4.
    Lp lp;
    lp.nVars = 3;
    lp.objective = {{0, 1}, {1, -1}, {2, 2}};
    lp.objConst = 5;
    lp.row({{0, 1}, {1, 1}}, 'G', 1);
    lp.row({{0, 1}, {2, -1}}, 'E', 0);
    lp.row({{1, 1}, {2, 1}}, 'L', 10);
    lp.lower = {-kInf, -4, -2};
    lp.upper = {kInf, 3, kInf};
    cases.push_back({"free and negative bounds", lp, -4});
  }
  {
    // max 5a + 4b + 3c, a binary, b integer >= 0 unbounded above, c in [-inf, -1]:
    // 2a + 3b + c <= 11.5, b + c >= -1, a + b <= 4 (a range of b + c: -1 <= b + c
    // and the row b + c <= 2). c = -1 is best (3c largest); b + c <= 2 gives b <= 3,
    // a + b <= 4 and 2a + 3b <= 12.5: a = 1, b = 3 (2 + 9 = 11 <= 12.5): 5 + 12 - 3 = 14.
    Lp lp;
    lp.sense = -1;
    lp.nVars = 3;
    lp.objective = {{0, 5}, {1, 4}, {2, 3}};
    lp.row({{0, 2}, {1, 3}, {2, 1}}, 'L', 11.5);
    lp.row({{1, 1}, {2, 1}}, 'G', -1);
    lp.row({{1, 1}, {2, 1}}, 'L', 2);
    lp.row({{0, 1}, {1, 1}}, 'L', 4);
    lp.varTypes = {'B', 'I', 'C'};
    lp.lower = {0, 0, -kInf};
    lp.upper = {1, kInf, -1};
    cases.push_back({"integer, ranged pair and negative upper bound", lp, 14});
  }
  {
    // min 0.1 u + 1/3 v with a column w in no row: u + v >= 2.5, u - v = 0.2 (u = 1.35,
    // v = 1.15): 0.135 + 0.3833... = 0.518333...; w fixed at 7 adds nothing.
    Lp lp;
    lp.nVars = 3;
    lp.objective = {{0, 0.1}, {1, 1.0 / 3.0}};
    lp.row({{0, 1}, {1, 1}}, 'G', 2.5);
    lp.row({{0, 1}, {1, -1}}, 'E', 0.2);
    lp.lower = {0, 0, 7};
    lp.upper = {kInf, kInf, 7};
    cases.push_back({"inexact numbers and an unused fixed column", lp, 0.135 + 1.15 / 3.0});
  }
  return cases;
}

struct Format {
  const char* name;
  int (*write)(KXmodel, const char*);
  int (*read)(KXmodel, const char*);
  double tolerance;  // fixed MPS numbers keep at most 12 characters
};

const Format kFormats[] = {
    {"fixed MPS", [](KXmodel m, const char* f) { return KXwriteMPSFile(m, f, 1); },
     [](KXmodel m, const char* f) { return KXreadMPSFile(m, f, 1); }, 1e-9},
    {"free MPS", [](KXmodel m, const char* f) { return KXwriteMPSFile(m, f, 0); },
     [](KXmodel m, const char* f) { return KXreadMPSFile(m, f, 0); }, 1e-12},
    {"LP", KXwriteLPFile, KXreadLPFile, 1e-12},
    {"MPI", KXwriteMPIFile, KXreadMPIFile, 1e-12},
};

double optimum(KXmodel m) {
  int status = -1;
  EXPECT_EQ(KXsolveMIP(m, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = NAN;
  EXPECT_EQ(KXgetMIPSolution(m, &obj, nullptr), 0);
  return obj;
}

class FilesWriteTest : public qtest::ModelFixture {
 protected:
  KXmodel fresh() {
    int err = 0;
    return KXcreateModel(env, &err);
  }
};

TEST_F(FilesWriteTest, EveryFormatReadsBackToTheSameOptimumAndTheSameText) {
  for (const Case& c : models()) {
    for (const Format& f : kFormats) {
      SCOPED_TRACE(std::string(c.name) + ", " + f.name);
      KXmodel first = fresh(), second = fresh();
      ASSERT_EQ(c.lp.load(first), 0);
      EXPECT_NEAR(optimum(first), c.optimum, 1e-9);
      ASSERT_EQ(f.write(first, "one"), 0);
      ASSERT_EQ(f.read(second, "one"), 0) << slurp("one");
      EXPECT_NEAR(optimum(second), c.optimum, f.tolerance);
      ASSERT_EQ(f.write(second, "two"), 0);
      EXPECT_EQ(slurp("one"), slurp("two"));
      KXdeleteModel(&first);
      KXdeleteModel(&second);
    }
  }
}

// Every card after NAME keeps its fields in their card columns: blanks in columns 1, 4,
// 13-14, 23-24 and 37-39 and nothing past column 61.
TEST_F(FilesWriteTest, FixedMpsCardsKeepTheirColumns) {
  ASSERT_EQ(models()[2].lp.load(model), 0);
  ASSERT_EQ(KXwriteMPSFile(model, "fixed.mps", 1), 0);
  std::istringstream in(slurp("fixed.mps"));
  int cards = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] != ' ') continue;
    ++cards;
    EXPECT_LE(line.size(), 61u) << line;
    line.resize(61, ' ');
    for (int column : {1, 4, 13, 14, 23, 24, 37, 38, 39}) EXPECT_EQ(line[column - 1], ' ') << line;
  }
  EXPECT_GT(cards, 10);
  // 1/3 in at most 12 characters, with as many digits as fit.
  EXPECT_NE(slurp("fixed.mps").find(" 0.3333333333\n"), std::string::npos) << slurp("fixed.mps");
}

TEST_F(FilesWriteTest, NamesTheFormatCannotHoldAreReplaced) {
  Lp lp;
  lp.nVars = 2;
  lp.objective = {{0, 1}, {1, 1}};
  lp.row({{0, 1}, {1, 1}}, 'G', 1);
  lp.row({{0, 1}}, 'L', 4);
  ASSERT_EQ(lp.load(model), 0);
  char longName[] = "FLOW(SEATTLE,CHICAGO)", shortName[] = "End";
  char row1[] = "1", row2[] = "CAP LIMIT";
  char* cols[] = {longName, shortName};
  char* rows[] = {row1, row2};
  ASSERT_EQ(KXloadNameData(model, "Two rows", "COST", nullptr, nullptr, nullptr, rows, cols), 0);
  ASSERT_EQ(KXwriteMPSFile(model, "f.mps", 1), 0);
  ASSERT_EQ(KXwriteMPSFile(model, "v.mps", 0), 0);
  ASSERT_EQ(KXwriteLPFile(model, "m.lp"), 0);
  const std::string fixed = slurp("f.mps"), free = slurp("v.mps"), lpText = slurp("m.lp");
  // Fixed: a name longer than 8 characters numbers every name of its class.
  EXPECT_NE(fixed.find("    C1        COST"), std::string::npos) << fixed;
  EXPECT_NE(fixed.find(" L  R2\n"), std::string::npos) << fixed;  // "CAP_LIMIT" has 9
  // Free: blanks become '_'; the title keeps its words joined.
  EXPECT_NE(free.find("NAME Two_rows FREE\n"), std::string::npos) << free;
  EXPECT_NE(free.find(" FLOW(SEATTLE,CHICAGO) CAP_LIMIT 1\n"), std::string::npos) << free;
  // LP: a name may not begin with a digit nor be a keyword.
  EXPECT_NE(lpText.find(" _1: 1 FLOW(SEATTLE,CHICAGO) + 1 _End >= 1\n"), std::string::npos) << lpText;
  EXPECT_NE(lpText.find(" CAP_LIMIT: 1 FLOW(SEATTLE,CHICAGO) <= 4\n"), std::string::npos) << lpText;
}

TEST_F(FilesWriteTest, NonlinearModelsAndBadPlacesAreRefusedWithoutAFile) {
  EXPECT_EQ(KXwriteLPFile(model, "none.lp"), QORDA_ERR_NO_MODEL);
  // min x + y over x * y >= 1: a quadratic row.
  qtest::Lists l;
  int objBegin = l.linear({{0, 1}, {1, 1}}, 0);
  int objLength = static_cast<int>(l.code.size()) - objBegin;
  int rowBegin = static_cast<int>(l.code.size());
  l.var(0);
  l.var(1);
  l.op(1003);
  l.num(1);
  l.op(1002);
  int rowLength = static_cast<int>(l.code.size()) - rowBegin;
  int sense = 1;
  char type = 'G';
  ASSERT_EQ(KXloadNLPCode(model, 1, 1, 2, static_cast<int>(l.numbers.size()), &sense, &type, nullptr,
                          l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                          nullptr, &objBegin, &objLength, &rowBegin, &rowLength, nullptr, nullptr),
            0);
  EXPECT_EQ(KXwriteMPSFile(model, "q.mps", 0), QORDA_ERR_FILE_FORM);
  EXPECT_EQ(KXwriteLPFile(model, "q.lp"), QORDA_ERR_FILE_FORM);
  EXPECT_FALSE(exists("q.mps"));
  EXPECT_FALSE(exists("q.lp"));
  // The MPI file holds it, and reads back to the same text.
  ASSERT_EQ(KXwriteMPIFile(model, "q.mpi"), 0);
  KXmodel back = fresh();
  ASSERT_EQ(KXreadMPIFile(back, "q.mpi"), 0);
  ASSERT_EQ(KXwriteMPIFile(back, "r.mpi"), 0);
  EXPECT_EQ(slurp("q.mpi"), slurp("r.mpi"));
  KXdeleteModel(&back);
  EXPECT_EQ(KXwriteMPIFile(model, "no_such_folder/q.mpi"), QORDA_ERR_FILE_OPEN);
  Lp lp;
  lp.nVars = 1;
  lp.objective = {{0, 1}};
  ASSERT_EQ(lp.load(model), 0);
  EXPECT_EQ(KXwriteMPSFile(model, "no_such_folder/x.mps", 1), QORDA_ERR_FILE_OPEN);
  EXPECT_EQ(KXwriteLPFile(model, "no_such_folder/x.lp"), QORDA_ERR_FILE_OPEN);
}

// Priorities, semicontinuous columns, sets and row properties travel in the MPI file;
// MPS and LP files hold the sets and semicontinuous columns (not priorities nor
// properties) and read back to the same optimum.
TEST_F(FilesWriteTest, MpiFileKeepsTheModelsStructure) {
  Lp lp;
  lp.sense = -1;
  lp.nVars = 3;
  lp.objective = {{0, 1}, {1, 2}, {2, 3}};
  lp.row({{0, 1}, {1, 1}, {2, 1}}, 'L', 10);
  lp.upper = {5, 5, 5};
  lp.lower = {0, 0, 0};
  ASSERT_EQ(lp.load(model), 0);
  const int priorities[] = {3, 1, 2}, semi[] = {2}, members[] = {0, 1, 2}, begin[] = {0, 3};
  const double semiLo[] = {2}, semiUp[] = {4};
  const char types[] = {1};
  const int card[] = {0};
  ASSERT_EQ(KXloadVarPriorities(model, priorities), 0);
  ASSERT_EQ(KXloadSemiContData(model, 1, semi, semiLo, semiUp), 0);
  ASSERT_EQ(KXloadSETSData(model, 1, types, card, begin, members), 0);
  ASSERT_EQ(KXsetConstraintProperty(model, 0, 2), 0);
  ASSERT_EQ(KXloadNameData(model, nullptr, "PROFIT", nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(KXwriteMPIFile(model, "s.mpi"), 0);
  ASSERT_EQ(KXwriteMPSFile(model, "s.mps", 0), 0);
  ASSERT_EQ(KXwriteLPFile(model, "s.lp"), 0);
  for (const Format& f : kFormats) {
    if (f.read == KXreadMPIFile) continue;
    SCOPED_TRACE(f.name);
    KXmodel file = fresh();
    ASSERT_EQ(f.read(file, f.write == KXwriteLPFile ? "s.lp" : "s.mps"), 0);
    EXPECT_NEAR(optimum(file), 12, 1e-7);
    KXdeleteModel(&file);
  }
  KXmodel back = fresh();
  ASSERT_EQ(KXreadMPIFile(back, "s.mpi"), 0);
  ASSERT_EQ(KXwriteMPIFile(back, "t.mpi"), 0);
  const std::string text = slurp("s.mpi");
  EXPECT_EQ(text, slurp("t.mpi"));
  for (const char* line : {"OBJNAME PROFIT\n", "PRIORITY 0 3\n", "SEMICONT 2 2 4\n", "SET 1 0 0 1 2\n",
                           "PROPERTY 0 2\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // SOS1 over x, y, z with z semicontinuous in [2, 4]: only z nonzero, z = 4: 12.
  EXPECT_NEAR(optimum(back), 12, 1e-7);
  KXdeleteModel(&back);
}

}  // namespace files_write_test
