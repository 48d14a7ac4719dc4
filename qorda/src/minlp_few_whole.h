// A proven convex quadratic integer model whose integer columns take few whole points:
// each point solved as a continuous model (see minlp_few_whole.cpp).
#ifndef QORDA_MINLP_FEW_WHOLE_H
#define QORDA_MINLP_FEW_WHOLE_H

#include "store.h"

namespace qorda {

// Solves m, proven convex and quadratic, by fixing its integer columns at each of
// their whole points in turn (at most a few dozen) and proving each continuous model
// by the continuous solve. True when every point ended proven (an optimum with its
// bound, or no point at all): the best optimum is then stored as the integer answer,
// with the least bound of the points, and status and rc say so. False when the model
// does not qualify or some point was not proven: the search over nodes is left to run.
QORDA_INTERNAL bool solveOverFewWholePoints(Model& m, bool proven, int& status, int& rc);

}  // namespace qorda

#endif
