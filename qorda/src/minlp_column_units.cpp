// The integer search of a convex quadratic model in columns of size 1. A model whose
// continuous columns are written in unlike sizes (coefficients of 3e6 on one column, of
// 1e-6 on another) leaves the local solver's steps and tolerances, which are absolute,
// unfit for every column at once: with one integer column held at each of its seven
// whole values, not one of the continuous solves was proven, and the search ended
// "Feasible" off the optimum or ran past a minute. The same model with each column
// divided by a power of two near its size is proven at every point. The copy is a change
// of the columns' units only: each coefficient of column j times s_j (a power of two, no
// digit rounds) and its bounds divided by s_j, so rows and objective take the same
// values, and the copy's proofs (optima, bounds, rays, infeasibility) are the model's.
#include "minlp_column_units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "copy_guard.h"
#include "minlp_claim.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {
namespace {

struct ColumnUnitsCopy {};
using CopyInUnits = CopyGuard<ColumnUnitsCopy>;

// Columns whose factor lies within [2^-kSpread, 2^kSpread] of 1 are of like size: no
// copy is made for them alone (a coefficient of 100 beside 1 is no trouble).
constexpr int kSpread = 8;
// A quadratic row of the copy has a size of at least 2^kQuadraticSize.
constexpr int kQuadraticSize = 0;
// Exponents past this are not taken (a coefficient of 1e-300 is no size).
constexpr int kMostExponent = 200;

// A list walked word by word: a coefficient written beside a column (c * X or X * c)
// is told to `coefficient`, every other reading of a column to `column`, every other
// word to `word` (with its operand, if any).
struct ListWalk {
  const int* code;
  int length;
  const std::vector<double>& numbers;

  int at(int i) const { return i >= 0 && i < length ? code[i] : 0; }
  bool number(int k) const { return k >= 0 && static_cast<std::size_t>(k) < numbers.size(); }

  // The column and the number's index of a product c * X or X * c starting at ip; false
  // for anything else.
  bool product(int ip, int& j, int& k) const {
    if (at(ip + 4) != OP_MULTIPLY) return false;
    if (at(ip) == OP_PUSHNUM && at(ip + 2) == OP_PUSHVAR) j = at(ip + 3), k = at(ip + 1);
    else if (at(ip) == OP_PUSHVAR && at(ip + 2) == OP_PUSHNUM) j = at(ip + 1), k = at(ip + 3);
    else return false;
    return number(k) && std::isfinite(numbers[static_cast<std::size_t>(k)]);
  }

  template <class Coefficient, class Column, class Word>
  void run(Coefficient coefficient, Column column, Word word) const {
    for (int ip = 0; ip < length; ++ip) {
      int j = 0, k = 0;
      if (product(ip, j, k)) {
        coefficient(j, k);
        ip += 4;
      } else if (code[ip] == OP_PUSHVAR && ip + 1 < length) {
        column(code[++ip]);
      } else if (takesOperand(code[ip]) && ip + 1 < length) {
        word(code[ip], code[ip + 1], true);
        ++ip;
      } else {
        word(code[ip], 0, false);
      }
    }
  }
};

// Calls f(begin, length) for the objective's list and each row's.
template <class F>
void eachList(const Model& m, F f) {
  f(m.objBegin, m.objLength);
  for (int i = 0; i < m.nCons; ++i) f(m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)]);
}

// Whether m is a proven convex quadratic integer model of columns and rows alone.
bool qualifies(const Model& m, bool proven) {
  if (!proven || !m.loaded || m.convexity != 1 || !modelQuadratic(m) || hasSetsOrSemicontinuous(m)) return false;
  if (!m.linearClamps.empty() || paramInt(m, QORDA_PAR_MIP_USE_HURDLE, 0) != 0) return false;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[static_cast<std::size_t>(j)])) return true;
  return false;
}

// The copy of m in columns y_j = x_j / s_j.
Model copyInUnits(const Model& m, const std::vector<double>& s) {
  Model e = solvableCopy(m);
  e.code.clear();
  std::vector<int> factor(s.size(), -1);  // the number's index of s_j
  auto numberOf = [&e](double v) {
    e.numbers.push_back(v);
    return static_cast<int>(e.numbers.size() - 1);
  };
  for (std::size_t j = 0; j < s.size(); ++j)
    if (s[j] != 1.0) factor[j] = numberOf(s[j]);
  auto add = [&](int begin, int length) {
    const int start = static_cast<int>(e.code.size());
    ListWalk walk{m.code.data() + begin, length, m.numbers};
    auto scaled = [&](int j) { return j >= 0 && static_cast<std::size_t>(j) < s.size() && s[j] != 1.0; };
    walk.run(
        [&](int j, int k) {
          const double c = m.numbers[static_cast<std::size_t>(k)] * (scaled(j) ? s[static_cast<std::size_t>(j)] : 1.0);
          e.code.insert(e.code.end(), {OP_PUSHNUM, numberOf(c), OP_PUSHVAR, j, OP_MULTIPLY});
        },
        [&](int j) {
          e.code.insert(e.code.end(), {OP_PUSHVAR, j});
          if (scaled(j)) e.code.insert(e.code.end(), {OP_PUSHNUM, factor[static_cast<std::size_t>(j)], OP_MULTIPLY});
        },
        [&](int op, int operand, bool hasOperand) {
          e.code.push_back(op);
          if (hasOperand) e.code.push_back(operand);
        });
    return std::make_pair(start, static_cast<int>(e.code.size()) - start);
  };
  std::tie(e.objBegin, e.objLength) = add(m.objBegin, m.objLength);
  for (std::size_t i = 0; i < static_cast<std::size_t>(m.nCons); ++i)
    std::tie(e.rowBegin[i], e.rowLength[i]) = add(m.rowBegin[i], m.rowLength[i]);
  auto inUnits = [](double v, double f) { return std::isinf(v) || std::fabs(v) >= kInf ? v : v / f; };
  for (std::size_t j = 0; j < s.size(); ++j) {
    e.lower[j] = inUnits(m.lower[j], s[j]);
    e.upper[j] = inUnits(m.upper[j], s[j]);
    if (j < e.start.size()) e.start[j] = inUnits(e.start[j], s[j]);
    if (j < e.mipStart.size()) e.mipStart[j] = inUnits(e.mipStart[j], s[j]);
  }
  return e;
}

// A point of the copy in m's columns.
void toModelColumns(std::vector<double>& x, const std::vector<double>& s) {
  for (std::size_t j = 0; j < x.size() && j < s.size(); ++j) x[j] *= s[j];
}

// The copy's solution as m's: columns times s_j, a reduced cost (a rate per unit of
// the copy's column) divided by s_j, a row's dual (a rate per unit of the copy's row,
// r_i of m's) times r_i, rows measured anew in m's own lists.
void mapBack(Model& m, Model& e, const std::vector<double>& s, const std::vector<double>& r) {
  Solution& sol = m.sol;
  sol = std::move(e.sol);
  sol.haveRanges = false;
  for (auto* x : {&sol.x, &sol.mx}) toModelColumns(*x, s);
  for (auto* d : {&sol.d, &sol.md})
    for (std::size_t j = 0; j < d->size() && j < s.size(); ++j) (*d)[j] /= s[j];
  for (auto* y : {&sol.y, &sol.my})
    for (std::size_t i = 0; i < y->size() && i < r.size(); ++i) (*y)[i] *= r[i];
  if (sol.haveLp && sol.x.size() == s.size()) measurePoint(m, sol.x, sol.slack, sol.lpInfeas, sol.lpObjective);
  if (sol.haveMip && sol.mx.size() == s.size())
    measurePoint(m, sol.mx, sol.mslack, sol.mipPrimalInfeas, sol.mipObjective);
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  m.lp.reset();
  m.rangeSource.reset();
}

// The power of two each row of the copy is multiplied by. A linear row all of whose
// coefficients (in the copy's columns) lie below 2^-kSpread, or above 2^kSpread, is
// brought to a largest coefficient near 1: a demand row of terms 1e15 held to the local
// solver's absolute tolerance has no point in double precision. A lowered row is held
// less strictly than the model's own, but every whole point the search takes is moved
// onto its rows in their own units, and the answer is checked there again. A quadratic
// row is brought to a size (its largest coefficient or constant) of at least
// 2^kQuadraticSize: a whole point held to 1e-6 of a row 1E-3 * (...)^2 <= 2E-3 was
// claimed 1e-6 below the optimum, bought by breaking the row by 5e-6 of its size. Empty
// when every factor is 1.
std::vector<double> rowUnits(const Model& e) {
  std::vector<double> r(static_cast<std::size_t>(e.nCons), 1.0);
  bool any = false;
  for (std::size_t i = 0; i < r.size() && i < e.rows.size(); ++i) {
    const RowParts& p = e.rows[i];
    if (p.nonlinear) continue;
    double size = 0.0;
    for (const double c : p.coefs) size = std::max(size, std::fabs(c));
    for (const QTerm& q : p.quad) size = std::max(size, std::fabs(q.coef));
    if (!p.quad.empty()) size = std::max(size, std::fabs(p.constant));
    if (!(size > 0.0) || !std::isfinite(size)) continue;
    const double k = p.quad.empty() ? -std::round(std::log2(size)) : kQuadraticSize - std::floor(std::log2(size));
    const bool change = p.quad.empty() ? std::fabs(k) >= kSpread : k >= 1;
    if (!change || std::fabs(k) > kMostExponent) continue;
    r[i] = std::ldexp(1.0, static_cast<int>(k));
    any = true;
  }
  return any ? r : std::vector<double>{};
}

// Each row's list of e multiplied by its factor, and the parts analysed again.
void scaleRows(Model& e, const std::vector<double>& r) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] == 1.0) continue;
    const std::vector<int> list(e.code.begin() + e.rowBegin[i], e.code.begin() + e.rowBegin[i] + e.rowLength[i]);
    e.numbers.push_back(r[i]);
    e.rowBegin[i] = static_cast<int>(e.code.size());
    e.code.insert(e.code.end(), list.begin(), list.end());
    e.code.insert(e.code.end(), {OP_PUSHNUM, static_cast<int>(e.numbers.size() - 1), OP_MULTIPLY});
    e.rowLength[i] = static_cast<int>(e.code.size()) - e.rowBegin[i];
  }
  if (analyzeModel(e, {}) != QORDA_OK) e.convexity = 0;  // the caller then leaves the copy
}

// The size of a linear row's terms that it shows of itself: the geometric mean (log2) of
// its side and of its integer columns' coefficients (a whole column is of size 1); false
// when it has neither.
bool rowAnchor(const Model& m, const RowParts& r, double& anchor) {
  double sum = 0.0;
  int count = 0;
  const auto add = [&](double v) {
    if (v != 0.0 && std::isfinite(v)) sum += std::log2(std::fabs(v)), ++count;
  };
  add(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t)
    if (isIntegerType(m.varType[static_cast<std::size_t>(r.cols[t])])) add(r.coefs[t]);
  if (count == 0) return false;
  anchor = sum / count;
  return true;
}

// A continuous column read alone in a linear row (coefficient 1) takes that row's size
// as its own where the row shows one: outputs written in units of 1e15 beside whole
// switches, P <= 2E15 * U and P1 + P2 = 1.29E15, are of size 1e15, not of the size the
// objective's cost per unit (2.4E-9) alone suggests, and a copy that left them at 1e6
// held its demand rows to an absolute tolerance of terms 1e15, which no run met.
void takeAlone(const Model& m, std::vector<double>& sum, std::vector<int>& count) {
  for (int i = 0; i < m.nCons && static_cast<std::size_t>(i) < m.rows.size(); ++i) {
    const RowParts& r = m.rows[static_cast<std::size_t>(i)];
    double anchor = 0.0;
    if (!r.linear() || m.rowType[static_cast<std::size_t>(i)] == 'N' || !rowAnchor(m, r, anchor)) continue;
    for (std::size_t t = 0; t < r.cols.size(); ++t) {
      const std::size_t j = static_cast<std::size_t>(r.cols[t]);
      if (std::fabs(r.coefs[t]) != 1.0 || isIntegerType(m.varType[j])) continue;
      sum[j] -= anchor;  // a coefficient of 1 / anchor
      ++count[j];
    }
  }
}

// The copy's claim in m's own rows: its point, mapped back, moved onto any row it misses
// in the row's own units (integer columns held) and claimed only where it then holds
// every row within 1e-7 of its bound; else it is kept as a feasible point.
void holdWholeClaim(Model& m, int& status) {
  Solution& sol = m.sol;
  if (status != QORDA_STATUS_OPTIMAL || !sol.haveMip || sol.mx.size() != static_cast<std::size_t>(m.nVars)) return;
  std::vector<double> x = sol.mx;
  if (wholePointOntoRows(m, x) && x != sol.mx) {
    sol.mx = std::move(x);
    measurePoint(m, sol.mx, sol.mslack, sol.mipPrimalInfeas, sol.mipObjective);
  }
  if (wholeClaimStands(m, 0.0, claimRelativeGap(paramDouble(m, QORDA_PAR_MIP_RELGAP, 1e-6)))) return;
  status = sol.mipStatus = m.progress.status = QORDA_STATUS_FEASIBLE;
}

}  // namespace

std::vector<double> columnUnits(const Model& m) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  std::vector<double> sum(n, 0.0);
  std::vector<int> count(n, 0);
  // The sizes a list writes its columns in: log2 of each coefficient. A row written
  // small or large as a whole (1E-11 * X + 1E-11 * Y <= 1E-11), its coefficients' mean
  // 2^kSpread or more from 1, has its sizes taken about that mean: it says nothing of its
  // columns' sizes, and is raised itself (rowUnits).
  const auto take = [&](int begin, int length, bool row) {
    std::vector<std::pair<std::size_t, double>> sizes;
    ListWalk walk{m.code.data() + begin, length, m.numbers};
    walk.run(
        [&](int j, int k) {
          const double c = std::fabs(m.numbers[static_cast<std::size_t>(k)]);
          if (j >= 0 && static_cast<std::size_t>(j) < n && c > 0.0 && std::isfinite(c))
            sizes.emplace_back(static_cast<std::size_t>(j), std::log2(c));
        },
        [](int) {}, [](int, int, bool) {});
    double mean = 0.0;
    for (const auto& [j, e] : sizes) mean += e;
    mean = sizes.empty() ? 0.0 : mean / static_cast<double>(sizes.size());
    if (!row || std::fabs(mean) < kSpread) mean = 0.0;
    for (const auto& [j, e] : sizes) {
      sum[j] += e - mean;
      ++count[j];
    }
  };
  take(m.objBegin, m.objLength, false);
  for (int i = 0; i < m.nCons; ++i)
    take(m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)], true);
  takeAlone(m, sum, count);
  std::vector<double> s(n, 1.0);
  bool unlike = false;
  for (std::size_t j = 0; j < n; ++j) {
    if (isIntegerType(m.varType[j]) || count[j] == 0) continue;
    const double e = -std::round(sum[j] / count[j]);
    if (!(std::fabs(e) <= kMostExponent)) continue;
    s[j] = std::ldexp(1.0, static_cast<int>(e));
    unlike = unlike || std::fabs(e) >= kSpread;
  }
  return unlike ? s : std::vector<double>{};
}

bool solveInColumnUnits(Model& m, bool proven, int& rc, int& status,
                        const std::function<int(Model&, bool, int&)>& solve) {
  if (CopyInUnits::active() || !qualifies(m, proven)) return false;
  std::vector<double> s = columnUnits(m);
  const bool columns = !s.empty();
  if (!columns) s.assign(static_cast<std::size_t>(m.nVars), 1.0);
  Model e = copyInUnits(m, s);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  const std::vector<double> r = rowUnits(e);
  if (!r.empty()) scaleRows(e, r);
  if ((!columns && r.empty()) || e.convexity != 1 || !modelQuadratic(e)) return false;
  {
    const auto value = [](double v) { return v; };
    const auto point = [&s](std::vector<double>& x) { toModelColumns(x, s); };
    MappedRelay relay(m, e, value, point, static_cast<std::size_t>(m.nVars));
    CopyInUnits inCopy;
    rc = solve(e, proven, status);
  }
  mapBack(m, e, s, r);
  holdWholeClaim(m, status);
  return true;
}

}  // namespace qorda

