// MPS and LP files of models beyond linear rows: a quadratic objective (QUADOBJ, and
// "[ ... ] / 2" in LP files), SOS1 and SOS2 sets, semicontinuous columns. Each model is
// written in every form, read back to the same optimum and written again to the same
// text; models that no MPS or LP file holds are refused without a file; the readers take
// a QMATRIX section and the brackets of other writers, and refuse a quadratic row.
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace files_structures_test {

using qtest::Lists;
using qtest::Lp;

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

bool exists(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

// Loads sense * (linear terms + quadratic terms + constant) over linear rows; quadratic
// terms are (a, b, q) for q x_a x_b.
struct Quadratic {
  Lp lp;
  std::vector<std::tuple<int, int, double>> quad;

  int load(KXmodel m) const {
    Lists l;
    const int objBegin = static_cast<int>(l.code.size());
    l.num(lp.objConst);
    for (auto [j, c] : lp.objective) {
      l.num(c), l.var(j), l.op(1003), l.op(1001);
    }
    for (auto [a, b, q] : quad) {
      l.num(q), l.var(a), l.op(1003), l.var(b), l.op(1003), l.op(1001);
    }
    const int objLength = static_cast<int>(l.code.size()) - objBegin;
    std::vector<int> begin, length;
    for (size_t i = 0; i < lp.rows.size(); ++i) {
      begin.push_back(l.linear(lp.rows[i], lp.rhs[i]));
      length.push_back(static_cast<int>(l.code.size()) - begin.back());
    }
    int sense = lp.sense;
    return KXloadNLPCode(m, static_cast<int>(lp.rows.size()), 1, lp.nVars,
                         static_cast<int>(l.numbers.size()), &sense, lp.types.data(), nullptr,
                         l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                         nullptr, &objBegin, &objLength, begin.data(), length.data(),
                         lp.lower.empty() ? nullptr : lp.lower.data(),
                         lp.upper.empty() ? nullptr : lp.upper.data());
  }
};

struct Case {
  const char* name;
  std::function<int(KXmodel)> load;
  bool integer;     // solved by the MIP search (sets, semicontinuous columns)
  double optimum;   // worked out by hand in the comment of each case
  std::vector<const char*> mpsCards, lpLines;  // found in the free MPS and LP texts
};

std::vector<Case> cases() {
  std::vector<Case> all;
  {
    // min x^2 + xy + 2y^2 - x - 2y + 3, x + y >= 1, x <= 10: the free minimum
    // (2/7, 3/7) breaks the row; on x + y = 1 the objective is 2x^2 - 2x + 3, least at
    // x = 1/2: 2.5.
    Quadratic q;
    q.lp.nVars = 2;
    q.lp.objective = {{0, -1}, {1, -2}};
    q.lp.objConst = 3;
    q.lp.row({{0, 1}, {1, 1}}, 'G', 1);
    q.lp.lower = {0, 0};
    q.lp.upper = {10, 1e30};
    q.quad = {{0, 0, 1}, {0, 1, 1}, {1, 1, 2}};
    all.push_back({"convex QP", [q](KXmodel m) { return q.load(m); }, false, 2.5,
                   {"QUADOBJ\n C1 C1 2\n C1 C2 1\n C2 C2 4\n"},
                   {" + [ + 2 C1 ^ 2 + 2 C1 * C2 + 4 C2 ^ 2 ] / 2 + 3\n"}});
  }
  {
    // max 4x + 2y - x^2 - y^2, x + y <= 2: the free maximum (2, 1) breaks the row; on
    // x + y = 2, 4 - 2x = 2 - 2y gives x = 1.5, y = 0.5: 6 + 1 - 2.25 - 0.25 = 4.5.
    Quadratic q;
    q.lp.sense = -1;
    q.lp.nVars = 2;
    q.lp.objective = {{0, 4}, {1, 2}};
    q.lp.row({{0, 1}, {1, 1}}, 'L', 2);
    q.quad = {{0, 0, -1}, {1, 1, -1}};
    all.push_back({"concave QP, maximised", [q](KXmodel m) { return q.load(m); }, false, 4.5,
                   {"OBJSENSE\n    MAX\n", " C1 C1 -2\n"}, {"Maximize\n", "[ - 2 C1 ^ 2 - 2 C2 ^ 2 ] / 2"}});
  }
  {
    // max x + 2y + 3z, x + y + z <= 10, each <= 5, SOS1 {x, y, z}, z semicontinuous
    // in [2, 4]: only one nonzero; z alone gives at most 12, y alone 10: 12.
    Lp lp;
    lp.sense = -1;
    lp.nVars = 3;
    lp.objective = {{0, 1}, {1, 2}, {2, 3}};
    lp.row({{0, 1}, {1, 1}, {2, 1}}, 'L', 10);
    lp.lower = {0, 0, 0};
    lp.upper = {5, 5, 5};
    all.push_back({"SOS1 and a semicontinuous column",
                   [lp](KXmodel m) {
                     const int semi[] = {2}, members[] = {0, 1, 2}, begin[] = {0, 3}, card[] = {0};
                     const double lo[] = {2}, up[] = {4};
                     const char types[] = {1};
                     int rc = lp.load(m);
                     if (rc == 0) rc = KXloadSemiContData(m, 1, semi, lo, up);
                     return rc ? rc : KXloadSETSData(m, 1, types, card, begin, members);
                   },
                   true, 12, {" SC BND C3 4\n LO BND C3 2\n", "SOS\n S1 SOS SET1 1\n C1 SET1 1\n"},
                   {" 2 <= C3 <= 4\n", "Semi-continuous\n C3\n", "SOS\n SET1: S1:: C1:1 C2:2 C3:3\n"}});
  }
  {
    // A piecewise-linear cost through (0, 0), (1, 3), (2, 1), (3, 0) in weights l0..l3
    // (SOS2), sum l = 1, x = l1 + 2 l2 + 3 l3 = 1.5, min 3 l1 + l2: only neighbours may be
    // nonzero, so l1 = l2 = 0.5 and the cost is 2 (the LP would mix l0 and l3 for 0).
    Lp lp;
    lp.nVars = 4;
    lp.objective = {{1, 3}, {2, 1}};
    lp.row({{0, 1}, {1, 1}, {2, 1}, {3, 1}}, 'E', 1);
    lp.row({{1, 1}, {2, 2}, {3, 3}}, 'E', 1.5);
    all.push_back({"SOS2 piecewise cost",
                   [lp](KXmodel m) {
                     const int members[] = {0, 1, 2, 3}, begin[] = {0, 4}, card[] = {0};
                     const char types[] = {2};
                     const int rc = lp.load(m);
                     return rc ? rc : KXloadSETSData(m, 1, types, card, begin, members);
                   },
                   true, 2, {" S2 SOS SET1 1\n"}, {" SET1: S2:: C1:1 C2:2 C3:3 C4:4\n"}});
  }
  {
    // min x + 2y + 3z, x + y + z >= 1.5, x <= 1, y 0 or in [2, 5], z <= 8: the LP takes
    // y = 0.5 for 2; y = 0 and z = 0.5 cost 2.5, y = 2 costs 4: 2.5.
    Lp lp;
    lp.nVars = 3;
    lp.objective = {{0, 1}, {1, 2}, {2, 3}};
    lp.row({{0, 1}, {1, 1}, {2, 1}}, 'G', 1.5);
    lp.lower = {0, 0, 0};
    lp.upper = {1, 5, 8};
    all.push_back({"semicontinuous column alone",
                   [lp](KXmodel m) {
                     const int semi[] = {1};
                     const double lo[] = {2}, up[] = {5};
                     const int rc = lp.load(m);
                     return rc ? rc : KXloadSemiContData(m, 1, semi, lo, up);
                   },
                   true, 2.5, {" SC BND C2 5\n LO BND C2 2\n"}, {" 2 <= C2 <= 5\n"}});
  }
  return all;
}

struct Format {
  const char* name;
  int (*write)(KXmodel, const char*);
  int (*read)(KXmodel, const char*);
  double tolerance;  // fixed MPS numbers keep at most 12 characters
};

const Format kFormats[] = {
    {"fixed MPS", [](KXmodel m, const char* f) { return KXwriteMPSFile(m, f, 1); },
     [](KXmodel m, const char* f) { return KXreadMPSFile(m, f, 1); }, 1e-6},
    {"free MPS", [](KXmodel m, const char* f) { return KXwriteMPSFile(m, f, 0); },
     [](KXmodel m, const char* f) { return KXreadMPSFile(m, f, 0); }, 1e-6},
    {"LP", KXwriteLPFile, KXreadLPFile, 1e-6},
    {"MPI", KXwriteMPIFile, KXreadMPIFile, 1e-6},
};

double optimum(KXmodel m, bool integer) {
  int status = -1;
  double obj = 0.0;
  if (integer) {
    EXPECT_EQ(KXsolveMIP(m, &status), 0);
    EXPECT_EQ(KXgetMIPSolution(m, &obj, nullptr), 0);
  } else {
    EXPECT_EQ(KXoptimizeQP(m, &status), 0);
    EXPECT_EQ(KXgetInfo(m, QORDA_INFO_GOP_OBJECTIVE, &obj), 0);
  }
  EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT) << status;
  return obj;
}

class FilesStructuresTest : public qtest::ModelFixture {
 protected:
  KXmodel fresh() {
    int err = 0;
    return KXcreateModel(env, &err);
  }
};

TEST_F(FilesStructuresTest, EveryFormReadsBackToTheSameOptimumAndTheSameText) {
  for (const Case& c : cases()) {
    for (const Format& f : kFormats) {
      SCOPED_TRACE(std::string(c.name) + ", " + f.name);
      KXmodel first = fresh(), second = fresh();
      ASSERT_EQ(c.load(first), 0);
      EXPECT_NEAR(optimum(first, c.integer), c.optimum, 1e-6);
      ASSERT_EQ(f.write(first, "one"), 0);
      ASSERT_EQ(f.read(second, "one"), 0) << slurp("one");
      EXPECT_NEAR(optimum(second, c.integer), c.optimum, f.tolerance) << slurp("one");
      ASSERT_EQ(f.write(second, "two"), 0);
      EXPECT_EQ(slurp("one"), slurp("two"));
      KXdeleteModel(&first);
      KXdeleteModel(&second);
    }
  }
}

TEST_F(FilesStructuresTest, TheSectionsStandInTheirPlaces) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    KXmodel m = fresh();
    ASSERT_EQ(c.load(m), 0);
    ASSERT_EQ(KXwriteMPSFile(m, "s.mps", 0), 0);
    ASSERT_EQ(KXwriteLPFile(m, "s.lp"), 0);
    const std::string mps = slurp("s.mps"), lp = slurp("s.lp");
    for (const char* card : c.mpsCards) EXPECT_NE(mps.find(card), std::string::npos) << card << "\n" << mps;
    for (const char* line : c.lpLines) EXPECT_NE(lp.find(line), std::string::npos) << line << "\n" << lp;
    KXdeleteModel(&m);
  }
}

// Each model below is held by the MPI file only: MPS and LP writers refuse it with the
// file-form code and leave no file.
TEST_F(FilesStructuresTest, ModelsNoMpsOrLpFileHoldsAreRefusedWithoutAFile) {
  Lp base;
  base.nVars = 3;
  base.objective = {{0, 1}, {1, 1}, {2, 1}};
  base.row({{0, 1}, {1, 1}, {2, 1}}, 'G', 1);
  base.upper = {4, 4, 4};
  base.lower = {0, 0, 0};
  auto withSet = [&base](char type) {
    return [&base, type](KXmodel m) {
      const int members[] = {0, 1, 2}, begin[] = {0, 3}, card[] = {2};
      const int rc = base.load(m);
      return rc ? rc : KXloadSETSData(m, 1, &type, card, begin, members);
    };
  };
  const std::pair<const char*, std::function<int(KXmodel)>> refused[] = {
      {"quadratic row",
       [](KXmodel m) {
         // min x, x * y >= 1.
         Lists l;
         const int objBegin = l.linear({{0, 1}}, 0), objLength = static_cast<int>(l.code.size());
         const int rowBegin = static_cast<int>(l.code.size());
         l.var(0), l.var(1), l.op(1003), l.num(1), l.op(1002);
         const int rowLength = static_cast<int>(l.code.size()) - rowBegin;
         int sense = 1;
         char type = 'G';
         return KXloadNLPCode(m, 1, 1, 2, static_cast<int>(l.numbers.size()), &sense, &type, nullptr,
                              l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                              nullptr, &objBegin, &objLength, &rowBegin, &rowLength, nullptr, nullptr);
       }},
      {"nonlinear objective",
       [](KXmodel m) {
         // min exp(x), x >= 1 as a row.
         Lists l;
         const int objBegin = 0;
         l.var(0), l.op(1030);
         const int objLength = static_cast<int>(l.code.size());
         const int rowBegin = l.linear({{0, 1}}, 1);
         const int rowLength = static_cast<int>(l.code.size()) - rowBegin;
         int sense = 1;
         char type = 'G';
         return KXloadNLPCode(m, 1, 1, 1, static_cast<int>(l.numbers.size()), &sense, &type, nullptr,
                              l.code.data(), static_cast<int>(l.code.size()), nullptr, l.numbers.data(),
                              nullptr, &objBegin, &objLength, &rowBegin, &rowLength, nullptr, nullptr);
       }},
      {"SOS3 set", withSet(3)},
      {"cardinality set", withSet(4)},
      {"semicontinuous column below 0",
       [&base](KXmodel m) {
         const int semi[] = {0};
         const double lo[] = {-2}, up[] = {3};
         const int rc = base.load(m);
         return rc ? rc : KXloadSemiContData(m, 1, semi, lo, up);
       }},
  };
  for (const auto& [name, load] : refused) {
    SCOPED_TRACE(name);
    KXmodel m = fresh();
    ASSERT_EQ(load(m), 0);
    std::remove("r.mps");
    std::remove("r.lp");
    EXPECT_EQ(KXwriteMPSFile(m, "r.mps", 0), QORDA_ERR_FILE_FORM);
    EXPECT_EQ(KXwriteMPSFile(m, "r.mps", 1), QORDA_ERR_FILE_FORM);
    EXPECT_EQ(KXwriteLPFile(m, "r.lp"), QORDA_ERR_FILE_FORM);
    EXPECT_FALSE(exists("r.mps"));
    EXPECT_FALSE(exists("r.lp"));
    EXPECT_EQ(KXwriteMPIFile(m, "r.mpi"), 0);
    char text[1024] = {};
    ASSERT_EQ(KXgetErrorMessage(env, QORDA_ERR_FILE_FORM, text), 0);
    EXPECT_NE(std::string(text).find("MPI file"), std::string::npos) << text;
    KXdeleteModel(&m);
  }
}

// Files of other writers: a QMATRIX section gives each pair twice; an LP bracket with
// the terms in another order, a minus before it and no blanks; a bracket among the rows
// is a quadratic row, which is not read.
TEST_F(FilesStructuresTest, ReadersTakeOtherWritersQuadraticForms) {
  // min x^2 + xy + 2y^2 - x - 2y + 3 over x + y >= 1: 2.5 (the convex QP above).
  put("qm.mps",
      "NAME QM\nROWS\n N OBJ\n G R1\nCOLUMNS\n X OBJ -1 R1 1\n Y OBJ -2 R1 1\nRHS\n RHS R1 1\n"
      " RHS OBJ -3\nQMATRIX\n X X 2\n X Y 1\n Y X 1\n Y Y 4\nENDATA\n");
  ASSERT_EQ(KXreadMPSFile(model, "qm.mps", 0), 0);
  EXPECT_NEAR(optimum(model, false), 2.5, 1e-6);
  // The same objective as 3 - x - 2y - [ -2x^2 - 2xy - 4y^2 ] / 2.
  put("qm.lp",
      "\\ other writer\nMinimize\n obj: - x - 2 y - [ -2 x^2\n  -2 x*y -4 y ^2 ]/2 + 3\n"
      "Subject To\n r1: x + y >= 1\nEnd\n");
  ASSERT_EQ(KXreadLPFile(model, "qm.lp"), 0);
  EXPECT_NEAR(optimum(model, false), 2.5, 1e-6);
  const char* faults[][2] = {
      {"Minimize\n obj: x + y\nSubject To\n r1: x + [ x ^ 2 ] >= 1\nEnd\n", "Quadratic rows"},
      {"Minimize\n obj: x + [ x ^ 2 ]\nSubject To\n r1: x >= 1\nEnd\n", "/ 2"},
      {"Minimize\n obj: x + [ x ^ 3 ] / 2\nSubject To\n r1: x >= 1\nEnd\n", "squares"},
      {"Minimize\n obj: x + [ x ^ 2 + z ^ 2 ] / 2\nSubject To\n r1: x >= 1\nEnd\n", "named nowhere"},
      {"Minimize\n obj: x + [ 1e999 x ^ 2 ] / 2\nSubject To\n r1: x >= 1\nEnd\n", "does not parse"},
      {"Minimize\n obj: x + [ x ^ 2 x * x ] / 2\nSubject To\n r1: x >= 1\nEnd\n", "sign is missing"},
  };
  for (const auto& [text, why] : faults) {
    SCOPED_TRACE(text);
    put("bad.lp", text);
    EXPECT_EQ(KXreadLPFile(model, "bad.lp"), QORDA_ERR_FILE_FORMAT);
    int line = -1;
    char message[1000] = {};
    ASSERT_EQ(KXgetFileError(model, &line, message), 0);
    EXPECT_NE(std::string(message).find(why), std::string::npos) << message;
  }
}

}  // namespace files_structures_test
