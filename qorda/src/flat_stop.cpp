// Why a convex quadratic solve ended with an unproven point (see flat_stop.h): a run
// along a valley flat to the rounding of the model's numbers, or a point whose bound
// from its multipliers stayed apart, used to end "Feasible" with no word of why.
#include "flat_stop.h"

#include <cstdio>

#include "nlp.h"

namespace qorda {

// Records `why` as the reason for the stop. The other stop fields are zeroed first because
// flatStopText gives no text while a step limit, run cap, search stop or open node count is set,
// so a value left from elsewhere would hide this reason. Without an environment nothing is
// recorded, but the return code is the same.
int flatStopped(Model& m, FlatStop why) {
  if (m.env) {
    m.env->stepLimit = 0;
    m.env->stepNodes = 0;
    m.env->ownRunCap = 0;
    m.env->searchStop = 0;
    m.env->openSearchNodes = 0;
    m.env->flatStop = static_cast<int>(why);
  }
  return QORDA_ERR_STEP_LIMIT;
}

// Turns a successful return into a flat stop only when the model was proven convex and its point
// is still merely feasible; in every other case rc passes through unchanged, so an earlier error
// is kept.
int convexLeftOpen(Model& m, bool proven, int status, int rc) {
  // Convexity 1 counts only together with a quadratic model, while convexity 4 is enough by
  // itself.
  const bool quadratic = m.convexity == 1 && modelQuadratic(m), byRules = m.convexity == 4;
  if (!proven || rc != QORDA_OK || status != QORDA_STATUS_FEASIBLE || !(quadratic || byRules)) return rc;
  return flatStopped(m, FlatStop::kOpenGap);
}

// A false return leaves `text` untouched, so the caller must not read it then. On true, snprintf
// cuts the message to `size`, its terminating NUL included.
bool flatStopText(const Env& env, char* text, std::size_t size) {
  // Any of these other stops takes precedence over the flat reason, even when flatStop is set as
  // well.
  if (env.stepLimit.load() > 0 || env.ownRunCap.load() > 0 || env.searchStop.load() != 0 ||
      env.openSearchNodes.load() != 0)
    return false;
  switch (static_cast<FlatStop>(env.flatStop.load())) {
    case FlatStop::kRoundingRay:
      std::snprintf(text, size,
                    "The objective improves along a direction flat to the rounding of the model's "
                    "numbers but not as written: its optimum lies beyond double precision. The "
                    "point is not proven; no bound is.");
      return true;
    case FlatStop::kOpenGap:
      std::snprintf(text, size,
                    "This convex model's point is not proven optimal: no bound from its "
                    "multipliers came within 1e-7 of it at a point holding every row in its own "
                    "size (no limit was set). It is kept as feasible.");
      return true;
    case FlatStop::kNotStationary:
      std::snprintf(text, size,
                    "The point is not proven a local optimum: the objective's slopes times the "
                    "columns' sizes stayed above 1e-6 of its own size there (no limit was set). "
                    "It is kept as feasible.");
      return true;
    case FlatStop::kRowOffOwnTerms:
      std::snprintf(text, size,
                    "The point is not proven: a nonlinear row stayed off by more than 1e-6 of its "
                    "own terms there, also when solved again with its rows scaled to size 1 (no "
                    "limit was set). It is kept as feasible.");
      return true;
    case FlatStop::kTinyObjective:
      std::snprintf(text, size,
                    "The point is not proven: its objective is below 1e-6, where the local "
                    "solver's stopping tests, absolute in the objective, prove no digit (no limit "
                    "was set). It is kept as feasible.");
      return true;
    // A stored value without a case above yields no text, so a new reason needs its own case here
    // to be reported.
    default:
      return false;
  }
}

}  // namespace qorda
