// The executor's distribution functions: densities, cumulative probabilities and
// inverses through the solver library's sampler, with their argument checks.
#include "executor/fnx_distr.h"

#include <algorithm>

#include "base/envstate.h"
#include "executor/fnx_distr_table.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

// Runs a distribution opcode on the operand stack. distributionOf maps the opcode to a table row
// and function kind, checkDistribution tests the arguments against that row, and evaldist_
// computes the value with a sampler created for that one call. xecuteDistribution ties these
// together and replaces the arguments by one result. A bad parameter stops at once, while a domain
// error is deferred until the stack has been reduced.
constexpr std::int32_t kErrInvalidOpcode = 58;
constexpr std::int32_t kErrInvalidParameter = 86;
constexpr std::int32_t kErrNoSampler = 19;
// Sizes the argument copies in xecuteDistribution, so no table entry may take more arguments than
// this.
constexpr std::int32_t kMaxArgs = 4;

// A NaN fails each of the listed rules, since its comparisons are false; a rule not listed accepts
// any value.
bool ruleHolds(ParamRule rule, double p) {
  switch (rule) {
    case ParamRule::kPositive: return p > 0.0;
    case ParamRule::kNonNegative: return p >= 0.0;
    case ParamRule::kAtLeastOne: return p >= 1.0;
    case ParamRule::kUnitClosed: return p >= 0.0 && p <= 1.0;
    case ParamRule::kUnitUpper: return p > 0.0 && p <= 1.0;
    case ParamRule::kUnitOpen: return p > 0.0 && p < 1.0;
    default: return true;
  }
}

// A failed check: 86 with the value to report.
std::int32_t fails(double value, double& reported) {
  reported = value;
  return kErrInvalidParameter;
}

// uniform(LOW, HIGH, X).
std::int32_t uniform(bool inverse, const double* a, const bool* k, double& reported) {
  if (k[0] && k[1] && a[0] > a[1]) return fails(a[1], reported);
  // For the inverse, a[2] is a probability rather than a point between the bounds, so it is not
  // compared with them.
  if (inverse) return 0;
  if (k[1] && k[2] && a[2] > a[1]) return fails(a[2], reported);
  if (k[0] && k[2] && a[2] < a[0]) return kErrDomain;
  return 0;
}

// triangular(LOW, HIGH, MODE, X); MODE <= HIGH is checked whenever MODE is a number.
std::int32_t triangular(bool inverse, const double* a, const bool* k, double& reported) {
  // The order of the tests decides which value is reported: with LOW 5, HIGH 3, MODE 4 and X 6 the
  // second test fails first and reports the mode, 4.
  if (!inverse && k[0] && k[3] && a[0] > a[3]) return fails(a[3], reported);
  if (k[0] && k[2] && a[0] > a[2]) return fails(a[2], reported);
  if (k[2] && a[2] > a[1]) return fails(a[1], reported);
  if (!inverse && k[1] && k[3] && a[3] > a[1]) return fails(a[3], reported);
  return 0;
}

// beta-binomial(N, ALPHA, BETA, X) after its parameters: X <= N is checked
// whenever X is a number.
std::int32_t betaBinomial(const double* a, const bool* k, double& reported) {
  if (k[3] && a[3] < 0.0) return fails(a[3], reported);
  if (k[3] && a[3] > a[0]) return fails(a[3], reported);
  return 0;
}

}  // namespace

// An alias is first replaced by the opcode it stands for, so the table needs no extra columns. The
// row is kept in the call so that checkDistribution can index the table without another search. On
// false, call is unchanged.
bool distributionOf(std::int32_t op, DistributionCall& call) {
  for (const DistributionAlias& alias : kDistributionAliases) {
    if (alias.op == op) op = alias.as;
  }
  for (std::size_t r = 0; r < kDistributions.size(); ++r) {
    const DistributionEntry& e = kDistributions[r];
    const std::int32_t kind = op == e.pdf   ? kDistDensity
                              : op == e.cdf ? kDistCumulative
                              : op == e.inv ? kDistInverse
                                            : 0;
    if (kind == 0) continue;
    call = DistributionCall{e.code, kind, e.args, static_cast<std::int32_t>(r)};
    return true;
  }
  return false;
}

// All three entries are filled because evaldist_ passes three parameters whatever the
// distribution: the two arguments (3, 0.5) become (3, 0.5, 0).
void distributionParams(const double* a, std::int32_t n, double* params) {
  params[0] = a[0];
  params[1] = n >= 3 ? a[1] : a[n - 1];
  params[2] = n >= 3 ? a[2] : 0.0;
}

std::int32_t checkDistribution(const DistributionCall& call, const double* a, const bool* known,
                               double& reported) {
  const DistributionEntry& e = kDistributions[static_cast<std::size_t>(call.row)];
  const std::int32_t n = call.args;
  const bool inverse = call.kind == kDistInverse;
  const double x = a[n - 1];
  // The probability is tested before the parameters, so when both are bad it is the one reported.
  if (inverse && e.inverseInUnit && known[n - 1] && (x < 0.0 || x > 1.0)) {
    return fails(x, reported);
  }
  // The last argument is left out: it is the point or probability, not a parameter.
  for (std::int32_t i = 0; i < std::min(n - 1, 3); ++i) {
    if (known[i] && !ruleHolds(e.rules[static_cast<std::size_t>(i)], a[i])) {
      return fails(a[i], reported);
    }
  }
  switch (e.relation) {
    case Relation::kUniform: return uniform(inverse, a, known, reported);
    case Relation::kTriangular: return triangular(inverse, a, known, reported);
    case Relation::kBetaBinomial: return betaBinomial(a, known, reported);
    default: return 0;
  }
}

double evaldist_(EnvState& st, const std::int32_t& code, const double* params,
                 const std::int32_t& kind, const double& x, std::int32_t& status) {
  int error = 0;
  void* sampler = _FKXSAMPCREATE(st.solver.handles.env, code, error);
  if (sampler == nullptr || error != 0) {
    // Creation can yield a sampler together with an error, and it must still be deleted. Past this
    // point the single delete below serves success and refusal alike.
    if (sampler != nullptr) _FKXSAMPDELETE(sampler);
    status = kDistNoSampler;
    return 0.0;
  }
  double result = 0.0;
  status = 0;
  for (int k = 0; k < 3 && status == 0; ++k) {
    if (_FKXSAMPSETDISTRPARAM(sampler, k, params[k]) != 0) status = kDistRefused;
  }
  if (status == 0 && _FKXSAMPEVALDISTR(sampler, kind, x, result) != 0) status = kDistRefused;
  _FKXSAMPDELETE(sampler);
  return status == 0 ? result : 0.0;
}

Step xecuteDistribution(Workspace& ws, EnvState& st, ExecutorFrame& f, std::int32_t op) {
  DistributionCall call;
  if (!distributionOf(op, call)) return stopWith(f, kErrInvalidOpcode);
  OperandStack& s = f.stack;
  const std::int32_t n = call.args;
  // Slot of the first argument, which also receives the result: with depth 10 and three arguments,
  // d is 8, slots 8 to 10 are read and the depth ends at 8.
  const std::int32_t d = s.depth - n + 1;
  double a[kMaxArgs];
  bool known[kMaxArgs];
  // The known flags are copied now because updatetypestack_ is later handed the type slots
  // themselves.
  for (std::int32_t k = 0; k < n; ++k) {
    a[k] = s.value[d + k];
    known[k] = s.type[d + k] == kTypeNumber;
  }
  double reported = 0.0;
  const std::int32_t check = checkDistribution(call, a, known, reported);
  // Only this error acts immediately; a domain result is held in check until the depth has been
  // lowered to d.
  if (check == kErrInvalidParameter) {
    f.eerr->d[0] = reported;
    return stopWith(f, check);
  }
  // Comes before the text test, so a pending operand takes precedence over a text one. The sampler
  // is not run in this case.
  if (carryPending(f, d, n, false)) {
    s.depth = d;
    return Step::kNext;
  }
  for (std::int32_t k = d; k < d + n; ++k) {
    if (s.type[k] == kTypeText) return stopWith(f, kErrText);
  }
  updatetypestack_(ws, st, &s.type[d], &s.ref[d], n);
  s.depth = d;
  // A uniform X below LOW, and a sampler's refusal, defer the undefined
  // arithmetic error: in generation mode too, so that the row using the value
  // reports it instead of using the first argument's value.
  if (check == kErrDomain) return deferError(ws, st, f, d, kErrDomain, 1);
  double params[3];
  distributionParams(a, n, params);
  std::int32_t status = 0;
  const double value = evaldist_(st, call.code, params, call.kind, a[n - 1], status);
  if (status == 0) {
    s.value[d] = value;
    return Step::kNext;
  }
  if (status == kDistNoSampler) return stopWith(f, kErrNoSampler);
  // The type in slot d is read after updatetypestack_ has handled the arguments, so it describes
  // the result and not the first argument alone.
  const std::int32_t stop = f.calcMode || s.type[d] == kTypeNumber ? 1 : 0;
  return deferError(ws, st, f, d, kErrDomain, stop);
}

}  // namespace zolma
