// The flat rays of a proven convex quadratic model: directions along which every
// quadratic part stays flat, every row and bound keeps and the objective's linear part
// falls. Internal to libqorda.
#ifndef QORDA_NLP_FLAT_H
#define QORDA_NLP_FLAT_H

#include <vector>

#include "store.h"

namespace qorda {

// What the search for a flat ray decided.
enum class FlatRay {
  kNone,     // no direction lowers the objective: a feasible point proves an optimum
  kFound,    // a direction lowers it without end: the model is unbounded
  kUnknown,  // neither could be shown (a direction failed its check, or a solve failed)
};

// The flat rays of m (objective and rows linear or convex quadratic in their sense, as
// the convexity proof shows them) from base, a point holding every row and bound.
FlatRay flatRay(const Model& m, const std::vector<double>& base);
// A direction d along which m falls by the checks of double precision (every form flat,
// every row and bound kept within the rounding of its terms, the objective falling past
// theirs) though the exact search proved that the model as written has no flat ray: its
// valley curves back only where doubles cannot follow (a coefficient one unit in the
// last place off the ray's). False when there is none (or the model is too large for
// the exact search).
bool roundingRay(const Model& m, const std::vector<double>& base, std::vector<double>& d);
// A flat ray from base (a point holding every row and bound, its integer columns whole)
// whose steps move the integer columns by whole numbers: a point x far along it, of
// objective value (model sense), every point base + t d with t whole holding the model.
// False when no such ray is found.
bool wholeFlatRay(const Model& m, const std::vector<double>& base, std::vector<double>& x, double& value);
// The direction d of such a ray, checked from base (any point: the rows and bounds hold
// along it from every point of the model, by their rates), its integer steps whole; d
// is left empty when none is found. The result is flatRay's.
FlatRay wholeFlatDirection(const Model& m, const std::vector<double>& base, std::vector<double>& d);
// A point x a whole number of steps along d (a direction wholeFlatDirection gave) from
// base (a point holding the model, its integer columns whole) far enough that the
// objective, falling at d's rate, lies below base's by its own size (at least 1), and
// value its objective there (model sense).
bool farAlongRay(const Model& m, const std::vector<double>& base, const std::vector<double>& d, std::vector<double>& x,
                 double& value);

}  // namespace qorda

#endif
