// The class of a model with SOS or cardinality sets: mixed-integer whatever its
// columns, since only branching enforces the sets.
#include <gtest/gtest.h>

#include "generator/generate_load.h"

namespace zolma {
namespace {

TEST(ModelClassWithSets, SetsMakeAContinuousModelMixedInteger) {
  struct Case {
    std::int64_t nonlinear;
    std::int32_t quadratic, integers, columns;
    int expected;
  };
  // 3 MILP, 6 MIQP, 9 MINLP; a pure integer model stays pure (2 PILP).
  const Case cases[] = {{0, 0, 0, 2, 3}, {0, 1, 0, 2, 6}, {3, 0, 0, 2, 9},
                        {0, 0, 1, 2, 3}, {0, 0, 2, 2, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(modelClassOf(c.nonlinear, c.quadratic, c.integers, c.columns, true), c.expected)
        << c.nonlinear << ' ' << c.quadratic << ' ' << c.integers << ' ' << c.columns;
  }
}

}  // namespace
}  // namespace zolma
