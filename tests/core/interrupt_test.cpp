// Interrupt polls: the sticky interrupt cause.
#include <gtest/gtest.h>

#include <memory>

#include "base/envstate.h"
#include "core/interrupt.h"

namespace zolma {
namespace {

// Checks that an interrupt cause sticks once it is stored in the solver state. The solver poll
// turns 2016, 2017 and 2023 into causes 3, 2 and 1 while the cause is 0, and both polls return the
// stored value.
struct SolverCodeCase {
  int causeBefore;
  int errorCode;
  int causeAfter;
};

TEST(InterruptTest, SolverCodesSetTheCauseOnlyWhileNoneIsSet) {
  const SolverCodeCase cases[] = {
      {0, 0, 0},    {0, 2016, 3}, {0, 2017, 2}, {0, 2023, 1}, {0, 2010, 0},
      {1, 2016, 1}, {2, 2023, 2}, {3, 0, 3},
  };
  for (const SolverCodeCase& c : cases) {
    auto st = std::make_unique<EnvState>();
    st->solver.interruptCause = c.causeBefore;
    EXPECT_EQ(interruptcheck_solver_(*st, c.errorCode), c.causeAfter) << c.errorCode;
    EXPECT_EQ(st->solver.interruptCause, c.causeAfter);
  }
}

TEST(InterruptTest, PollsAnswerNoneUntilACauseIsSetAndThenKeepIt) {
  auto st = std::make_unique<EnvState>();
  EXPECT_EQ(interruptcheck_ui_(*st), 0);  // no interrupt request, no time limit
  // Code 2023 would give cause 1 from 0, so the 2 below proves that the stored cause wins.
  st->solver.interruptCause = 2;
  EXPECT_EQ(interruptcheck_ui_(*st), 2);
  EXPECT_EQ(interruptcheck_solver_(*st, 2023), 2);
  EXPECT_EQ(interruptcheck_ui_(*st), 2);
}

}  // namespace
}  // namespace zolma
