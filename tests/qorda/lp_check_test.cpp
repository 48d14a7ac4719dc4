// LP files read by their grammar before CoinLpIO sees them: faults refused with their
// line, the grammar's other spellings read as meant, failed reads neither printing nor
// keeping memory. Where glpsol reads the format, its verdicts and optima are compared.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "qorda_fixture.h"

namespace lp_check_test {

class LpCheckTest : public qtest::ModelFixture {
 protected:
  int read(const std::string& text) {
    std::ofstream("case.lp", std::ios::binary) << text;
    return KXreadLPFile(model, "case.lp");
  }
  double optimum() {
    int status = -1;
    EXPECT_EQ(KXoptimize(model, 0, &status), 0);
    double obj = 0.0;
    EXPECT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &obj), 0);
    return obj;
  }
};

bool haveGlpsol() { return std::system("glpsol --version >/dev/null 2>&1") == 0; }

// glpsol's verdict on case.lp: false when it refuses the file, else its optimum.
bool glpsolOptimum(double& objective) {
  if (std::system("glpsol --lp case.lp -o case.out >/dev/null 2>&1") != 0) return false;
  std::ifstream out("case.out");
  for (std::string line; std::getline(out, line);)
    if (line.rfind("Objective:", 0) == 0) objective = std::atof(line.c_str() + line.find('=') + 1);
  return true;
}

struct Refused {
  const char* name;
  std::string text;
  int line;
  const char* fault;
  bool glpsolReads;  // glpsol's reading, where it differs, is told in the name
};

const std::string kHead = "Minimize\n obj: x + y\nSubject To\n c: x + y >= 1\n";

std::vector<Refused> refusedCases() {
  return {
      {"two names without an operator", kHead + " c1: x y >= 2\nEnd\n", 5,
       "sign or relation expected", false},
      {"right-hand side in front", kHead + " d: 2 <= x + y\nEnd\n", 5, "column name expected",
       false},
      {"range on one row", kHead + " d: -2 <= x - y <= 1\nEnd\n", 5, "column name expected", false},
      {"constant among the terms", kHead + " d: x + 2 + y >= 2\nEnd\n", 5, "column name expected",
       false},
      {"column twice in a row", kHead + " d: x + y\n + x >= 2\nEnd\n", 6,
       "column named twice in one row or objective", false},
      {"column twice in the objective", "Minimize\n obj: 3 x + y + x\nSubject To\nEnd\n", 2,
       "column named twice in one row or objective", false},
      {"two signs", kHead + " d: x + - y >= 1\nEnd\n", 5, "column name or number expected", false},
      {"row without terms", kHead + " d: >= 1\nEnd\n", 5, "column name or number expected", false},
      {"relation ==", kHead + " d: x == 1\nEnd\n", 5, "number expected", false},
      {"product", kHead + " d: x * y >= 1\nEnd\n", 5, "character not allowed here", false},
      {"byte outside the name characters", kHead + " d: x + y\xc3\xa9 >= 1\nEnd\n", 5,
       "character not allowed here", false},
      {"number out of range", kHead + " d: x + y >= 1e999\nEnd\n", 5, "number out of range", false},
      {"row name twice", kHead + " c: x - y <= 1\nEnd\n", 5, "row name given twice", false},
      {"keyword as a column (glpsol reads a column named free)",
       "Minimize\n obj: x + free\nSubject To\n c: x >= 1\nEnd\n", 2,
       "column name or number expected", true},
      {"no constraints section", "Minimize\n obj: x\nBounds\n x >= 1\nEnd\n", 3,
       "subject to expected", false},
      // CoinLpIO's reader ended the process on this one (SIGSEGV).
      {"no constraints section, End twice", "Minimize\n obj: x\nEnd End\n", 3,
       "subject to expected", false},
      {"such what", "Minimize\n obj: x\nsuch what\n c: x >= 1\nEnd\n", 3, "\"that\" expected",
       false},
      {"row below minus infinity", kHead + " d: x + y <= -inf\nEnd\n", 5,
       "infinite value on the wrong side", false},
      {"upper bound minus infinity", kHead + "Bounds\n x <= -inf\nEnd\n", 6,
       "infinite value on the wrong side", false},
      {"fixed at infinity", kHead + "Bounds\n x = inf\nEnd\n", 6,
       "infinite value on the wrong side", false},
      {"bound relations disagree", kHead + "Bounds\n 1 <= x >= 0\nEnd\n", 6,
       "the two relations of a bound must agree", false},
      {"number among the generals", kHead + "Generals\n x 3\nEnd\n", 6, "column name expected",
       false},
      {"set type S3", kHead + "SOS\n s: S3:: x:1 y:2\nEnd\n", 6, "set type S1:: or S2:: expected",
       false},
      {"set of equal weights", kHead + "SOS\n s: S1:: x:1 y:1\nEnd\n", 6,
       "weights of a set must differ", false},
      {"set member named nowhere", kHead + "SOS\n S2:: x:1 w:2\nEnd\n", 6,
       "set member named nowhere before", false},
      {"set without members", kHead + "SOS\n S1::\nEnd\n", 7, "set member expected", false},
      {"unknown section", kHead + "Bounds\n x <= 4\nRanges\n x 1\nEnd\n", 8,
       "relation or free expected", false},
  };
}

// The faults CoinLpIO threw on, printed or read as another model (c1 above as x + y)
// are refused before it sees the file, with the line and the fault; glpsol refuses the
// same files, but for a keyword it reads as a column's name.
TEST_F(LpCheckTest, FaultsAreRefusedWithTheirLine) {
  const bool glpsol = haveGlpsol();
  for (const Refused& c : refusedCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(c.text), QORDA_ERR_FILE_FORMAT);
    int line = -1;
    char text[1000] = {};
    ASSERT_EQ(KXgetFileError(model, &line, text), 0);
    EXPECT_EQ(line, c.line);
    EXPECT_STREQ(text, c.fault);
    double objective = 0.0;
    if (glpsol && c.text.find("SOS") == std::string::npos) {
      EXPECT_EQ(glpsolOptimum(objective), c.glpsolReads);
    }
  }
}

struct Accepted {
  const char* name;
  std::string text;
  double optimum;  // worked out by hand in the comment
  bool glpsolReads;
};

std::vector<Accepted> acceptedCases() {
  return {
      // max 3x + 2y, x + y <= 4, x + 3y <= 6, x <= 3: the corner x = 3, y = 1 gives 11.
      {"operators glued to their operands",
       "Maximize\n obj: 3x+2y\nSubject To\n c1: x+y<=4\n c2: x+3y<=6\n c3: x<=3\nEnd\n", 11, true},
      {"the other spellings of the relations",
       "Maximize\n obj: 3 x + 2 y\nSubject To\n c1: x + y =< 4\n c2: x + 3 y < 6\n"
       " c3: - x => -3\n c4: x + y > 0\nEnd\n",
       11, true},
      // min x + y, x + 2y >= 4, 3x + y >= 6: corners (4, 0) 4, (0, 6) 6, (1.6, 1.2) 2.8.
      {"minimum and such that",
       "MINIMUM\n obj: x + y\nsuch that\n c: x + 2 y >= 4\n d: 3 x + y > 6\nEnd\n", 2.8, true},
      {"s.t. and a sign apart from its number",
       "min obj: x + y\ns.t.\n c: x + 2 y >= + 4\n d: - 3 x - y <= - 6\nEnd\n", 2.8, true},
      // min x - y + z with x >= -5, y <= 4, -3 <= z <= 7 and x + y <= 10: -5 - 4 - 3 = -12.
      {"bounds in every form",
       "Minimize\n obj: x - y + z\nSubject To\n c: x + y <= 10\nBounds\n x free\n x >= -5\n"
       " y <= 4\n -3 <= z <= 7\n -inf <= w <= +inf\nEnd\n",
       -12, true},
      // min x - y with 2 <= x <= 5, y <= 4: 2 - 4 (glpsol takes only "<=" after a value).
      {"a value first with >=",
       "Minimize\n obj: x - y\nSubject To\n c: x + y <= 10\nBounds\n 4 >= y\n 5 >= x >= 2\nEnd\n",
       -2, false},
      // free is both ends: max x with x + y <= 10, y >= 0 is 10 (3 if free only freed x's
      // lower end).
      {"free after an upper bound",
       "Maximize\n obj: x\nSubject To\n c: x + y <= 10\nBounds\n x <= 3\n x free\nEnd\n", 10, true},
      {"names with / and |", "Minimize\n obj: a/b + c|d\nSubject To\n r/1: a/b + c|d >= 2\nEnd\n",
       2, true},
      // min x + 3 + 4 - 2 with x >= 1: 6 (glpsol reads no objective constant).
      {"constants in the objective",
       "Minimize\n obj: 3 + x + 4\n - 2\nSubject To\n c: x >= 1\nEnd\n", 6, false},
  };
}

// What CoinLpIO refused or misread (the relations it does not know, operators without
// blanks, "such that", names with '/' or '|', free after a bound) is read as glpsol
// reads it; the constants of an objective are summed.
TEST_F(LpCheckTest, OtherSpellingsAreReadAsMeant) {
  const bool glpsol = haveGlpsol();
  for (const Accepted& c : acceptedCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(read(c.text), 0);
    EXPECT_NEAR(optimum(), c.optimum, 1e-7);
    double objective = 0.0;
    if (!glpsol) continue;
    EXPECT_EQ(glpsolOptimum(objective), c.glpsolReads);
    if (c.glpsolReads) {
      EXPECT_NEAR(objective, c.optimum, 1e-7);
    }
  }
  ASSERT_EQ(read(acceptedCases()[7].text), 0);
  char name[1000] = {};
  ASSERT_EQ(KXgetVariableNamej(model, 0, name), 0);
  EXPECT_STREQ(name, "a/b");
  ASSERT_EQ(KXgetVariableNamej(model, 1, name), 0);
  EXPECT_STREQ(name, "c|d");
  ASSERT_EQ(KXgetConstraintNamei(model, 0, name), 0);
  EXPECT_STREQ(name, "r/1");
}

// Standard output and error are sent to a file while `step` runs; what was written.
template <class F>
std::string consoleOf(F&& step) {
  std::fflush(stdout);
  std::fflush(stderr);
  const int out = dup(1), err = dup(2);
  std::FILE* sink = std::fopen("console.txt", "w+");
  dup2(fileno(sink), 1);
  dup2(fileno(sink), 2);
  step();
  std::fflush(stdout);
  std::fflush(stderr);
  dup2(out, 1);
  dup2(err, 2);
  close(out);
  close(err);
  std::fclose(sink);
  std::ifstream in("console.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Files that made CoinLpIO print ("### ERROR: CoinLpIO: is_sense()") or throw.
std::vector<std::string> formerlyLoudFiles() {
  std::vector<std::string> files;
  for (const Refused& c : refusedCases()) files.push_back(c.text);
  files.push_back(kHead + " d: x + y >=2 3\nEnd\n");
  files.push_back(kHead + " d: x + y => 2\n e: x+y>=2\nEnd\n");
  files.push_back("Minimize\n obj: x + y\nEnd\n");
  files.push_back(kHead + "Bounds\n x <= +infinity\nEnd\n");
  files.push_back("Minimize\n obj: x + [ x ^ 2 + z ^ 2 ] / 2\nSubject To\n r1: x >= 1\nEnd\n");
  return files;
}

TEST_F(LpCheckTest, ReadsPrintNothing) {
  const std::string printed = consoleOf([&] {
    for (const std::string& text : formerlyLoudFiles()) read(text);
  });
  EXPECT_EQ(printed, "");
}

#if !defined(__SANITIZE_ADDRESS__)
// Each failed read lost about 32 kB when CoinLpIO threw out of its reader (some 20 MB
// here). The heap in use after 100 more reads of each file must not have grown past
// what the first ones left (the allocator's own caches).
TEST_F(LpCheckTest, FailedReadsKeepNoMemory) {
  const std::vector<std::string> files = formerlyLoudFiles();
  auto readAll = [&](int times) {
    for (int k = 0; k < times; ++k)
      for (size_t f = 0; f < files.size(); ++f) {
        std::ofstream("case" + std::to_string(f) + ".lp", std::ios::binary) << files[f];
        KXreadLPFile(model, ("case" + std::to_string(f) + ".lp").c_str());
      }
  };
  readAll(20);
  const size_t before = mallinfo2().uordblks;
  readAll(100);
  const size_t after = mallinfo2().uordblks;
  EXPECT_LT(after, before + 64 * 1024) << before << " bytes in use before, " << after << " after";
}
#endif

}  // namespace lp_check_test
