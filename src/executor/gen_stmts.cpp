// The executor's generation statements: rows for the structural analyzer, bounds and domain declarations.
#include "executor/gen_stmts.h"

#include "executor/ops.h"

namespace zolma {

namespace {
constexpr std::int32_t kErrInvalidOpcode = 58;
}  // namespace

Step xecuteGeneration(Workspace&, EnvState&, ExecutorFrame& f, std::int32_t) {
  return stopWith(f, kErrInvalidOpcode);
}

}  // namespace zolma
