// The linear rows of a semidefinite model solved alone by Clp for a proof that the model
// has no point. The semidefinite solver can stop without a verdict on such a model (a
// portfolio whose target return no weights reach ended with code 2019 in two of five
// unit systems), while the rows, the bounds and the diagonal entries of its matrices at
// or above 0 already leave none. The verdict is taken only on a certificate that the
// LP path checks in the model's own units (settleInfeasibility).
#include "sdp_linear_rows.h"

#include <algorithm>

#include <coin/ClpSimplex.hpp>
#include <coin/CoinPackedVector.hpp>

#include "lp_verdict.h"
#include "sdp.h"

namespace qorda {
namespace {

// The linear rows' arrays: the matrix row-wise, one row per linear row with a side.
struct LinearRows {
  CoinPackedMatrix matrix{false, 0, 0};
  std::vector<double> rowLower, rowUpper;
};

// The sides of row i, a side beyond the number limit none, as the LP takes them.
void sidesOf(const Model& m, int i, double& lower, double& upper) {
  const double rhs = rhsOf(m, i);
  const char t = m.rowType[static_cast<size_t>(i)];
  const bool relaxed = relaxedRow(t, rhs);
  lower = (t == 'G' || t == 'E') && rhs > -kInf && !relaxed ? rhs : -COIN_DBL_MAX;
  upper = (t == 'L' || t == 'E') && rhs < kInf && !relaxed ? rhs : COIN_DBL_MAX;
}

// The linear rows of m; the columns on a matrix's diagonal marked in `diagonal`.
LinearRows linearRowsOf(const Model& m, std::vector<char>& diagonal) {
  LinearRows rows;
  rows.matrix.setDimensions(0, m.nVars);
  diagonal.assign(static_cast<size_t>(m.nVars), 0);
  for (int i = 0; i < m.nCons; ++i) {
    PosdRow posd;
    if (posdRowOf(m, i, &posd)) {
      for (size_t k = 0; k < posd.cols.size(); ++k)
        if (posd.r[k] == posd.c[k]) diagonal[static_cast<size_t>(posd.cols[k])] = 1;
      continue;
    }
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    if (!r.linear() || r.cols.empty()) continue;
    double lower = 0.0, upper = 0.0;
    sidesOf(m, i, lower, upper);
    if (lower <= -COIN_DBL_MAX && upper >= COIN_DBL_MAX) continue;
    rows.matrix.appendRow(CoinPackedVector(static_cast<int>(r.cols.size()), r.cols.data(), r.coefs.data()));
    rows.rowLower.push_back(lower);
    rows.rowUpper.push_back(upper);
  }
  return rows;
}

}  // namespace

bool linearRowsEmpty(const Model& m, const std::vector<double>& lo, const std::vector<double>& up) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (lo.size() != n || up.size() != n || m.rows.size() != static_cast<size_t>(m.nCons)) return false;
  std::vector<char> diagonal;
  const LinearRows rows = linearRowsOf(m, diagonal);
  if (rows.rowLower.empty()) return false;
  std::vector<double> lower(n), upper(n);
  for (size_t j = 0; j < n; ++j) {
    lower[j] = lo[j] <= -kNumberLimit ? -COIN_DBL_MAX : lo[j];
    upper[j] = up[j] >= kNumberLimit ? COIN_DBL_MAX : up[j];
    if (diagonal[j]) lower[j] = std::max(lower[j], 0.0);
    if (lower[j] > upper[j]) return false;  // the box's own emptiness is not this proof's
  }
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(rows.matrix, lower.data(), upper.data(), nullptr, rows.rowLower.data(),
                 rows.rowUpper.data());
  // Not solved here: as an answer in numeric trouble (problem status 4) the LP path's
  // cost-free copies settle it, and they turn it into a verdict of no point only on a
  // ray that holds on the rows' own coefficients.
  lp.setProblemStatus(4);
  settleInfeasibility(lp);
  return lp.problemStatus() == 1;
}

void settleByLinearRows(const Model& m, NlpOutcome& out) {
  if (out.rc != QORDA_ERR_NUMERIC || out.feasible || out.status == QORDA_STATUS_FEASIBLE) return;
  if (!linearRowsEmpty(m, m.lower, m.upper)) return;
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_INFEASIBLE;
  out.feasible = false;
}

}  // namespace qorda
