// The executor's distribution functions: densities, cumulative probabilities and
// inverses of the 24 distributions, computed by the solver library's sampler.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "executor/xecutes_frame.h"

namespace zolma {

// Function kinds asked of the sampler.
inline constexpr std::int32_t kDistDensity = 1;
inline constexpr std::int32_t kDistCumulative = 2;
inline constexpr std::int32_t kDistInverse = 3;

// Statuses of evaldist_.
inline constexpr std::int32_t kDistNoSampler = 1;
inline constexpr std::int32_t kDistRefused = 2;

// The distribution code, function kind and argument count of a distribution
// opcode (171..242, and 67..69 as their cumulative twins); false for any other.
struct DistributionCall {
  std::int32_t code = 0;
  std::int32_t kind = 0;
  std::int32_t args = 0;
  std::int32_t row = 0;  // the distribution's entry in kDistributions
};
bool distributionOf(std::int32_t op, DistributionCall& call);

// One value of the distribution through a sampler made for this call: status 0
// and the value; 1 when no sampler could be created, 2 when the sampler refused
// a parameter or the evaluation (result 0 for both).
double evaldist_(EnvState& st, const std::int32_t& code, const double* params,
                 const std::int32_t& kind, const double& x, std::int32_t& status);

// The parameter vector of a call on n arguments a[0..n-1]: (a1, x, 0), (a1, a2,
// x) or (a1, a2, a3); x is the last argument.
void distributionParams(const double* a, std::int32_t n, double* params);

// The argument check of a distribution function: 0 when it passes, 86 with the
// reported value, or 5 for a uniform X below LOW. known[k] tells whether
// argument k is a number; a condition is checked only on numbers.
std::int32_t checkDistribution(const DistributionCall& call, const double* a, const bool* known,
                               double& reported);

// Runs the instruction at f.ip, leaving f.ip on its last word.
Step xecuteDistribution(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op);

}  // namespace zolma
