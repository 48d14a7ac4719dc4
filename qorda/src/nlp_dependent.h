// Linear equality rows that the other linear equality rows imply, found so that a local
// solver that refuses more equations than free columns still runs (nlp_dependent.cpp).
#ifndef QORDA_NLP_DEPENDENT_H
#define QORDA_NLP_DEPENDENT_H

#include <vector>

#include "store.h"

namespace qorda {

// The linear equality rows of m implied by the earlier ones over the box [lo, up]
// (columns with lo == up taken at their value), found only when the equality rows
// outnumber the free columns unless always is set. A row that reduces to 0 = c with c beyond rounding is
// inconsistent, not implied, and is not listed. Empty when the system is too large to
// reduce densely.
std::vector<int> impliedEqualities(const Model& m, const std::vector<double>& lo,
                                   const std::vector<double>& up, bool always = false);

}  // namespace qorda

#endif
