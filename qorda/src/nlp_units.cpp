// Models of Euclidean norms solved in the units of their data (see nlp_units.h). The
// distances of facility location in units of 1e-3 or 1e-6, or about centres of 1e9,
// sent the local solver to points 1e3 to 1e22 away ("Feasible" 8544.43 for a least sum
// of distances 0.00193); the same models in units of 1 about 0 are claimed. A column
// measured from a number reads as scale * y against that number less the centre, whose
// difference of two data is exact where they lie within a factor of 2 of each other;
// the scales are powers of 2, so dividing the objective by them changes no digit.
#include "nlp_units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>
#include <utility>

#include "copy_guard.h"
#include "eval.h"
#include "model_relay.h"
#include "nlp.h"
#include "nlp_weber.h"
#include "opcodes.h"

namespace qorda {

namespace {

// Progress figures this large stand for no value yet (1e30, 1e307) and stay as they are.
constexpr double kNoValue = 1e29;

struct UnitsCopy {};
using CopyInUnits = CopyGuard<UnitsCopy>;

// Data spread this far below size 1 (a factor) make the move worth a copy; so far about
// 0 at most that many spreads.
constexpr double kUnitsOff = 8.0;
// A measured column's start is kept within this many spreads of the data's centre.
constexpr double kFarStart = 8.0;

// Whether the list holds a square root (sqrt, or a power of 0.5).
bool hasRoot(const int* code, int length, const std::vector<double>& numbers) {
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_SQRT) return true;
    if (op == OP_PUSHNUM && ip + 2 < length && code[ip + 2] == OP_POWER && numbers.size() > static_cast<std::size_t>(code[ip + 1]) &&
        code[ip + 1] >= 0 && numbers[static_cast<std::size_t>(code[ip + 1])] == 0.5)
      return true;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      ++ip;
      continue;
    }
    if (op == OP_NOOP) continue;
    const int n = arityOf(op);
    if (n == kArityUnsupported) return false;
    if (n == kArityOperand) ++ip;
  }
  return false;
}

// The numbers each column is measured from in the list: x - a, a - x, x + a (as -a),
// and a bare column squared (as 0). Read on the words alone; a miss only leaves the
// column's units as they are.
void measuredFrom(const Model& m, const int* code, int length, std::vector<std::vector<double>>& from) {
  auto word = [&](int i) { return i >= 0 && i < length ? code[i] : 0; };
  auto number = [&](int i) {
    const int k = word(i);
    return k >= 0 && static_cast<std::size_t>(k) < m.numbers.size() ? m.numbers[static_cast<std::size_t>(k)]
                                                                       : std::numeric_limits<double>::quiet_NaN();
  };
  for (int ip = 0; ip + 1 < length; ++ip) {
    if (code[ip] != OP_PUSHVAR) continue;
    const int j = code[ip + 1];
    if (j < 0 || j >= m.nVars) continue;
    auto& a = from[static_cast<std::size_t>(j)];
    const int next = word(ip + 2);
    if (next == OP_PUSHNUM && (word(ip + 4) == OP_MINUS || word(ip + 4) == OP_PLUS)) {
      const double v = number(ip + 3);
      if (std::isfinite(v)) a.push_back(word(ip + 4) == OP_MINUS ? v : -v);
    } else if (ip >= 2 && word(ip - 2) == OP_PUSHNUM && next == OP_MINUS) {
      const double v = number(ip - 1);
      if (std::isfinite(v)) a.push_back(v);
    } else if (next == OP_SQR || (next == OP_PUSHNUM && word(ip + 4) == OP_POWER && number(ip + 3) == 2.0)) {
      a.push_back(0.0);
    }
  }
}

// The copy's lists: each measured column j read as centre_j + scale * y_j, where it is
// measured from a number (x - a, a - x, x + a) as scale * y_j against that number moved
// by the centre, so that data of 1e9 spread by 1 read as numbers of size 1 and the
// distance no longer rounds at 1e-7.
class MovedReader {
 public:
  MovedReader(const UnitMove& mv, std::vector<double>& numbers) : mv_(mv), numbers_(numbers) {
    scale_ = number(mv.scale);
  }

  std::vector<int> list(const int* code, int length) {
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(length) * 2);
    auto word = [&](int i) { return i >= 0 && i < length ? code[i] : 0; };
    for (int ip = 0; ip < length; ++ip) {
      const int op = code[ip], next = word(ip + 2), last = word(ip + 4);
      const bool pair = last == OP_MINUS || last == OP_PLUS;
      if (op == OP_PUSHVAR && moved(word(ip + 1)) && next == OP_PUSHNUM && pair && data(word(ip + 3))) {
        const int j = word(ip + 1);
        const double a = value(word(ip + 3)), c = mv_.centre[static_cast<std::size_t>(j)];
        scaled(j, out);
        out.insert(out.end(), {OP_PUSHNUM, number(last == OP_MINUS ? a - c : a + c), last});
        ip += 4;
      } else if (op == OP_PUSHNUM && data(word(ip + 1)) && next == OP_PUSHVAR && moved(word(ip + 3)) && pair) {
        const int j = word(ip + 3);
        const double a = value(word(ip + 1)), c = mv_.centre[static_cast<std::size_t>(j)];
        out.insert(out.end(), {OP_PUSHNUM, number(last == OP_MINUS ? a - c : a + c)});
        scaled(j, out);
        out.push_back(last);
        ip += 4;
      } else if (op == OP_PUSHVAR && ip + 1 < length) {
        column(code[++ip], out);
      } else {
        out.push_back(op);
        if ((op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHRNDV || arityOf(op) == kArityOperand) && ip + 1 < length)
          out.push_back(code[++ip]);
      }
    }
    return out;
  }

  int number(double v) {
    numbers_.push_back(v);
    return static_cast<int>(numbers_.size() - 1);
  }

 private:
  bool moved(int j) const {
    return j >= 0 && static_cast<std::size_t>(j) < mv_.measured.size() && mv_.measured[static_cast<std::size_t>(j)];
  }
  bool data(int k) const { return k >= 0 && static_cast<std::size_t>(k) < numbers_.size() && std::isfinite(value(k)); }
  double value(int k) const { return numbers_[static_cast<std::size_t>(k)]; }
  // scale * y_j, or y_j for a column left as it is.
  void scaled(int j, std::vector<int>& out) const {
    out.insert(out.end(), {OP_PUSHVAR, j});
    if (moved(j) && mv_.scale != 1.0) out.insert(out.end(), {OP_PUSHNUM, scale_, OP_MULTIPLY});
  }
  void column(int j, std::vector<int>& out) {
    scaled(j, out);
    if (moved(j) && mv_.centre[static_cast<std::size_t>(j)] != 0.0)
      out.insert(out.end(), {OP_PUSHNUM, number(mv_.centre[static_cast<std::size_t>(j)]), OP_PLUS});
  }

  const UnitMove& mv_;
  std::vector<double>& numbers_;
  int scale_ = 0;
};

// The copy's factor of the objective: the model's is divided by the data's scale and
// the objective's own.
double objectiveFactor(const UnitMove& mv) { return mv.scale * mv.objective; }

// A measured column's value in the copy's units; infinite bounds stay.
double movedValue(const UnitMove& mv, std::size_t j, double v) {
  if (!mv.measured[j] || std::isinf(v) || std::fabs(v) >= kInf) return v;
  return (v - mv.centre[j]) / mv.scale;
}

void movedCopy(const Model& m, const UnitMove& mv, Model& e) {
  e = solvableCopy(m);
  e.convexity = 0;
  e.code.clear();
  MovedReader reader(mv, e.numbers);
  auto add = [&](int begin, int length, bool objective) {
    const int at = static_cast<int>(e.code.size());
    std::vector<int> list = reader.list(m.code.data() + begin, length);
    if (objective)  // divided by the factors: the objective in the data's units and near size 1
      list.insert(list.end(), {OP_PUSHNUM, reader.number(1.0 / objectiveFactor(mv)), OP_MULTIPLY});
    e.code.insert(e.code.end(), list.begin(), list.end());
    return std::make_pair(at, static_cast<int>(list.size()));
  };
  std::tie(e.objBegin, e.objLength) = add(m.objBegin, m.objLength, true);
  for (int i = 0; i < m.nCons; ++i)
    std::tie(e.rowBegin[static_cast<std::size_t>(i)], e.rowLength[static_cast<std::size_t>(i)]) =
        add(m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)], false);
  for (std::size_t j = 0; j < static_cast<std::size_t>(m.nVars); ++j) {
    e.lower[j] = movedValue(mv, j, m.lower[j]);
    e.upper[j] = movedValue(mv, j, m.upper[j]);
    if (j >= e.start.size()) continue;
    e.start[j] = movedValue(mv, j, e.start[j]);
    // A start far from the data (0 against customers about 1e9 is 1e6 spreads out, where
    // the local solver's steps ran off to 1e15) starts at their centre instead.
    if (mv.measured[j] && !(std::fabs(e.start[j]) <= kFarStart))
      e.start[j] = std::clamp(0.0, e.lower[j], std::max(e.lower[j], e.upper[j]));
  }
}

// A column of the copy taken back to the model's.
double movedBack(const UnitMove& mv, std::size_t j, double y) {
  return j < mv.measured.size() && mv.measured[j] ? mv.centre[j] + mv.scale * y : y;
}

// The copy's solution in m's columns: x = centre + scale * y for a measured column, the
// objective's rates per unit of a row's side times the factors (the copy's objective was
// divided by them), a reduced cost times them over its column's scale, slacks and
// objective measured anew.
void mapBack(Model& m, const Model& e, const UnitMove& mv) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  const double factor = objectiveFactor(mv);
  for (auto* x : {&s.x, &s.mx})
    for (std::size_t j = 0; j < x->size() && j < mv.centre.size(); ++j) (*x)[j] = movedBack(mv, j, (*x)[j]);
  for (auto* y : {&s.y, &s.my})
    for (double& v : *y) v *= factor;
  for (auto* d : {&s.d, &s.md})
    for (std::size_t j = 0; j < d->size() && j < mv.measured.size(); ++j)
      (*d)[j] *= mv.measured[j] ? factor / mv.scale : factor;
  if (s.haveGopBound) s.gopBound *= factor;
  for (double* v : {&m.progress.best, &m.progress.bound})
    if (std::fabs(*v) < kNoValue) *v *= factor;
  auto measure = [&m](const std::vector<double>& x, std::vector<double>& slack, double& infeas, double& objective) {
    measurePoint(m, x, slack, infeas, objective);
  };
  if (s.haveLp) measure(s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measure(s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

// Whether m's objective is a sum of distances and nothing else, and its rows read none
// of their columns.
bool distancesOnly(const Model& m) {
  std::vector<WeberTerm> terms;
  return weberTerms(m, terms) && distancesApart(m, terms);
}

// A claim of the copy stands for m only where m's own objective at the point taken back
// lies within this share of the bound taken back (the point's rounding at the model's
// size may move it off a kink).
constexpr double kClaimShare = 1e-7;

void holdClaim(Model& m, int& status) {
  Solution& s = m.sol;
  if (!s.haveLp || s.lpStatus != QORDA_STATUS_OPTIMAL || !s.haveGopBound) return;
  const double f = m.objSense * s.lpObjective, b = m.objSense * s.gopBound;
  if (std::fabs(f - b) <= kClaimShare * std::max(std::fabs(f), std::fabs(b))) return;
  status = QORDA_STATUS_FEASIBLE;
  s.lpStatus = status;
  m.progress.status = status;
}

// A copy whose objective is a sum of distances apart from its rows: its point, or the
// point where a distance is 0, claimed where the bound of the distances' duals meets it
// (true); a claim that no such bound meets is only a point (the model is convex, and
// the bound is tight at its optimum).
bool settleDistances(Model& e, int& status) {
  Solution& s = e.sol;
  const bool point = status == QORDA_STATUS_LOCAL_OPT || status == QORDA_STATUS_FEASIBLE ||
                     status == QORDA_STATUS_OPTIMAL;
  if (!point || !s.haveLp || s.x.size() != static_cast<std::size_t>(e.nVars) || !distancesOnly(e)) return false;
  std::vector<double> x = s.x;
  double value = 0.0, bound = 0.0;
  if (!weberOptimum(e, x, value, bound, true)) {
    if (solvedStatus(status)) status = s.lpStatus = e.progress.status = QORDA_STATUS_FEASIBLE;
    return false;
  }
  // The columns the rows read are x's own: the slacks stay as they are.
  s.x = std::move(x);
  s.lpObjective = value;
  s.haveGopBound = true;
  s.gopBound = bound;
  status = s.lpStatus = e.progress.status = QORDA_STATUS_OPTIMAL;
  e.progress.objective = value;
  return true;
}

// A copy whose optimum lies where a distance is 0 (a customer heavier than the others'
// pull) proven so at its start before any local solve: the local solver ran 3,456
// iterations into its cap about such a kink. The start must hold the rows.
bool settledAtStart(Model& e, int& status) {
  std::vector<double> x(static_cast<std::size_t>(e.nVars), 0.0), slack;
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (j < e.startSet.size() && e.startSet[j] && j < e.start.size()) x[j] = e.start[j];
    x[j] = std::clamp(x[j], e.lower[j], std::max(e.lower[j], e.upper[j]));
  }
  double infeas = 0.0, value = 0.0, bound = 0.0;
  measurePoint(e, x, slack, infeas, value);
  if (infeas != 0.0 || !weberOptimum(e, x, value, bound)) return false;
  Solution& s = e.sol;
  s = Solution{};
  s.haveLp = true;
  s.lpStatus = QORDA_STATUS_OPTIMAL;
  s.lastMethod = QORDA_METHOD_BARRIER;
  s.x = std::move(x);
  s.y.assign(static_cast<std::size_t>(e.nCons), 0.0);
  s.d.assign(static_cast<std::size_t>(e.nVars), 0.0);
  s.slack = std::move(slack);
  s.lpObjective = value;
  s.haveGopBound = true;
  s.gopBound = bound;
  e.progress.status = status = QORDA_STATUS_OPTIMAL;
  e.progress.objective = value;
  return true;
}

// The data's move for a model of norms (identity where the data are of size 1 about 0);
// false for a model that is none.
bool dataMove(const Model& m, UnitMove& mv, bool& off) {
  off = false;
  if (m.nVars <= 0 || integerCount(m) > 0 || hasSetsOrSemicontinuous(m) ||
      !hasRoot(m.code.data() + m.objBegin, m.objLength, m.numbers))
    return false;
  std::vector<std::vector<double>> from(static_cast<std::size_t>(m.nVars));
  measuredFrom(m, m.code.data() + m.objBegin, m.objLength, from);
  double spread = 0.0, size = 0.0;
  mv.centre.assign(static_cast<std::size_t>(m.nVars), 0.0);
  mv.measured.assign(static_cast<std::size_t>(m.nVars), 0);
  for (std::size_t j = 0; j < from.size(); ++j) {
    if (from[j].empty()) continue;
    const auto [lo, hi] = std::minmax_element(from[j].begin(), from[j].end());
    mv.centre[j] = *lo / 2 + *hi / 2;
    mv.measured[j] = 1;
    spread = std::max(spread, *hi - *lo);
    size = std::max({size, std::fabs(*lo), std::fabs(*hi)});
  }
  if (!(size > 0.0) || !std::isfinite(size)) return false;
  const double unit = spread > 0.0 ? spread : size;
  double centre = 0.0;
  for (double c : mv.centre) centre = std::max(centre, std::fabs(c));
  // A sum of distances alone is moved wherever its data lie off size 1 about 0: the
  // bound of its duals settles every claim of the copy. Any other objective only for
  // small data about 0, as before: its copy's claims have no such bound to check them.
  if (distancesOnly(m)) off = unit < 1.0 / kUnitsOff || unit > kUnitsOff || centre > kUnitsOff * unit;
  else off = unit < 1.0 / kUnitsOff && centre <= kUnitsOff * unit;
  mv.scale = std::exp2(std::round(std::log2(unit)));
  mv.objective = 1.0;
  if (!off) {
    mv.scale = 1.0;
    std::fill(mv.centre.begin(), mv.centre.end(), 0.0);
  }
  return std::isfinite(mv.scale) && mv.scale > 0.0;
}

// The power of 2 near the copy's objective at the data's centre (its other columns at
// their start) where that lies off size 1 by more than the units allow, else 1.
double objectiveSize(const Model& e, const UnitMove& mv) {
  std::vector<double> x(static_cast<std::size_t>(e.nVars), 0.0), slack;
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (!mv.measured[j] && j < e.startSet.size() && e.startSet[j] && j < e.start.size()) x[j] = e.start[j];
    x[j] = std::clamp(x[j], e.lower[j], std::max(e.lower[j], e.upper[j]));
  }
  double infeas = 0.0, value = kInf;
  measurePoint(e, x, slack, infeas, value);
  value = std::fabs(value);
  if (!(value > 0.0) || !std::isfinite(value) || value >= kInf || (value >= 1.0 / kUnitsOff && value <= kUnitsOff))
    return 1.0;
  const double p = std::exp2(std::round(std::log2(value)));
  return std::isfinite(p) && p > 0.0 ? p : 1.0;
}

}  // namespace

bool normUnits(const Model& m, UnitMove& mv) {
  bool off = false;
  return dataMove(m, mv, off) && off;
}

bool solveInDataUnits(Model& m, bool proven, int& rc, int& status,
                      const std::function<int(Model&, bool)>& solve) {
  if (CopyInUnits::active()) return false;
  UnitMove mv;
  bool off = false;
  if (!dataMove(m, mv, off)) return false;
  Model e;
  movedCopy(m, mv, e);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  // An objective of 1e-11 sits below the local solver's absolute tolerances, which then
  // stopped 4% above the least sum of distances: it is solved near size 1 too.
  // Distances in units of 1 are solved in the copy too, where the bound of their duals
  // settles the copy's claim; only such a sum is scaled to size 1 (a far row beside it
  // was claimed 5% high at a scaled objective).
  const bool distances = distancesOnly(m);
  mv.objective = distances ? objectiveSize(e, mv) : 1.0;
  if (!off && mv.objective == 1.0 && !distances) return false;
  if (mv.objective != 1.0) {
    movedCopy(m, mv, e);
    if (analyzeModel(e, {}) != QORDA_OK) return false;
  }
  // The copy's progress and incumbents reach m's callbacks in m's units: its objective
  // times the factors, its point moved back.
  const double factor = objectiveFactor(mv);
  const auto value = [factor](double v) { return std::fabs(v) < kNoValue ? v * factor : v; };
  const auto point = [&mv](std::vector<double>& x) {
    for (std::size_t j = 0; j < x.size(); ++j) x[j] = movedBack(mv, j, x[j]);
  };
  MappedRelay relay(m, e, value, point, mv.centre.size());
  // Moving and scaling columns keeps every curvature.
  const bool convex = checkConvexity(e) == QORDA_OK || proven;
  if (settledAtStart(e, status)) {
    rc = QORDA_OK;
  } else {
    CopyInUnits inCopy;
    rc = solve(e, convex);
    // A point the duals prove needs no more runs, whatever cap the local solver met.
    if (settleDistances(e, status) && rc == QORDA_ERR_STEP_LIMIT) rc = QORDA_OK;
  }
  mapBack(m, e, mv);
  holdClaim(m, status);
  return true;
}

}  // namespace qorda
