// Linearization on load: the switch, the levels, the counts and the solution mapped
// back to the model's own columns.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace qtest {
namespace linearize_test {

constexpr int kLinearize = 2514;

class Linearize : public ModelFixture {
 protected:
  // MIN objective over two free columns x0, x1, with one row each.
  int load(const Lists& l, int objBegin, int objLength, std::vector<int> rowBegin,
           std::vector<int> rowLength, const char* types) {
    const int sense = 1;
    const std::vector<double> lower(2, -1e30), upper(2, 1e30);
    return KXloadNLPCode(model, static_cast<int>(rowBegin.size()), 1, 2, static_cast<int>(l.numbers.size()),
                         &sense, types, nullptr, l.code.data(), static_cast<int>(l.code.size()), nullptr,
                         l.numbers.data(), nullptr, &objBegin, &objLength, rowBegin.data(), rowLength.data(),
                         lower.data(), upper.data());
  }
  std::array<int, 3> counts() {
    std::array<int, 3> c{-1, -1, -1};
    EXPECT_EQ(KXgetLinearizationCounts(model, &c[0], &c[1], &c[2]), 0);
    return c;
  }
};

// The linear model stands for the model only within the big M (1e5) that replaces an
// open end of an argument's range. By hand, over a free x0 and x1 >= 1:
// - min -|x0| + x1 has no optimum; the linear model's -99999 reaches M, and with M a
//   hundred times wider -9999999: a feasible point, the better one;
// - min |x0 - 250000| + |x0| is 250000 for x0 in [0, 250000], but within M no x0 keeps
//   both arguments inside [-1e5, 1e5], and no M reaches a free column: the model is
//   solved as it is (a convex one, so the optimum is proven);
// - min |x0| with |x0| + 1 <= 0 has no point for any M: infeasible;
// - min |x0 - 3| + x1 is 1 at x0 = 3, far inside M: optimal.
TEST_F(Linearize, ResultsThatTheBigMCutsAreNotProofs) {
  struct Case {
    const char* name;
    const char* objective;
    const char* row;
    int status;
    double objectiveValue;
  };
  for (const Case& c : {Case{"beyond M", "x0 abs neg x1 +", "", QORDA_STATUS_FEASIBLE, -9999999},
                        Case{"feasible beyond M", "x0 250000 - abs x0 abs +", "",
                             QORDA_STATUS_OPTIMAL, 250000},
                        Case{"infeasible for any M", "x0 abs", "x0 abs 1 +",
                             QORDA_STATUS_INFEASIBLE, 0},
                        Case{"inside M", "x0 3 - abs x1 +", "", QORDA_STATUS_OPTIMAL, 1}}) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.objective = c.objective;
    if (*c.row) p.row(c.row, 'L');
    p.nVars = 2;
    p.lower = {-1e30, 1};
    p.upper = {1e30, 1e30};
    ASSERT_EQ(p.load(model), 0);
    ASSERT_GT(counts()[1], 0);  // linearized
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, c.status);
    double v = 0.0;
    if (c.status == QORDA_STATUS_FEASIBLE || c.status == QORDA_STATUS_OPTIMAL) {
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
      EXPECT_NEAR(v, c.objectiveValue, 1e-6);
    }
  }
}

// Where the columns' bounds, or what the linear rows imply, bound every argument the
// big M cut, the model is linearized again with an M that cuts nothing, and that answer
// is the model's. By hand, over x0 in [-3e5, 2e5] and x1 in [1, 1e30]:
// - min -|x0| is -3e5 at x0 = -3e5 (within M only -1e5, at M);
// - min x0 with |x0| >= 2e5 is -3e5 (within M no point);
// - min x0 with |x0| >= 3.5e5 has no point;
// - min x0 with x1 + x0 <= 5e5 and |x0 - x1| >= 6e5: the row bounds x1 by 8e5, so the
//   argument by 1.1e6; at x0 = -3e5 any x1 in [3e5, 8e5] holds both: -3e5.
TEST_F(Linearize, AnMThatCutsNothingSettlesWhatTheBigMCut) {
  struct Case {
    const char* name;
    const char* objective;
    std::vector<std::pair<const char*, char>> rows;
    int status;
    double objectiveValue;
  };
  for (const Case& c : {Case{"optimum beyond M", "x0 abs neg", {}, QORDA_STATUS_OPTIMAL, -3e5},
                        Case{"no point within M", "x0", {{"200000 x0 abs -", 'L'}}, QORDA_STATUS_OPTIMAL, -3e5},
                        Case{"no point", "x0", {{"350000 x0 abs -", 'L'}}, QORDA_STATUS_INFEASIBLE, 0},
                        Case{"bounded by a row", "x0", {{"x1 x0 + 500000 -", 'L'}, {"600000 x0 x1 - abs -", 'L'}},
                             QORDA_STATUS_OPTIMAL, -3e5}}) {
    SCOPED_TRACE(c.name);
    Nlp p;
    p.objective = c.objective;
    for (const auto& [row, type] : c.rows) p.row(row, type);
    p.nVars = 2;
    p.lower = {-3e5, 1};
    p.upper = {2e5, 1e30};
    ASSERT_EQ(p.load(model), 0);
    ASSERT_GT(counts()[1], 0);  // linearized
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, c.status);
    double v = 0.0;
    if (c.status == QORDA_STATUS_OPTIMAL) {
      ASSERT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &v), 0);
      EXPECT_NEAR(v, c.objectiveValue, 1e-6);
    }
  }
}

// MIN |x0| + x1 with x0 - 3 >= 0 and x1 + 10 >= 0: optimum 3 - 10 = -7.
TEST_F(Linearize, AbsoluteValueBecomesAMipWithTheCountsAndTheOriginalColumns) {
  Lists l;
  const int obj = static_cast<int>(l.code.size());
  l.var(0);
  l.op(1018);
  l.var(1);
  l.op(1001);
  const int objLength = static_cast<int>(l.code.size()) - obj;
  const int r0 = l.linear({{0, 1.0}}, 3.0);
  const int r1 = l.linear({{1, 1.0}}, -10.0);
  const int end = static_cast<int>(l.code.size());
  for (int level : {0, 2, 3}) {
    ASSERT_EQ(KXsetModelIntParameter(model, kLinearize, level), 0);
    ASSERT_EQ(load(l, obj, objLength, {r0, r1}, {r1 - r0, end - r1}, "GG"), 0);
    EXPECT_EQ(counts(), (std::array<int, 3>{3, 3, 1})) << level;
    int status = 0;
    ASSERT_EQ(KXoptimize(model, 0, &status), 0);
    EXPECT_EQ(status, 1);
    std::vector<double> x(2), slack(2);
    ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
    ASSERT_EQ(KXgetSlacks(model, slack.data()), 0);
    EXPECT_NEAR(x[0], 3.0, 1e-7);
    EXPECT_NEAR(x[1], -10.0, 1e-7);
    EXPECT_NEAR(slack[0], 0.0, 1e-7);
  }
  // A semicontinuous column loaded afterwards asks for more than the linear model holds.
  const int index = 1;
  const double low = -10.0, up = 5.0;
  ASSERT_EQ(KXloadSemiContData(model, 1, &index, &low, &up), 0);
  EXPECT_EQ(counts(), (std::array<int, 3>{0, 0, 0}));
  ASSERT_EQ(KXsetModelIntParameter(model, kLinearize, 1), 0);
  ASSERT_EQ(load(l, obj, objLength, {r0, r1}, {r1 - r0, end - r1}, "GG"), 0);
  EXPECT_EQ(counts(), (std::array<int, 3>{0, 0, 0}));
}

// A row that is a comparison by itself, (x0 > 2) - 1 = 0, is linearized at 3 (and by
// default) but not at 2, where only the conditions of IF are.
TEST_F(Linearize, BareComparisonsOnlyAtLevelThree) {
  Lists l;
  const int obj = static_cast<int>(l.code.size());
  l.var(0);
  const int objLength = static_cast<int>(l.code.size()) - obj;
  const int r0 = static_cast<int>(l.code.size());
  l.var(0);
  l.num(2.0);
  l.op(1011);
  l.num(1.0);
  l.op(1002);
  const int r1 = static_cast<int>(l.code.size());
  l.var(1);
  const int end = static_cast<int>(l.code.size());
  ASSERT_EQ(KXsetModelIntParameter(model, kLinearize, 2), 0);
  ASSERT_EQ(load(l, obj, objLength, {r0, r1}, {r1 - r0, end - r1}, "EG"), 0);
  EXPECT_EQ(counts(), (std::array<int, 3>{0, 0, 0}));
  ASSERT_EQ(KXsetModelIntParameter(model, kLinearize, 3), 0);
  ASSERT_EQ(load(l, obj, objLength, {r0, r1}, {r1 - r0, end - r1}, "EG"), 0);
  EXPECT_EQ(counts(), (std::array<int, 3>{2, 1, 1}));
  int status = 0;
  ASSERT_EQ(KXoptimize(model, 0, &status), 0);
  EXPECT_EQ(status, 1);
  std::vector<double> x(2);
  ASSERT_EQ(KXgetPrimalSolution(model, x.data()), 0);
  EXPECT_NEAR(x[0], 2.0 + 1e-6, 1e-7);  // the least x0 with x0 > 2 under LNDLTA 1e-6
}

}  // namespace linearize_test
}  // namespace qtest
