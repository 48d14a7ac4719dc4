// Distribution functions through the solver library's sampler: the values of
// evaldist_, the executor's argument checks with their reported values, the
// deferred errors, and the agreement of the sampler with the function library's
// own Student t, chi-square and F routines.
#include <cmath>
#include <limits>

#include "numeric/fn_tdist.h"
#include "executor/fnx_distr.h"
#include "solverapi/solver_objects.h"
#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {


class DistributionTest : public ExecutorTest {
 protected:
  void SetUp() override {
    ExecutorTest::SetUp();
    ASSERT_EQ(createqorda_(st), 1);
  }
  void TearDown() override {
    deleteqorda_(st);
    ExecutorTest::TearDown();
  }
  double eval(std::int32_t code, std::int32_t kind, double p1, double p2, double p3, double x,
              std::int32_t& status) {
    const double params[3] = {p1, p2, p3};
    return evaldist_(st, code, params, kind, x, status);
  }
  // Runs opcode op on the arguments (types: missing entries are numbers).
  Step call(std::int32_t op, const std::vector<double>& args,
            const std::vector<std::int32_t>& types = {}) {
    f.stack.depth = 0;
    for (std::size_t k = 0; k < args.size(); ++k) num(args[k], k < types.size() ? types[k] : N);
    f.ierr = 0;
    return xecuteDistribution(ws, st, f, op);
  }
};

TEST_F(DistributionTest, SamplerValues) {
  const double pi = std::acos(-1.0);
  const struct {
    std::int32_t code, kind;
    double p1, p2, p3, x, expected, tolerance;
  } cases[] = {
      {811, 2, 0, 1, 0, 0, 0.5, 1e-12},                         // @PNORMCDF(0, 1, 0)
      {811, 1, 0, 1, 0, 0, 1 / std::sqrt(2 * pi), 1e-12},
      {811, 3, 3, 2, 0, 0.975, 3 + 2 * 1.959963984540054, 1e-9},
      {804, 2, 2, 1, 0, 1, 1 - std::exp(-2.0), 1e-12},          // exponential, rate 2
      {816, 1, 0, 4, 1, 0, 0.25, 1e-12},                        // uniform density
      {706, 1, 3, 2, 0, 2, 4.5 * std::exp(-3.0), 1e-12},        // Poisson P(X = 2)
      {701, 2, 4, 0.5, 2, 2, 11.0 / 16, 1e-12},                 // binomial P(X <= 2)
      {803, 2, 2, 3, 0, 3, 1 - std::exp(-1.5), 1e-9},           // chi-square, 2 df
      {802, 2, 0, 1, 0, 1, 0.75, 1e-12},                        // Cauchy
  };
  for (const auto& c : cases) {
    std::int32_t status = -1;
    const double v = eval(c.code, c.kind, c.p1, c.p2, c.p3, c.x, status);
    EXPECT_EQ(status, 0) << c.code << " kind " << c.kind;
    EXPECT_NEAR(v, c.expected, c.tolerance) << c.code << " kind " << c.kind;
  }
}

TEST_F(DistributionTest, SamplerRefusalsAndMissingEnvironment) {
  std::int32_t status = 0;
  EXPECT_EQ(eval(811, 1, 0, -1, 0, 0, status), 0.0);  // a negative sigma
  EXPECT_EQ(status, kDistRefused);
  EXPECT_EQ(eval(999, 1, 0, 1, 0, 0, status), 0.0);   // no such distribution
  EXPECT_EQ(status, kDistNoSampler);
  void* env = st.solver.handles.env;
  st.solver.handles.env = nullptr;
  EXPECT_EQ(eval(811, 1, 0, 1, 0, 0, status), 0.0);
  EXPECT_EQ(status, kDistNoSampler);
  st.solver.handles.env = env;
}

TEST_F(DistributionTest, ParameterVectorTakesItsArgumentsInOrder) {
  double p[3];
  const double two[] = {3, 2};
  distributionParams(two, 2, p);  // @PCHISCDF(3, 2): x also fills the second parameter
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{3, 2, 0}));
  const double four[] = {1, 2, 3, 4};
  distributionParams(four, 4, p);
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 2, 3}));
  DistributionCall c;
  ASSERT_TRUE(distributionOf(67, c));  // @PTD runs as the Student t cumulative function
  EXPECT_EQ(c.code, 814);
  EXPECT_EQ(c.kind, kDistCumulative);
  ASSERT_TRUE(distributionOf(238, c));
  EXPECT_EQ(c.code, 819);
  EXPECT_EQ(c.kind, kDistInverse);
  EXPECT_FALSE(distributionOf(243, c));
}

TEST_F(DistributionTest, ChecksReportTheFailingValue) {
  const struct {
    const char* what;
    std::int32_t op;
    std::vector<double> args;
    std::vector<std::int32_t> types;
    double reported;  // NaN: the check passes
  } cases[] = {
      {"@PNORMINV(0, 1, 1.5)", 203, {0, 1, 1.5}, {}, 1.5},
      {"@PNORMPDF(0, 0, 1)", 181, {0, 0, 1}, {}, 0},
      {"@PUNIFPDF(2, 1, 1.5)", 185, {2, 1, 1.5}, {}, 1},
      {"@PUNIFPDF(0, 1, 2)", 185, {0, 1, 2}, {}, 2},
      {"@PBETACDF(1, -2, 0.5)", 215, {1, -2, 0.5}, {}, -2},
      {"@PBINOPDF(4, 1.5, 2)", 187, {4, 1.5, 2}, {}, 1.5},
      {"@PGEOMPDF(0, 1)", 188, {0, 1}, {}, 0},
      {"@PHYPGPDF(0, 1, 1, 0)", 189, {0, 1, 1, 0}, {}, 0},
      {"@PTRIAPDF(0, 10, M, 12), M unfixed", 184, {0, 10, 5, 12}, {N, N, U, N}, 12},
      {"@PTRIAPDF(6, H, 5, 7), H unfixed", 184, {6, 8, 5, 7}, {N, U, N, N}, 5},
      {"@PTRIAPDF(0, H, 5, 3), MODE above H", 184, {0, 4, 5, 3}, {N, U, N, N}, 4},
      {"@PBTBNPDF(N, 1, 1, 3), N unfixed at 2", 237, {2, 1, 1, 3}, {U, N, N, N}, 3},
      {"@PBTBNINV(2, 1, 1, -1)", 238, {2, 1, 1, -1}, {}, -1},
      {"@PNORMPDF(0, S, 1), S unfixed", 181, {0, -1, 1}, {N, U, N}, std::nan("")},
      {"@PTRIAINV(0, 10, 4, 0.5)", 206, {0, 10, 4, 0.5}, {}, std::nan("")},
      {"@PSMSTINV(1.5, 1.5) is not held to [0, 1]", 241, {1.5, 1.5}, {}, std::nan("")},
  };
  for (const auto& c : cases) {
    eerr.d[0] = -99;
    const Step step = call(c.op, c.args, c.types);
    if (std::isnan(c.reported)) {
      EXPECT_NE(f.ierr, 86) << c.what;
      continue;
    }
    EXPECT_EQ(step, Step::kStop) << c.what;
    EXPECT_EQ(f.ierr, 86) << c.what;
    EXPECT_EQ(eerr.d[0], c.reported) << c.what;
  }
}

TEST_F(DistributionTest, ValueTypeAndDeferredErrors) {
  // A value replaces the first argument; its type combines the arguments'.
  ASSERT_EQ(call(225, {0, 1, 0}, {N, N, U}), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_DOUBLE_EQ(top(), 0.5);
  EXPECT_EQ(topType(), U);

  // X below LOW of a uniform density: undefined arithmetic, stop flag 1.
  ASSERT_EQ(call(185, {0, 1, -1}), Step::kNext);
  std::int32_t stop = -1;
  EXPECT_EQ(topRecord(stop), 5);
  EXPECT_EQ(stop, 1);

  // A text argument.
  f.stack.depth = 0;
  text("X");
  num(1);
  f.ierr = 0;
  EXPECT_EQ(xecuteDistribution(ws, st, f, 218), Step::kStop);
  EXPECT_EQ(f.ierr, 4);

  // An argument carrying a pending error: no evaluation, the result carries it.
  f.stack.depth = 0;
  num(0);
  num(1);
  pendingNum(0.5);
  const std::int32_t record = topPending();
  ASSERT_EQ(xecuteDistribution(ws, st, f, 225), Step::kNext);
  EXPECT_EQ(f.stack.depth, 1);
  EXPECT_EQ(topPending(), record);
}

TEST_F(DistributionTest, SamplerRefusalIsReportedInEveryMode) {
  // An unchecked variable-dependent SIGMA of -1 is refused by the sampler. The
  // result carries the undefined-arithmetic error instead of silently keeping
  // the first argument's value; the stop flag follows the arguments' types.
  for (bool calc : {true, false}) {
    f.calcMode = calc;
    ASSERT_EQ(call(181, {7, -1, 1}, {N, U, N}), Step::kNext) << calc;
    EXPECT_GT(topPending(), 0) << calc;
    std::int32_t stop = -1;
    EXPECT_EQ(topRecord(stop), 5) << calc;
    EXPECT_EQ(stop, calc ? 1 : 0) << calc;
  }
  f.calcMode = true;
  void* env = st.solver.handles.env;
  st.solver.handles.env = nullptr;
  EXPECT_EQ(call(181, {0, 1, 1}), Step::kStop);
  EXPECT_EQ(f.ierr, 19);
  st.solver.handles.env = env;
}

// The sampler and the function library's own routines give the same Student t,
// chi-square and F probabilities. The library's routines carry single-precision
// constants, which limits the agreement to about 1e-7 (the largest difference
// in this table is 1.1e-7, chi-square with 1 df at 0.7).
TEST_F(DistributionTest, SamplerAgreesWithTheLibraryRoutines) {
  constexpr double kAgreement = 2e-7;
  for (double df : {1.0, 2.0, 5.0, 12.0, 40.0}) {
    for (double x : {-2.5, -0.3, 0.0, 0.7, 3.1}) {
      double own = 0.0;
      kxrptd_(x, df, own);
      std::int32_t status = -1;
      EXPECT_NEAR(eval(814, 2, df, x, 0, x, status), own, kAgreement) << "t " << df << " " << x;
      EXPECT_EQ(status, 0);
      if (x <= 0.0) continue;
      kxrpcx_(df, x, own);
      EXPECT_NEAR(eval(803, 2, df, x, 0, x, status), own, kAgreement) << "chi " << df << " " << x;
      for (double df2 : {3.0, 9.0, 30.0}) {
        kxrpfd_(df, df2, x, own);
        EXPECT_NEAR(eval(805, 2, df, df2, x, x, status), own, kAgreement)
            << "F " << df << " " << df2 << " " << x;
      }
    }
  }
}

}  // namespace
}  // namespace zolma::testing_exec
