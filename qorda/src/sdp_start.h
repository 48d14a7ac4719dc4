// The starting points a semidefinite run is tried from once more: the sizes tried when
// every run of the usual cascade ended without a proof, and the size the run with its
// objective raised starts from once more when it broke off without a point.
#ifndef QORDA_SDP_START_H
#define QORDA_SDP_START_H

#include <limits>
#include <vector>

#include "nlp.h"
#include "sdp_module.h"

namespace qorda {

// The sizes of SDPA's starting point (X = Y = size * I) to try, in order.
const std::vector<double>& otherStarts();

// The start of the run with its objective raised, tried once more.
double raisedStart();

// Whether o, a run's outcome, ended without a point and without a proof within its first
// few iterations: the run broke off before it held the model (its start too small
// beside the raised costs).
bool brokeOffWithoutPoint(const NlpOutcome& o);

// The least gap the runs of one cascade reached with both sides held to the tolerance
// (the solver's scaled objectives, relative to their size, at least 1): a start whose
// runs close no more of it than the runs before them shows no progress towards a proof,
// and the starts after it are not tried.
class GapRecord {
 public:
  void offer(const SdpResult& r);
  double best() const { return best_; }

 private:
  double best_ = std::numeric_limits<double>::infinity();
};

}  // namespace qorda

#endif
