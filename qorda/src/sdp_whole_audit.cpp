// The last test of an integer semidefinite search's answer in the model's own units. The
// search's points pass its tests against the sizes of the model's data, and its last
// moves (whole values held, matrices moved onto their faces) are checked the same way:
// a row of terms 3.4e6 missed by 5.25 (1.5e-6 of them) passed beside a column of size
// 1e8, and a matrix left 9e-5 outside its cone at its own unit diagonal passed beside
// entries of 1e5, each under a claim. The answer is checked here as the report reads
// it, and one that misses is found again as the continuous solve finds its points.
#include "sdp_whole_audit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "minlp_stop.h"
#include "sdp.h"
#include "sdp_budget.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_polish.h"
#include "sdp_whole_claim.h"
#include "sdp_whole_miss.h"

namespace qorda {
namespace {

// A row may miss by this share of its own terms at the point, a matrix its cone by this
// share of its own diagonal, a bound by this share of the column's size, an integer
// column a whole number by this much: ten times inside what a claim promises.
constexpr double kRowShare = 1e-7;
constexpr double kConeShare = 1e-8;
constexpr double kBoundShare = 1e-9;
constexpr double kWhole = 1e-9;

// Row i's miss against its own terms at x and its constant.
double rowMissOwn(const Model& m, int i, const std::vector<double>& x) {
  const RowParts& r = m.rows[static_cast<size_t>(i)];
  long double v = r.constant;
  double size = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const double t = r.coefs[k] * x[static_cast<size_t>(r.cols[k])];
    v += t;
    size += std::fabs(t);
  }
  for (const QTerm& q : r.quad) {
    const double t = q.coef * x[static_cast<size_t>(q.a)] * x[static_cast<size_t>(q.b)];
    v += t;
    size += std::fabs(t);
  }
  const char type = m.rowType[static_cast<size_t>(i)];
  const double value = static_cast<double>(v);
  const double miss = std::max({0.0, type == 'L' || type == 'E' ? value : 0.0,
                                type == 'G' || type == 'E' ? -value : 0.0});
  if (!(miss > 0.0)) return std::isnan(value) ? INFINITY : 0.0;
  return size > 0.0 ? miss / size : INFINITY;
}

// Whether column j at v keeps its bounds and, integer, a whole value.
bool columnHolds(const Model& m, int j, double v) {
  if (!std::isfinite(v)) return false;
  const double lo = m.lower[static_cast<size_t>(j)], up = m.upper[static_cast<size_t>(j)];
  const double size = std::max({std::fabs(v), isInf(lo) ? 0.0 : std::fabs(lo), isInf(up) ? 0.0 : std::fabs(up)});
  if (!isInf(lo) && lo - v > kBoundShare * size) return false;
  if (!isInf(up) && v - up > kBoundShare * size) return false;
  return !isIntegerType(m.varType[static_cast<size_t>(j)]) || std::fabs(v - std::round(v)) <= kWhole;
}

bool holdsOwn(const Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  for (int j = 0; j < m.nVars; ++j)
    if (!columnHolds(m, j, x[static_cast<size_t>(j)])) return false;
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      if (!(ownMatrixMiss(row, x) <= kConeShare)) return false;
      continue;
    }
    if (m.rowType[static_cast<size_t>(i)] != 'N' && !(rowMissOwn(m, i, x) <= kRowShare)) return false;
  }
  return true;
}

// The continuous solve's answer, its iterations counted to the search's.
void solveCounted(Model& m, NlpOutcome& o) {
  const int before = m.progress.iterations;
  continuousSdpAnswer(m, o);
  m.sol.mipIters += std::max(0, m.progress.iterations - before);
}

// A point that holds the model at the search's whole values: the model's own solve with
// them held (its point where it has one), else the search's point repaired in the
// model's units. Empty where neither holds.
std::vector<double> soundPoint(Model& m, const std::vector<double>& x, NlpOutcome& held) {
  if (!iterationsSpent(m)) {
    const IntegersHeldAt at(m, x);
    solveCounted(m, held);
  }
  if (held.feasible && holdsOwn(m, held.x)) return held.x;
  for (const std::vector<double>* p : {&x, static_cast<const std::vector<double>*>(&held.x)}) {
    if (p->size() != x.size()) continue;
    std::vector<double> repaired = *p;
    for (int j = 0; j < m.nVars; ++j)
      if (isIntegerType(m.varType[static_cast<size_t>(j)])) repaired[static_cast<size_t>(j)] = std::round(x[static_cast<size_t>(j)]);
    repairClaimPoint(m, m.lower, m.upper, repaired);
    if (holdsOwn(m, repaired)) return repaired;
  }
  return {};
}

// The bound (minimising sense) that proves the value at x optimal: the search's where it
// meets the value within a claim's share; else the proven bound of the relaxation over
// the model's box, where that meets it (the search's nodes keep their relaxations'
// bounds at the points they ended at, which a point moved onto the model leaves
// behind). NaN where none does.
double closingBound(Model& m, const std::vector<double>& x, double value, double bound) {
  if (wholeClaimCloses(m, x, value, bound)) return bound;
  if (iterationsSpent(m)) return std::nan("");
  NlpOutcome whole;
  solveCounted(m, whole);
  if (whole.rc != QORDA_OK || whole.status != QORDA_STATUS_OPTIMAL || !std::isfinite(whole.bound))
    return std::nan("");
  return wholeClaimCloses(m, x, value, whole.bound) ? std::min(whole.bound, value) : std::nan("");
}

void storeAnswer(Model& m, const std::vector<double>& x, int status, double bound) {
  Solution& s = m.sol;
  s.mx = x;
  s.mipObjective = objectiveAt(m.objective, x);
  rowSlacks(m, x, s.mslack, s.mipPrimalInfeas);
  s.mipStatus = status;
  s.mipBound = m.objSense * (std::isfinite(bound) ? bound : -kInf);
  m.progress.status = status;
  m.progress.objective = s.mipObjective;
  m.progress.bound = s.mipBound;
  storeMatricesMiss(m);
}

}  // namespace

IntegersHeldAt::IntegersHeldAt(Model& m, const std::vector<double>& x) : m_(m), lower_(m.lower), upper_(m.upper) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[static_cast<size_t>(j)]))
      m.lower[static_cast<size_t>(j)] = m.upper[static_cast<size_t>(j)] = std::round(x[static_cast<size_t>(j)]);
}

IntegersHeldAt::~IntegersHeldAt() {
  m_.lower = std::move(lower_);
  m_.upper = std::move(upper_);
}

bool wholePointHoldsOwn(const Model& m, const std::vector<double>& x) { return holdsOwn(m, x); }

int auditWholeAnswer(Model& m, int rc, int& status) {
  Solution& s = m.sol;
  if (!s.haveMip || (rc != QORDA_OK && rc != QORDA_ERR_STEP_LIMIT) ||
      (status != QORDA_STATUS_OPTIMAL && status != QORDA_STATUS_FEASIBLE) || hasSetsOrSemicontinuous(m) ||
      holdsOwn(m, s.mx))
    return rc;
  const double searched = std::fabs(s.mipBound) < kInf ? m.objSense * s.mipBound : std::nan("");
  NlpOutcome held;
  const std::vector<double> x = soundPoint(m, s.mx, held);
  if (x.empty()) {
    // No point that holds the model: none is reported.
    s.haveMip = false;
    s.mipStatus = status = QORDA_STATUS_UNKNOWN2;
    m.progress.status = status;
    return QORDA_ERR_NUMERIC;
  }
  const double value = m.objSense * objectiveAt(m.objective, x);
  // A bound past the value of a point of the model bounds nothing.
  double bound = std::isfinite(searched) && (searched <= value || wholeClaimCloses(m, x, value, searched))
                     ? std::min(searched, value)
                     : std::nan("");
  const double closing = closingBound(m, x, value, bound);
  if (std::isfinite(closing)) {
    storeAnswer(m, x, QORDA_STATUS_OPTIMAL, closing);
    status = QORDA_STATUS_OPTIMAL;
    return QORDA_OK;
  }
  storeAnswer(m, x, QORDA_STATUS_FEASIBLE, bound);
  status = QORDA_STATUS_FEASIBLE;
  return rc == QORDA_ERR_STEP_LIMIT ? rc : QORDA_OK;
}

}  // namespace qorda
