// The least sum of weighted distances approached through smoothed distances
// w sqrt(|A x - b|^2 + mu^2), mu falling towards 0, each stage settled by Newton steps:
// the kinks where a distance is 0 (two facilities tied at one place, a facility at a
// customer) that the local solver leaves unsettled are smooth at every stage, and the
// directions w r / sqrt(|r|^2 + mu^2) are duals within their weights whose bound proves
// the point. Internal to libqorda.
#ifndef QORDA_NLP_WEBER_SMOOTH_H
#define QORDA_NLP_WEBER_SMOOTH_H

#include <vector>

#include "nlp_weber.h"
#include "store.h"

namespace qorda {

// From x (held within m's column bounds), a point of m's distances whose sum meets the
// bound its duals prove within a claim's share: x, value and bound get the point, its
// sum and the bound (minimisation sense). False, nothing changed, when no stage reaches
// such a point (the columns read by the distances past the dense systems' size, a
// column fixed or without room inside its bounds, or the bound never met).
QORDA_INTERNAL bool weberSmoothed(const Model& m, const std::vector<WeberTerm>& terms, std::vector<double>& x,
                                  double& value, double& bound);

}  // namespace qorda

#endif
