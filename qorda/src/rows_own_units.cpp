// Rows in large units at a proven convex model's first answer. The local solver holds its
// rows to an absolute tolerance: an economic dispatch (two units, two periods) whose rows
// were written times 1E6 ended at its optimum 10028.056 with demand rows of terms 2.6E11
// missed by 1621.85 (6e-9 of them), no point by that tolerance, and the model, feasible
// and convex, was reported locally infeasible. Its rows scaled to a size of 1 are held
// in their own units.
#include "rows_own_units.h"

#include <cmath>

namespace qorda {
namespace {

// Rows whose terms at the point reach this are past the local solver's absolute tolerance
// in units of their own.
constexpr double kLargeRowTerms = 1e6;
// The share of a row's own size a held row may miss by, and the absolute miss of a row
// of ordinary coefficients (by its coefficients, as a claim holds it).
constexpr double kOwnShare = 1e-9;
constexpr double kRowTolerance = 1e-6;

bool largeTermsAt(const Model& m, const std::vector<double>& x) {
  for (const RowParts& r : m.rows) {
    double terms = std::fabs(r.constant);
    for (std::size_t t = 0; t < r.cols.size(); ++t) terms += std::fabs(r.coefs[t] * x[static_cast<std::size_t>(r.cols[t])]);
    if (terms >= kLargeRowTerms) return true;
  }
  return false;
}

// Whether x keeps within the columns' bounds.
bool withinBox(const std::vector<double>& x, const std::vector<double>& lo, const std::vector<double>& up) {
  for (std::size_t j = 0; j < x.size(); ++j)
    if (!(x[j] >= lo[j] && x[j] <= up[j])) return false;
  return true;
}

// An internal parameter held at a value while this lives.
struct Held {
  Held(Model& m, int id, double value) : m_(m), id_(id) { m.params[id] = ParamValue{false, 0, value}; }
  ~Held() { m_.params.erase(id_); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  Model& m_;
  int id_;
};

// o's point polished on its active rows and bounds; true when the polished point holds
// every row by its coefficients and in its own size, o then that point (status feasible).
bool polishedPoint(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, NlpOutcome& o) {
  const std::size_t n = static_cast<std::size_t>(m.nVars), rows = static_cast<std::size_t>(m.nCons);
  if (o.rc != QORDA_OK || o.x.size() != n) return false;
  NlpOutcome p = o;
  if (p.y.size() != rows) p.y.assign(rows, 0.0);
  if (p.d.size() != n) p.d.assign(n, 0.0);
  if (!polishActiveSet(m, lo, up, p.x, p.y, p.d) || !withinBox(p.x, lo, up) ||
      !rowsHoldByParts(m, p.x, kRowTolerance) || !rowsHoldInOwnSize(m, p.x, kOwnShare))
    return false;
  measurePoint(m, p.x, p.slack, p.infeas, p.objective);
  if (!std::isfinite(p.objective)) return false;
  p.feasible = true;
  p.status = QORDA_STATUS_FEASIBLE;
  o = std::move(p);
  return true;
}

}  // namespace

void settleLargeRows(Model& m, const std::vector<double>& lo, const std::vector<double>& up, bool proven,
                     NlpOutcome& o) {
  if (!proven || m.convexity != 1 || !rowsLinear(m) || o.feasible || o.rc != QORDA_OK ||
      o.x.size() != static_cast<std::size_t>(m.nVars) || !largeTermsAt(m, o.x) || polishedPoint(m, lo, up, o))
    return;
  // The point is too far off its active set: the local solver again from there, with
  // every row scaled to a size of 1, and its answer polished the same way.
  NlpOutcome again;
  {
    Held toOne(m, kParRowsToOne, 1.0);
    solveLocal(m, lo, up, o.x, true, again);
  }
  again.iterations += o.iterations;
  if (polishedPoint(m, lo, up, again))
    o = std::move(again);
  else
    o.iterations = again.iterations;
}

}  // namespace qorda
