// A search over whole numbers whose nodes are all searched but not all settled (a local
// solve that proved no bound closing on its point, a relaxation that ran off) ends with
// an unproven point. It returns the step limit's code, as the other searches do at their
// own stops, so that the caller prints why: a lot plan with quadratic costs ended
// "Feasible" 71% above its optimum after 247 nodes with no word of why.
#include "minlp_stop.h"

#include <cstdio>

#include "nlp.h"

namespace qorda {

namespace {
// The environment's note of a search that ended so without a node of its own (its
// relaxation ran off along a flat ray, a point of its rows was sought instead).
constexpr long kNoNodes = -1;
}  // namespace

int searchLeftOpen(Model& m, const int& status, int rc) {
  if (rc != QORDA_OK || (status != QORDA_STATUS_FEASIBLE && status != QORDA_STATUS_UNKNOWN2)) return rc;
  if (m.env) {
    // The other stops are cleared so that the text names this one; theirs, noted later,
    // are read before it.
    m.env->stepLimit = 0;
    m.env->stepNodes = 0;
    m.env->ownRunCap = 0;
    m.env->searchStop = 0;
    m.env->openSearchNodes = m.sol.mipNodes > 0 ? m.sol.mipNodes : kNoNodes;
  }
  return QORDA_ERR_STEP_LIMIT;
}

int solveMinlpSayingWhy(Model& m, bool proven, int& status) {
  const int rc = solveMinlp(m, proven, status);
  return searchLeftOpen(m, status, rc);
}

bool searchLeftOpenText(const Env& env, char* text, std::size_t size) {
  if (env.stepLimit.load() > 0 || env.ownRunCap.load() > 0 || env.searchStop.load() != 0) return false;
  const long nodes = env.openSearchNodes.load();
  if (nodes == 0) return false;
  if (nodes > 0)
    std::snprintf(text, size,
                  "The search over whole numbers ended after %ld nodes with its gap open: local solves "
                  "left nodes without a closing bound (no limit was set). Its point is not proven.",
                  nodes);
  else
    std::snprintf(text, size,
                  "The search over whole numbers ended with its gap open: its relaxation gave no "
                  "closing bound (no limit was set). Its point, if it found one, is not proven.");
  return true;
}

}  // namespace qorda
