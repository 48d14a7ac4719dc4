// Procedure charts and @INTEGRAL in CALC sections compiled by the compile step:
// the variables they sample get their values back, also when a run of the
// procedure fails part way, and a failed chart writes no file.
#include <array>
#include <filesystem>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "generator/compile_step.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

class ChartsCalcTest : public GeneratorFixture {
 protected:
  int compile(const std::vector<std::string>& lines) {
    model(lines);
    const int mode = 0;
    int result = 0;
    output_ = captured([&] { result = compile_(ws_, *st_, mode); });
    return result;
  }
  double value(std::string_view name) {
    for (std::int32_t v = 1; v <= st_->model.variableCount; ++v) {
      std::array<char, kTextWidth> text{};
      std::int32_t length = 20;
      vdx2nh_(ws_, *st_, v, text, length);
      if (std::string_view(text.data(), static_cast<std::size_t>(length)) == name) {
        return BlockRef(ws_, *st_, st_->model.vars.value, 6).getDouble(v);
      }
    }
    ADD_FAILURE() << name;
    return 0.0;
  }
  std::string output_;
};

// Each statement fails once X reaches 1.5 (the logarithm of a negative number),
// after hundreds of runs that moved X, Y and Z.
TEST_F(ChartsCalcTest, AFailedSamplingGivesTheVariablesTheirValuesBack) {
  const struct {
    const char* statement;
    const char* file;
  } cases[] = {
      {"@CHARTPCURVE( 'failed curve', , , P, X, 0, 2, 'l', Y);", "failed curve.svg"},
      {"@CHARTPSURFACE( 'failed surface', , , , Q, X, 0, 2, Y, 0, 2, 'l', Z);",
       "failed surface.svg"},
      {"@CHARTPCONTOUR( 'failed contour', , , , Q, X, 0, 2, Y, 0, 2, 'l', Z);",
       "failed contour.svg"},
      {"A = @INTEGRAL( P, X, 0, 2, Y);", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    EXPECT_NE(compile({"PROCEDURE P:", "Y = @LOG( 1.5 - X);", "ENDPROCEDURE", "PROCEDURE Q:",
                       "Z = @LOG( 1.5 - X) + Y;", "ENDPROCEDURE", "CALC:", "X = 7; Y = 8; Z = 9;",
                       c.statement, "ENDCALC", "MAX = X;"}),
              kTrue);
    EXPECT_EQ(value("X"), 7.0);
    EXPECT_EQ(value("Y"), 8.0);
    EXPECT_EQ(value("Z"), 9.0);
    if (*c.file) {
      EXPECT_FALSE(std::filesystem::exists(c.file));
    }
  }
}

TEST_F(ChartsCalcTest, ASuccessfulSamplingGivesTheVariablesTheirValuesBack) {
  ASSERT_EQ(compile({"PROCEDURE Q:", "Z = X * Y; N = N + 1;", "ENDPROCEDURE", "CALC:",
                     "N = 0; X = 7; Y = 8; Z = 9;",
                     "@CHARTPSURFACE( 'sampled', , , , Q, X, 0, 2, Y, 0, 2, 'l', Z);",
                     "ENDCALC", "MAX = X;"}),
            kTrue)
      << output_;
  EXPECT_EQ(value("N"), 2500.0);
  EXPECT_EQ(value("X"), 7.0);
  EXPECT_EQ(value("Y"), 8.0);
  EXPECT_EQ(value("Z"), 9.0);
  EXPECT_TRUE(std::filesystem::exists("sampled.svg"));
  EXPECT_NE(output_.find("\n Chart written to file: sampled.svg\n"), std::string::npos) << output_;
}

// A cubic is integrated exactly by the first estimate, which the second
// confirms: 3 + 2 runs.
TEST_F(ChartsCalcTest, ACubicTakesFiveRuns) {
  ASSERT_EQ(compile({"PROCEDURE C:", "Y = X * X * X; N = N + 1;", "ENDPROCEDURE", "CALC:",
                     "N = 0; A = @INTEGRAL( C, X, 0, 2, Y);", "ENDCALC", "MAX = X;"}),
            kTrue)
      << output_;
  EXPECT_EQ(value("N"), 5.0);
  EXPECT_EQ(value("A"), 4.0);  // x^4 / 4 at 2
}

}  // namespace
}  // namespace zolma
