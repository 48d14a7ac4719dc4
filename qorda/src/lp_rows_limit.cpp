// Rows past the solvers' number limit, scaled for the solve. Clp and Cbc stop the process
// on numbers too large, so a linear model with a coefficient or side of 1e15 or more was
// refused ("numeric error", no answer): a transportation model whose rows were written
// times 1E13, or rows of coefficients 2.5E5 and sides 3.1E9 written times 1E6. A row
// times a positive factor has the same points; by a power of two no coefficient rounds.
#include "lp_rows_limit.h"

#include <algorithm>
#include <cmath>

#include "nlp.h"

namespace qorda {
namespace {

// A row's largest number is brought within [2^39, 2^40), about 1e12, as the objective is.
constexpr int kRowExponent = 39;

// The factor that brings row i within the limit; 1 when it is within it already or
// holds a number of kInf or more (or not a number).
double factorOf(const Model& m, int i) {
  const RowParts& r = m.rows[static_cast<size_t>(i)];
  double largest = 0.0;
  for (const double c : r.coefs) largest = std::max(largest, std::fabs(c));
  // A side past the limit where it bounds the activity from afar is relaxed, not scaled.
  if (!relaxedRow(m.rowType[static_cast<size_t>(i)], -r.constant)) largest = std::max(largest, std::fabs(r.constant));
  // Numbers of kInf and past (infinite sides the row needs) stay refused.
  if (largest < kNumberLimit || !(largest < kInf)) return 1.0;
  const double f = std::ldexp(1.0, kRowExponent - std::ilogb(largest));
  return std::isfinite(f) && f > 0.0 ? f : 1.0;
}

void scaleRow(RowParts& r, double f) {
  for (double& c : r.coefs) c *= f;
  r.constant *= f;
}

// Row values of a solution back in the row's units: duals times the factor, slacks over it.
void unscale(std::vector<double>& dual, std::vector<double>& slack, size_t i, double f) {
  if (i < dual.size()) dual[i] *= f;
  if (i < slack.size()) slack[i] /= f;
}

}  // namespace

RowsWithinLimit::RowsWithinLimit(Model& m) : m_(m) {
  if (!m.loaded || m.rows.size() != static_cast<size_t>(m.nCons) || !modelLinear(m)) return;
  for (int i = 0; i < m.nCons; ++i) {
    const double f = factorOf(m, i);
    if (f == 1.0) continue;
    rows_.push_back(i);
    factors_.push_back(f);
    kept_.push_back(m.rows[static_cast<size_t>(i)]);
    scaleRow(m.rows[static_cast<size_t>(i)], f);
  }
}

RowsWithinLimit::~RowsWithinLimit() {
  if (rows_.empty()) return;
  Solution& s = m_.sol;
  for (size_t k = 0; k < rows_.size(); ++k) {
    const size_t i = static_cast<size_t>(rows_[k]);
    m_.rows[i] = std::move(kept_[k]);
    unscale(s.y, s.slack, i, factors_[k]);
    unscale(s.my, s.mslack, i, factors_[k]);
  }
  s.haveRanges = false;
  m_.lp.reset();
}

}  // namespace qorda
