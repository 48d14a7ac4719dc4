// A quadratic objective over one ball (|x - z|^2 <= r^2, the only row, the column bounds
// outside the ball) solved by its eigen-decomposition and the secular equation: the
// point y = -(H + l I)^-1 g on the sphere with H + l I positive semidefinite and l >= 0
// (or inside the ball with l = 0) is the global optimum, whatever the signs of H's
// eigenvalues, and is reported as proven.
#ifndef QORDA_TRUST_REGION_H
#define QORDA_TRUST_REGION_H

#include <vector>

#include "store.h"

namespace qorda {

// The step y (|y| <= radius) minimising g'y + y'Hy/2 (H n x n, column-major, symmetric)
// and the least value; false when the decomposition fails.
QORDA_INTERNAL bool trustRegionStep(int n, const std::vector<double>& h, const std::vector<double>& g,
                                    double radius, std::vector<double>& y, double& value);

// The global solve of a model of that form: its optimum and a bound below it stored as
// a global search's result (status optimal, rc 0). False, nothing stored, for a model
// of another form, or when the point found does not hold its row as written.
QORDA_INTERNAL bool solveTrustRegion(Model& m, int& status, int& rc);

}  // namespace qorda

#endif
