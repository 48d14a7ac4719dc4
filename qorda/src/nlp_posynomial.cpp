// A geometric program solved in the logarithms of its columns (see nlp_posynomial.h).
// Written over the columns themselves its rows are not convex and the local solver,
// meeting coefficients of 2e7 beside columns of 1e-12, called a feasible program locally
// infeasible; in the logarithms the same program is convex, and its optimum there, taken
// back by x = exp(u), is m's own once m's rows hold at it.
#include "nlp_posynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "copy_guard.h"
#include "eval.h"
#include "model_relay.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

struct PosynomialCopy {};
using CopyInLogs = CopyGuard<PosynomialCopy>;

// A claimed optimum's rows hold, in m's columns, within this share of the row's own
// size at the point (its terms on both sides): the rewritten rows are held to about
// 1e-8 in their logarithms, which is that share of the row itself.
constexpr double kRowShare = 1e-7;
// A log column whose column has an open side is held within this many units of its
// logarithm (x within about 1e-26 .. 1e26) there: past it exp(a.u) overflows. An answer
// within kFaceMargin of such a held side is no optimum of m, whose infimum may lie
// farther out (1 / X over X > 0 falls towards 0 for ever).
constexpr double kLogReach = 60.0;
constexpr double kFaceMargin = 1.0;
// Steps (in logarithms) past a held side along which an answer is tried for a lower
// point, and the share of its objective by which that point must lie below it.
constexpr double kPastSteps[] = {10.0, 100.0};
constexpr double kLowerShare = 1e-7;
// Violation of e's rows (in their logarithms) a point past a held side may show.
constexpr double kPastRowTolerance = 1e-9;

// The program read: the objective's terms, each row (empty ratio for a free row), and
// per column whether it is taken in its logarithm.
struct GpModel {
  std::vector<Monomial> objective;
  std::vector<GpRow> rows;
  std::vector<char> logColumn;
  std::vector<char> zeroColumn;  // held at 0, its terms dropped
  std::vector<char> heldLow, heldHigh;  // the log column's side held at kLogReach
};

double valueAt(const Monomial& t, const std::vector<double>& x) {
  double v = t.coef;
  for (const auto& [j, a] : t.powers) v *= std::pow(x[static_cast<std::size_t>(j)], a);
  return v;
}

bool readList(const Model& m, int begin, int length, Posynomial& p) {
  if (begin < 0 || length <= 0 || static_cast<std::size_t>(begin) + static_cast<std::size_t>(length) > m.code.size())
    return false;
  return readPosynomial(m.code.data() + begin, length, m.numbers, p);
}

// Marks the columns the terms read; false when one is no column of the model.
bool markColumns(const std::vector<Monomial>& terms, std::vector<char>& used) {
  for (const Monomial& t : terms) {
    for (const auto& [j, a] : t.powers) {
      if (j < 0 || static_cast<std::size_t>(j) >= used.size()) return false;
      used[static_cast<std::size_t>(j)] = 1;
    }
  }
  return true;
}

double powerOf(const Monomial& t, int j) {
  for (const auto& [k, a] : t.powers)
    if (k == j) return a;
  return 0.0;
}

// Whether the objective and every row's terms rise with column j (positive powers only)
// and no row's other side or equation reads it: lowering j to 0 then keeps every point
// a point and its objective no higher.
bool onlyRising(const GpModel& g, int j) {
  auto rising = [j](const Monomial& t) { return powerOf(t, j) >= 0.0; };
  if (!std::all_of(g.objective.begin(), g.objective.end(), rising)) return false;
  for (const GpRow& r : g.rows) {
    if (powerOf(r.side, j) != 0.0 || !std::all_of(r.ratio.begin(), r.ratio.end(), rising)) return false;
    if (r.equation && std::any_of(r.ratio.begin(), r.ratio.end(), [j](const Monomial& t) { return powerOf(t, j) != 0.0; }))
      return false;
  }
  return true;
}

// The terms that read a column held at 0 dropped (they are 0 there); false when the
// objective has none left.
bool dropZeroTerms(GpModel& g) {
  auto zero = [&g](const Monomial& t) {
    return std::any_of(t.powers.begin(), t.powers.end(), [&g](const auto& p) { return g.zeroColumn[static_cast<std::size_t>(p.first)] != 0; });
  };
  std::erase_if(g.objective, zero);
  for (GpRow& r : g.rows) {
    const bool had = !r.ratio.empty();
    std::erase_if(r.ratio, zero);
    if (had && r.ratio.empty()) r.trivial = true;
  }
  return !g.objective.empty();
}

// Whether the term t * side (the row's own term) reads only columns marked positive.
bool termPositive(const Monomial& t, const Monomial& side, const std::vector<char>& positive) {
  auto ok = [&](int k) { return powerOf(t, k) + powerOf(side, k) == 0.0 || positive[static_cast<std::size_t>(k)]; };
  return std::all_of(t.powers.begin(), t.powers.end(), [&](const auto& p) { return ok(p.first); }) &&
         std::all_of(side.powers.begin(), side.powers.end(), [&](const auto& p) { return ok(p.first); });
}

// Marks the columns a row keeps away from 0 through its other side: where the side's
// product has a positive power of x and a term of the row lacks x and is positive
// (its columns marked), x = 0 leaves the side 0 below that term. Until no more follow.
void markHeldBySides(const GpModel& g, std::vector<char>& positive) {
  for (bool more = true; more;) {
    more = false;
    for (const GpRow& r : g.rows) {
      for (const auto& [j, a] : r.side.powers) {
        if (a <= 0.0 || positive[static_cast<std::size_t>(j)]) continue;
        const bool held = std::any_of(r.ratio.begin(), r.ratio.end(), [&](const Monomial& t) {
          return powerOf(t, j) == -a && termPositive(t, r.side, positive);
        });
        if (held) positive[static_cast<std::size_t>(j)] = more = 1;
      }
    }
  }
}

// Every column a term reads is positive at every point of the model: by a positive lower
// bound, or at a lower bound of 0 where a list is divided by it (no value there) or a
// row holds it away from 0. A column at a lower bound of 0 that every term rises with
// is held at 0 instead, its terms dropped.
bool settleColumns(const Model& m, const std::vector<int>& poles, GpModel& g) {
  g.zeroColumn.assign(g.logColumn.size(), 0);
  std::vector<char> positive(g.logColumn.size(), 0);
  for (std::size_t k = 0; k < positive.size(); ++k)
    positive[k] = m.lower[k] > 0.0 || std::binary_search(poles.begin(), poles.end(), static_cast<int>(k));
  markHeldBySides(g, positive);
  for (int j = 0; j < m.nVars; ++j) {
    const std::size_t k = static_cast<std::size_t>(j);
    if (!g.logColumn[k]) continue;
    const double lo = m.lower[k], up = m.upper[k];
    if (up > 0.0 && lo >= 0.0 && positive[k]) continue;
    if (lo != 0.0 || positive[k] || !onlyRising(g, j)) return false;
    g.zeroColumn[k] = 1;
    g.logColumn[k] = 0;
  }
  return dropZeroTerms(g);
}

// The column a row holds away from 0 on its own, k x^a >= c with a > 0 (or x^a equal to
// a number): its ratio c / (k x^a) <= 1 over a side in that column alone. -1 for none.
// A ratio that cancels a side of more columns proves nothing: Y <= X * Y holds at Y = 0.
int columnHeldPositive(const GpRow& r, char type) {
  if (r.ratio.size() != 1) return -1;
  const auto& side = r.side.powers;
  const auto& ratio = r.ratio[0].powers;
  if (side.size() == 1 && side[0].second > 0.0 && ratio.size() == 1 && ratio[0].first == side[0].first &&
      ratio[0].second == -side[0].second)
    return side[0].first;
  if (type == 'E' && side.empty() && ratio.size() == 1) return ratio[0].first;
  return -1;
}

// m read as a geometric program; false when it is none.
bool readModel(const Model& m, GpModel& g) {
  if (m.objSense != 1 || m.nVars <= 0 || integerCount(m) > 0 || hasSetsOrSemicontinuous(m)) return false;
  Posynomial p;
  if (!readList(m, m.objBegin, m.objLength, p) || p.terms.empty()) return false;
  std::vector<int> poles = p.poles;
  g.objective = p.terms;
  g.logColumn.assign(static_cast<std::size_t>(m.nVars), 0);
  if (!markColumns(g.objective, g.logColumn) ||
      std::any_of(g.objective.begin(), g.objective.end(), [](const Monomial& t) { return !(t.coef > 0.0); }))
    return false;
  g.rows.assign(static_cast<std::size_t>(m.nCons), GpRow{});
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[static_cast<std::size_t>(i)];
    if (type == 'N') continue;
    GpRow& r = g.rows[static_cast<std::size_t>(i)];
    if (!readList(m, m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)], p) ||
        !gpRowOf(p, type, r))
      return false;
    if (!markColumns(r.ratio, g.logColumn) || !markColumns({r.side}, g.logColumn)) return false;
    poles.insert(poles.end(), p.poles.begin(), p.poles.end());
    if (const int j = columnHeldPositive(r, type); j >= 0) poles.push_back(j);
  }
  std::sort(poles.begin(), poles.end());
  const bool anyLog = std::any_of(g.logColumn.begin(), g.logColumn.end(), [](char c) { return c != 0; });
  return anyLog && settleColumns(m, poles, g);
}

// Writes lists into a model's code: numbers appended to its numbers.
class ListWriter {
 public:
  explicit ListWriter(Model& e) : e_(e) {}

  void number(double v) {
    e_.numbers.push_back(v);
    e_.code.insert(e_.code.end(), {OP_PUSHNUM, static_cast<int>(e_.numbers.size() - 1)});
  }
  // ln c + a.u
  void affine(const Monomial& t) {
    number(std::log(t.coef));
    for (const auto& [j, a] : t.powers) {
      number(a);
      e_.code.insert(e_.code.end(), {OP_PUSHVAR, j, OP_MULTIPLY, OP_PLUS});
    }
  }
  // sum of c exp(a.u) / scale
  void sum(const std::vector<Monomial>& terms, double scale = 1.0) {
    for (std::size_t k = 0; k < terms.size(); ++k) {
      Monomial t = terms[k];
      t.coef /= scale;
      if (t.powers.empty()) {
        number(t.coef);
      } else {
        affine(t);
        e_.code.push_back(OP_EXP);
      }
      if (k > 0) e_.code.push_back(OP_PLUS);
    }
  }
  // ln(sum) <= 0, a single term's logarithm written out as affine.
  void row(const GpRow& r) {
    if (r.trivial || r.ratio.empty()) return number(r.trivial ? -1.0 : 0.0);
    if (r.ratio.size() == 1) return affine(r.ratio[0]);
    sum(r.ratio);
    e_.code.push_back(OP_LN);
  }

 private:
  Model& e_;
};

// The program in the logarithms of its log columns; the other columns as they are. Its
// objective is m's over scale, or (scale 0) the logarithm of m's.
void logModel(const Model& m, GpModel& g, double scale, Model& e) {
  e = solvableCopy(m);
  e.convexity = 0;
  e.code.clear();
  ListWriter w(e);
  e.objBegin = 0;
  if (scale > 0.0) w.sum(g.objective, scale);
  else w.row(GpRow{g.objective, Monomial{1.0, {}}, 1.0, false, false});
  e.objLength = static_cast<int>(e.code.size());
  for (int i = 0; i < m.nCons; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    e.rowBegin[k] = static_cast<int>(e.code.size());
    w.row(g.rows[k]);
    e.rowLength[k] = static_cast<int>(e.code.size()) - e.rowBegin[k];
    if (e.rowType[k] == 'G') e.rowType[k] = 'L';
  }
  e.start.resize(static_cast<std::size_t>(m.nVars), 0.0);
  e.startSet.resize(static_cast<std::size_t>(m.nVars), 0);
  g.heldLow.assign(g.logColumn.size(), 0);
  g.heldHigh.assign(g.logColumn.size(), 0);
  for (std::size_t j = 0; j < g.logColumn.size(); ++j) {
    if (g.zeroColumn[j]) e.lower[j] = e.upper[j] = 0.0;
    if (!g.logColumn[j]) continue;
    g.heldLow[j] = !(m.lower[j] > 0.0);
    g.heldHigh[j] = !(m.upper[j] < kInf);
    e.lower[j] = g.heldLow[j] ? -kLogReach : std::log(m.lower[j]);
    e.upper[j] = g.heldHigh[j] ? kLogReach : std::log(m.upper[j]);
    if (g.heldLow[j]) e.lower[j] = std::min(e.lower[j], e.upper[j] - kLogReach);
    if (g.heldHigh[j]) e.upper[j] = std::max(e.upper[j], e.lower[j] + kLogReach);
    if (e.startSet[j] && e.start[j] > 0.0) e.start[j] = std::log(e.start[j]);
    else e.startSet[j] = 0;
  }
}

// A log column's reduced cost (per unit of the objective over its scale) within this
// size is the rounding of a column off its bounds.
constexpr double kReducedRounding = 1e-9;

// u's log columns as x = exp(u) within m's bounds (their logarithms' rounding), and
// reduced costs per unit of x (per unit of the objective over its scale, taken back by
// scale).
void pointBack(const Model& m, const GpModel& g, double scale, std::vector<double>& x, std::vector<double>& d) {
  if (x.size() != g.logColumn.size()) return;
  for (std::size_t j = 0; j < d.size() && j < x.size(); ++j) {
    if (g.logColumn[j] && std::fabs(d[j]) <= kReducedRounding) d[j] = 0.0;
    d[j] *= scale;
  }
  for (std::size_t j = 0; j < x.size(); ++j) {
    if (!g.logColumn[j]) continue;
    x[j] = std::clamp(std::exp(x[j]), m.lower[j], m.upper[j]);
    if (j < d.size() && x[j] > 0.0) d[j] /= x[j];
  }
}

// Duals per unit of m's rows: a row ln(P / n) <= 0 moves by 1 / n per unit of P - n.
void dualsBack(const GpModel& g, const std::vector<double>& x, std::vector<double>& y) {
  if (x.size() != g.logColumn.size()) return;
  for (std::size_t i = 0; i < y.size() && i < g.rows.size(); ++i) {
    const GpRow& r = g.rows[i];
    const double n = r.ratio.empty() ? 0.0 : valueAt(r.side, x);
    y[i] = n > 0.0 && std::isfinite(n) ? r.sign * y[i] / n : 0.0;
  }
}

// Whether x is a positive point of m's columns where every row holds in its own size.
bool rowsHoldAt(const Model& m, const GpModel& g, const std::vector<double>& x) {
  if (x.size() != g.logColumn.size()) return false;
  for (std::size_t j = 0; j < x.size(); ++j)
    if (g.logColumn[j] && !(x[j] > 0.0 && std::isfinite(x[j]))) return false;
  for (std::size_t i = 0; i < g.rows.size(); ++i) {
    const GpRow& r = g.rows[i];
    if (r.ratio.empty()) continue;
    const double n = valueAt(r.side, x);
    double p = 0.0;
    for (const Monomial& t : r.ratio) p += valueAt(t, x) * n;
    const double miss = m.rowType[i] == 'E' ? std::fabs(p - n) : p - n;
    if (!(miss <= kRowShare * (p + n))) return false;
  }
  return true;
}

// Whether u lies within kFaceMargin of a side e holds and m leaves open.
bool atHeldSide(const Model& e, const GpModel& g, const std::vector<double>& u) {
  if (u.size() != g.logColumn.size()) return false;
  for (std::size_t j = 0; j < u.size(); ++j)
    if ((g.heldLow[j] && u[j] <= e.lower[j] + kFaceMargin) || (g.heldHigh[j] && u[j] >= e.upper[j] - kFaceMargin))
      return true;
  return false;
}

// e's objective at u, and whether every row of e holds there; false where a list has no
// value.
bool valueWithRows(const Model& e, const std::vector<double>& u, double& f, bool& rows) {
  if (evaluateList(e.code.data() + e.objBegin, e.objLength, e.numbers, u.data(), UserFn{}, f) != 0) return false;
  rows = true;
  for (int i = 0; i < e.nCons && rows; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    double v = 0.0;
    if (e.rowType[k] == 'N') continue;
    if (evaluateList(e.code.data() + e.rowBegin[k], e.rowLength[k], e.numbers, u.data(), UserFn{}, v) != 0) return false;
    rows = e.rowType[k] == 'E' ? std::fabs(v) <= kPastRowTolerance : v <= kPastRowTolerance;
  }
  return true;
}

// Whether a point of e's rows lies below u by more than kLowerShare of its objective,
// out past a side e holds along one log column: m's infimum then lies farther out than
// e reaches (min 1 / X Y over X Y <= Z, Z without a bound, rests at e's reach).
bool lowerPastHeldSide(const Model& e, const GpModel& g, const std::vector<double>& u) {
  double f0 = 0.0;
  bool rows0 = false;
  if (u.size() != g.logColumn.size() || !valueWithRows(e, u, f0, rows0)) return false;
  for (std::size_t j = 0; j < u.size(); ++j) {
    for (const int dir : {1, -1}) {
      if (!(dir > 0 ? g.heldHigh[j] : g.heldLow[j])) continue;
      std::vector<double> y = u;
      for (const double step : kPastSteps) {
        y[j] = u[j] + dir * step;
        double f = 0.0;
        bool rows = false;
        if (valueWithRows(e, y, f, rows) && rows && f < f0 - kLowerShare * std::fabs(f0)) return true;
      }
    }
  }
  return false;
}

// e's solution as m's own, measured on m's lists. An optimum claimed in the logarithms
// whose point misses m's rows in their own size is a local one; one at a side e holds
// only approaches m's infimum, a point and no more, and so does one below which m
// falls farther out than e reaches.
void mapBack(Model& m, const Model& e, const GpModel& g, double scale, int& status) {
  const bool held = e.sol.haveLp && (atHeldSide(e, g, e.sol.x) || lowerPastHeldSide(e, g, e.sol.x));
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  for (auto* v : {&s.y, &s.my})
    for (double& w : *v) w *= scale;
  s.gopBound *= scale;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  pointBack(m, g, scale, s.x, s.d);
  pointBack(m, g, scale, s.mx, s.md);
  dualsBack(g, s.x, s.y);
  dualsBack(g, s.mx, s.my);
  if (s.haveLp) measurePoint(m, s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  int verdict = status;
  if (status == QORDA_STATUS_OPTIMAL && !(s.haveLp && rowsHoldAt(m, g, s.x))) verdict = QORDA_STATUS_LOCAL_OPT;
  if (solvedStatus(status) && held) verdict = QORDA_STATUS_FEASIBLE;
  if (verdict == status) return;
  status = s.lpStatus = m.progress.status = verdict;
  s.haveGopBound = false;
}

bool provenInLogs(Model& e) { return analyzeModel(e, {}) == QORDA_OK && checkConvexity(e) == QORDA_OK; }

int solveInLogs(Model& m, Model& e, const GpModel& g, double scale, const std::function<int(Model&, bool)>& solve) {
  // e's progress and incumbents reach m's callbacks in m's units: the objective exp of
  // e's (scale 0: e minimises its logarithm) or scale times it, the point exp(u) in the
  // log columns.
  const auto value = [scale](double v) {
    if (!std::isfinite(v) || std::fabs(v) >= kInf) return v;
    return scale > 0.0 ? v * scale : std::exp(v);
  };
  const auto point = [&g](std::vector<double>& x) {
    for (std::size_t j = 0; j < x.size() && j < g.logColumn.size(); ++j)
      if (g.logColumn[j]) x[j] = std::exp(x[j]);
  };
  MappedRelay relay(m, e, value, point, static_cast<std::size_t>(e.nVars));
  CopyInLogs inLogs;
  return solve(e, true);
}

// m's objective at the log point u (over the log columns; the rest as they are): the
// scale of the objective the claim is made on. 1 where u has none.
double objectiveScale(const GpModel& g, const std::vector<double>& u) {
  if (u.size() != g.logColumn.size()) return 1.0;
  std::vector<double> x(u.size());
  for (std::size_t j = 0; j < u.size(); ++j) x[j] = g.logColumn[j] ? std::exp(u[j]) : u[j];
  double f = 0.0;
  for (const Monomial& t : g.objective) f += valueAt(t, x);
  return std::isfinite(f) && f > 0.0 ? f : 1.0;
}

// u as e's start, where it has a value for every column.
void startAt(const std::vector<double>& u, Model& e) {
  if (u.size() != static_cast<std::size_t>(e.nVars)) return;
  if (!std::all_of(u.begin(), u.end(), [](double v) { return std::isfinite(v); })) return;
  e.start = u;
  e.startSet.assign(u.size(), 1);
}

}  // namespace

bool solvePosynomial(Model& m, int& rc, int& status, const std::function<int(Model&, bool)>& solve) {
  GpModel g;
  if (CopyInLogs::active() || !m.loaded || !readModel(m, g)) return false;
  // First the objective's logarithm, whose size stays near that of its data (a cost of
  // 1e22 in exponentials stopped the local solver at its iteration cap far from the
  // optimum); then the objective itself over its value there, from that point, for the
  // claim, whose bound and gap are the objective's own.
  Model first;
  logModel(m, g, 0.0, first);
  if (!provenInLogs(first)) return false;
  solveInLogs(m, first, g, 0.0, solve);
  const std::vector<double> u = first.sol.haveLp ? first.sol.x : std::vector<double>{};
  const double scale = objectiveScale(g, u);
  Model e;
  logModel(m, g, scale, e);
  startAt(u, e);
  if (!provenInLogs(e)) return false;
  rc = solveInLogs(m, e, g, scale, solve);
  mapBack(m, e, g, scale, status);
  return true;
}

}  // namespace qorda
