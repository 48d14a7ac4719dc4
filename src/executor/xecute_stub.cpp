// Stand-in for the executor's expression evaluator, with its calling contract:
// evaluates the CodeStream instructions first..last of the code block as one
// numeric expression for the given index values and member tuple. Until the
// executor is linked in, the evaluation is delegated to a hook that a test
// installs; without a hook every evaluation fails with status 9.
#include <cstdint>

#include "core/types.h"

namespace zolma {

using XecuteHook = void (*)(const std::int32_t* code, std::int32_t first, std::int32_t last,
                            const std::int32_t* tuple, std::int32_t& status, double& value);
XecuteHook xecuteHook = nullptr;

inline constexpr std::int32_t kMaxIndexValues = 60;

void xecute_(Workspace&, EnvState&, const std::int32_t* code, std::int32_t first,
             std::int32_t last, const double*, std::int32_t indexCount,
             const std::int32_t* tuple, std::int32_t, std::int32_t, std::int32_t& status, double,
             double& value) {
  value = 0.0;
  if (indexCount > kMaxIndexValues || !xecuteHook) {
    status = 9;
    return;
  }
  status = 0;
  xecuteHook(code, first, last, tuple, status, value);
}

}  // namespace zolma
