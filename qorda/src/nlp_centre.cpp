// Quadratic rows about far centres: the centres read from the analysed rows, the model
// copied with its columns moved to them, solved so and its solution mapped back.
#include "nlp_centre.h"

#include <algorithm>
#include <cmath>

#include "copy_guard.h"
#include "dd_arith.h"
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
// A moved column is scaled to a row's radius along it when that lies below this.
constexpr double kSmallRadius = 0x1p-10;
// A scaled column's start is kept within this many radii of the centre.
constexpr double kFarStart = 0x1p10;

// Whether row r's quadratic part squares column j alone: a term a x_j^2 (a into a) and
// no product of x_j with another column.
bool squareAlone(const RowParts& r, int j, double& a) {
  a = 0.0;
  for (const QTerm& q : r.quad) {
    if ((q.a == j) != (q.b == j)) return false;
    if (q.a == j) a += q.coef;
  }
  return a != 0.0;
}

// Whether row r squares column j alone and has a linear term in it; a and b get the
// two coefficients.
bool squaresAlone(const RowParts& r, int j, double& a, double& b) {
  if (!squareAlone(r, j, a)) return false;
  b = 0.0;
  for (std::size_t t = 0; t < r.cols.size(); ++t)
    if (r.cols[t] == j) b += r.coefs[t];
  return a != 0.0 && b != 0.0;
}

// A quadratic row with a constant, or one whose expansion cancelled its constant to 0
// ((X - 1E-6)^2 <= 1E-12): both name centres.
bool centredRow(const Model& m, int i) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  return m.rowType[static_cast<std::size_t>(i)] != 'N' && !r.nonlinear && !r.quad.empty();
}

// The lists with each push of a moved column j read as its scale times it plus its
// shift (numbers at base + j and base + n + j), and each weighted row's list times its
// weight (the number at base + 2n + i); begins and lengths of the rows in the new code.
bool shiftedLists(const Model& m, const CentreMoves& mv, int base, Model& out) {
  out.code.clear();
  const int n = m.nVars;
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
        if (op != OP_PUSHVAR || k < 0 || k >= n) continue;
        if (mv.scale[static_cast<std::size_t>(k)] != 1.0) out.code.insert(out.code.end(), {OP_PUSHNUM, base + n + k, OP_MULTIPLY});
        if (mv.shift[static_cast<std::size_t>(k)] != 0.0) out.code.insert(out.code.end(), {OP_PUSHNUM, base + k, OP_PLUS});
        continue;
      }
      const int arity = arityOf(op);
      if (arity == kArityUnsupported) return false;
      if (arity == kArityOperand) {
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
    if (mv.weight[static_cast<std::size_t>(i)] != 1.0) out.code.insert(out.code.end(), {OP_PUSHNUM, base + 2 * n + i, OP_MULTIPLY});
    out.rowBegin[static_cast<std::size_t>(i)] = begin;
    out.rowLength[static_cast<std::size_t>(i)] = static_cast<int>(out.code.size()) - begin;
  }
  return true;
}

// Bounds and starts in the copy's columns: (v - shift) / scale; infinite bounds stay.
void moveColumns(std::vector<double>& v, const CentreMoves& mv, bool bound) {
  for (std::size_t j = 0; j < v.size() && j < mv.shift.size(); ++j)
    if (!bound || std::fabs(v[j]) < kInf) v[j] = (v[j] - mv.shift[j]) / mv.scale[j];
}

// The model's column from the copy's, shift + scale u, rounded towards the shift: a
// point inside a small ball about a far centre stays inside it (the nearest double to
// 1e6 - 7.07e-10 may lie a rounding outside).
double movedBack(double shift, double scale, double u) {
  const double step = scale * u;
  const DD exact = twoSum(shift, step);
  if (exact.lo == 0.0 || (exact.lo > 0.0) == (step > 0.0)) return exact.hi;
  return std::nextafter(exact.hi, shift);
}

// Whether the copy's rows keep their sides where the model's expansion lost them (a
// weighted row's constant read at the model's size).
bool cancelsLess(const Model& m, const Model& e, const CentreMoves& mv) {
  for (int i = 0; i < m.nCons; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double moved = std::fabs(e.rows[k].constant) / mv.weight[k];
    if (centredRow(m, i) && moved > 0.0 && moved <= kCancelShare * std::fabs(m.rows[static_cast<std::size_t>(i)].constant))
      return true;
  }
  return false;
}

// Marks a thread's solve of a moved copy while it runs: the copy is never moved again
// (its rows may name other centres, and moving to them and back would not end).
using CopyInSolve = CopyGuard<struct CentredCopy>;

// The copy's solution as the model's: the columns moved back (within their bounds),
// each row's multiplier by its weight and each column's reduced cost by its scale, the
// rows, infeasibility and objective from the model's own lists.
void mapBack(Model& m, const Model& e, const CentreMoves& mv) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  auto measure = [&](std::vector<double>& x, std::vector<double>& slack, double& infeas, double& objective) {
    if (x.size() != static_cast<std::size_t>(m.nVars)) return;
    for (int j = 0; j < m.nVars; ++j) {
      const auto k = static_cast<std::size_t>(j);
      x[k] = std::clamp(movedBack(mv.shift[k], mv.scale[k], x[k]), m.lower[j], std::max(m.lower[j], m.upper[j]));
    }
    measurePoint(m, x, slack, infeas, objective);
  };
  auto reweigh = [](std::vector<double>& v, const std::vector<double>& by, bool divide) {
    for (std::size_t k = 0; k < v.size() && k < by.size(); ++k) v[k] = divide ? v[k] / by[k] : v[k] * by[k];
  };
  reweigh(s.y, mv.weight, false);
  reweigh(s.my, mv.weight, false);
  reweigh(s.d, mv.scale, true);
  reweigh(s.md, mv.scale, true);
  if (s.haveLp) measure(s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measure(s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

// Incumbents of the copy reach the caller's callback at the model's point.
class MovedIncumbents {
 public:
  MovedIncumbents(Model& outer, Model& inner, const CentreMoves& mv)
      : outer_(outer), inner_(inner), cb_(outer.cb), mv_(mv) {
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
    std::vector<double> point(x, x + r->mv_.shift.size());
    for (std::size_t j = 0; j < point.size(); ++j) point[j] = movedBack(r->mv_.shift[j], r->mv_.scale[j], point[j]);
    return r->cb_.mip(h, r->cb_.mipData, objective, point.data());
  }
  Model& outer_;
  const Model& inner_;
  Callbacks cb_;
  const CentreMoves& mv_;
};

// The power of 2 nearest v (v > 0).
double nearestPowerOfTwo(double v) { return std::ldexp(1.0, static_cast<int>(std::lround(std::log2(v)))); }

// Scales and weights for a copy moved by shift alone (e): a moved column that a centred
// row squares alone is scaled to the row's radius along it, sqrt(-K / a) for its moved
// constant K and square's coefficient a, when that lies below kSmallRadius (the least
// over the rows), and such a row is weighted to a constant of size 1. A ball of radius
// 1e-9 then reads as a unit ball: the local solver's absolute tolerances hold its row
// by 1e-8 wherever the point lies within 1e-4 of the centre, and its multiplier of 7e8
// was never settled.
void scaleToRadii(const Model& m, const Model& e, CentreMoves& mv) {
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = e.rows[static_cast<std::size_t>(i)];
    if (!centredRow(m, i) || r.nonlinear || r.constant == 0.0) continue;
    bool scaled = false;
    for (const QTerm& q : r.quad) {
      const auto j = static_cast<std::size_t>(q.a);
      if (q.a != q.b || mv.shift[j] == 0.0) continue;
      double a = 0.0;
      if (!squareAlone(r, q.a, a)) continue;
      const double radius2 = -r.constant / a;
      if (!(radius2 > 0.0 && std::isfinite(radius2) && radius2 < kSmallRadius * kSmallRadius)) continue;
      mv.scale[j] = std::min(mv.scale[j], nearestPowerOfTwo(std::sqrt(radius2)));
      scaled = true;
    }
    if (scaled) mv.weight[static_cast<std::size_t>(i)] = 1.0 / nearestPowerOfTwo(std::fabs(r.constant));
  }
}

// Row i's list replaced by the list of its linear and quadratic parts (appended to the
// code); false for a row with a part of another kind.
bool rowFromParts(Model& e, int i) {
  const RowParts& r = e.rows[static_cast<std::size_t>(i)];
  if (r.nonlinear) return false;
  const int begin = static_cast<int>(e.code.size());
  auto number = [&e](double v) {
    e.code.insert(e.code.end(), {OP_PUSHNUM, static_cast<int>(e.numbers.size())});
    e.numbers.push_back(v);
  };
  number(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    number(r.coefs[t]);
    e.code.insert(e.code.end(), {OP_PUSHVAR, r.cols[t], OP_MULTIPLY, OP_PLUS});
  }
  for (const QTerm& q : r.quad) {
    number(q.coef);
    e.code.insert(e.code.end(), {OP_PUSHVAR, q.a, OP_PUSHVAR, q.b, OP_MULTIPLY, OP_MULTIPLY, OP_PLUS});
  }
  e.rowBegin[static_cast<std::size_t>(i)] = begin;
  e.rowLength[static_cast<std::size_t>(i)] = static_cast<int>(e.code.size()) - begin;
  return true;
}

bool anyScaled(const CentreMoves& mv) {
  return std::any_of(mv.scale.begin(), mv.scale.end(), [](double v) { return v != 1.0; });
}

bool copyMoved(const Model& m, const CentreMoves& mv, Model& out) {
  out = solvableCopy(m);
  const int base = static_cast<int>(m.numbers.size());
  out.numbers.insert(out.numbers.end(), mv.shift.begin(), mv.shift.end());
  out.numbers.insert(out.numbers.end(), mv.scale.begin(), mv.scale.end());
  out.numbers.insert(out.numbers.end(), mv.weight.begin(), mv.weight.end());
  if (!shiftedLists(m, mv, base, out)) return false;
  moveColumns(out.lower, mv, true);
  moveColumns(out.upper, mv, true);
  moveColumns(out.start, mv, false);
  // A start far from the centre in a scaled column (0 against a centre of 1e9 is 1e21
  // radii of 1e-12 out) starts at the centre instead.
  for (std::size_t j = 0; j < out.start.size() && j < mv.scale.size(); ++j)
    if (mv.scale[j] != 1.0 && !(std::fabs(out.start[j]) <= kFarStart)) out.start[j] = 0.0;
  return analyzeModel(out, {}) == QORDA_OK;
}

// The centres that the centred rows with (zeroConstant: without) an expanded constant
// name for the continuous columns marked open: -b / 2a of a column squared alone; a
// column two rows name different centres for is marked in disagree.
void voteCentres(const Model& m, bool zeroConstant, const std::vector<char>& open, std::vector<double>& shift,
                 std::vector<char>& disagree) {
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (!centredRow(m, i) || (r.constant == 0.0) != zeroConstant) continue;
    for (const int j : r.cols) {
      const auto k = static_cast<std::size_t>(j);
      double a = 0.0, b = 0.0;
      if (!open[k] || isIntegerType(m.varType[k]) || !squaresAlone(r, j, a, b)) continue;
      const double c = -b / (2.0 * a);
      if (!std::isfinite(c)) continue;
      if (shift[k] != 0.0 && shift[k] != c) disagree[k] = 1;
      shift[k] = c;
    }
  }
}

}  // namespace

std::vector<double> rowCentres(const Model& m) {
  const auto n = static_cast<std::size_t>(m.nVars);
  std::vector<double> shift(n, 0.0);
  std::vector<char> disagree(n, 0), open(n, 1);
  // Rows whose expansion kept a constant name centres first; one that cancelled its
  // constant to 0 names a centre only for a column no other row placed.
  voteCentres(m, false, open, shift, disagree);
  for (std::size_t j = 0; j < n; ++j) open[j] = shift[j] == 0.0 && !disagree[j];
  voteCentres(m, true, open, shift, disagree);
  for (std::size_t j = 0; j < n; ++j)
    if (disagree[j]) shift[j] = 0.0;
  if (std::all_of(shift.begin(), shift.end(), [](double v) { return v == 0.0; })) return {};
  return shift;
}

bool centredCopy(const Model& m, CentreMoves& mv, Model& out) {
  mv.scale.assign(mv.shift.size(), 1.0);
  mv.weight.assign(static_cast<std::size_t>(m.nCons), 1.0);
  if (!copyMoved(m, mv, out)) return false;
  scaleToRadii(m, out, mv);
  if (!anyScaled(mv)) return true;
  if (!copyMoved(m, mv, out)) return false;
  // A weighted row's list still adds the centre to a column of size 1e-9 and takes it
  // off again, which rounds away a tenth of the column: it is read from its parts.
  bool rewritten = false;
  for (int i = 0; i < m.nCons; ++i)
    if (mv.weight[static_cast<std::size_t>(i)] != 1.0) rewritten = rowFromParts(out, i) || rewritten;
  return !rewritten || analyzeModel(out, {}) == QORDA_OK;
}

bool solveCentred(Model& m, bool proven, int& rc, const std::function<int(Model&, bool)>& solve) {
  if (CopyInSolve::active() || m.nVars <= 0 || m.nCons <= 0 || hasSetsOrSemicontinuous(m) || integerCount(m) > 0)
    return false;
  CentreMoves mv;
  mv.shift = rowCentres(m);
  if (mv.shift.empty()) return false;
  Model e;
  // The copy is solved where the expansion lost a row's side, or where a row holds a
  // column within a small radius of a centre (its side is then tiny beside the local
  // solver's absolute tolerances, however many digits the expansion kept).
  if (!centredCopy(m, mv, e) || !(cancelsLess(m, e, mv) || anyScaled(mv))) return false;
  // Moving columns keeps every curvature: the model's verdict holds for the copy.
  e.convexity = m.convexity;
  Relay relay(m, e);
  MovedIncumbents incumbents(m, e, mv);
  {
    CopyInSolve inCopy;
    rc = solve(e, proven);
  }
  mapBack(m, e, mv);
  return true;
}

}  // namespace qorda
