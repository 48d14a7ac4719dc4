// A continuous semidefinite model that its runs left without a conclusion, proven
// unbounded by a ray its data show and a point of the model. Internal to libqorda.
#ifndef QORDA_SDP_UNBOUNDED_H
#define QORDA_SDP_UNBOUNDED_H

#include "nlp.h"
#include "store.h"

namespace qorda {

// When out ended without a proof (code 2019) and the data prove a ray (dataRay): a point
// that holds every row and matrix in the model's units, out's own when it holds, else
// one of the rows alone (the objective set aside), makes out that point with status
// unbounded. The run after the solver's runs drift off along the ray, their points too
// far out to hold the rows or their gap never closing; the ray's proof does not depend
// on them. out is left as it was when no such point is found.
void unboundedByDataRay(Model& m, NlpOutcome& out);

}  // namespace qorda

#endif
