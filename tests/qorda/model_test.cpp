// Models as objects: copies solved on two threads, environments owning models, names,
// parameters and parameter files, ranges, the log function, and model files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "qorda_fixture.h"

namespace model_test {

class ModelTest : public qtest::ModelFixture {
 protected:
  // Named per process, so that runs side by side never share a file.
  std::string tempFile(const char* name) {
    return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
  }
};

// A transportation-like LP of n x n columns whose optimum is known: assign i to i at cost
// 1, other pairs cost 2; every row and column sums to 1. Optimum n.
qtest::Lp assignment(int n) {
  qtest::Lp lp;
  lp.nVars = n * n;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) lp.objective.push_back({i * n + j, i == j ? 1.0 : 2.0});
  for (int i = 0; i < n; ++i) {
    qtest::Terms row, col;
    for (int j = 0; j < n; ++j) {
      row.push_back({i * n + j, 1});
      col.push_back({j * n + i, 1});
    }
    lp.row(row, 'E', 1);
    lp.row(col, 'E', 1);
  }
  return lp;
}

TEST_F(ModelTest, CopiesSolveOnTwoThreadsAtOnce) {
  ASSERT_EQ(assignment(30).load(model), 0);
  int err = -1;
  KXmodel copies[2] = {KXcopyModel(model, &err), KXcopyModel(model, &err)};
  ASSERT_EQ(err, 0);
  KXsetModelIntParameter(copies[1], QORDA_PAR_LP_PRESOLVE, 0);
  int rc[2] = {-1, -1}, status[2] = {-1, -1};
  std::thread a([&] { rc[0] = KXoptimize(copies[0], QORDA_METHOD_PRIMAL, &status[0]); });
  std::thread b([&] { rc[1] = KXoptimize(copies[1], QORDA_METHOD_DUAL, &status[1]); });
  a.join();
  b.join();
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(rc[k], 0);
    EXPECT_EQ(status[k], QORDA_STATUS_OPTIMAL);
    double obj = 0;
    ASSERT_EQ(KXgetInfo(copies[k], QORDA_INFO_LP_OBJECTIVE, &obj), 0);
    EXPECT_NEAR(obj, 30, 1e-7);
  }
  // The original is untouched by its copies' solves.
  int st = -1;
  KXgetSolutionStatus(model, &st);
  EXPECT_EQ(st, QORDA_STATUS_LOADED);
  EXPECT_EQ(KXdeleteModel(&copies[0]), 0);
  EXPECT_EQ(copies[0], nullptr);
  // Deleting the environment releases the remaining copy and the model with it.
}

TEST_F(ModelTest, MipCopiesSolveOnTwoThreadsAtOnce) {
  // The assignment model with integer columns: the same optimum n.
  qtest::Lp lp = assignment(12);
  lp.varTypes.assign(lp.nVars, 'I');
  lp.upper.assign(lp.nVars, 1.0);
  ASSERT_EQ(lp.load(model), 0);
  int err = -1;
  std::vector<KXmodel> copies;
  for (int k = 0; k < 4; ++k) copies.push_back(KXcopyModel(model, &err));
  std::vector<int> rc(4, -1), status(4, -1);
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k)
    threads.emplace_back([&, k] { rc[k] = KXsolveMIP(copies[k], &status[k]); });
  for (std::thread& t : threads) t.join();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(rc[k], 0);
    double obj = 0;
    ASSERT_EQ(KXgetMIPSolution(copies[k], &obj, nullptr), 0);
    EXPECT_NEAR(obj, 12, 1e-7);
  }
}

TEST_F(ModelTest, NamesPlacesAreIndependent) {
  ASSERT_EQ(assignment(2).load(model), 0);
  char name[1000];
  ASSERT_EQ(KXgetVariableNamej(model, 3, name), 0);
  EXPECT_STREQ(name, "C4");
  char a[] = "ship_a", b[] = "ship_b", c[] = "ship_c", d[] = "ship_d";
  char* vars[] = {a, b, c, d};
  ASSERT_EQ(KXloadNameData(model, "Title", nullptr, nullptr, nullptr, nullptr, nullptr, vars), 0);
  char r0[] = "supply";
  char* rows[] = {r0, nullptr, nullptr, nullptr};
  ASSERT_EQ(KXloadNameData(model, nullptr, "cost", nullptr, nullptr, nullptr, rows, nullptr), 0);
  ASSERT_EQ(KXgetVariableNamej(model, 3, name), 0);
  EXPECT_STREQ(name, "ship_d");
  ASSERT_EQ(KXgetConstraintNamei(model, 0, name), 0);
  EXPECT_STREQ(name, "supply");
  ASSERT_EQ(KXgetConstraintNamei(model, 1, name), 0);
  EXPECT_STREQ(name, "R2");
  EXPECT_EQ(KXgetConstraintNamei(model, 4, name), QORDA_ERR_BAD_INDEX);
  // All names at once, packed into buffers of the sizes the dimensions give.
  int varLen = 0, rowLen = 0;
  ASSERT_EQ(KXgetDimensions(model, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, &varLen, &rowLen, nullptr), 0);
  EXPECT_EQ(varLen, 4 * 7);
  EXPECT_EQ(rowLen, 7 + 3 * 3);
  std::vector<char> rowText(rowLen), varText(varLen);
  std::vector<char*> rowPtr(4), varPtr(4);
  char title[256], obj[256];
  ASSERT_EQ(KXgetNameData(model, title, obj, nullptr, nullptr, nullptr, rowPtr.data(),
                          rowText.data(), varPtr.data(), varText.data()), 0);
  EXPECT_STREQ(title, "Title");
  EXPECT_STREQ(obj, "cost");
  EXPECT_STREQ(rowPtr[3], "R4");
  EXPECT_STREQ(varPtr[2], "ship_c");
}

TEST_F(ModelTest, ParameterScopesAndFiles) {
  // Every id the program sends is accepted and reported back; an unknown id is refused.
  EXPECT_EQ(KXsetEnvIntParameter(env, 5319, 7), 0);
  int v = 0;
  ASSERT_EQ(KXgetModelIntParameter(model, 5319, &v), 0);
  EXPECT_EQ(v, 7);  // inherited from the environment
  EXPECT_EQ(KXsetModelIntParameter(model, 5319, 2), 0);
  ASSERT_EQ(KXgetModelIntParameter(model, 5319, &v), 0);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(KXsetModelDouParameter(model, 5342, 1000.0), 0);
  // A double set where an integer is read: beyond the int range it reads as the
  // largest int, not as whatever an undefined conversion gives.
  EXPECT_EQ(KXsetModelDouParameter(model, 5319, 1e10), 0);
  ASSERT_EQ(KXgetModelIntParameter(model, 5319, &v), 0);
  EXPECT_EQ(v, 2147483647);
  EXPECT_EQ(KXsetModelIntParameter(model, 5319, 2), 0);
  EXPECT_NE(KXsetModelIntParameter(model, 4711, 1), 0);
  EXPECT_NE(KXsetEnvDouParameter(env, 4711, 1.0), 0);
  EXPECT_NE(KXsetModelStocIntParameter(model, 5319, 1), 0);  // not a stochastic id
  EXPECT_EQ(KXsetModelStocIntParameter(model, 6601, 50), 0);
  EXPECT_NE(KXsetModelIntParameter(model, 6601, 50), 0);
  // Written, changed, read back.
  std::string file = tempFile("qorda_params.txt");
  ASSERT_EQ(KXwriteModelParameter(model, file.c_str()), 0);
  KXsetModelIntParameter(model, 5319, 9);
  ASSERT_EQ(KXreadModelParameter(model, file.c_str()), 0);
  ASSERT_EQ(KXgetModelIntParameter(model, 5319, &v), 0);
  EXPECT_EQ(v, 2);
  double d = 0;
  ASSERT_EQ(KXgetModelDouParameter(model, 5342, &d), 0);
  EXPECT_EQ(d, 1000.0);
  // A bad line is named by its number.
  std::ofstream(file) << "# comment\n1030 INT 5\n4711 INT 1\n";
  EXPECT_EQ(KXreadModelParameter(model, file.c_str()), QORDA_ERR_UNKNOWN_PARAM);
  int line = 0;
  char text[1000];
  ASSERT_EQ(KXgetFileError(model, &line, text), 0);
  EXPECT_EQ(line, 3);
  EXPECT_STREQ(text, "4711 INT 1");
  std::remove(file.c_str());
}

// min -3x - 5y s.t. x <= 4, 2y <= 12, 3x + 2y <= 18 (optimum x = 2, y = 6).
TEST_F(ModelTest, RangesOfCostsAndRightHandSides) {
  qtest::Lp lp;
  lp.nVars = 2;
  lp.objective = {{0, -3}, {1, -5}};
  lp.row({{0, 1}}, 'L', 4);
  lp.row({{1, 2}}, 'L', 12);
  lp.row({{0, 3}, {1, 2}}, 'L', 18);
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  std::vector<double> up(3), down(3), cup(2), cdown(2);
  ASSERT_EQ(KXgetConstraintRanges(model, up.data(), down.data()), 0);
  ASSERT_EQ(KXgetObjectiveRanges(model, cup.data(), cdown.data()), 0);
  // Row 1 is slack by 2; row 2's rhs may go from 6 to 18; row 3's from 12 to 24.
  EXPECT_GE(up[0], 1e29);
  EXPECT_NEAR(down[0], 2, 1e-7);
  EXPECT_NEAR(up[1], 6, 1e-7);
  EXPECT_NEAR(down[1], 6, 1e-7);
  EXPECT_NEAR(up[2], 6, 1e-7);
  EXPECT_NEAR(down[2], 6, 1e-7);
  // x's cost -3 stays optimal within [-7.5, 0]; y's -5 within [inf, -2].
  EXPECT_NEAR(cup[0], 3, 1e-7);
  EXPECT_NEAR(cdown[0], 4.5, 1e-7);
  EXPECT_NEAR(cup[1], 3, 1e-7);
  EXPECT_GE(cdown[1], 1e29);
}

void collectLine(KXmodel, char* line, void* data) {
  static_cast<std::vector<std::string>*>(data)->push_back(line);
}

TEST_F(ModelTest, LogFunctionReceivesSolverLines) {
  ASSERT_EQ(assignment(5).load(model), 0);
  std::vector<std::string> lines;
  ASSERT_EQ(KXsetModelLogfunc(model, collectLine, &lines), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  ASSERT_FALSE(lines.empty());
  for (const std::string& l : lines) EXPECT_EQ(l.find('\n'), std::string::npos);
  lines.clear();
  ASSERT_EQ(KXsetModelLogfunc(model, nullptr, nullptr), 0);
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ModelTest, MpsWriteThenReadGivesTheSameModel) {
  for (int sense : {1, -1}) {
    SCOPED_TRACE(sense);
    qtest::Lp lp;
    lp.sense = sense;
    lp.nVars = 3;
    lp.objective = {{0, 1.5}, {1, -2}, {2, 0.125}};
    lp.objConst = 7;
    lp.row({{0, 1}, {1, 1}}, 'L', 10);
    lp.row({{1, 3}, {2, -1}}, 'G', -2);
    lp.row({{0, 1}, {2, 1}}, 'E', 4);
    lp.varTypes = {'C', 'I', 'B'};
    lp.lower = {-5, 0, 0};
    lp.upper = {5, 8, 1};
    ASSERT_EQ(lp.load(model), 0);
    std::string file = tempFile("qorda_rt.mps");
    ASSERT_EQ(KXwriteMPSFile(model, file.c_str(), 1), 0);
    int err = 0;
    KXmodel back = KXcreateModel(env, &err);
    ASSERT_EQ(KXreadMPSFile(back, file.c_str(), 1), 0);
    for (KXmodel m : {model, back}) {
      int st = -1;
      ASSERT_EQ(KXsolveMIP(m, &st), 0);
      EXPECT_EQ(st, QORDA_STATUS_OPTIMAL);
    }
    double o1 = 0, o2 = 1;
    KXgetMIPSolution(model, &o1, nullptr);
    KXgetMIPSolution(back, &o2, nullptr);
    EXPECT_NEAR(o1, o2, 1e-9);
    int s1 = 0, s2 = 0;
    double c1 = 0, c2 = 1;
    std::vector<double> rhs1(3), rhs2(3), lo(3), up(3);
    std::vector<char> t1(3), t2(3), v(3);
    ASSERT_EQ(KXgetLPData(model, &s1, &c1, nullptr, rhs1.data(), t1.data(), nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(KXgetLPData(back, &s2, &c2, nullptr, rhs2.data(), t2.data(), nullptr, nullptr,
                          nullptr, nullptr, lo.data(), up.data()), 0);
    ASSERT_EQ(KXgetVarType(back, v.data()), 0);
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(rhs1, rhs2);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(v, (std::vector<char>{'C', 'I', 'B'}));
    EXPECT_EQ(lo, lp.lower);
    EXPECT_EQ(up, lp.upper);
    char name[1000];
    ASSERT_EQ(KXgetVariableNamej(back, 1, name), 0);
    EXPECT_STREQ(name, "C2");
    KXdeleteModel(&back);
    std::remove(file.c_str());
  }
}

TEST_F(ModelTest, FileErrorsNameTheLine) {
  std::string file = tempFile("qorda_bad.mps");
  std::ofstream(file) << "NAME          BAD\nROWS\n N  COST\n L  LIM1\nCOLUMNS\n"
                         "    X1        COST         1.0   LIM1         1.0\n"
                         "    X1        NOSUCHROW    1.0\nRHS\n    RHS       LIM1         4.0\nENDATA\n";
  EXPECT_EQ(KXreadMPSFile(model, file.c_str(), 1), QORDA_ERR_FILE_FORMAT);
  int line = 0;
  char text[1000];
  ASSERT_EQ(KXgetFileError(model, &line, text), 0);
  EXPECT_GT(line, 0);
  EXPECT_EQ(KXreadMPSFile(model, "/nonexistent/x.mps", 1), QORDA_ERR_FILE_OPEN);
  std::remove(file.c_str());
}

// A word longer than 160 characters made the COIN MPS reader write past its name fields
// (and crash or stop the program); a NUL byte is no text either. Both are refused with
// the line at fault, in fixed and free files; a 160-character name is still read.
TEST_F(ModelTest, MpsFilesWithOverlongWordsAreRefused) {
  auto file = [](const std::string& column) {
    return "NAME          LONG\nROWS\n N  COST\n L  LIM1\nCOLUMNS\n    " + column +
           " COST 1.0 LIM1 1.0\nRHS\n    RHS LIM1 4.0\nENDATA\n";
  };
  const std::string path = tempFile("qorda_long.mps");
  for (int format : {0, 1}) {
    SCOPED_TRACE(format);
    for (const std::string& bad : {file(std::string(170, 'X')), file(std::string(5000, 'X')),
                                   file(std::string("X1") + '\0')}) {
      std::ofstream(path, std::ios::binary) << bad;
      EXPECT_EQ(KXreadMPSFile(model, path.c_str(), format), QORDA_ERR_FILE_FORMAT);
      int line = -1;
      char text[1000];
      ASSERT_EQ(KXgetFileError(model, &line, text), 0);
      EXPECT_EQ(line, 6);
      EXPECT_EQ(std::string(text).substr(0, 5), "    X");  // the line's text
    }
  }
  // CoinMpsIO keeps a name with its NUL in 160 characters: 159 is the longest it takes.
  std::ofstream(path) << file(std::string(160, 'X'));
  EXPECT_EQ(KXreadMPSFile(model, path.c_str(), 0), QORDA_ERR_FILE_FORMAT);
  std::ofstream(path) << file(std::string(159, 'X'));
  ASSERT_EQ(KXreadMPSFile(model, path.c_str(), 0), 0);
  char name[1000];
  ASSERT_EQ(KXgetVariableNamej(model, 0, name), 0);
  EXPECT_EQ(std::string(name), std::string(159, 'X'));
  std::remove(path.c_str());
}

TEST_F(ModelTest, LpFileIsRead) {
  std::string file = tempFile("qorda_in.lp");
  std::ofstream(file) << "\\ test\nMaximize\n obj: 3 x + 5 y\nSubject To\n c1: x <= 4\n"
                         " c2: 2 y <= 12\n c3: 3 x + 2 y <= 18\nBounds\n x >= 0\n y >= 0\nEnd\n";
  ASSERT_EQ(KXreadLPFile(model, file.c_str()), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
  EXPECT_NEAR(obj, 36, 1e-7);
  char name[1000];
  ASSERT_EQ(KXgetConstraintNamei(model, 2, name), 0);
  EXPECT_STREQ(name, "c3");
  std::ofstream(file) << "Maximize\n obj: 3 x +\nSubject To\n c1: x <=\nEnd\n";
  EXPECT_EQ(KXreadLPFile(model, file.c_str()), QORDA_ERR_FILE_FORMAT);
  std::remove(file.c_str());
}

// Files on which the COIN LP reader ran past its buffers (text before the objective, no
// End line), stopped the program (a word longer than its buffer) or hung are refused
// with the line at fault; a sound file with comments and text after End is still read.
TEST_F(ModelTest, DamagedLpFilesAreRefusedNamingTheLine) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"relation first", "= 1\n", 1, "objective section expected"},
      {"row before objective", "\\ c\nx = 1\nMinimize\n obj: x\nEnd\n", 2,
       "objective section expected"},
      {"no End", "Maximize\n obj: x\nSubject To\n c: x >= 1\n", 0, "End line missing"},
      {"damaged End", "Maximize\n obj: x\nSubject To\n c: x >= 1\nEn<=d\n", 0,
       "End line missing"},
      {"empty file", "", 0, "End line missing"},
      {"long word", "Minimize\n obj: " + std::string(3000, 'x') + "\nEnd\n", 2, "word too long"},
      {"NUL byte", std::string("Minimize\n obj: x") + '\0' + " + y\nEnd\n", 2, "NUL byte"},
  };
  const std::string file = tempFile("qorda_damaged.lp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(file, std::ios::binary) << c.text;
    EXPECT_EQ(KXreadLPFile(model, file.c_str()), QORDA_ERR_FILE_FORMAT);
    int line = -1;
    char text[1000];
    ASSERT_EQ(KXgetFileError(model, &line, text), 0);
    EXPECT_EQ(line, c.line);
    EXPECT_STREQ(text, c.fault);
  }
  std::ofstream(file) << "\\ first\n\n  MAX obj: x \\ inline\r\nst\r\n c: x <= 2\r\nEND\nrest\n";
  ASSERT_EQ(KXreadLPFile(model, file.c_str()), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  double obj = 0;
  ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
  EXPECT_NEAR(obj, 2, 1e-9);
  std::remove(file.c_str());
}

}  // namespace model_test

namespace model_test {

TEST_F(ModelTest, CostRangesOfAMaximisationAreInItsOwnCosts) {
  // max 3x + 5y, same rows: x's 3 may rise by 4.5 and fall by 3; y's 5 rise freely, fall 3.
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 2;
  lp.objective = {{0, 3}, {1, 5}};
  lp.row({{0, 1}}, 'L', 4);
  lp.row({{1, 2}}, 'L', 12);
  lp.row({{0, 3}, {1, 2}}, 'L', 18);
  ASSERT_EQ(lp.load(model), 0);
  int status = -1;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  std::vector<double> cup(2), cdown(2);
  ASSERT_EQ(KXgetObjectiveRanges(model, cup.data(), cdown.data()), 0);
  EXPECT_NEAR(cup[0], 4.5, 1e-7);
  EXPECT_NEAR(cdown[0], 3, 1e-7);
  EXPECT_GE(cup[1], 1e29);
  EXPECT_NEAR(cdown[1], 3, 1e-7);
}

}  // namespace model_test

namespace model_test {

TEST_F(ModelTest, LpTimeLimitStopsWith2017) {
  ASSERT_EQ(assignment(60).load(model), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_PRESOLVE, 0), 0);
  ASSERT_EQ(KXsetModelIntParameter(model, QORDA_PAR_LP_TIMLIM, 0), 0);
  int status = -1;
  EXPECT_EQ(KXoptimize(model, QORDA_METHOD_PRIMAL, &status), QORDA_ERR_TIME_LIMIT);
  EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
}

}  // namespace model_test

namespace model_test {

TEST_F(ModelTest, EveryIdTheProgramSendsIsAccepted) {
  // The ids the program's parameter pass and run limits send, by scope.
  const int envModel[] = {1251, 5409, 2550, 1562, 1254, 2506, 5306, 2507, 2520, 2505, 5317, 5318,
                          5305, 5319, 5347, 5308, 5301, 5304, 2509, 2508, 2510, 2511, 5303, 1041,
                          1029, 1031, 1037, 5326, 5335, 5324, 5328, 5327, 5309, 5311, 5314, 5315,
                          2521, 6400, 6404, 6405, 6417, 6408, 6412, 6414, 1552, 1553, 2524, 1256,
                          1257, 2526, 5355, 1032, 2501, 1048, 1049, 8016, 5383, 2545, 5300, 1252,
                          6406, 1559};
  const int modelOnly[] = {1034, 5323, 5322, 2519, 2514, 5338, 5339, 5310, 5334, 1027, 6619, 5369,
                           5397, 1030, 5342, 3166, 2513, 1558, 1043, 1261};
  const int stochastic[] = {6641, 6601, 6611, 6602, 6603, 6632, 6609, 6613, 6606, 6616};
  for (int id : envModel) {
    EXPECT_EQ(KXsetEnvIntParameter(env, id, 1), 0) << id;
    EXPECT_EQ(KXsetModelIntParameter(model, id, 1), 0) << id;
  }
  for (int id : modelOnly) EXPECT_EQ(KXsetModelDouParameter(model, id, 1.0), 0) << id;
  for (int id : stochastic) {
    EXPECT_EQ(KXsetModelStocDouParameter(model, id, 2.0), 0) << id;
    EXPECT_NE(KXsetModelDouParameter(model, id, 2.0), 0) << id;
  }
  int v = 0;
  ASSERT_EQ(KXgetModelIntParameter(model, 5326, &v), 0);
  EXPECT_EQ(v, 1);
}

}  // namespace model_test
