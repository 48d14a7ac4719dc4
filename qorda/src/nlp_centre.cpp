// Quadratic rows about far centres: the centres read from the analysed rows, the model
// copied with its columns moved to them, solved so and its solution mapped back.
#include "nlp_centre.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

// The copy is solved when some row's constant moved to the centres is at most this
// share of the expanded one: the expansion lost that many digits of the row's side, more
// than the checks on the expanded row allow for its constant's rounding. A row whose
// moved constant is 0 has no side to lose (X^2 + Y^2 <= (1 - R)^2 about R = 1).
constexpr double kCancelShare = 1e-6;

// Whether row r squares column j alone: a term a x_j^2, no product of x_j with another
// column, and a linear term. a and b get the two coefficients.
bool squaresAlone(const RowParts& r, int j, double& a, double& b) {
  a = 0.0;
  for (const QTerm& q : r.quad) {
    if ((q.a == j) != (q.b == j)) return false;
    if (q.a == j) a += q.coef;
  }
  b = 0.0;
  for (std::size_t t = 0; t < r.cols.size(); ++t)
    if (r.cols[t] == j) b += r.coefs[t];
  return a != 0.0 && b != 0.0;
}

bool centredRow(const Model& m, int i) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  return m.rowType[static_cast<std::size_t>(i)] != 'N' && !r.nonlinear && !r.quad.empty() && r.constant != 0.0;
}

// The lists with each push of a moved column j followed by a push of its shift (the
// number at base + j) and a sum; begins and lengths of the rows in the new code.
bool shiftedLists(const Model& m, const std::vector<double>& shift, int base, Model& out) {
  out.code.clear();
  auto copy = [&](int begin, int length) {
    const int* code = m.code.data() + begin;
    for (int ip = 0; ip < length; ++ip) {
      const int op = code[ip];
      out.code.push_back(op);
      if (op == OP_NOOP) continue;
      if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
        if (ip + 1 >= length) return false;
        const int k = code[++ip];
        out.code.push_back(k);
        if (op == OP_PUSHVAR && k >= 0 && k < m.nVars && shift[static_cast<std::size_t>(k)] != 0.0)
          out.code.insert(out.code.end(), {OP_PUSHNUM, base + k, OP_PLUS});
        continue;
      }
      const int n = arityOf(op);
      if (n == kArityUnsupported) return false;
      if (n == kArityOperand) {
        if (ip + 1 >= length) return false;
        out.code.push_back(code[++ip]);
      }
    }
    return true;
  };
  out.objBegin = 0;
  if (!copy(m.objBegin, m.objLength)) return false;
  out.objLength = static_cast<int>(out.code.size());
  for (int i = 0; i < m.nCons; ++i) {
    const int begin = static_cast<int>(out.code.size());
    if (!copy(m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)])) return false;
    out.rowBegin[static_cast<std::size_t>(i)] = begin;
    out.rowLength[static_cast<std::size_t>(i)] = static_cast<int>(out.code.size()) - begin;
  }
  return true;
}

void moveColumns(std::vector<double>& v, const std::vector<double>& shift, bool bound) {
  for (std::size_t j = 0; j < v.size() && j < shift.size(); ++j)
    if (!bound || std::fabs(v[j]) < kInf) v[j] -= shift[j];
}

// Whether the copy's rows keep their sides where the model's expansion lost them.
bool cancelsLess(const Model& m, const Model& e) {
  for (int i = 0; i < m.nCons; ++i) {
    const double moved = std::fabs(e.rows[static_cast<std::size_t>(i)].constant);
    if (centredRow(m, i) && moved > 0.0 && moved <= kCancelShare * std::fabs(m.rows[static_cast<std::size_t>(i)].constant))
      return true;
  }
  return false;
}

// Marks a thread's solve of a moved copy while it runs: the copy is never moved again
// (its rows may name other centres, and moving to them and back would not end).
class CopyInSolve {
 public:
  CopyInSolve() { ++depth(); }
  ~CopyInSolve() { --depth(); }
  CopyInSolve(const CopyInSolve&) = delete;
  CopyInSolve& operator=(const CopyInSolve&) = delete;
  static bool active() { return depth() > 0; }

 private:
  static int& depth() {
    thread_local int d = 0;
    return d;
  }
};

// The copy's solution as the model's: the columns moved back (within their bounds), the
// rows, infeasibility and objective from the model's own lists.
void mapBack(Model& m, const Model& e, const std::vector<double>& shift) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  auto measure = [&](std::vector<double>& x, std::vector<double>& slack, double& infeas, double& objective) {
    if (x.size() != static_cast<std::size_t>(m.nVars)) return;
    for (int j = 0; j < m.nVars; ++j)
      x[j] = std::clamp(x[j] + shift[static_cast<std::size_t>(j)], m.lower[j], std::max(m.lower[j], m.upper[j]));
    double violation = 0.0;
    rowSlacks(m, x, slack, violation);
    for (int j = 0; j < m.nVars; ++j) violation = std::max({violation, m.lower[j] - x[j], x[j] - m.upper[j]});
    infeas = violation;
    Tape tape;
    if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) == 0)
      objective = tape.value();
  };
  if (s.haveLp) measure(s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measure(s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

// Incumbents of the copy reach the caller's callback at the model's point.
class MovedIncumbents {
 public:
  MovedIncumbents(Model& outer, Model& inner, const std::vector<double>& shift)
      : outer_(outer), inner_(inner), cb_(outer.cb), shift_(shift) {
    if (!cb_.mip) return;
    inner.cb.mip = incumbent;
    inner.cb.mipData = this;
  }
  MovedIncumbents(const MovedIncumbents&) = delete;
  MovedIncumbents& operator=(const MovedIncumbents&) = delete;

 private:
  static int incumbent(KXmodel h, void* data, double objective, double* x) {
    auto* r = static_cast<MovedIncumbents*>(data);
    r->outer_.progress = r->inner_.progress;
    std::vector<double> point(x, x + r->shift_.size());
    for (std::size_t j = 0; j < point.size(); ++j) point[j] += r->shift_[j];
    return r->cb_.mip(h, r->cb_.mipData, objective, point.data());
  }
  Model& outer_;
  const Model& inner_;
  Callbacks cb_;
  const std::vector<double>& shift_;
};

}  // namespace

std::vector<double> rowCentres(const Model& m) {
  std::vector<double> shift(static_cast<std::size_t>(m.nVars), 0.0);
  std::vector<char> disagree(static_cast<std::size_t>(m.nVars), 0);
  bool any = false;
  for (int i = 0; i < m.nCons; ++i) {
    if (!centredRow(m, i)) continue;
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    for (const int j : r.cols) {
      double a = 0.0, b = 0.0;
      if (isIntegerType(m.varType[static_cast<std::size_t>(j)]) || !squaresAlone(r, j, a, b)) continue;
      const double c = -b / (2.0 * a);
      double& held = shift[static_cast<std::size_t>(j)];
      if (!std::isfinite(c)) continue;
      if (held != 0.0 && held != c) disagree[static_cast<std::size_t>(j)] = 1;
      held = c;
      any = true;
    }
  }
  for (std::size_t j = 0; j < shift.size(); ++j)
    if (disagree[j]) shift[j] = 0.0;
  if (!any || std::all_of(shift.begin(), shift.end(), [](double v) { return v == 0.0; })) return {};
  return shift;
}

bool centredCopy(const Model& m, const std::vector<double>& shift, Model& out) {
  out = solvableCopy(m);
  const int base = static_cast<int>(m.numbers.size());
  out.numbers.insert(out.numbers.end(), shift.begin(), shift.end());
  if (!shiftedLists(m, shift, base, out)) return false;
  moveColumns(out.lower, shift, true);
  moveColumns(out.upper, shift, true);
  moveColumns(out.start, shift, false);
  return analyzeModel(out, {}) == QORDA_OK;
}

bool solveCentred(Model& m, bool proven, int& rc, const std::function<int(Model&, bool)>& solve) {
  if (CopyInSolve::active() || m.nVars <= 0 || m.nCons <= 0 || hasSetsOrSemicontinuous(m) || integerCount(m) > 0)
    return false;
  const std::vector<double> shift = rowCentres(m);
  if (shift.empty()) return false;
  Model e;
  if (!centredCopy(m, shift, e) || !cancelsLess(m, e)) return false;
  // Moving columns keeps every curvature: the model's verdict holds for the copy.
  e.convexity = m.convexity;
  Relay relay(m, e);
  MovedIncumbents incumbents(m, e, shift);
  {
    CopyInSolve inCopy;
    rc = solve(e, proven);
  }
  mapBack(m, e, shift);
  return true;
}

}  // namespace qorda
