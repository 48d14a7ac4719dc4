// A continuous semidefinite solve that its runs ended short of a proof once the caller's
// iteration limit was spent, told as stopped by that limit. Internal to libqorda.
#ifndef QORDA_SDP_LIMIT_SPENT_H
#define QORDA_SDP_LIMIT_SPENT_H

#include "nlp.h"
#include "store.h"

namespace qorda {

// out without a proof (a point kept as feasible, or none) after the runs spent the
// caller's iteration limit: its code becomes the iteration limit's, so that the caller
// says the limit ended the solve. A run cut by the limit inside a later retry left an
// earlier point standing with code 0, and the solve passed as an ordinary unproven one.
void limitSpentUnproven(const Model& m, NlpOutcome& out);

}  // namespace qorda

#endif
