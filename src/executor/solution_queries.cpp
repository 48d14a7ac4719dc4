// The executor's solution queries on the last solve.
#include "executor/solution_queries.h"

#include "executor/ops.h"

namespace zolma {

namespace {
constexpr std::int32_t kErrInvalidOpcode = 58;
}  // namespace

Step xecuteSolutionQuery(Workspace&, EnvState&, ExecutorFrame& f, std::int32_t) {
  return stopWith(f, kErrInvalidOpcode);
}

}  // namespace zolma
