// Cardinality sets whose members have no bound of their own: the switch rows take the
// bounds the rows imply, so the optimum does not depend on the cap (parameter 5355),
// and an optimum found with a member cut to the cap is claimed only when proven; and
// solutions whose members the search counted but left at 0.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "qorda_fixture.h"

namespace {

constexpr int kParSwitchCap = 5355;
constexpr int kOptimalOrFeasible = -1;  // either status, with the objective given

struct Case {
  const char* name;
  qtest::Lp lp;
  int card;
  double cap;      // parameter 5355, 0: left at its default
  int status;
  double objective;  // for a status with a solution
};

// Columns x0, x1 (bounds [0, inf) unless set), one cardinality set over both.
qtest::Lp two(int sense, qtest::Terms objective) {
  qtest::Lp lp;
  lp.sense = sense;
  lp.nVars = 2;
  lp.objective = std::move(objective);
  return lp;
}

std::vector<Case> cases() {
  std::vector<Case> out;
  {
    // x0 + x1 <= 10 bounds x1 by 10: x1 alone gives 20, x0 alone (x0 <= 4) 12. A cap of
    // 5 once became x1's switch bound and the answer 12.
    qtest::Lp lp = two(-1, {{0, 3}, {1, 2}});
    lp.row({{0, 1}, {1, 1}}, 'L', 10);
    lp.row({{0, 1}}, 'L', 4);
    out.push_back({"bound implied by a row, cap below it", lp, 1, 5, QORDA_STATUS_OPTIMAL, 20});
  }
  {
    // x0 = t, x1 = 0 keeps the set and the row for every t: max x0 has no end.
    qtest::Lp lp = two(-1, {{0, 1}});
    lp.row({{1, 1}}, 'L', 1);
    out.push_back({"member without a bound, objective without end", lp, 1, 0,
                   QORDA_STATUS_UNBOUNDED, 0});
  }
  {
    // x0 + x1 >= 3 with one of them 0: the other is 3, the objective 3.
    qtest::Lp lp = two(1, {{0, 1}, {1, 1}});
    lp.row({{0, 1}, {1, 1}}, 'G', 3);
    out.push_back({"members without a bound, finite optimum", lp, 1, 0, QORDA_STATUS_OPTIMAL, 3});
  }
  {
    // x1 = 0: x0 <= 1 gives 1; x0 = 0 gives 0. Without the set x0 = x1 grows without end.
    qtest::Lp lp = two(-1, {{0, 1}});
    lp.row({{0, 1}, {1, -1}}, 'L', 1);
    out.push_back({"bounded only with the set", lp, 1, 0, kOptimalOrFeasible, 1});
  }
  {
    // x0 free, x1 >= 0, x0 + x1 <= 7 bounds x0 by 7: x0 alone gives 7, x1 alone 3.5. A
    // cap of 1 is below the bound and must not decide.
    qtest::Lp lp = two(-1, {{0, 1}, {1, 0.5}});
    lp.lower = {-1e30, 0};
    lp.row({{0, 1}, {1, 1}}, 'L', 7);
    out.push_back({"free member bounded by a row, cap 1", lp, 1, 1, QORDA_STATUS_OPTIMAL, 7});
  }
  {
    // Integers x0 in 0..2, x1 in -2..1, -3 x0 - 2 x1 <= 1, at most one nonzero. By
    // enumeration: x1 = 1 gives -5; x1 = -1 or -2 needs x0 >= 1 (both nonzero); x1 = 0
    // gives -x0, best 0 at (0, 0). A branch that counted a member left at 0 once threw
    // that point away and the model was called infeasible.
    qtest::Lp lp = two(-1, {{0, -1}, {1, -5}});
    lp.lower = {0, -2};
    lp.upper = {2, 1};
    lp.varTypes = {'I', 'I'};
    lp.row({{0, -3}, {1, -2}}, 'L', 1);
    out.push_back({"every member 0 at the optimum", lp, 1, 0, QORDA_STATUS_OPTIMAL, 0});
  }
  return out;
}

class CardinalityMembers : public qtest::ModelFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(CardinalityMembers, OptimumProvenOrNotClaimed) {
  const Case c = cases()[GetParam()];
  SCOPED_TRACE(c.name);
  ASSERT_EQ(c.lp.load(model), 0);
  const char types[] = {4};
  const int card[] = {c.card}, begin[] = {0, 2}, members[] = {0, 1};
  ASSERT_EQ(KXloadSETSData(model, 1, types, card, begin, members), 0);
  if (c.cap != 0) ASSERT_EQ(KXsetModelDouParameter(model, kParSwitchCap, c.cap), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  if (c.status == kOptimalOrFeasible)
    EXPECT_TRUE(status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_FEASIBLE) << status;
  else
    EXPECT_EQ(status, c.status);
  if (c.status == QORDA_STATUS_UNBOUNDED) return;
  double objective = 0;
  std::vector<double> x(2);
  ASSERT_EQ(KXgetMIPSolution(model, &objective, x.data()), 0);
  EXPECT_NEAR(objective, c.objective, 1e-6);
  EXPECT_TRUE(std::fabs(x[0]) <= 1e-9 || std::fabs(x[1]) <= 1e-9) << x[0] << " " << x[1];
}

INSTANTIATE_TEST_SUITE_P(Table, CardinalityMembers, ::testing::Range<size_t>(0, cases().size()));

}  // namespace
