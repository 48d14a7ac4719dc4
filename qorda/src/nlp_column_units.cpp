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

#include "copy_guard.h"
#include "eval.h"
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
// A start this many units out (1.23 read in units of 1e-4) starts at the box's point
// nearest 0 instead: the exponentials of the copy have no value there.
constexpr double kFarStart = 8.0;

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
    if (!affineCoefs(e, n.operand, coef)) continue;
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

// A column's value in the copy's units; infinite bounds stay.
double inUnits(double v, double unit) { return std::isinf(v) || std::fabs(v) >= kInf ? v : v / unit; }

// The list with each measured column read as unit * y and the whole times factor.
std::vector<int> rewrittenList(const int* code, int length, const std::vector<int>& unitNumber, int factorNumber) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(length) + 16);
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    out.push_back(op);
    const bool operand = op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV ||
                         (op != OP_NOOP && arityOf(op) == kArityOperand);
    if (!operand || ip + 1 >= length) continue;
    const int w = code[++ip];
    out.push_back(w);
    if (op == OP_PUSHVAR && w >= 0 && static_cast<std::size_t>(w) < unitNumber.size() && unitNumber[w] >= 0)
      out.insert(out.end(), {OP_PUSHNUM, unitNumber[static_cast<std::size_t>(w)], OP_MULTIPLY});
  }
  if (factorNumber >= 0) out.insert(out.end(), {OP_PUSHNUM, factorNumber, OP_MULTIPLY});
  return out;
}

void unitsCopy(const Model& m, const std::vector<double>& unit, const std::vector<double>& factor, Model& e) {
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
  std::tie(e.objBegin, e.objLength) = add(m.objBegin, m.objLength, 1.0);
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

// The copy's solution in m's columns and rows: x = unit * y, a row's multiplier times
// its factor, a reduced cost over its column's unit, slacks and objective measured anew.
void mapBack(Model& m, const Model& e, const std::vector<double>& unit, const std::vector<double>& factor) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  for (auto* x : {&s.x, &s.mx})
    for (std::size_t j = 0; j < x->size() && j < unit.size(); ++j) (*x)[j] *= unit[j];
  for (auto* y : {&s.y, &s.my})
    for (std::size_t i = 0; i < y->size() && i < factor.size(); ++i) (*y)[i] *= factor[i];
  for (auto* d : {&s.d, &s.md})
    for (std::size_t j = 0; j < d->size() && j < unit.size(); ++j) (*d)[j] /= unit[j];
  if (s.haveLp) measurePoint(m, s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measurePoint(m, s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

// A point of the copy that, taken back, breaks a row of m by more than this share of
// the row's size is no point of m.
constexpr double kBreachShare = 1e-6;

// A claim or a point whose rows, taken back, break their own size is no answer: the
// status says so and the point stays for the report.
void holdRowsInOwnUnits(Model& m, const std::vector<double>& factor, int& status) {
  Solution& s = m.sol;
  if (!s.haveLp || s.x.size() != static_cast<std::size_t>(m.nVars)) return;
  const bool point = solvedStatus(status) || status == QORDA_STATUS_FEASIBLE;
  if (!point || rowBreachShare(m, s.x, factor) <= kBreachShare) return;
  status = s.lpStatus = m.progress.status = QORDA_STATUS_LOCAL_INFEAS;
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
    if (!(u > 0.0) || !std::isfinite(u) || (u >= 1.0 / kUnitsOff && u <= kUnitsOff)) continue;
    unit[j] = u;
    off = true;
  }
  return off ? unit : std::vector<double>{};
}

std::vector<double> nlpRowUnits(const Model& m) {
  std::vector<double> factor(static_cast<std::size_t>(m.nCons), 1.0);
  for (int i = 0; i < m.nCons; ++i) {
    if (!m.rows[static_cast<std::size_t>(i)].nonlinear) continue;
    const double side = std::fabs(rhsOf(m, i));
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
  const std::vector<double> unit = nlpColumnUnits(m);
  if (unit.empty()) return false;
  const std::vector<double> factor = nlpRowUnits(m);
  Model e;
  unitsCopy(m, unit, factor, e);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  const auto value = [](double v) { return v; };
  const auto point = [&unit](std::vector<double>& x) {
    for (std::size_t j = 0; j < x.size() && j < unit.size(); ++j) x[j] *= unit[j];
  };
  MappedRelay relay(m, e, value, point, unit.size());
  // Columns and rows times positive numbers keep every curvature.
  const bool convex = proven || checkConvexity(e) == QORDA_OK;
  {
    CopyInColumnUnits inCopy;
    rc = solve(e, convex);
  }
  mapBack(m, e, unit, factor);
  holdRowsInOwnUnits(m, factor, status);
  return true;
}

}  // namespace qorda
