// Models of Euclidean norms solved in the units of their data (see nlp_units.h). The
// distances of facility location in units of 1e-3 or 1e-6, or about centres of 1e9,
// sent the local solver to points 1e3 to 1e22 away ("Feasible" 8544.43 for a least sum
// of distances 0.00193); the same models in units of 1 about 0 are claimed. Moving the
// columns is exact in the copy's lists (each column read as centre + scale * y); the
// scale is a power of 2, so dividing the objective by it changes no digit.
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

// Whether the list holds a square root whose operand reads a column.
bool hasRoot(const int* code, int length) {
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_SQRT) return true;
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

// The list with every column j read as centre_j + scale * y_j; new numbers appended.
std::vector<int> movedList(const int* code, int length, const UnitMove& mv, std::vector<double>& numbers) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(length) * 2);
  const int scale = static_cast<int>(numbers.size());
  numbers.push_back(mv.scale);
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_PUSHVAR && ip + 1 < length) {
      const int j = code[++ip];
      const double c = j >= 0 && static_cast<std::size_t>(j) < mv.centre.size() ? mv.centre[static_cast<std::size_t>(j)] : 0.0;
      numbers.push_back(c);
      out.insert(out.end(), {OP_PUSHNUM, static_cast<int>(numbers.size() - 1), OP_PUSHNUM, scale, OP_PUSHVAR, j,
                             OP_MULTIPLY, OP_PLUS});
      continue;
    }
    out.push_back(op);
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHRNDV || (arityOf(op) == kArityOperand)) {
      if (ip + 1 < length) out.push_back(code[++ip]);
    }
  }
  return out;
}

void movedCopy(const Model& m, const UnitMove& mv, Model& e) {
  e = solvableCopy(m);
  e.convexity = 0;
  e.code.clear();
  const double s = mv.scale;
  auto add = [&](int begin, int length, bool objective) {
    const int at = static_cast<int>(e.code.size());
    std::vector<int> list = movedList(m.code.data() + begin, length, mv, e.numbers);
    if (objective) {  // divided by the scale: the objective in the data's units
      e.numbers.push_back(1.0 / s);
      list.insert(list.end(), {OP_PUSHNUM, static_cast<int>(e.numbers.size() - 1), OP_MULTIPLY});
    }
    e.code.insert(e.code.end(), list.begin(), list.end());
    return std::make_pair(at, static_cast<int>(list.size()));
  };
  std::tie(e.objBegin, e.objLength) = add(m.objBegin, m.objLength, true);
  for (int i = 0; i < m.nCons; ++i)
    std::tie(e.rowBegin[static_cast<std::size_t>(i)], e.rowLength[static_cast<std::size_t>(i)]) =
        add(m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)], false);
  for (int j = 0; j < m.nVars; ++j) {
    const std::size_t i = static_cast<std::size_t>(j);
    const double c = mv.centre[i];
    e.lower[i] = std::isinf(m.lower[i]) || m.lower[i] <= -kInf ? m.lower[i] : (m.lower[i] - c) / s;
    e.upper[i] = std::isinf(m.upper[i]) || m.upper[i] >= kInf ? m.upper[i] : (m.upper[i] - c) / s;
    if (i < e.start.size()) e.start[i] = (e.start[i] - c) / s;
  }
}

// Lives while the moved copy is solved for m: the copy's progress and incumbents reach
// m's callbacks in m's units (its objective times the scale, its point moved back).
class UnitsRelay {
 public:
  UnitsRelay(Model& outer, Model& inner, const UnitMove& mv) : outer_(outer), inner_(inner), cb_(outer.cb), mv_(mv) {
    if (cb_.progress) {
      inner.cb.progress = progress;
      inner.cb.progressData = this;
    }
    if (cb_.mip) {
      inner.cb.mip = incumbent;
      inner.cb.mipData = this;
    }
  }
  UnitsRelay(const UnitsRelay&) = delete;
  UnitsRelay& operator=(const UnitsRelay&) = delete;

 private:
  void pass() {
    outer_.progress = inner_.progress;
    for (double* v : {&outer_.progress.objective, &outer_.progress.best, &outer_.progress.bound})
      if (std::fabs(*v) < kNoValue) *v *= mv_.scale;
  }
  static int progress(KXmodel h, int location, void* data) {
    auto* r = static_cast<UnitsRelay*>(data);
    r->pass();
    return r->cb_.progress(h, location, r->cb_.progressData);
  }
  static int incumbent(KXmodel h, void* data, double objective, double* x) {
    auto* r = static_cast<UnitsRelay*>(data);
    r->pass();
    std::vector<double> point(x, x + r->mv_.centre.size());
    for (std::size_t j = 0; j < point.size(); ++j) point[j] = r->mv_.centre[j] + r->mv_.scale * point[j];
    return r->cb_.mip(h, r->cb_.mipData, objective * r->mv_.scale, point.data());
  }
  Model& outer_;
  const Model& inner_;
  Callbacks cb_;
  const UnitMove& mv_;
};

// The copy's solution in m's columns: x = centre + scale * y, the objective's rates per
// unit of a row's side times the scale (the copy's objective was divided by it), the
// reduced costs as they are (the scale cancels), slacks and objective measured anew.
void mapBack(Model& m, const Model& e, const UnitMove& mv) {
  Solution& s = m.sol;
  s = e.sol;
  s.haveRanges = false;
  m.progress = e.progress;
  m.errorRow = e.errorRow;
  for (auto* x : {&s.x, &s.mx})
    for (std::size_t j = 0; j < x->size() && j < mv.centre.size(); ++j) (*x)[j] = mv.centre[j] + mv.scale * (*x)[j];
  for (auto* y : {&s.y, &s.my})
    for (double& v : *y) v *= mv.scale;
  if (s.haveGopBound) s.gopBound *= mv.scale;
  for (double* v : {&m.progress.best, &m.progress.bound})
    if (std::fabs(*v) < kNoValue) *v *= mv.scale;
  auto measure = [&m](const std::vector<double>& x, std::vector<double>& slack, double& infeas, double& objective) {
    measurePoint(m, x, slack, infeas, objective);
  };
  if (s.haveLp) measure(s.x, s.slack, s.lpInfeas, s.lpObjective);
  if (s.haveMip) measure(s.mx, s.mslack, s.mipPrimalInfeas, s.mipObjective);
  if (s.haveLp) m.progress.objective = s.lpObjective;
  if (s.haveMip) m.progress.objective = s.mipObjective;
}

}  // namespace

bool normUnits(const Model& m, UnitMove& mv) {
  if (m.nVars <= 0 || integerCount(m) > 0 || hasSetsOrSemicontinuous(m) ||
      !hasRoot(m.code.data() + m.objBegin, m.objLength))
    return false;
  std::vector<std::vector<double>> from(static_cast<std::size_t>(m.nVars));
  measuredFrom(m, m.code.data() + m.objBegin, m.objLength, from);
  double spread = 0.0, size = 0.0;
  mv.centre.assign(static_cast<std::size_t>(m.nVars), 0.0);
  for (std::size_t j = 0; j < from.size(); ++j) {
    if (from[j].empty()) continue;
    const auto [lo, hi] = std::minmax_element(from[j].begin(), from[j].end());
    mv.centre[j] = *lo / 2 + *hi / 2;
    spread = std::max(spread, *hi - *lo);
    size = std::max({size, std::fabs(*lo), std::fabs(*hi)});
  }
  if (!(size > 0.0) || !std::isfinite(size)) return false;
  const double unit = spread > 0.0 ? spread : size;
  double centre = 0.0;
  for (double c : mv.centre) centre = std::max(centre, std::fabs(c));
  // Only small data about 0 are moved: data spread over 1e3 or about centres of 1e4 to
  // 1e9 moved so ended farther off than they were ("Feasible" 28367 for 2.38).
  if (unit >= 1.0 / kUnitsOff || centre > kUnitsOff * unit) return false;
  mv.scale = std::exp2(std::round(std::log2(unit)));
  return std::isfinite(mv.scale) && mv.scale > 0.0;
}

bool solveInDataUnits(Model& m, bool proven, int& rc, const std::function<int(Model&, bool)>& solve) {
  if (CopyInUnits::active()) return false;
  UnitMove mv;
  if (!normUnits(m, mv)) return false;
  Model e;
  movedCopy(m, mv, e);
  if (analyzeModel(e, {}) != QORDA_OK) return false;
  UnitsRelay relay(m, e, mv);
  // Moving and scaling columns keeps every curvature.
  const bool convex = checkConvexity(e) == QORDA_OK || proven;
  {
    CopyInUnits inCopy;
    rc = solve(e, convex);
  }
  mapBack(m, e, mv);
  return true;
}

}  // namespace qorda
