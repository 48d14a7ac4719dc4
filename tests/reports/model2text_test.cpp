// A library model translated into model text: names made legal and kept apart,
// numbers that read back exactly, a constant objective kept, a nonlinear row's
// parentheses, and the typed command line left alone.
#include <gtest/gtest.h>

#include <qorda/qorda.h>

#include <string>
#include <vector>

#include "../frontend/modeltext_fixture.h"
#include "base/envstate.h"
#include "reports/model2text.h"

namespace zolma {
namespace {

// Each test loads a model into the library through model_, and the translator finds it through the
// handle that SetUp stores in st_, so the fixture compiles no model text of its own.
class LibraryModelText : public ModelTextFixture {
 protected:
  void SetUp() override {
    ModelTextFixture::SetUp();
    int err = 0;
    env_ = KXcreateEnvProdCode(&err, 0);
    ASSERT_EQ(err, 0);
    model_ = KXcreateModel(env_, &err);
    ASSERT_EQ(err, 0);
    st_->solver.handles.model = model_;
    st_->solver.highestStage = -1;
    st_->params.rcmpsn = 0;
    st_->params.linlen = 80;
  }
  void TearDown() override { KXdeleteEnv(&env_); }

  // Runs the translation and cuts its single character buffer into lines. A failed status is
  // recorded with EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
  // value.
  std::vector<std::string> translated() {
    TranslatedText t;
    EXPECT_EQ(translatelibrarymodel_(ws_, *st_, t, 0, 0), 0);
    std::vector<std::string> lines;
    std::int64_t from = 0;
    // Each entry of ends is the offset just past its line, so a line starts where the one before
    // it ended: " MODEL:" fills 0 to 6, its end is 7, and the next line starts at 7.
    for (const std::int64_t end : t.ends) {
      lines.push_back(t.chars.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(end - from)));
      from = end;
    }
    return lines;
  }

  KXenv env_ = nullptr;
  KXmodel model_ = nullptr;
};

TEST_F(LibraryModelText, NamesNumbersConstantObjectiveAndParentheses) {
  constexpr int V = 1063, N = 1062;
  // Objective: the constant 5 alone. Row 1: 0.30000000000000004 x + X - 2 >= 0.
  // Row 2: x * X - (X + y.1) <= 0.
  const std::vector<int> code = {N, 1,
                                 N, 0, V, 0, 1003, V, 1, 1001, N, 2, 1002,
                                 V, 0, V, 1, 1003, V, 1, V, 2, 1001, 1002};
  const std::vector<double> numbers = {0.1 + 0.2, 5.0, 2.0};
  const int sense = 1, objBegin = 0, objLength = 2;
  // Offsets into code, which holds all the postfix lists back to back: the objective takes entries
  // 0 and 1, row 1 takes 2 to 12 and row 2 takes 13 to 23. A change to one list moves every start
  // after it.
  const int rowBegin[] = {2, 13}, rowLength[] = {11, 11};
  ASSERT_EQ(KXloadNLPCode(model_, 2, 1, 3, 3, &sense, "GL", nullptr, code.data(),
                          static_cast<int>(code.size()), nullptr, numbers.data(), nullptr, &objBegin,
                          &objLength, rowBegin, rowLength, nullptr, nullptr),
            0);
  // The names x and X differ only in case and would meet once capitalised. X is already legal and
  // keeps its name, so x becomes X_2, while y.1 only has its dot replaced.
  std::string r1 = "R1", r2 = "R2", x = "x", bigX = "X", y = "y.1";
  char* rows[] = {r1.data(), r2.data()};
  char* vars[] = {x.data(), bigX.data(), y.data()};
  ASSERT_EQ(KXloadNameData(model_, "", "OBJ", nullptr, nullptr, nullptr, rows, vars), 0);
  const std::string typed = "RMPS A.MPS AND MORE";
  std::copy(typed.begin(), typed.end(), st_->con.inputLine.begin());
  EXPECT_EQ(translated(), (std::vector<std::string>{" MODEL:", " [OBJ] MIN= 0 + 5;",
                                                    " [R1] 0.30000000000000004 * X_2 + X >= 2;",
                                                    " [R2] X_2 * X - ( X + Y_1) <= 0;", " END"}));
  // The translation must leave the typed command in inputLine as it was.
  EXPECT_EQ(std::string(st_->con.inputLine.data(), typed.size()), typed);
}

TEST_F(LibraryModelText, RestrictionsAndAnEmptyObjective) {
  constexpr int V = 1063, N = 1062;
  // Objective 0; one row x + y <= 4; x general integer in [-5, 10], y free.
  const std::vector<int> code = {N, 0, V, 0, V, 1, 1001, N, 1, 1002};
  // The objective's constant is 0, so no objective line is expected. The row's trailing 4 and
  // minus become the right-hand side.
  const std::vector<double> numbers = {0.0, 4.0};
  const int sense = -1, objBegin = 0, objLength = 2, rowBegin = 2, rowLength = 8;
  // Bounds of -1e30 and 1e30 mean no bound, which gives @FREE for the second column. No names are
  // loaded, so the text uses the generated C1, C2 and R1.
  const double lower[] = {-5.0, -1e30}, upper[] = {10.0, 1e30};
  ASSERT_EQ(KXloadNLPCode(model_, 1, 1, 2, 2, &sense, "L", "IC", code.data(),
                          static_cast<int>(code.size()), nullptr, numbers.data(), nullptr, &objBegin,
                          &objLength, &rowBegin, &rowLength, lower, upper),
            0);
  EXPECT_EQ(translated(), (std::vector<std::string>{" MODEL:", " [R1] C1 + C2 <= 4;", " @GIN( C1);",
                                                    " @BND( -5, C1, 10); @FREE( C2);", " END"}));
}

}  // namespace
}  // namespace zolma
