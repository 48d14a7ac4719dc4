// Models solved with their columns in the units their functions read them in (see
// nlp_column_units.h). Rows @EXP( X / 1E-4) <= 12 with X started at 1.23 (exp(12345)
// past the largest number) or at 0, where the local solver's first step of 0.008 went
// 80 units out, ended "locally infeasible" with infeasibilities of 1e35; the same model
// written in Y = X / 1E-4 is claimed in 10 iterations. The copy reads each such column
// as unit * y and multiplies each nonlinear row of a side far from 1 by a power of 2
// near its inverse: powers of 2 change no digit of the model's numbers.
#include "nlp_column_units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "claim_rows.h"
#include "copy_guard.h"
#include "eval.h"
#include "flat_stop.h"
#include "gop_expr.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

struct ColumnUnitsCopy {};
using CopyInColumnUnits = CopyGuard<ColumnUnitsCopy>;

// A unit or a row's size within this factor of 1 is left as it is.
constexpr double kUnitsOff = 8.0;
// A column read by a function in units within this factor of 1 is left as it is: the
// local solver meets @EXP( -X / 18.34) as written (its claims beside a row of
// coefficients 1e-11 came from runs in the model's own units).
constexpr double kReadUnitsOff = 64.0;
// A start this many units out (1.23 read in units of 1e-4) starts at the box's point
// nearest 0 instead: the exponentials of the copy have no value there.
constexpr double kFarStart = 8.0;
// Progress figures this large stand for no value yet (1e30, 1e307).
constexpr double kNoValue = 1e29;

double powerOfTwoNear(double v) { return std::exp2(std::round(std::log2(v))); }

// Whether a function's shape depends on the unit of its argument: an exponential, a
// logarithm, a root or a power that is not a whole number (x^2 of x - p reads x in
// the data's units, whatever they are).
bool readsUnits(const gop::Univariate& f) {
  switch (f.kind) {
    case OP_EXP: case OP_LN: case OP_LOG10: case OP_SQRT: case OP_SINH: case OP_COSH: case OP_TANH:
      return true;
    case gop::kUniPow:
      return std::isfinite(f.p) && f.p != std::round(f.p);
    default:
      return false;
  }
}

// The coefficients of node k of e when it is affine in the columns (sums, negations,
// products and quotients with numbers), added into coef as w times them; false when it
// is not affine. Walked with a stack: an argument may be a long sum.
bool affineCoefs(const gop::Expr& e, int k, std::vector<std::pair<int, double>>& coef) {
  std::vector<std::pair<int, double>> stack{{k, 1.0}};
  while (!stack.empty()) {
    const auto [at, w] = stack.back();
    stack.pop_back();
    const gop::Node& n = e.nodes[static_cast<std::size_t>(at)];
    const int* c = e.children(at);
    auto value = [&](int i) { return e.nodes[static_cast<std::size_t>(c[i])].value; };
    auto isConst = [&](int i) { return e.nodes[static_cast<std::size_t>(c[i])].form == gop::kConst; };
    switch (n.form) {
      case gop::kConst: continue;
      case gop::kVar: coef.emplace_back(n.col, w); continue;
      case gop::kLinear: break;
      default: return false;
    }
    if (n.op == OP_PLUS) stack.insert(stack.end(), {{c[0], w}, {c[1], w}});
    else if (n.op == OP_MINUS) stack.insert(stack.end(), {{c[0], w}, {c[1], -w}});
    else if (n.op == OP_NEGATE) stack.emplace_back(c[0], -w);
    else if (n.op == OP_POSATE) stack.emplace_back(c[0], w);
    else if (n.op == OP_MULTIPLY) stack.emplace_back(isConst(0) ? c[1] : c[0], w * value(isConst(0) ? 0 : 1));
    else if (n.op == OP_DIVIDE) stack.emplace_back(c[0], w / value(1));
    else return false;
  }
  return true;
}

// Per column the largest |a| with which a function that reads units takes it in an
// affine argument of the list.
void unitReads(const Model& m, int begin, int length, std::vector<double>& largest) {
  gop::Expr e;
  if (length <= 0 || gop::buildExpr(m.code.data() + begin, length, m.numbers, e) != 0) return;
  std::vector<std::pair<int, double>> coef;
  for (const gop::Node& n : e.nodes) {
    if (n.form != gop::kUni || n.operand < 0 || !readsUnits(n.uni)) continue;
    coef.clear();
    // A power of an absolute value reads its argument's units as the power would.
    int arg = n.operand;
    if (const gop::Node& a = e.nodes[static_cast<std::size_t>(arg)]; a.form == gop::kUni && a.uni.kind == OP_ABS)
      arg = a.operand;
    if (!affineCoefs(e, arg, coef)) continue;
    // Terms of one column are summed first: X / S - X / S reads X not at all.
    std::sort(coef.begin(), coef.end());
    for (std::size_t i = 0; i < coef.size();) {
      const int j = coef[i].first;
      double a = 0.0;
      for (; i < coef.size() && coef[i].first == j; ++i) a += coef[i].second;
      if (j >= 0 && j < m.nVars && std::isfinite(a))
        largest[static_cast<std::size_t>(j)] = std::max(largest[static_cast<std::size_t>(j)], std::fabs(a));
    }
  }
}

// The size of the numbers the columns are measured from in quadratic rows, (x - a)^2
// written out as x^2 - 2 a x + a^2: a is less half a linear coefficient of a column the
// row squares. 0 when there are none, or when they lie far from 0 beside their spread
// (centres moved by 1e6: their rows' sizes are the centres', not the distances').
double quadraticDataSize(const Model& m) {
  double lo = kInf, hi = -kInf;
  for (const RowParts& r : m.rows) {
    if (r.quad.empty()) continue;
    for (std::size_t k = 0; k < r.cols.size(); ++k) {
      const int j = r.cols[k];
      const bool squared = std::any_of(r.quad.begin(), r.quad.end(), [j](const QTerm& t) { return t.a == j && t.b == j; });
      if (!squared || !std::isfinite(r.coefs[k])) continue;
      lo = std::min(lo, -r.coefs[k] / 2);
      hi = std::max(hi, -r.coefs[k] / 2);
    }
  }
  const double size = std::max(std::fabs(lo), std::fabs(hi));
  if (!(lo <= hi) || !std::isfinite(size) || hi - lo < size / kUnitsOff) return 0.0;
  return size;
}

// One unit for every column of a model of quadratic rows measured from small data (the
// distances of points 1e-3 apart in cone rows ( X - PX)^2 + ( Y - PY)^2 <= D^2, where
// rows of size 1e-6 held only to the local solver's absolute tolerance 1e-8 and ended
// "locally infeasible"): the power of 2 near the data's size, when below 1/8.
std::vector<double> quadraticUnits(const Model& m) {
  if (!modelQuadratic(m)) return {};
  const bool rows = std::any_of(m.rows.begin(), m.rows.end(), [](const RowParts& r) { return !r.quad.empty(); });
  const double size = quadraticDataSize(m);
  if (!rows || !(size > 0.0) || !std::isfinite(size)) return {};
  const double u = powerOfTwoNear(size);
  // Large data are left as they are: their rows' sizes may be a far centre's (circles
  // about 1e6), which no uniform unit brings near 1.
  if (!(u > 0.0) || !std::isfinite(u) || u >= 1.0 / kUnitsOff) return {};
  return std::vector<double>(static_cast<std::size_t>(m.nVars), u);
}

// A row's size in the copy's units: the largest of its side and its coefficients
// times their columns' units.
double rowSizeInUnits(const RowParts& r, const std::vector<double>& unit) {
  double size = std::fabs(r.constant);
  for (std::size_t k = 0; k < r.cols.size(); ++k)
    size = std::max(size, std::fabs(r.coefs[k]) * unit[static_cast<std::size_t>(r.cols[k])]);
  for (const QTerm& t : r.quad)
    size = std::max(size, std::fabs(t.coef) * unit[static_cast<std::size_t>(t.a)] * unit[static_cast<std::size_t>(t.b)]);
  return size;
}

// The power of 2 the copy multiplies a linear or quadratic objective by: near the
// inverse of its largest term in the copy's units where that lies off 1 by more than
// a factor of 8 (weights of 1e-6 on distances of 1e-3 left an objective of 1e-9, below
// the local solver's tests), else 1.
double objectiveUnit(const Model& m, const std::vector<double>& unit) {
  if (m.objective.nonlinear) return 1.0;
  RowParts terms = m.objective;
  terms.constant = 0.0;
  const double size = rowSizeInUnits(terms, unit);
  if (!(size > 0.0) || !std::isfinite(size) || (size >= 1.0 / kUnitsOff && size <= kUnitsOff)) return 1.0;
  const double f = powerOfTwoNear(1.0 / size);
  return f > 0.0 && std::isfinite(f) ? f : 1.0;
}

// A column's value in the copy's units; infinite bounds stay.
double inUnits(double v, double unit) { return std::isinf(v) || std::fabs(v) >= kInf ? v : v / unit; }

// The list with each measured column read as unit * y and the whole times factor.
std::vector<int> rewrittenList(const int* code, int length, const std::vector<int>& unitNumber, int factorNumber) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(length) + 16);
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    out.push_back(op);
    if (!takesOperand(op) || ip + 1 >= length) continue;
    const int w = code[++ip];
    out.push_back(w);
    if (op == OP_PUSHVAR && w >= 0 && static_cast<std::size_t>(w) < unitNumber.size() && unitNumber[w] >= 0)
      out.insert(out.end(), {OP_PUSHNUM, unitNumber[static_cast<std::size_t>(w)], OP_MULTIPLY});
  }
  if (factorNumber >= 0) out.insert(out.end(), {OP_PUSHNUM, factorNumber, OP_MULTIPLY});
  return out;
}

void unitsCopy(const Model& m, const std::vector<double>& unit, const std::vector<double>& factor, double objective,
               Model& e) {
  e = solvableCopy(m);
  e.convexity = 0;
  e.code.clear();
  auto number = [&e](double v) {
    e.numbers.push_back(v);
    return static_cast<int>(e.numbers.size() - 1);
  };
  std::vector<int> unitNumber(unit.size(), -1);
  for (std::size_t j = 0; j < unit.size(); ++j)
    if (unit[j] != 1.0) unitNumber[j] = number(unit[j]);
  auto add = [&](int begin, int length, double f) {
    const int at = static_cast<int>(e.code.size());
    const std::vector<int> list = rewrittenList(m.code.data() + begin, length, unitNumber, f != 1.0 ? number(f) : -1);
    e.code.insert(e.code.end(), list.begin(), list.end());
    return std::make_pair(at, static_cast<int>(list.size()));
  };
  std::tie(e.objBegin, e.objLength) = add(m.objBegin, m.objLength, objective);
  for (std::size_t i = 0; i < static_cast<std::size_t>(m.nCons); ++i)
    std::tie(e.rowBegin[i], e.rowLength[i]) = add(m.rowBegin[i], m.rowLength[i], factor[i]);
  for (std::size_t j = 0; j < unit.size(); ++j) {
    e.lower[j] = inUnits(m.lower[j], unit[j]);
    e.upper[j] = inUnits(m.upper[j], unit[j]);
    if (j >= e.start.size()) continue;
    e.start[j] = inUnits(e.start[j], unit[j]);
    if (unit[j] != 1.0 && !(std::fabs(e.start[j]) <= kFarStart))
      e.start[j] = std::clamp(0.0, e.lower[j], std::max(e.lower[j], e.upper[j]));
  }
}

// The copy's objective value in m's units; figures of no value yet (1e30) stay.
double objectiveBack(double v, double objective) { return std::fabs(v) < kNoValue ? v / objective : v; }

// The copy's solution in m's columns and rows: x = unit * y, a row's multiplier times
// its factor over the objective's, a reduced cost over its column's unit and the
// objective's factor, slacks and objective measured anew.
void mapBack(Model& m, const Model& e, const std::vector<double>& unit, const std::vector<double>& factor,
             double objective) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  for (auto* x : {&s.x, &s.mx})
    for (std::size_t j = 0; j < x->size() && j < unit.size(); ++j) (*x)[j] *= unit[j];
  for (auto* y : {&s.y, &s.my})
    for (std::size_t i = 0; i < y->size() && i < factor.size(); ++i) (*y)[i] *= factor[i] / objective;
  for (auto* d : {&s.d, &s.md})
    for (std::size_t j = 0; j < d->size() && j < unit.size(); ++j) (*d)[j] /= unit[j] * objective;
  if (s.haveGopBound) s.gopBound /= objective;
  s.mipBound = objectiveBack(s.mipBound, objective);
  for (double* v : {&m.progress.best, &m.progress.bound}) *v = objectiveBack(*v, objective);
  if (s.haveLp) measurePoint(m, s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measurePoint(m, s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

// A point of the copy that, taken back, breaks a row of m by more than this share of
// the row's size is no point of m.
constexpr double kBreachShare = 1e-6;

// A claim's point held on its rows breaks none by more than this share of its size.
constexpr double kHeldShare = 1e-10;
// A row's slope this small beside its terms' is none: the row's multiplier says nothing.
constexpr double kFlatSlopeShare = 1e-9;

// Whether some quadratic row holds as an equation at x with no slope there (the apex
// of a cone row: D = 0 and the point on its data point). The local solver's multipliers
// prove nothing there, and it stopped at a data point 50% above the least sum of
// distances, each cone row holding exactly.
bool activeRowWithoutSlope(const Model& m, const std::vector<double>& x, const std::vector<double>& slack) {
  std::vector<double> slope(x.size(), 0.0), size(x.size(), 0.0);
  for (std::size_t i = 0; i < m.rows.size() && i < slack.size(); ++i) {
    const RowParts& r = m.rows[i];
    if (r.quad.empty() || r.nonlinear || m.rowType[i] == 'N') continue;
    std::fill(slope.begin(), slope.end(), 0.0);
    std::fill(size.begin(), size.end(), 0.0);
    auto add = [&](int j, double v) {
      slope[static_cast<std::size_t>(j)] += v;
      size[static_cast<std::size_t>(j)] = std::max(size[static_cast<std::size_t>(j)], std::fabs(v));
    };
    for (std::size_t k = 0; k < r.cols.size(); ++k) add(r.cols[k], r.coefs[k]);
    for (const QTerm& t : r.quad) {
      add(t.a, t.coef * x[static_cast<std::size_t>(t.b)]);
      add(t.b, t.coef * x[static_cast<std::size_t>(t.a)]);
    }
    double most = 0.0, scale = 0.0;
    for (std::size_t j = 0; j < x.size(); ++j) most = std::max(most, std::fabs(slope[j])), scale = std::max(scale, size[j]);
    const double value = std::fabs(slack[i]);
    if (scale > 0.0 && most <= kFlatSlopeShare * scale && value <= kFlatSlopeShare * scale * (1.0 + std::fabs(rhsOf(m, static_cast<int>(i)))))
      return true;
  }
  return false;
}

// Newton steps that move a point onto the rows it breaks, one row at a time along the
// row's gradient in the columns inside their bounds, while the largest breach (as a
// share of the rows' sizes) falls.
constexpr int kPullRounds = 8;

// One step of x along row i's gradient to where its linear part meets the side; false
// when the row has no value or no slope at x.
bool stepOntoRow(const Model& m, int i, std::vector<double>& x) {
  const std::size_t k = static_cast<std::size_t>(i);
  Tape tape;
  if (tape.record(m.code.data() + m.rowBegin[k], m.rowLength[k], m.numbers, x.data(), userOf(m), false) != 0)
    return false;
  const double v = tape.value();  // the row's value less its side
  const char t = m.rowType[k];
  if (!std::isfinite(v) || (t == 'L' && v <= 0.0) || (t == 'G' && v >= 0.0)) return true;
  std::vector<double> grad(x.size(), 0.0);
  tape.gradient(1.0, grad.data());
  double norm = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    const bool inside = x[j] > m.lower[j] && x[j] < m.upper[j];
    if (!inside || !std::isfinite(grad[j])) grad[j] = 0.0;
    norm += grad[j] * grad[j];
  }
  if (!(norm > 0.0) || !std::isfinite(norm)) return false;
  for (std::size_t j = 0; j < x.size(); ++j) x[j] = std::clamp(x[j] - v * grad[j] / norm, m.lower[j], m.upper[j]);
  return true;
}

// x moved onto the rows it breaks by Newton steps while that lowers its largest breach;
// the breach of the point kept.
double pullOntoRows(const Model& m, const std::vector<double>& factor, std::vector<double>& x) {
  double breach = rowBreachShare(m, x, factor);
  for (int round = 0; round < kPullRounds && breach > 0.0; ++round) {
    std::vector<double> at = x;
    for (int i = 0; i < m.nCons; ++i)
      if (!stepOntoRow(m, i, at)) return breach;
    const double now = rowBreachShare(m, at, factor);
    if (!(now < breach)) break;
    x = std::move(at);
    breach = now;
  }
  return breach;
}

// A claim whose point, moved onto its rows, moved its objective by more than this share
// of it was made off them (at the apex of a cone row ( X - PX)^2 + ( Y - PY)^2 <= D^2 with
// D = 0 the local solver's relaxation of a row by 1e-8 let the point lie 1e-4 from the
// apex, its distances 1e-4 below the optimum's).
constexpr double kClaimMoveShare = 1e-7;

// A claim or a point whose rows, taken back, break their own size is no answer: the
// status says so and the point stays for the report. A claim off its rows is moved onto
// them, and stands only where that left its objective as it was (a proven one that does
// not is kept as feasible, and rc says why); a local one at a row without a slope is
// only a point.
void holdRowsInOwnUnits(Model& m, const std::vector<double>& factor, int& status, int& rc) {
  Solution& s = m.sol;
  if (!s.haveLp || s.x.size() != static_cast<std::size_t>(m.nVars)) return;
  const bool point = solvedStatus(status) || status == QORDA_STATUS_FEASIBLE;
  if (!point) return;
  double breach = rowBreachShare(m, s.x, factor);
  if (breach > 0.0) {
    std::vector<double> x = s.x;
    const double before = s.lpObjective;
    if (!pointOntoRows(m, m.lower, m.upper, x)) x = s.x;
    const double after = pullOntoRows(m, factor, x);
    if (after < breach) {
      s.x = std::move(x);
      measurePoint(m, s.x, s.slack, s.lpInfeas, s.lpObjective);
      m.progress.objective = s.lpObjective;
      breach = after;
    }
    const double moved = std::fabs(s.lpObjective - before);
    const bool held = breach <= kHeldShare &&
                      moved <= kClaimMoveShare * std::max(std::fabs(before), std::fabs(s.lpObjective));
    if (solvedStatus(status) && !held) {
      if (status == QORDA_STATUS_OPTIMAL && rc == QORDA_OK) rc = flatStopped(m, FlatStop::kOpenGap);
      status = QORDA_STATUS_FEASIBLE;
    }
  }
  if (status == QORDA_STATUS_LOCAL_OPT && activeRowWithoutSlope(m, s.x, s.slack)) status = QORDA_STATUS_FEASIBLE;
  if (breach > kBreachShare) status = QORDA_STATUS_LOCAL_INFEAS;
  s.lpStatus = m.progress.status = status;
}

}  // namespace

std::vector<double> nlpColumnUnits(const Model& m) {
  if (m.nVars <= 0 || integerCount(m) > 0 || hasSetsOrSemicontinuous(m)) return {};
  std::vector<double> largest(static_cast<std::size_t>(m.nVars), 0.0);
  if (m.objective.nonlinear) unitReads(m, m.objBegin, m.objLength, largest);
  for (int i = 0; i < m.nCons; ++i)
    if (m.rows[static_cast<std::size_t>(i)].nonlinear)
      unitReads(m, m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)], largest);
  std::vector<double> unit(largest.size(), 1.0);
  bool off = false;
  for (std::size_t j = 0; j < unit.size(); ++j) {
    if (!(largest[j] > 0.0) || !std::isfinite(largest[j])) continue;
    const double u = powerOfTwoNear(1.0 / largest[j]);
    if (!(u > 0.0) || !std::isfinite(u) || (u >= 1.0 / kReadUnitsOff && u <= kReadUnitsOff)) continue;
    unit[j] = u;
    off = true;
  }
  return off ? unit : std::vector<double>{};
}

std::vector<double> nlpRowUnits(const Model& m, const std::vector<double>& unit) {
  std::vector<double> factor(static_cast<std::size_t>(m.nCons), 1.0);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    if (!r.nonlinear && r.quad.empty()) continue;
    // A nonlinear row by its side; a quadratic one by its terms in the copy's units.
    const double side = r.nonlinear ? std::fabs(rhsOf(m, i)) : rowSizeInUnits(r, unit);
    if (!(side > 0.0) || !std::isfinite(side) || (side >= 1.0 / kUnitsOff && side <= kUnitsOff)) continue;
    const double f = powerOfTwoNear(1.0 / side);
    if (f > 0.0 && std::isfinite(f)) factor[static_cast<std::size_t>(i)] = f;
  }
  return factor;
}

double rowBreachShare(const Model& m, const std::vector<double>& x, const std::vector<double>& rowFactor) {
  std::vector<double> slack;
  double violation = 0.0;
  rowSlacks(m, x, slack, violation);
  if (!std::isfinite(violation)) return violation;
  double share = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const char t = m.rowType[k];
    const double v = slack[k];  // side less the row's value
    const double breach = t == 'L' ? -v : t == 'G' ? v : t == 'E' ? std::fabs(v) : 0.0;
    if (!(breach > 0.0)) continue;
    double size = std::fabs(rhsOf(m, i));
    if (k < rowFactor.size() && rowFactor[k] > 0.0) size = std::max(size, 1.0 / rowFactor[k]);
    share = std::max(share, size > 0.0 ? breach / size : breach);
  }
  return share;
}

bool solveInColumnUnits(Model& m, bool proven, int& rc, int& status, const std::function<int(Model&, bool)>& solve) {
  if (CopyInColumnUnits::active()) return false;
  // Exponentials' units serve proven convex models, whose point the copy must find; a
  // model searched for local optima keeps its own runs. A proven convex quadratic model
  // has copies of its own (rows_scaled_copy).
  std::vector<double> unit = proven ? nlpColumnUnits(m) : std::vector<double>{};
  if (unit.empty() && !proven) unit = quadraticUnits(m);
  if (unit.empty()) return false;
  const std::vector<double> factor = nlpRowUnits(m, unit);
  const double objective = objectiveUnit(m, unit);
  Model e;
  unitsCopy(m, unit, factor, objective, e);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  const auto value = [objective](double v) { return objectiveBack(v, objective); };
  const auto point = [&unit](std::vector<double>& x) {
    for (std::size_t j = 0; j < x.size() && j < unit.size(); ++j) x[j] *= unit[j];
  };
  MappedRelay relay(m, e, value, point, unit.size());
  // Columns and rows times positive numbers keep every curvature. The copy's own
  // convexity is formed even for a proven model: its claims are checked against a bound
  // only where the copy knows it is convex, and a copy left at 0 had a local stop at a
  // slope of 5e-10 per unit (a logarithm's column 1.8e9 units out) claimed as global.
  const bool rulesHold = checkConvexity(e) == QORDA_OK;
  if (proven && !rulesHold) e.convexity = m.convexity;
  const bool convex = proven || rulesHold;
  {
    CopyInColumnUnits inCopy;
    rc = solve(e, convex);
  }
  mapBack(m, e, unit, factor, objective);
  holdRowsInOwnUnits(m, factor, status, rc);
  return true;
}

}  // namespace qorda
