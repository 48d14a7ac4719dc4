// The defaults of a new session state record.
#include <gtest/gtest.h>

#include <memory>

#include "base/envstate.h"
#include "frontend/session.h"

namespace zolma {
namespace {

// Each test runs init_ on heap-allocated records and reads the fields back, first for the default
// values and then for separation between two records.
TEST(InitTest, DefaultsOfANewRecord) {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  EXPECT_EQ(st->con.currentInput, nullptr);
  EXPECT_EQ(st->con.currentOutput, nullptr);
  EXPECT_EQ(st->con.takeDepth, 0);
  EXPECT_EQ(st->con.divertDepth, 0);
  // Exactly two characters are compared, so the prompt array needs no terminator.
  EXPECT_EQ(std::string(st->con.promptQuestion.data(), 2), "? ");
  EXPECT_EQ(std::string(st->con.promptCommand.data(), 2), ": ");
  EXPECT_EQ(st->solver.highestStage, -1);
  EXPECT_EQ(st->core.infinity, 1e307);
  EXPECT_EQ(st->text.modelStatus, 12);
  EXPECT_EQ(st->mem.handleCapacity, 100000);
}

TEST(InitTest, TwoRecordsAreIndependent) {
  auto a = std::make_unique<EnvState>();
  init_(*a);
  a->core.traceLevel = 3;
  // Initialising b after a was changed would expose shared state as a trace level of 0 in a.
  auto b = std::make_unique<EnvState>();
  init_(*b);
  EXPECT_EQ(a->core.traceLevel, 3);
  EXPECT_EQ(b->core.traceLevel, 0);
  EXPECT_EQ(a->mem.handleCapacity, b->mem.handleCapacity);
}

}  // namespace
}  // namespace zolma
