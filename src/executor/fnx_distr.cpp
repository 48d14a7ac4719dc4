// The executor's distribution functions: densities, cumulative probabilities and inverses through the sampler.
#include "executor/fnx_distr.h"

#include "executor/ops.h"

namespace zolma {

namespace {
constexpr std::int32_t kErrInvalidOpcode = 58;
}  // namespace

Step xecuteDistribution(Workspace&, EnvState&, ExecutorFrame& f, std::int32_t) {
  return stopWith(f, kErrInvalidOpcode);
}

}  // namespace zolma
