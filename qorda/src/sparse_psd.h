// Positive semidefiniteness of a quadratic form's Hessian read from its terms, at a
// cost that follows its nonzeros: diagonal dominance first, then per connected block
// the dense eigenvalues of a small block or the Cholesky factor of a large one in a
// bandwidth-reducing order. Internal to libqorda.
#ifndef QORDA_SPARSE_PSD_H
#define QORDA_SPARSE_PSD_H

#include <vector>

#include "eval.h"
#include "store.h"

namespace qorda {

// Whether the Hessian of sum sign * coef * x[a] * x[b] over terms, in its columns' own
// units (each column scaled by the square root of its diagonal's size, so the verdict
// is the same whatever units the columns are in), has no eigenvalue below
// -share * max(1, its largest eigenvalue's size). A zero diagonal with another entry in
// its row is indefinite; entries that cancel to rounding count as 0. A large block's largest size is
// estimated from below (Rayleigh quotients), so a doubtful case is refused, never
// passed. False also for a non-finite coefficient or a block too large to factor.
QORDA_INTERNAL bool semidefiniteForm(const std::vector<QTerm>& terms, double sign, double share);

// Whether the form of terms with sign was the last one semidefiniteForm kept (forms of
// 10,000 terms and more) and was shown there to have every eigenvalue above 2e-11 of
// its largest absolute row sum in its columns' own units: positive definite with that
// margin, no flat direction.
QORDA_INTERNAL bool definiteFormKnown(const std::vector<QTerm>& terms, double sign);

// Whether the Hessian of sum coef * x[a] * x[b] plus shift on its diagonal has a
// Cholesky factor (a negative shift asks for every eigenvalue above -shift), computed
// within the envelope of its blocks in reverse Cuthill-McKee order. False also for a
// coefficient that is not finite or a factor too large to hold.
QORDA_INTERNAL bool factorsWithShift(const std::vector<QTerm>& terms, double shift);

}  // namespace qorda

#endif
