// Conditional terms of the global solver: the intervals of comparisons and logical
// operations, the narrowing an @IF's range and a known truth give their operands, the
// value of a subtree at a point, and the point along a column where a condition flips.
#include "gop_conditions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "eval.h"
#include "opcodes.h"

namespace qorda::gop {

namespace {

constexpr Interval kTrue{1.0, 1.0};
constexpr Interval kFalse{0.0, 0.0};
constexpr Interval kEither{0.0, 1.0};

bool surelyZero(const Interval& a) { return a.lo == 0.0 && a.hi == 0.0; }
bool surelyNonzero(const Interval& a) { return !a.contains(0.0); }

Interval answer(bool always, bool never) { return always ? kTrue : (never ? kFalse : kEither); }

// a < b, a > b, a <= b, a >= b, a = b, a <> b over every pair of values.
Interval comparison(int op, const Interval& a, const Interval& b) {
  if (op == OP_EQUAL || op == OP_NOTEQUAL) {
    const bool same = a.point() && b.point() && a.lo == b.lo;
    const bool apart = a.hi < b.lo || b.hi < a.lo;
    return op == OP_EQUAL ? answer(same, apart) : answer(apart, same);
  }
  const bool less = op == OP_LTHAN || op == OP_LTOREQ;
  const Interval& x = less ? a : b;
  const Interval& y = less ? b : a;  // x < y (or x <= y)
  const bool strict = op == OP_LTHAN || op == OP_GTHAN;
  return strict ? answer(x.hi < y.lo, x.lo >= y.hi) : answer(x.hi <= y.lo, x.lo > y.hi);
}

bool narrow(Interval& target, const Interval& by) {
  target = meetNear(target, by);
  return !target.empty();
}

// Narrows a truth value's interval to true (a logical node's 1; any other value can
// only be said to be nonzero, which no interval holds) or to false (0).
bool narrowTruth(const Expr& e, int k, std::vector<Interval>& iv, bool truth) {
  if (!truth) return narrow(iv[k], kFalse);
  return !isLogicOp(e.nodes[k].op) || narrow(iv[k], kTrue);
}

// The sides of a comparison whose truth is known: x <= y narrows x below y's most and
// y above x's least (a strict comparison the same, closed).
bool narrowSides(int op, bool truth, Interval& a, Interval& b) {
  if (op == OP_EQUAL && truth) return narrow(a, b) && narrow(b, a);
  if (op == OP_NOTEQUAL || op == OP_EQUAL) return true;
  const bool less = (op == OP_LTHAN || op == OP_LTOREQ) == truth;  // a below b
  Interval& x = less ? a : b;
  Interval& y = less ? b : a;
  return narrow(x, {-kInfinity, y.hi}) && narrow(y, {x.lo, kInfinity});
}

bool backwardIf(const Expr& e, const int* c, std::vector<Interval>& iv, const Interval& r) {
  const int taken = decidedBranch(iv[c[0]]);
  if (taken != 0) return narrow(iv[c[taken]], r);
  const bool first = !meetNear(iv[c[1]], r).empty();
  const bool second = !meetNear(iv[c[2]], r).empty();
  if (!first && !second) return false;
  if (first && second) return true;
  // One branch cannot give the range: the condition picks the other everywhere.
  return narrowTruth(e, c[0], iv, first) && narrow(iv[c[first ? 1 : 2]], r);
}

// Evaluates the subtree of node k with column j read as t (j < 0: none); false when the
// evaluator refuses a node the value depends on.
bool evaluate(const Expr& e, int k, const double* x, int j, double t, double& out) {
  int start = k;
  std::vector<int> stack{k};
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    start = std::min(start, i);
    const Node& n = e.nodes[i];
    if (n.form != kConst) stack.insert(stack.end(), e.children(i), e.children(i) + n.count);
  }
  std::vector<double> vals(static_cast<size_t>(k - start + 1), 0.0);
  std::vector<double> args;
  for (int i = start; i <= k; ++i) {
    const Node& n = e.nodes[i];
    double& v = vals[static_cast<size_t>(i - start)];
    if (n.form == kConst) { v = n.value; continue; }
    if (n.form == kVar) { v = n.col == j ? t : x[n.col]; continue; }
    if (n.op == 0 || n.op == OP_USER) return false;
    args.resize(static_cast<size_t>(n.count));
    for (int a = 0; a < n.count; ++a) {
      const int child = e.children(i)[a];
      if (child < start || child > i) return false;
      args[static_cast<size_t>(a)] = vals[static_cast<size_t>(child - start)];
    }
    if (evalOp(n.op, args.data(), n.count, v) != 0) v = std::nan("");
  }
  out = vals.back();
  return std::isfinite(out);
}

// The place of the argument a MIN or MAX node k takes at the point (column j read as
// t; ties keep the first, as the evaluator does); -1 when an argument has no value.
int chosenAt(const Expr& e, int k, const double* x, int j, double t) {
  const Node& n = e.nodes[k];
  int pick = -1;
  double best = 0.0;
  for (int i = 0; i < n.count; ++i) {
    double v = 0.0;
    if (!evaluate(e, e.children(k)[i], x, j, t, v)) return -1;
    if (pick < 0 || (n.op == OP_MIN ? v < best : v > best)) pick = i, best = v;
  }
  return pick;
}

// The choice node k makes at the point: a condition's truth (1 true, 0 false), or the
// argument a MIN or MAX takes; -1 no value.
int truthAt(const Expr& e, int k, const double* x, int j, double t) {
  if (e.nodes[k].form == kMinMax) return chosenAt(e, k, x, j, t);
  double v = 0.0;
  if (!evaluate(e, k, x, j, t, v)) return -1;
  return v != 0.0 ? 1 : 0;
}

// The flip within (a, b) (either order), truth `from` at a and the other at b: halved
// until the two ends are neighbours; the end of the other truth, NaN when a point has
// no value.
double bisect(const Expr& e, int k, const double* x, int j, double a, double b, int from) {
  for (int step = 0; step < 2200; ++step) {
    const double mid = 0.5 * a + 0.5 * b;
    if (mid == a || mid == b) break;
    const int truth = truthAt(e, k, x, j, mid);
    if (truth < 0) return std::nan("");
    (truth == from ? a : b) = mid;
  }
  return b;
}

// Whether condition k is decided over the ray of column j from t out in direction dir,
// the other columns held at x.
bool decidedOnRay(const Expr& e, int k, const double* x, int j, double t, double dir,
                  const std::vector<Interval>& box) {
  std::vector<Interval> ray(box.size()), iv;
  for (size_t i = 0; i < box.size(); ++i) ray[i] = {x[i], x[i]};
  ray[static_cast<size_t>(j)] = dir > 0.0 ? Interval{t, kInfinity} : Interval{-kInfinity, t};
  if (!forwardIntervals(e, ray, iv)) return false;
  return e.nodes[k].form == kMinMax ? decidedArgument(e, k, iv) >= 0
                                    : decidedBranch(iv[static_cast<size_t>(k)]) != 0;
}

// Towards an infinite end: steps doubling from a small share of x0's size, each point's
// truth compared with x0's (a flip between two points is bisected), and beyond each the
// ray's: the first point past which intervals decide the condition is a split too (a
// condition true on a narrow piece may lie between two steps).
double flipOnRay(const Expr& e, int k, const double* x, int j, double x0, double dir, int from,
                 const std::vector<Interval>& box) {
  // A start near 0 (a subnormal end left by tightening) steps from the least normal
  // double, which a share of it would round to 0.
  double step = std::max((x0 != 0.0 ? std::fabs(x0) : 1.0) * 0x1p-30, std::numeric_limits<double>::min());
  double prev = x0;
  for (int probe = 0; probe < 2200; ++probe, step *= 2.0) {
    const double t = x0 + dir * step;
    if (!std::isfinite(t)) break;
    const int there = truthAt(e, k, x, j, t);
    if (there >= 0 && there != from) return bisect(e, k, x, j, prev, t, from);
    if (there == from) prev = t;
    if (probe >= 30 && decidedOnRay(e, k, x, j, t, dir, box)) return t;
  }
  return std::nan("");
}

}  // namespace

bool isLogicOp(int op) {
  switch (op) {
    case OP_EQUAL: case OP_NOTEQUAL: case OP_LTOREQ: case OP_GTOREQ: case OP_LTHAN:
    case OP_GTHAN: case OP_AND: case OP_OR: case OP_NOT:
      return true;
    default: return false;
  }
}

Interval logicInterval(int op, int count, const Interval* a) {
  for (int i = 0; i < count; ++i)
    if (a[i].empty()) return kEmpty;
  if (op == OP_NOT) return count == 1 ? answer(surelyZero(a[0]), surelyNonzero(a[0])) : kEither;
  if (count != 2) return kEither;
  if (op == OP_AND)
    return answer(surelyNonzero(a[0]) && surelyNonzero(a[1]), surelyZero(a[0]) || surelyZero(a[1]));
  if (op == OP_OR)
    return answer(surelyNonzero(a[0]) || surelyNonzero(a[1]), surelyZero(a[0]) && surelyZero(a[1]));
  return comparison(op, a[0], a[1]);
}

int decidedBranch(const Interval& condition) {
  if (surelyZero(condition)) return 2;
  return surelyNonzero(condition) ? 1 : 0;
}

int decidedArgument(const Expr& e, int k, const std::vector<Interval>& iv) {
  const Node& n = e.nodes[k];
  if (n.form != kMinMax) return -1;
  const int* c = e.children(k);
  const bool min = n.op == OP_MIN;
  for (int i = 0; i < n.count; ++i) {
    bool takes = !iv[c[i]].empty();
    for (int a = 0; a < n.count && takes; ++a)
      takes = a == i || (min ? iv[c[i]].hi <= iv[c[a]].lo : iv[c[i]].lo >= iv[c[a]].hi);
    if (takes) return i;
  }
  return -1;
}

bool backwardConditional(const Expr& e, int k, std::vector<Interval>& iv) {
  const Node& n = e.nodes[k];
  const int* c = e.children(k);
  if (isConditional(n)) return backwardIf(e, c, iv, iv[k]);
  if (!isLogicOp(n.op) || !iv[k].point()) return true;
  const bool truth = iv[k].lo != 0.0;
  switch (n.op) {
    case OP_NOT: return n.count != 1 || narrowTruth(e, c[0], iv, !truth);
    case OP_AND:  // true: both operands are
      return n.count != 2 || !truth || (narrowTruth(e, c[0], iv, true) && narrowTruth(e, c[1], iv, true));
    case OP_OR:  // false: neither operand is
      return n.count != 2 || truth || (narrowTruth(e, c[0], iv, false) && narrowTruth(e, c[1], iv, false));
    default: return n.count != 2 || narrowSides(n.op, truth, iv[c[0]], iv[c[1]]);
  }
}

bool subtreeValue(const Expr& e, int k, const double* x, double& out) {
  return evaluate(e, k, x, -1, 0.0, out);
}

std::vector<char> relaxedNodes(const Expr& e, const std::vector<Interval>& iv) {
  std::vector<char> reached(e.nodes.size(), 0);
  if (e.nodes.empty()) return reached;
  reached[e.root()] = 1;
  for (int k = e.root(); k >= 0; --k) {
    const Node& n = e.nodes[k];
    if (!reached[k] || n.form == kConst) continue;
    const int* c = e.children(k);
    if (isConditional(n)) {
      if (const int taken = decidedBranch(iv[c[0]]); taken != 0) reached[c[taken]] = 1;
      continue;
    }
    if (const int chosen = decidedArgument(e, k, iv); chosen >= 0) {
      reached[c[chosen]] = 1;
      continue;
    }
    for (int i = 0; i < n.count; ++i) reached[c[i]] = 1;
  }
  return reached;
}

bool hasMinMax(const Expr& e) {
  const std::vector<char> reached = reachable(e);
  for (size_t k = 0; k < e.nodes.size(); ++k)
    if (reached[k] && e.nodes[k].form == kMinMax) return true;
  return false;
}

bool hasConditional(const Expr& e) {
  const std::vector<char> reached = reachable(e);
  for (size_t k = 0; k < e.nodes.size(); ++k)
    if (reached[k] && (isConditional(e.nodes[k]) || e.nodes[k].form == kMinMax)) return true;
  return false;
}

std::vector<int> columnsBeneath(const Expr& e, int k) {
  std::vector<int> stack{k}, cols;
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    const Node& n = e.nodes[i];
    if (n.form == kVar) cols.push_back(n.col);
    if (n.form != kConst) stack.insert(stack.end(), e.children(i), e.children(i) + n.count);
  }
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  return cols;
}

double flipAlong(const Expr& e, int k, const double* x, int j, const std::vector<Interval>& box) {
  const double lo = box[j].lo, hi = box[j].hi;
  const double x0 = std::clamp(x[j], lo, hi);
  if (!std::isfinite(x0)) return std::nan("");
  const int from = truthAt(e, k, x, j, x0);
  if (from < 0) return std::nan("");
  for (const double dir : {1.0, -1.0}) {
    const double end = dir > 0.0 ? hi : lo;
    if (std::isfinite(end)) {
      const int there = truthAt(e, k, x, j, end);
      if (there >= 0 && there != from) return bisect(e, k, x, j, x0, end, from);
      continue;
    }
    const double at = flipOnRay(e, k, x, j, x0, dir, from, box);
    if (!std::isnan(at)) return at;
  }
  return std::nan("");
}

}  // namespace qorda::gop
