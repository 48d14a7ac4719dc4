// Unboundedness along a linear ray of the global solver's model: the rates at which the
// objective and the rows change with one column, and the ray they prove.
#include "gop_ray.h"

#include <cmath>

#include "eval_walk.h"
#include "gop_ray_exact.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

// A rate this small beside the size of the terms that make it up may be rounding.
constexpr double kRateFloor = 1e-12;
// How far along the ray the reported point lies (times the column's size, at least 1).
constexpr double kRayLength = 1e15;
// Where the local solver's reach ends: bounds this large are none to it, and iterates
// past 1e20 diverge.
constexpr double kLocalReach = 1e19;
// At or below minus this the evaluator takes an exponential for 0: ln(1e307).
constexpr double kExpUnderflow = 706.893623549172;

// The sign of a rate: +1 or -1 when clear of rounding, 0 when e does not read the column,
// 2 when the rate may be rounding.
int rateSign(double rate, double size) {
  if (size == 0.0) return 0;
  if (!(std::fabs(rate) > kRateFloor * size)) return 2;
  return rate > 0.0 ? 1 : -1;
}

}  // namespace

namespace {

// The value of each node of e that the root reaches, at x; false when one has none.
bool nodeValuesAt(const Expr& e, const std::vector<double>& x, std::vector<double>& vals) {
  const std::vector<char> reached = reachable(e);
  vals.assign(e.nodes.size(), 0.0);
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    const Node& n = e.nodes[k];
    if (!reached[k]) continue;
    if (n.form == kVar) {
      if (n.col < 0 || n.col >= static_cast<int>(x.size())) return false;
      vals[k] = x[n.col];
    } else if (n.form == kConst) {
      vals[k] = n.value;
    } else if (n.op == 0 || !nodeValue(e, static_cast<int>(k), vals, vals[k])) {
      return false;  // a random variable, or a value the evaluator refuses
    }
  }
  return true;
}

// Whether the subtree of e under node root reads a column without a finite bound on
// some side in the model m.
bool readsUnboundedColumn(const Model& m, const Expr& e, int root) {
  const Expr t = rays::subtree(e, root);
  for (const Node& n : t.nodes)
    if (n.form == kVar && n.col >= 0 && n.col < m.nVars && (isInf(m.lower[n.col]) || isInf(m.upper[n.col])))
      return true;
  return false;
}

// Whether the objective's list may apply an exponential: a list the walk cannot read
// counts as one, so that the whole build decides. Most objectives have none, and their
// trees (a dense quadratic's million words: some 60 MB) need not be built to say so.
bool objectiveMayUnderflow(const Model& m) {
  const auto leaf = [](int, int) { return 0; };
  const auto apply = [](int op, int) { return op == OP_EXP ? 1 : 0; };
  return walkList(m.code.data() + m.objBegin, m.objLength, leaf, apply) != 0;
}

}  // namespace

bool objectiveValueAt(const Expr& e, const std::vector<double>& x, double& out) {
  std::vector<double> vals;
  if (!nodeValuesAt(e, x, vals)) return false;
  out = vals.empty() ? 0.0 : vals.back();
  return std::isfinite(out);
}

bool objectiveUnderflowsAt(Model& m, const std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars) || m.objLength <= 0) return false;
  if (!objectiveMayUnderflow(m)) return false;
  Problem p(m);
  if (buildProblem(p) != QORDA_OK) return false;
  const Expr& e = p.objective;
  std::vector<double> vals;
  if (!nodeValuesAt(e, x, vals)) return false;
  const std::vector<char> reached = reachable(e);
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    const Node& n = e.nodes[k];
    if (!reached[k] || n.op != OP_EXP || n.count != 1) continue;
    const int a = e.children(static_cast<int>(k))[0];
    if (vals[a] <= -kExpUnderflow && readsUnboundedColumn(m, e, a)) return true;
  }
  return false;
}

bool linearRate(const Expr& e, int j, double& rate, double& size) {
  const std::vector<char> reached = reachable(e);
  std::vector<double> d(e.nodes.size(), 0.0), s(e.nodes.size(), 0.0);
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    const Node& n = e.nodes[k];
    const int* c = e.children(static_cast<int>(k));
    if (!reached[k] || n.form == kConst) continue;
    if (n.form == kVar) {
      d[k] = s[k] = n.col == j ? 1.0 : 0.0;
      continue;
    }
    if (n.form != kLinear) {
      for (int i = 0; i < n.count; ++i)
        if (s[c[i]] != 0.0) return false;
      continue;
    }
    switch (n.op) {
      case OP_PLUS: d[k] = d[c[0]] + d[c[1]]; s[k] = s[c[0]] + s[c[1]]; break;
      case OP_MINUS: d[k] = d[c[0]] - d[c[1]]; s[k] = s[c[0]] + s[c[1]]; break;
      case OP_NEGATE: d[k] = -d[c[0]]; s[k] = s[c[0]]; break;
      case OP_POSATE: d[k] = d[c[0]]; s[k] = s[c[0]]; break;
      case OP_MULTIPLY: {
        const int v = e.nodes[c[0]].form == kConst ? 1 : 0;
        const double a = e.nodes[c[1 - v]].value;
        d[k] = a * d[c[v]];
        s[k] = std::fabs(a) * s[c[v]];
        break;
      }
      case OP_DIVIDE: {
        const double a = e.nodes[c[1]].value;
        d[k] = d[c[0]] / a;
        s[k] = s[c[0]] / std::fabs(a);
        break;
      }
      default:
        for (int i = 0; i < n.count; ++i)
          if (s[c[i]] != 0.0) return false;
    }
  }
  rate = e.nodes.empty() ? 0.0 : d.back();
  size = e.nodes.empty() ? 0.0 : s.back();
  return std::isfinite(rate) && std::isfinite(size);
}

namespace {

// Whether moving column j in direction dir keeps every row that reads it in its range.
bool rowsKeep(const Problem& p, int j, int dir) {
  const Model& m = p.m;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N') continue;
    double rate = 0.0, size = 0.0;
    if (!linearRate(p.rows[i], j, rate, size)) return false;
    const int sign = rateSign(dir * rate, size);
    if (sign == 0) continue;
    if (sign == 2 || t == 'E' || (t == 'L' && sign > 0) || (t == 'G' && sign < 0)) return false;
  }
  return true;
}

// Whether column j is read once in e: one reference to one column node. A tree that
// reads a column once has its exact range over a box as its interval there (rounded
// outward): no second reading of the column widens it.
bool readOnce(const Expr& e, int j) {
  const std::vector<char> reached = reachable(e);
  int reads = 0;
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    if (!reached[k]) continue;
    const int* c = e.children(static_cast<int>(k));
    for (int i = 0; i < e.nodes[k].count; ++i)
      if (e.nodes[c[i]].form == kVar && e.nodes[c[i]].col == j) ++reads;
  }
  return reads == 1;
}

// Unboundedness along one column that the objective reads once, nonlinearly (-log x,
// -sqrt x): the rows keep as it moves, and the objective's range over the ray (the
// other columns at the base point) has no lower end as real numbers. x is a point on
// the ray with a finite value.
bool rangeRay(const Problem& p, const Box& box, const std::vector<double>& base,
              std::vector<double>& x, double& value) {
  const Model& m = p.m;
  const Expr& f = p.objective;
  if (f.nodes.empty()) return false;
  for (int j = 0; j < m.nVars; ++j) {
    if (p.integer[j] || !readOnce(f, j)) continue;
    for (const int dir : {1, -1}) {
      if ((dir > 0 ? box[j].hi : -box[j].lo) != kInfinity || !rowsKeep(p, j, dir)) continue;
      Box ray(base.size());
      for (size_t k = 0; k < base.size(); ++k) ray[k] = {base[k], base[k]};
      ray[j] = dir > 0 ? Interval{base[j], kInfinity} : Interval{-kInfinity, base[j]};
      std::vector<Interval> iv;
      if (!forwardIntervals(f, ray, iv)) continue;
      const Interval& r = iv[f.root()];
      if (std::isfinite(m.objSense == 1 ? r.lo : r.hi) || boundedOverBox(f, iv, -m.objSense)) continue;
      double atBase = kInfinity;  // minimisation sense
      if (double v = 0.0; objectiveValueAt(f, base, v)) atBase = m.objSense * v;
      for (const double length : {kRayLength, 1e6, 1e3, 10.0}) {
        std::vector<double> at = base;
        at[j] = base[j] + dir * length * std::max(1.0, std::fabs(base[j]));
        double v = 0.0;
        if (!objectiveValueAt(f, at, v) || !(m.objSense * v < atBase)) continue;
        x = std::move(at);
        value = v;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool linearRay(const Problem& p, const Box& box, const std::vector<double>& base,
               std::vector<double>& x, double& value) {
  const Model& m = p.m;
  if (base.size() != static_cast<size_t>(m.nVars) || box.size() != base.size()) return false;
  for (int j = 0; j < m.nVars; ++j) {
    double rate = 0.0, size = 0.0;
    if (!linearRate(p.objective, j, rate, size)) continue;
    // The direction in which the objective falls (minimisation sense).
    const int sign = rateSign(m.objSense * rate, size);
    if (sign != 1 && sign != -1) continue;
    const int dir = -sign;
    if ((dir > 0 ? box[j].hi : -box[j].lo) != kInfinity || !rowsKeep(p, j, dir)) continue;
    std::vector<double> at = base;
    at[j] = base[j] + dir * std::round(kRayLength * std::max(1.0, std::fabs(base[j])));
    double v = 0.0;
    if (!objectiveValueAt(p.objective, at, v)) continue;
    x = std::move(at);
    value = v;
    return true;
  }
  return rangeRay(p, box, base, x, value) || directionRay(p, box, base, x, value) ||
         nonlinearRay(p, box, base, x, value) || recessionRay(p, box, base, x, value);
}

bool objectiveBoundedOverRows(Model& m) {
  Problem p(m);
  if (buildProblem(p) != QORDA_OK) return false;
  Box box = modelBox(p);
  if (!tighten(p, box, kInfinity)) return false;
  std::vector<Interval> iv;
  if (!forwardIntervals(p.objective, box, iv)) return false;
  const Interval& r = iv[p.objective.root()];
  return std::isfinite(m.objSense == 1 ? r.lo : r.hi) || boundedOverBox(p.objective, iv, -m.objSense);
}

bool pastLocalReach(const std::vector<double>& x) {
  for (double v : x)
    if (!(std::fabs(v) < kLocalReach)) return true;
  return false;
}

bool unboundedFrom(Model& m, const std::vector<double>& x0, double tol, std::vector<double>& x,
                   double& value) {
  return unboundedWithin(m, m.lower, m.upper, x0, tol, x, value);
}

bool unboundedWithin(Model& m, const std::vector<double>& lower, const std::vector<double>& upper,
                     const std::vector<double>& x0, double tol, std::vector<double>& x, double& value) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (x0.size() != n || lower.size() != n || upper.size() != n) return false;
  Problem p(m);
  if (buildProblem(p) != 0) return false;
  const Box box = boxOf(lower, upper);
  auto holds = [&] {
    for (int j = 0; j < m.nVars; ++j) {
      if (!(x0[j] >= box[j].lo && x0[j] <= box[j].hi)) return false;
      if (p.integer[j] && x0[j] != std::round(x0[j])) return false;
    }
    for (int i = 0; i < m.nCons; ++i) {
      const char t = m.rowType[i];
      double v = 0.0;
      if (t == 'N') continue;
      if (!objectiveValueAt(p.rows[i], x0, v)) return false;
      if ((t != 'G' && v > tol) || (t != 'L' && v < -tol)) return false;
    }
    return true;
  };
  if (holds() && linearRay(p, box, x0, x, value)) return true;
  return repairedRay(p, box, x0, tol, x, value);
}

}  // namespace qorda::gop
