// The executor's data link statements: @TEXT, @OLE, @ODBC and @POINTER transfers
// of CALC sections and procedures.
#include "executor/link_stmts.h"

#include "executor/ops.h"

namespace zolma {

namespace {
constexpr std::int32_t kErrInvalidOpcode = 58;
}  // namespace

Step xecuteDataLink(Workspace&, EnvState&, ExecutorFrame& f, std::int32_t) {
  return stopWith(f, kErrInvalidOpcode);
}

}  // namespace zolma
