// Least squares written directly: MIN = SUM W (Y - SUM A B)^2. Expanded, the objective
// is B'(A'WA)B with each product rounded, and along a near dependence of the regressors
// (one entered as 3 times another to ten digits) that form no longer tells the optimum:
// the local solver stopped at the optimum with the third regressor dropped, 3.5 times
// the least sum of squares. Written with a column per residual the same fit is solved
// by the direct equation solve, refined against the rows' own coefficients. Here the
// objective's list is read into its terms; each square of an affine expression becomes
// a new free column R, the square reads R, and a row R - affine = 0 holds it. The copy
// has the same points and optimum, and its solution is mapped back.
#include "qp_direct_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "copy_guard.h"
#include "eval.h"
#include "list_spans.h"
#include "model_relay.h"
#include "nlp.h"
#include "nlp_flat.h"
#include "opcodes.h"

namespace qorda {
namespace {

// Columns of the copy (the model's and one per square) up to which it is rewritten. Past
// the direct equation solve's 400 the copy is factored by its regressors alone
// (qp_large_fit.cpp): a fit of 500 observations over 60 regressors with a near
// dependence ended 'Feasible' 7.7e-5 above its optimum in the interior-point solver.
constexpr int kMaxCopyColumns = 20000;

// The objective's list read into its terms.
class ObjectiveReader {
 public:
  explicit ObjectiveReader(const Model& m) : m_(m) {}

  // Whether the objective is a sum of constants, affine terms and squares of affine
  // expressions, each times a constant of the sense's sign, some square reading two
  // columns or more;
  // squares() then gives the squared spans of two columns or more. A square of one
  // column (a residual's own, R^2) is left as it is. Affine terms stay in the objective
  // as they are: a slope along a near dependence of the squares moves the optimum far
  // out along it, where only the exact route finds it (0.001 B1 beside a regressor 3x
  // another to ten digits ended "Local optimal" 3.4x above the least value).
  bool read() {
    const int* code = m_.code.data() + m_.objBegin;
    if (!readSpans(code, m_.objLength, spans_)) return false;
    if (!term(static_cast<int>(spans_.size()) - 1, 1)) return false;
    std::vector<int> wide;
    for (const int k : squares_)
      if (columnsRead(k) >= 2) wide.push_back(k);
    squares_ = std::move(wide);
    return !squares_.empty();
  }
  const std::vector<int>& squares() const { return squares_; }
  const Span& span(int k) const { return spans_[static_cast<std::size_t>(k)]; }

 private:
  const Model& m_;
  std::vector<Span> spans_;
  std::vector<int> squares_;

  const Span& kid(int k, int i) const { return spans_[static_cast<std::size_t>(span(k).kids[static_cast<std::size_t>(i)])]; }
  int kidAt(int k, int i) const { return span(k).kids[static_cast<std::size_t>(i)]; }

  // The value of a constant span; false when it has none.
  bool valueOf(int k, double& v) const {
    Tape tape;
    const Span& s = span(k);
    if (tape.record(m_.code.data() + m_.objBegin + s.begin, s.end - s.begin, m_.numbers, nullptr, {}, false) != 0)
      return false;
    v = tape.value();
    return std::isfinite(v);
  }

  // Whether span k is affine in the columns (continuous ones).
  bool affine(int k) const {
    const Span& s = span(k);
    if (s.constant) return true;
    if (s.op == 0) return s.col >= 0 && s.col < m_.nVars;
    switch (s.op) {
      case OP_PLUS:
      case OP_MINUS: return affine(kidAt(k, 0)) && affine(kidAt(k, 1));
      case OP_NEGATE:
      case OP_POSATE: return affine(kidAt(k, 0));
      case OP_MULTIPLY:
        return (kid(k, 0).constant && affine(kidAt(k, 1))) || (kid(k, 1).constant && affine(kidAt(k, 0)));
      case OP_DIVIDE: return kid(k, 1).constant && affine(kidAt(k, 0));
      default: return false;
    }
  }

  // The distinct columns span k reads.
  std::size_t columnsRead(int k) const {
    std::vector<int> cols, open{k};
    while (!open.empty()) {
      const Span& s = span(open.back());
      open.pop_back();
      if (s.col >= 0) cols.push_back(s.col);
      open.insert(open.end(), s.kids.begin(), s.kids.end());
    }
    std::sort(cols.begin(), cols.end());
    return static_cast<std::size_t>(std::unique(cols.begin(), cols.end()) - cols.begin());
  }

  // Whether span k, times sign, is a sum of such terms (recorded as they are met).
  bool term(int k, int sign) {
    const Span& s = span(k);
    if (s.constant) return true;
    switch (s.op) {
      case OP_PLUS: return term(kidAt(k, 0), sign) && term(kidAt(k, 1), sign);
      case OP_MINUS: return term(kidAt(k, 0), sign) && term(kidAt(k, 1), -sign);
      case OP_NEGATE: return term(kidAt(k, 0), -sign);
      case OP_POSATE: return term(kidAt(k, 0), sign);
      default: return affine(k) || weightedSquare(k, sign);
    }
  }

  // Whether span k, times sign, is a constant of the sense's sign (or 0) times a square
  // of an affine expression with a column.
  bool weightedSquare(int k, int sign) {
    for (;;) {
      const Span& s = span(k);
      double v = 0.0;
      if ((s.op == OP_MULTIPLY || s.op == OP_DIVIDE) && kid(k, 1).constant) {
        if (!valueOf(kidAt(k, 1), v) || (s.op == OP_DIVIDE && v == 0.0)) return false;
        sign *= v < 0.0 ? -1 : 1;
        if (v == 0.0) return true;
        k = kidAt(k, 0);
      } else if (s.op == OP_MULTIPLY && kid(k, 0).constant) {
        if (!valueOf(kidAt(k, 0), v)) return false;
        sign *= v < 0.0 ? -1 : 1;
        if (v == 0.0) return true;
        k = kidAt(k, 1);
      } else if (s.op == OP_NEGATE) {
        sign = -sign;
        k = kidAt(k, 0);
      } else {
        break;
      }
    }
    const Span& s = span(k);
    double power = 0.0;
    const bool squared = (s.op == OP_SQR && !kid(k, 0).constant) ||
                         (s.op == OP_POWER && kid(k, 1).constant && !kid(k, 0).constant && valueOf(kidAt(k, 1), power) &&
                          power == 2.0);
    if (!squared || sign * m_.objSense < 0 || !affine(kidAt(k, 0))) return false;
    squares_.push_back(kidAt(k, 0));
    return true;
  }
};

// Whether every row is a linear equation (or free) and every column continuous, with
// no sets: least squares over equations, which the direct equation solve takes.
bool linearEquations(const Model& m) {
  if (integerCount(m) > 0 || hasSetsOrSemicontinuous(m)) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (!m.rows[static_cast<std::size_t>(i)].linear() || (t != 'E' && t != 'N')) return false;
  }
  return true;
}

// Whether every column of the copy is free or fixed.
bool freeOrFixed(const Model& e) {
  for (std::size_t j = 0; j < e.lower.size() && j < e.upper.size(); ++j) {
    const bool free = e.lower[j] <= -kInf && e.upper[j] >= kInf;
    if (!free && !(e.lower[j] == e.upper[j])) return false;
  }
  return true;
}

// The copy: column nVars + q is square q's residual, row nCons + q holds it
// (R - affine = 0), and the objective reads R in place of the affine expression.
bool residualCopy(const Model& m, const ObjectiveReader& r, Model& e) {
  const std::vector<int>& sq = r.squares();
  const int added = static_cast<int>(sq.size());
  const int* obj = m.code.data() + m.objBegin;
  std::vector<int> objective;
  std::vector<std::vector<int>> rows;
  std::vector<double> startValues;
  std::vector<double> x0(static_cast<std::size_t>(m.nVars), 0.0);
  for (std::size_t j = 0; j < x0.size() && j < m.start.size(); ++j) x0[j] = m.start[j];
  int at = 0;  // squares are met in list order and do not overlap
  for (int q = 0; q < added; ++q) {
    const Span& s = r.span(sq[static_cast<std::size_t>(q)]);
    if (s.begin < at) return false;
    objective.insert(objective.end(), obj + at, obj + s.begin);
    objective.insert(objective.end(), {OP_PUSHVAR, m.nVars + q});
    at = s.end;
    std::vector<int> row{OP_PUSHVAR, m.nVars + q};
    row.insert(row.end(), obj + s.begin, obj + s.end);
    row.push_back(OP_MINUS);
    rows.push_back(std::move(row));
    Tape tape;
    double v = 0.0;
    if (tape.record(obj + s.begin, s.end - s.begin, m.numbers, x0.data(), userOf(m), false) == 0) v = tape.value();
    startValues.push_back(std::isfinite(v) ? v : 0.0);
  }
  objective.insert(objective.end(), obj + at, obj + m.objLength);
  e = solvableCopy(m);
  e.nVars = m.nVars + added;
  e.nCons = m.nCons + added;
  const std::size_t nv = static_cast<std::size_t>(e.nVars), nc = static_cast<std::size_t>(e.nCons);
  e.varType.resize(nv, 'C');
  e.lower.resize(nv, -kInf);
  e.upper.resize(nv, kInf);
  e.start.resize(static_cast<std::size_t>(m.nVars), 0.0);
  e.startSet.resize(static_cast<std::size_t>(m.nVars), 0);
  e.start.insert(e.start.end(), startValues.begin(), startValues.end());
  e.startSet.insert(e.startSet.end(), sq.size(), 1);
  if (!e.mipStart.empty()) e.mipStart.resize(nv, 0.0);
  if (!e.mipStartSet.empty()) e.mipStartSet.resize(nv, 0);
  if (!e.varNames.empty()) e.varNames.resize(nv);
  if (!e.rowNames.empty()) e.rowNames.resize(nc);
  if (!e.priorities.empty()) e.priorities.resize(nv, 0);
  if (!e.colBlocks.empty()) e.colBlocks.resize(nv, 0);
  if (!e.rowBlocks.empty()) e.rowBlocks.resize(nc, 0);
  if (!e.rowProperty.empty()) e.rowProperty.resize(nc, 0);
  e.rowType.resize(nc, 'E');
  std::vector<int> code = objective;
  e.objBegin = 0;
  e.objLength = static_cast<int>(objective.size());
  for (int i = 0; i < m.nCons; ++i) {
    e.rowBegin[static_cast<std::size_t>(i)] = static_cast<int>(code.size());
    code.insert(code.end(), m.code.begin() + m.rowBegin[static_cast<std::size_t>(i)],
                m.code.begin() + m.rowBegin[static_cast<std::size_t>(i)] + m.rowLength[static_cast<std::size_t>(i)]);
  }
  for (const std::vector<int>& row : rows) {
    e.rowBegin.push_back(static_cast<int>(code.size()));
    e.rowLength.push_back(static_cast<int>(row.size()));
    code.insert(code.end(), row.begin(), row.end());
  }
  e.code = std::move(code);
  return true;
}

// Columns the linear rows fix (a column held by a row of its own, X = 0 beside X >= 0)
// fixed in the copy's box too: the direct solve takes columns free or fixed.
void fixImplied(Model& e) {
  std::vector<double> lo = e.lower, up = e.upper;
  if (!tightenByLinearRows(e, lo, up)) return;
  for (std::size_t j = 0; j < lo.size(); ++j)
    if (lo[j] == up[j] && std::isfinite(lo[j])) e.lower[j] = e.upper[j] = lo[j];
}

// Whether the model's objective has a linear part and a flat ray of the model as
// written lowers it: the model is then left to the rays' tests as it is. The same
// ray in the copy runs through its residual rows, where a rise of 1E-11 a unit along
// (-1E-6, 1) beside 3 X + 3.00001E-6 Y is lost in their rounding ("Feasible" after
// 788 iterations where the model is unbounded). A ray is sought from the columns at 0
// (fixed ones at their value) where they hold the rows.
bool fallsAlongFlatRay(const Model& m) {
  if (m.objective.cols.empty()) return false;
  std::vector<double> base(static_cast<std::size_t>(m.nVars), 0.0);
  for (std::size_t j = 0; j < base.size(); ++j) base[j] = std::clamp(0.0, m.lower[j], m.upper[j]);
  std::vector<double> slack;
  double violation = 0.0;
  rowSlacks(m, base, slack, violation);
  return violation <= 0.0 && flatRay(m, base) == FlatRay::kFound;
}

// Marks a thread's solve of a residual copy while it runs: it is never rewritten again.
using CopyInSolve = CopyGuard<struct ResidualCopy>;

// The copy's solution as the model's: its first columns and rows, the slacks and
// infeasibility from the model's own rows; the objective stays the copy's (its squares
// read residuals settled to twice the precision, where the model's list at a point of
// regressors near 1e9 sums products of 1e9 in plain doubles).
void mapBack(Model& m, const Model& e) {
  Solution& s = m.sol;
  s = e.sol;
  truncateSolution(s, m.nVars, m.nCons);
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow >= m.nCons ? -1 : e.errorRow;
  if (!s.haveLp || s.x.size() != static_cast<std::size_t>(m.nVars)) return;
  double violation = 0.0;
  rowSlacks(m, s.x, s.slack, violation);
  for (int j = 0; j < m.nVars; ++j)
    violation = std::max({violation, m.lower[static_cast<std::size_t>(j)] - s.x[static_cast<std::size_t>(j)],
                          s.x[static_cast<std::size_t>(j)] - m.upper[static_cast<std::size_t>(j)]});
  s.lpInfeas = violation;
}

}  // namespace

bool solveDirectFit(Model& m, bool proven, int& rc, const std::function<int(Model&, bool)>& solve) {
  // A fit has a square at least, so a model of kMaxCopyColumns columns is refused before
  // its objective is read (the operands of a long list take some megabytes).
  if (CopyInSolve::active() || !proven || m.convexity != 1 || m.nVars <= 0 ||
      m.nVars >= kMaxCopyColumns || !linearEquations(m))
    return false;
  Model e;
  {  // the operands are let go before the copy is solved
    ObjectiveReader reader(m);
    if (!reader.read() || m.nVars + static_cast<int>(reader.squares().size()) > kMaxCopyColumns ||
        fallsAlongFlatRay(m))
      return false;
    if (!residualCopy(m, reader, e)) return false;
  }
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  fixImplied(e);
  if (!freeOrFixed(e)) return false;
  // Squares of the sense's sign over linear rows: the copy is convex as the model is.
  e.convexity = 1;
  Relay relay(m, e);
  {
    CopyInSolve inCopy;
    rc = solve(e, proven);
  }
  mapBack(m, e);
  return true;
}

}  // namespace qorda
