// The proof behind an LP verdict of an objective falling without end. Clp's word
// "unbounded" rests on its tolerances in its own scaled units: a direction whose rows'
// rates and cost are below them counts. Here the verdict needs a ray in the model's own
// units, its signs checked exactly on the rows' own coefficients, and a point of the
// model; without both the model is solved again and only a checked verdict is kept.
#include "lp_ray.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <coin/ClpEventHandler.hpp>

#include "exact_direction_lp.h"
#include "gop_ray_exact.h"
#include "lp_verdict.h"
#include "tiny_rows.h"

namespace qorda {
namespace {

using gop::rays::DirectionLp;
using gop::rays::Rational;
using gop::rays::RateRow;

constexpr double kOpen = 1e30;  // Clp's bounds at or past this are none
constexpr double kUlps = 8 * std::numeric_limits<double>::epsilon();  // rounding of a sum's terms
// Past this many nonzeros the rows are read in doubles (rayHolds), not in fractions.
constexpr CoinBigIndex kExactNonzeros = 20000;
// Past this many nonzeros no direction LP is solved in fractions.
constexpr CoinBigIndex kExactLpNonzeros = 1000;

// The model as the exact reading of directions wants it: rows with the sign each
// rate must keep, columns with the way each may move.
DirectionLp directionLpOf(const LpView& lp) {
  const CoinPackedMatrix& a = *lp.matrix;
  const int n = a.getNumCols(), m = a.getNumRows();
  DirectionLp out;
  out.moving.assign(static_cast<size_t>(n), 1);
  out.way.assign(static_cast<size_t>(n), 0);
  out.rows.resize(static_cast<size_t>(m));
  for (int j = 0; j < n; ++j) {
    const bool lower = lp.colLower[j] > -kOpen, upper = lp.colUpper[j] < kOpen;
    if (lower && upper) out.moving[static_cast<size_t>(j)] = 0;
    out.way[static_cast<size_t>(j)] = lower ? 1 : upper ? -1 : 0;
    if (lp.obj[j] != 0.0) out.objective.emplace_back(j, Rational(lp.sense * lp.obj[j]));
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k)
      out.rows[static_cast<size_t>(a.getIndices()[k])].terms.emplace_back(j, Rational(a.getElements()[k]));
  }
  for (int i = 0; i < m; ++i) {
    const bool lower = lp.rowLower[i] > -kOpen, upper = lp.rowUpper[i] < kOpen;
    RateRow& row = out.rows[static_cast<size_t>(i)];
    row.type = lower && upper ? 'E' : upper ? 'L' : 'G';
    if (!lower && !upper) row.terms.clear();
  }
  return out;
}

// Whether the exact direction d keeps the columns' ways, every row's sign and lowers the
// objective beyond the rounding of its terms.
bool keepsEverything(const DirectionLp& lp, const std::vector<Rational>& d) {
  bool moves = false;
  for (size_t j = 0; j < d.size(); ++j) {
    if (d[j] == 0) continue;
    moves = true;
    if (!lp.moving[j] || (lp.way[j] > 0 && d[j] < 0) || (lp.way[j] < 0 && d[j] > 0)) return false;
  }
  if (!moves) return false;
  for (const RateRow& row : lp.rows) {
    if (row.terms.empty()) continue;
    const Rational r = gop::rays::rate(row.terms, d);
    if ((row.type == 'E' && r != 0) || (row.type == 'L' && r > 0) || (row.type == 'G' && r < 0)) return false;
  }
  const Rational fall = gop::rays::rate(lp.objective, d);
  double size = 0.0;
  for (const auto& [j, c] : lp.objective) size += std::fabs(c.convert_to<double>() * d[static_cast<size_t>(j)].convert_to<double>());
  return fall < 0 && -fall.convert_to<double>() > kUlps * size;
}

// The ways a column may move without end (its bounds, and the rows of one nonzero entry
// that hold it), or empty when a bound row has two nonzero entries or more: the
// direction LP then does not split by column.
struct ColumnWays {
  std::vector<char> up, down;
};

std::optional<ColumnWays> columnWays(const LpView& lp) {
  const CoinPackedMatrix& a = *lp.matrix;
  const int n = a.getNumCols(), m = a.getNumRows();
  ColumnWays ways;
  ways.up.resize(static_cast<size_t>(n));
  ways.down.resize(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    ways.up[static_cast<size_t>(j)] = lp.colUpper[j] >= kOpen ? 1 : 0;
    ways.down[static_cast<size_t>(j)] = lp.colLower[j] <= -kOpen ? 1 : 0;
  }
  // Per row its one column (-1 none yet, -2 two or more) and that entry.
  std::vector<int> only(static_cast<size_t>(m), -1);
  std::vector<double> entry(static_cast<size_t>(m), 0.0);
  for (int j = 0; j < n; ++j)
    for (CoinBigIndex k = a.getVectorStarts()[j]; k < a.getVectorStarts()[j] + a.getVectorLengths()[j]; ++k) {
      const double v = a.getElements()[k];
      if (!std::isfinite(v)) return std::nullopt;
      if (v == 0.0) continue;  // a rate of 0 keeps any sign
      int& at = only[static_cast<size_t>(a.getIndices()[k])];
      at = at == -1 ? j : -2;
      entry[static_cast<size_t>(a.getIndices()[k])] = v;
    }
  for (int i = 0; i < m; ++i) {
    const bool lower = lp.rowLower[i] > -kOpen, upper = lp.rowUpper[i] < kOpen;
    const int j = only[static_cast<size_t>(i)];
    if ((!lower && !upper) || j == -1) continue;
    if (j == -2) return std::nullopt;
    // v d within the row's open sides: v d <= 0 on an upper side, v d >= 0 on a lower.
    const bool positive = entry[static_cast<size_t>(i)] > 0.0;
    if (upper) (positive ? ways.up : ways.down)[static_cast<size_t>(j)] = 0;
    if (lower) (positive ? ways.down : ways.up)[static_cast<size_t>(j)] = 0;
  }
  return ways;
}

// Where every bound row holds one column at most, the direction LP splits by column:
// the objective falls exactly when one column with a cost may move without end the way
// that lowers it. Signs are exact in doubles, so no fractions are needed: the same
// answer the exact LP gives, without its rationals (a model of 20,000 columns and a row
// of one entry built 17 MB of them). Empty when a cost or an entry is not finite, or a
// bound row holds two columns.
std::optional<bool> columnFalls(const LpView& lp) {
  const std::optional<ColumnWays> ways = columnWays(lp);
  if (!ways) return std::nullopt;
  bool falls = false;
  for (int j = 0; j < lp.matrix->getNumCols(); ++j) {
    const double c = lp.sense * lp.obj[j];
    if (!std::isfinite(c)) return std::nullopt;
    if (c == 0.0) continue;
    falls = falls || (c < 0.0 ? ways->up : ways->down)[static_cast<size_t>(j)] != 0;
  }
  return falls;
}

LpView viewOf(const ClpSimplex& lp) {
  return {lp.matrix(), lp.getObjCoefficients(), lp.optimizationDirection() < 0 ? -1.0 : 1.0,
          lp.columnLower(), lp.columnUpper(), lp.rowLower(), lp.rowUpper()};
}

// Clp's ray of the verdict (a direction of the columns), or the edge of its basis
// along which a column lowers the objective when the verdict came from the duals'
// check (settleOptimalClaim); empty without either.
std::vector<double> rayOf(ClpSimplex& lp) {
  double* ray = lp.unboundedRay();
  if (ray == nullptr) return edgeRay(lp);
  std::vector<double> dx(ray, ray + lp.numberColumns());
  delete[] ray;
  return dx;
}

bool pointHolds(const ClpSimplex& lp, const double* x) {
  return holdsInOwnUnits(*lp.matrix(), lp.columnLower(), lp.columnUpper(), lp.rowLower(), lp.rowUpper(), x);
}

// Whether the model has a point holding in its own units: the run's, or a cost-free
// copy's.
bool hasPoint(const ClpSimplex& lp) {
  if (pointHolds(lp, lp.primalColumnSolution())) return true;
  ClpSimplex copy(lp);
  solveFeasibility(copy);
  return copy.problemStatus() == 0 && pointHolds(lp, copy.primalColumnSolution());
}

bool verdictHolds(ClpSimplex& lp) {
  return lp.problemStatus() == 2 && exactRayHolds(viewOf(lp), rayOf(lp)) && hasPoint(lp);
}

// The primal simplex on `lp` from the slack basis with Clp's scaling `scaling` (0 none);
// the iterations count on.
void primalAgain(ClpSimplex& lp, int scaling) {
  const int kept = lp.scalingFlag();
  const int done = lp.numberIterations();
  lp.scaling(scaling);
  lp.allSlackBasis(true);
  lp.primal();
  lp.setNumberIterations(done + lp.numberIterations());
  lp.scaling(kept);
}

}  // namespace

bool exactRayHolds(const LpView& lp, const std::vector<double>& dx) {
  const int n = lp.matrix->getNumCols();
  if (dx.size() != static_cast<size_t>(n)) return false;
  for (const double v : dx)
    if (!std::isfinite(v)) return false;
  if (lp.matrix->getNumElements() > kExactNonzeros) return rayHolds(lp, dx);
  const DirectionLp exact = directionLpOf(lp);
  for (const std::vector<Rational>& d : gop::rays::exactDirections(exact, dx))
    if (keepsEverything(exact, d)) return true;
  return false;
}

bool exactDirectionFalls(const ClpSimplex& lp) {
  if (lp.matrix()->getNumElements() > kExactLpNonzeros) return false;
  const LpView view = viewOf(lp);
  if (const std::optional<bool> falls = columnFalls(view)) return *falls;
  const DirectionLp exact = directionLpOf(view);
  std::vector<Rational> d;
  Rational fall;
  if (solveDirectionLpExactly(exact, d, fall) != ExactLp::kSolved || fall >= 0) return false;
  return keepsEverything(exact, d);
}

void settleUnboundedness(ClpSimplex& lp, bool& proved) {
  if (lp.problemStatus() != 2 || verdictHolds(lp)) return;
  for (const int scaling : {0, 3}) {
    primalAgain(lp, scaling);
    if (lp.problemStatus() == 0) {
      proved = settleOptimalClaim(lp);
      if (lp.problemStatus() == 0) return;
    }
    if (verdictHolds(lp)) return;
  }
  // No run left a ray that holds: a direction along which the objective falls in exact
  // arithmetic (rows in units of 1e-6 ended in numeric trouble) and a point settle it.
  lp.setProblemStatus(exactDirectionFalls(lp) && hasPoint(lp) ? 2 : 4);
}

}  // namespace qorda
