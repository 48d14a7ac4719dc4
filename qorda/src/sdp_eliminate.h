// Equality rows of several columns taken out of the semidefinite solver's problem by
// solving each for one of its columns. Internal to libqorda.
#ifndef QORDA_SDP_ELIMINATE_H
#define QORDA_SDP_ELIMINATE_H

#include "sdp_build.h"

namespace qorda {

// Each linear equality row of the diagonal block (two opposed entries, which leave the
// problem without an interior point) solved for a column it holds that no earlier such
// row holds, in no quadratic term, and substituted in every block; the row's entries
// and the column's variable leave p, the column's expression goes to
// layout.substitutes and the row to layout.fixedRows (its dual is settled from the
// Lagrangian as a held column's is). Nothing changes when that would leave a variable
// in no block.
void eliminateEqualities(const Model& m, SdpProblem& p, SdpLayout& layout);

// While one lives, eliminateEqualities acts (in this thread); else it leaves p as built.
// A model's runs with the rows as written come first: the solved form is tried when
// they prove nothing.
class EqualitiesSolved {
 public:
  EqualitiesSolved();
  ~EqualitiesSolved();
  EqualitiesSolved(const EqualitiesSolved&) = delete;
  EqualitiesSolved& operator=(const EqualitiesSolved&) = delete;

 private:
  bool was_;
};
bool equalitiesSolved();
// Whether m has a linear equality row of two or more columns (one to solve).
bool hasEqualitiesToSolve(const Model& m);

// The substituted columns' values from the variables x (1-based variable k at x[k-1]).
void substitutedValues(const SdpLayout& layout, const std::vector<double>& x,
                       std::vector<double>& cols);

}  // namespace qorda

#endif
