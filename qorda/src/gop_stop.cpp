// The global search's own stops: a search that ends at its own cap of boxes, or because
// its gap stopped closing, returns the step limit's code, so the caller prints why the
// best point it reports is not proven instead of ending the run without a word.
#include "gop_stop.h"

#include <cstdio>

namespace qorda::gop {

int searchStopped(Model& m, OwnStop why, long boxes) {
  if (m.env) {
    // The other searches' step limits are noted in these; they are cleared so that the
    // text names this stop, and this one is cleared when they note theirs.
    m.env->stepLimit = 0;
    m.env->stepNodes = 0;
    m.env->ownRunCap = 0;
    m.env->searchStop = static_cast<int>(why);
    m.env->searchBoxes = boxes;
  }
  return QORDA_ERR_STEP_LIMIT;
}

bool searchStopText(const Env& env, char* text, size_t size) {
  if (env.stepLimit.load() > 0 || env.ownRunCap.load() > 0) return false;
  const long boxes = env.searchBoxes.load();
  switch (static_cast<OwnStop>(env.searchStop.load())) {
    case OwnStop::kBoxCap:
      std::snprintf(text, size,
                    "The global search stopped at its own limit of %ld boxes (no limit was set) "
                    "with its gap open. Its best point, if it found one, is not proven globally "
                    "optimal.",
                    boxes);
      return true;
    case OwnStop::kStalled:
      std::snprintf(text, size,
                    "The global search stopped by itself after %ld boxes (no limit was set): its "
                    "gap had stopped closing. Its best point, if it found one, is not proven "
                    "globally optimal.",
                    boxes);
      return true;
    case OwnStop::kFitUnsettled:
      std::snprintf(text, size,
                    "The least-squares fit's optimum lies along a near dependence of its regressors "
                    "that its point does not reach within 1e-7 (no limit was set): it is not proven.");
      return true;
    case OwnStop::kDistancesUnproven:
      std::snprintf(text, size,
                    "The sum of distances in cone rows was not proven at its point: no bound from "
                    "the distances' duals came within 1e-7 of it (no limit was set). It is kept as feasible.");
      return true;
    default:
      return false;
  }
}

}  // namespace qorda::gop
