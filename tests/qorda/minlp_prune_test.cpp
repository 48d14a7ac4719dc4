// The integer search over a proven convex quadratic model prunes a node without a point
// only on a proof: a local solve that says "infeasible" where the node has points leaves
// the search's answer unproven. The local solver is replaced by one that lies about the
// nodes of a chosen side, the rest solved as usual.
//
// By hand: max x0 + x1 over whole x0, x1 in [0, 5] with x0^2 + x1^2 - x0 x1 <= 6.5
// (a positive definite form). The points: (2, 2) gives 4 and holds (4 <= 6.5); every
// point of sum 5 or more breaks it ((3, 2) and (2, 3) give 7, (4, 1) and (1, 4) 13,
// (5, 0) 25), and x0 >= 3 alone gives 9 + x1^2 - 3 x1 >= 6.75 > 6.5: that side is empty.
// The optimum is 4 at (2, 2).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/nlp.h"
#include "../../qorda/src/store.h"

namespace minlp_prune_test {

enum class Lie { kNone, kEmptySide, kPointSide };

struct PruneCase {
  const char* name;
  Lie lie;
  bool claimed;  // a proven optimum 4 (status 1)
};

class PruneOnProof : public qtest::ModelFixture, public ::testing::WithParamInterface<PruneCase> {};

TEST_P(PruneOnProof, ClaimsOnlyWhatIsProven) {
  const PruneCase c = GetParam();
  const qtest::Nlp nlp = qtest::makeNlp(-1, "x0 x1 +", {{"x0 sqr x1 sqr + x0 x1 * - 6.5 -", 'L'}}, {0, 0},
                                        {5, 5}, {'I', 'I'});
  ASSERT_EQ(nlp.load(model), 0);
  ASSERT_EQ(KXcheckConvexity(model), 0);
  qorda::Model& m = model->m;
  ASSERT_EQ(m.convexity, 1);
  // The lying solver calls a node infeasible (the verdict a local solve gives a proven
  // model) on the side x0 >= 3, which has no point, or on the side x0 <= 2, which holds
  // the optimum.
  const qorda::NodeSolve relax = [&c](qorda::Model& mm, const std::vector<double>& lo, const std::vector<double>& up,
                                      const std::vector<double>& x0, bool proven, qorda::NlpOutcome& o) {
    const bool lies = (c.lie == Lie::kEmptySide && lo[0] >= 3) || (c.lie == Lie::kPointSide && up[0] <= 2);
    if (!lies) {
      qorda::solveLocal(mm, lo, up, x0, proven, o);
      return;
    }
    o = qorda::NlpOutcome{};
    o.status = QORDA_STATUS_INFEASIBLE;
    o.x = x0;
  };
  int status = 0;
  qorda::searchMinlp(m, true, status, relax, false);
  if (c.claimed) {
    EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
    ASSERT_TRUE(m.sol.haveMip);
    EXPECT_NEAR(m.sol.mipObjective, 4.0, 1e-9);
    return;
  }
  // Nothing proven: no optimum, and no infeasibility either (the model has points).
  EXPECT_NE(status, QORDA_STATUS_OPTIMAL);
  EXPECT_NE(status, QORDA_STATUS_INFEASIBLE);
  if (m.sol.haveMip) {
    EXPECT_LE(m.sol.mipObjective, 4.0 + 1e-9);
  }
  if (!std::isnan(m.sol.mipBound)) {
    EXPECT_GE(m.sol.mipBound, 4.0 - 1e-9);
  }
}

std::string caseName(const ::testing::TestParamInfo<PruneCase>& info) {
  static const char* const names[] = {"Honest", "EmptySideCalledInfeasible", "OptimumSideCalledInfeasible"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Cases, PruneOnProof,
                         ::testing::Values(PruneCase{"honest", Lie::kNone, true},
                                           PruneCase{"empty side called infeasible", Lie::kEmptySide, true},
                                           PruneCase{"side with the optimum called infeasible", Lie::kPointSide,
                                                     false}),
                         caseName);

}  // namespace minlp_prune_test
