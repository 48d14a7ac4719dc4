// Statuses of integer models that Cbc alone reports wrongly: an unbounded
// relaxation settled by a search for a feasible point, and a cardinality set whose
// members are bounded by rows only. Each answer is worked out in its comment.
#include <gtest/gtest.h>

#include "qorda_fixture.h"

namespace mip_status_test {

class MipStatusTest : public qtest::ModelFixture {};

TEST_F(MipStatusTest, UnboundedRelaxationIsSettledByAFeasiblePoint) {
  struct Case {
    const char* name;
    qtest::Lp lp;
    int status;
  };
  // max x + 2y, x - y <= 1, x integer: x = y = 0 is feasible and y grows freely.
  qtest::Lp unbounded;
  unbounded.sense = -1;
  unbounded.nVars = 2;
  unbounded.objective = {{0, 1}, {1, 2}};
  unbounded.row({{0, 1}, {1, -1}}, 'L', 1);
  unbounded.varTypes = {'I', 'C'};
  // max y, 2x = 1, x integer: the relaxation (x = 0.5, y growing) is unbounded,
  // but no integer x has 2x = 1.
  qtest::Lp infeasible;
  infeasible.sense = -1;
  infeasible.nVars = 2;
  infeasible.objective = {{1, 1}};
  infeasible.row({{0, 2}}, 'E', 1);
  infeasible.varTypes = {'I', 'C'};
  // max x + y, 0.2 <= x <= 0.8 as rows, y <= 1, x integer: a bounded relaxation
  // and no integer point.
  qtest::Lp bounded;
  bounded.sense = -1;
  bounded.nVars = 2;
  bounded.objective = {{0, 1}, {1, 1}};
  bounded.row({{0, 1}}, 'G', 0.2);
  bounded.row({{0, 1}}, 'L', 0.8);
  bounded.row({{1, 1}}, 'L', 1);
  bounded.varTypes = {'I', 'C'};
  for (const Case& c : {Case{"unbounded", unbounded, QORDA_STATUS_UNBOUNDED},
                        Case{"unbounded relaxation, no integer point", infeasible,
                             QORDA_STATUS_INFEASIBLE},
                        Case{"bounded relaxation, no integer point", bounded,
                             QORDA_STATUS_INFEASIBLE}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lp.load(model), 0);
    int status = -1;
    ASSERT_EQ(KXsolveMIP(model, &status), 0);
    EXPECT_EQ(status, c.status);
  }
}

TEST_F(MipStatusTest, CardinalityMembersBoundedByRowsOnly) {
  // max 4x0 + 3x1 + 2x2 + x3, each xi <= 1 as a row, at most 2 nonzero: 4 + 3 = 7.
  qtest::Lp lp;
  lp.sense = -1;
  lp.nVars = 4;
  lp.objective = {{0, 4}, {1, 3}, {2, 2}, {3, 1}};
  for (int j = 0; j < 4; ++j) lp.row({{j, 1}}, 'L', 1);
  ASSERT_EQ(lp.load(model), 0);
  const char types[] = {4};
  const int card[] = {2}, begin[] = {0, 4}, members[] = {0, 1, 2, 3};
  ASSERT_EQ(KXloadSETSData(model, 1, types, card, begin, members), 0);
  int status = -1;
  ASSERT_EQ(KXsolveMIP(model, &status), 0);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  double obj = 0;
  ASSERT_EQ(KXgetMIPSolution(model, &obj, nullptr), 0);
  EXPECT_NEAR(obj, 7.0, 1e-6);
}

}  // namespace mip_status_test
