// The choices that the special ordered, cardinality and semicontinuous sets of a model
// leave, each as plain column bounds (see mip_choices.cpp). A model with sets has a
// point exactly when one of its choices has one, and runs off exactly when one of its
// choices has a point and a relaxation without end: searched one by one without sets,
// the choices settle what a search with the sets' branching may leave open.
#ifndef QORDA_MIP_CHOICES_H
#define QORDA_MIP_CHOICES_H

#include <cstddef>
#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// One choice: every column's bounds (-kInf, kInf for none).
struct SetChoice {
  std::vector<double> lower, upper;
};

// The choices of the model's sets over the column bounds given: which members of each
// SOS1 (one), SOS2 (two adjacent) and cardinality set (`card` of them) may be nonzero,
// the others held at 0; which SOS3 member is 1, the others 0; each semicontinuous column
// off (0) or on (its range, which replaces the column's own bounds, as in the search).
// Choices that leave a column no value are left out, equal ones kept once. False (and
// `out` empty) when there are more than `limit` of them before that.
QORDA_INTERNAL bool setChoices(const Model& m, const std::vector<double>& lower,
                               const std::vector<double>& upper, std::size_t limit,
                               std::vector<SetChoice>& out);

// The nodes of a search that ends after `limit` of them: every progress call from a
// branch and bound (location QORDA_LOC_MIP) counts one. `reached` tells, after the
// search, that the limit and not the search ended it.
struct NodeCap {
  long limit;
  long nodes = 0;
  bool reached = false;
  // Counts a progress call; true when the search must stop for the limit.
  QORDA_INTERNAL bool stopAt(int location);
};

}  // namespace qorda

#endif
