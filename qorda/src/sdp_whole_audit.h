// The last test of an integer semidefinite search's answer in the model's own units
// (sdp_whole_audit.cpp). Internal to libqorda.
#ifndef QORDA_SDP_WHOLE_AUDIT_H
#define QORDA_SDP_WHOLE_AUDIT_H

#include <vector>

#include "nlp.h"
#include "store.h"

namespace qorda {

// The continuous model's answer over the model's own bounds, taken as its own solve
// takes it (runs, repairs in the model's units, checks of its claim), not stored
// (sdp_solve.cpp).
void continuousSdpAnswer(Model& m, NlpOutcome& o);

// While one lives, the model's integer columns are held by their bounds at x's whole
// values: the model the continuous solve then takes is the search's leaf at x.
class IntegersHeldAt {
 public:
  IntegersHeldAt(Model& m, const std::vector<double>& x);
  ~IntegersHeldAt();
  IntegersHeldAt(const IntegersHeldAt&) = delete;
  IntegersHeldAt& operator=(const IntegersHeldAt&) = delete;

 private:
  Model& m_;
  std::vector<double> lower_, upper_;
};

// Whether x holds the model in its own units: each row to 1e-7 of its own terms at x
// (and its constant), each matrix to 1e-8 of its own diagonal (ownMatrixMiss), each
// bound to 1e-9 of the column's size, each integer column whole to 1e-9.
bool wholePointHoldsOwn(const Model& m, const std::vector<double>& x);

// The search's stored answer (an optimum or a point) checked by wholePointOwnMiss. One
// that misses is replaced by the model's own solve with its integer columns held at the
// point's whole values, claimed where its value meets the search's bound or the
// relaxation's over the model's box within a claim's share; else stored as a point
// without a claim; else, with no point that holds the model, dropped (numerical error).
// Models with sets or semicontinuous columns are left as the search ends them.
// Returns the search's code, changed where the answer is.
int auditWholeAnswer(Model& m, int rc, int& status);

}  // namespace qorda

#endif
