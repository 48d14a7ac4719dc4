// The QORDA model file (KXwriteQORDAFile) of a model with every section, and the
// scenario solution file's refusals before a solve.
#include <fstream>
#include <sstream>
#include <string>

#include "qorda_fixture.h"

namespace qorda_file_test {

// A path that cannot be opened gives an empty string, not an error, so a file that was not written
// shows up as a text mismatch in the caller.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using QordaFileTest = qtest::ModelFixture;

// min 2x + y - 3 + x*y over x + y >= 1 and exp(z) <= 4, y integer in [0, 3], z free;
// x semicontinuous in [1, 2], an SOS1 over x and y, a cardinality set, priorities.
TEST_F(QordaFileTest, EverySectionOfTheModelIsWritten) {
  qtest::Lists l;
  const int objBegin = static_cast<int>(l.code.size());
  // Postfix: 1003 multiplies, 1001 adds and 1002 subtracts the two operands before it. This gives
  // 2 x + y - 3, and the next line adds x * y; the expected text has the constant last.
  l.num(2), l.var(0), l.op(1003), l.var(1), l.op(1001), l.num(3), l.op(1002);
  l.var(0), l.var(1), l.op(1003), l.op(1001);
  const int objLength = static_cast<int>(l.code.size()) - objBegin;
  int begin[2], length[2];
  // The right-hand side goes into the list (x + y - 1), so the row is compared with 0; the writer
  // is expected to bring it back as ">= 1". The length must be taken before row 2 is appended.
  begin[0] = l.linear({{0, 1}, {1, 1}}, 1);
  length[0] = static_cast<int>(l.code.size()) - begin[0];
  begin[1] = static_cast<int>(l.code.size());
  // exp(z) - 4, without the marker pair that linear() puts first; the nonlinear row is expected as
  // postfix text against 0.
  l.var(2), l.op(1030), l.num(4), l.op(1002);
  length[1] = static_cast<int>(l.code.size()) - begin[1];
  int sense = 1;
  const char types[] = {'G', 'L'}, varTypes[] = {'C', 'I', 'C'};
  const double lower[] = {0, 0, -1e30}, upper[] = {2, 3, 1e30};
  ASSERT_EQ(KXloadNLPCode(model, 2, 1, 3, static_cast<int>(l.numbers.size()), &sense, types, varTypes,
                          l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                          nullptr, &objBegin, &objLength, begin, length, lower, upper),
            0);
  // Set k owns members[setBegin[k]] up to, not including, members[setBegin[k + 1]], hence one more
  // begin than sets: {0, 1} is x y, {0, 2} is x z.
  const int semi[] = {0}, members[] = {0, 1, 0, 2}, setBegin[] = {0, 2, 4}, card[] = {0, 1},
            priorities[] = {1, 5, 0};
  const double semiLo[] = {1}, semiUp[] = {2};
  const char setTypes[] = {1, 4};
  ASSERT_EQ(KXloadSemiContData(model, 1, semi, semiLo, semiUp), 0);
  ASSERT_EQ(KXloadSETSData(model, 2, setTypes, card, setBegin, members), 0);
  ASSERT_EQ(KXloadVarPriorities(model, priorities), 0);
  // Arrays, because the name lists are char* and a string literal does not convert to that.
  char x[] = "x", y[] = "y", z[] = "z", r1[] = "demand", r2[] = "growth";
  char* cols[] = {x, y, z};
  char* rows[] = {r1, r2};
  ASSERT_EQ(KXloadNameData(model, "Every section", "cost", nullptr, nullptr, nullptr, rows, cols), 0);
  ASSERT_EQ(KXwriteQORDAFile(model, "m.ltx"), 0);
  EXPECT_EQ(slurp("m.ltx"),
            "\\ QORDA model file 1\n"
            "\\ 3 columns (1 integer), 2 rows\n"
            "TITLE Every section\n"
            "MINIMIZE cost\n"
            " + 2 x + 1 y + 1 x * y - 3\n"
            "SUBJECT TO\n"
            " demand: + 1 x + 1 y >= 1\n"
            " growth: { z EXP 4 - } <= 0\n"
            "BOUNDS\n"
            " 0 <= x <= 2\n"
            " 0 <= y <= 3\n"
            " -inf <= z <= +inf\n"
            "INTEGER\n"
            " y\n"
            "SEMICONTINUOUS\n"
            " x 1 2\n"
            "SETS\n"
            " SET1: SOS1 x y\n"
            " SET2: CARDINALITY 1 x z\n"
            "PRIORITIES\n"
            " x 1\n"
            " y 5\n"
            " z 0\n"
            "END\n");
  EXPECT_EQ(KXwriteQORDAFile(model, "no_such_folder/m.ltx"), QORDA_ERR_FILE_OPEN);
}

TEST_F(QordaFileTest, ScenarioFilesNeedASolvedProgram) {
  // Both calls need the fixture's still empty model, so they come before the load.
  EXPECT_EQ(KXwriteQORDAFile(model, "empty.ltx"), QORDA_ERR_NO_MODEL);
  EXPECT_EQ(KXwriteScenarioSolutionFile(model, 0, "s.txt"), QORDA_ERR_NO_MODEL);
  // Loaded but never solved: the same call now fails for want of a solution.
  qtest::Lp lp;
  lp.nVars = 1;
  lp.objective = {{0, 1}};
  ASSERT_EQ(lp.load(model), 0);
  EXPECT_EQ(KXwriteScenarioSolutionFile(model, 0, "s.txt"), QORDA_ERR_NO_SOLUTION);
  EXPECT_EQ(KXwriteScenarioSolutionFile(nullptr, 0, "s.txt"), QORDA_ERR_BAD_HANDLE);
}

}  // namespace qorda_file_test
