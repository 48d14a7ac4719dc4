// @POSD constraints appended to the scalar model, and the listings of the
// scalar model printed at trace level 1.
#include <string>
#include <vector>

#include "base/envstate.h"
#include "generator/compile_step.h"
#include "generator/generate_step.h"
#include "generator/posd.h"
#include "generator/scalar_codes.h"
#include "generator_fixture.h"
#include "solverapi/qapicov.h"

namespace zolma {
namespace {

// Checks how @POSD ends up in the scalar model by compiling and generating small models, then
// reading raw words back from st_->gen.scalar or text from the captured output. Each test starts
// from generate(), which fills the state that slot() decodes, so slot() has meaning only after a
// successful generate. One test expects a refusal instead and asks the solver library whether any
// rows arrived.
class PosdTest : public GeneratorFixture {
 protected:
  // A failed compile is recorded with EXPECT, since ASSERT cannot be used in a function that
  // returns a value; the generate step then still runs. Its result is returned unchecked, so a
  // test can expect kFalse.
  int generate(const std::vector<std::string>& lines) {
    model(lines);
    const int mode = 0;
    EXPECT_EQ(compile_(ws_, *st_, mode), kTrue);
    std::int32_t none = 0;
    return generate_(ws_, *st_, none, nullptr);
  }
  // Slots count from 1 while the arrays count from 0, so slot 2 uses entry 1 of rowBegin and
  // rowLength. The words are copied out of the model's block.
  std::vector<std::int32_t> slot(int s) const {
    const ScalarModel& m = st_->gen.scalar;
    const auto* code = static_cast<const std::int32_t*>(m.code.address);
    const auto* b = static_cast<const std::int32_t*>(m.rowBegin.address);
    const auto* l = static_cast<const std::int32_t*>(m.rowLength.address);
    return std::vector<std::int32_t>(code + b[s - 1], code + b[s - 1] + l[s - 1]);
  }
};

// T lists just the lower triangle, diagonal included: 6 pairs for a 3 by 3 matrix. The ordinary
// row before @POSD makes the constraint land in slot 2.
const std::vector<std::string> kMatrixModel = {
    "MODEL:", "SETS: N /1..3/; T(N, N) /1 1, 2 1, 2 2, 3 1, 3 2, 3 3/: X; ENDSETS",
    "MIN = @SUM(T(I, J): X(I, J));", "X(1, 1) + X(2, 2) >= 1;", "@POSD(X);", "END"};

TEST_F(PosdTest, ThreeByThreeMatrixIsOneConstraintOf21Words) {
  ASSERT_EQ(generate(kMatrixModel), kTrue);
  const ScalarModel& m = st_->gen.scalar;
  ASSERT_EQ(m.figures.posdRowCount, 1);
  const std::vector<std::int32_t> w = slot(2);
  // 3 header words plus 6 entries of 3 words give 21. The size must hold before the slices and the
  // k + 2 reads below.
  ASSERT_EQ(w.size(), 21u);
  EXPECT_EQ(std::vector<std::int32_t>(w.begin(), w.begin() + 3),
            (std::vector<std::int32_t>{kCodePosd, 3, 6}));
  std::vector<std::pair<int, int>> places;
  // Steps over the header, then takes the second and third word of each entry, its row and column
  // counted from 0; the first word is not compared.
  for (std::size_t k = 3; k < w.size(); k += 3) places.emplace_back(w[k + 1], w[k + 2]);
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1},
                                                      {2, 2}}));
  EXPECT_EQ(static_cast<const char*>(m.rowType.address)[1], 'G');
}

TEST_F(PosdTest, MatrixFixedByDataStopsTheStepUnloaded) {
  // The six data values fix every element of X, leaving no matrix variable; Y keeps the objective
  // and one row free.
  const std::vector<std::string> lines = {
      "MODEL:", "SETS: N /1..3/; T(N, N) /1 1, 2 1, 2 2, 3 1, 3 2, 3 3/: X; ENDSETS",
      "DATA: X = 1 0 1 0 0 1; ENDDATA", "MIN = Y;", "Y >= 1;", "@POSD(X);", "END"};
  int result = 1;
  const std::string out = captured([&] { result = generate(lines); });
  EXPECT_EQ(result, kFalse);
  EXPECT_NE(out.find("invalid set reference"), std::string::npos) << out;
  // The check accepts anything up to 0, so a query that leaves rows at -1 passes as well as one
  // that reports no rows.
  int rows = -1;
  _FKXGETINFOI(st_->solver.handles.model, 11010, rows);
  EXPECT_LE(rows, 0) << "a model was loaded";
}

TEST_F(PosdTest, TraceListingShowsSlotsNamesAndConstants) {
  st_->core.traceLevel = 1;
  std::string out;
  int result = 0;
  out = captured([&] {
    result = generate({"MODEL:", "MIN = X - 0.5 * Y;", "[R1] X + Y >= 2;", "[R2] X <= 9; END"});
  });
  EXPECT_EQ(result, kTrue);
  for (const char* line : {" OBJECTIVE ROW:", " CONSTRAINT:", " VARIABLES IN SCALAR MODEL:",
                           " CONSTANTS IN SCALAR MODEL:", " *** OBJECTIVE FUNCTION SCALAR LIST ***",
                           " ZOLMA ROW NAME    : R1", " ROW TYPE          : G", "USER CODE:",
                           "PUSHVAR"}) {
    EXPECT_NE(out.find(line), std::string::npos) << line;
  }
  // A negative constant shows its sign just left of its digits.
  EXPECT_EQ(out.find("- 0.5"), std::string::npos);
}

}  // namespace
}  // namespace zolma
