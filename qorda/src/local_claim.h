// The check of a local optimum before it is reported as one.
#ifndef QORDA_LOCAL_CLAIM_H
#define QORDA_LOCAL_CLAIM_H

#include "nlp.h"

namespace qorda {

// A point of a convex quadratic model about to be reported "Local optimal" (o.status)
// is checked by the bound of its multipliers: a point that meets it is the global
// optimum (o.status optimal, bound and bounded set), one that does not is only a
// point (feasible). Other models' claims are left as they are.
QORDA_INTERNAL void checkLocalClaim(const Model& m, NlpOutcome& o, double& bound, bool& bounded);

}  // namespace qorda

#endif
