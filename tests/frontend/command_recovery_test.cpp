// Abandoning a command that a failure unwound out of: the report, the count, the
// state cleared, and a session that goes on to compile and solve the next model.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "command_session_fixture.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "base/invariant.h"
#include "core/mem.h"
#include "frontend/command_recovery.h"
#include "frontend/commands.h"
#include "services/hooks.h"
#include "solverapi/solver_objects.h"

namespace zolma {
namespace {

using CommandRecovery = CommandSession;

TEST_F(CommandRecovery, BrokenInvariantIsReportedAndTheNextModelSolves) {
  run("MODEL:\nMAX = X;\nX <= 2;\nEND\nGO\nQUIT\n");
  ASSERT_NE(output().find("Objective value:                              2.000000"),
            std::string::npos) << output();
  // A failure in the middle of a solve inside a procedure.
  const bool returned = runrecovering_(ws_, *st_, [&] {
    st_->solver.solveNesting = 1;
    st_->exec.procedureDepth = 2;
    throw InvariantError("SETBLK");
  });
  EXPECT_FALSE(returned);
  EXPECT_EQ(st_->core.abandonedCommands, 1);
  EXPECT_EQ(st_->solver.solveNesting, 0);
  EXPECT_EQ(st_->exec.procedureDepth, 0);
  EXPECT_EQ(st_->model.rowCount, 0) << "the compiled model is released";
  EXPECT_EQ(st_->model.variableCount, 0) << "the compiled model is released";
  const std::string report = output();
  EXPECT_NE(report.find("SETBLK\n \n [Error Code:    9]\n \n"
                        "  An unexpected error occurred.  Please contact QORDA.\n"
                        "  Systems Technical Support.\n"),
            std::string::npos)
      << report;
  run("MODEL:\nMAX = Y;\nY <= 3;\nEND\nGO\nQUIT\n");
  EXPECT_NE(output().find("Objective value:                              3.000000"),
            std::string::npos);
}

// Ctrl-C at the prompt ends the program, also after a command whose solve a failure
// abandoned before the solve's end was reported: without that report the program
// would still take itself for solving and keep the Ctrl-C as a stop request.
TEST_F(CommandRecovery, CtrlCAtThePromptEndsTheProgramAfterAnAbandonedSolve) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        consoleinterrupts_();
        runrecovering_(ws_, *st_, [&] {
          statupd_(*st_, 0, 0);  // the solve starts
          st_->solver.solveNesting = 1;
          throw InvariantError("SETBLK");
        });
        std::raise(SIGINT);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
}

TEST_F(CommandRecovery, EachKindOfFailureIsCaught) {
  struct Case {
    void (*fail)();
    int message;
  };
  const Case cases[] = {
      {[] { throw InvariantError("BLOCKREF"); }, 9},
      {[] { throw std::bad_alloc(); }, 0},
      {[] { throw std::out_of_range("vector"); }, 9},
      {[] { throw 42; }, 9},
  };
  int count = 0;
  for (const Case& c : cases) {
    EXPECT_FALSE(runrecovering_(ws_, *st_, c.fail));
    EXPECT_EQ(st_->msg.lastMessage, c.message);
    EXPECT_EQ(st_->core.abandonedCommands, ++count);
  }
  EXPECT_TRUE(runrecovering_(ws_, *st_, [] {}));
  EXPECT_EQ(st_->core.abandonedCommands, count);
}

}  // namespace
}  // namespace zolma
