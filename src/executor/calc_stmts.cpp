// The executor's CALC statements: solving, generating, settings, output control.
#include "executor/calc_stmts.h"

#include "executor/ops.h"

namespace zolma {

namespace {
constexpr std::int32_t kErrInvalidOpcode = 58;
}  // namespace

Step xecuteCalcStatement(Workspace&, EnvState&, ExecutorFrame& f, std::int32_t) {
  return stopWith(f, kErrInvalidOpcode);
}

}  // namespace zolma
