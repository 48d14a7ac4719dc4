// Unboundedness along a ray that moves columns read nonlinearly. The objective is read
// as a sum of terms, each with its factor. Along a direction d from a point holding every
// row, the terms affine in the columns d moves have an exact rate; each other term is
// bounded over the ray when its interval over the box the ray lies in (a moving column
// over its half-line, the others at the point) has a finite end on the side that would
// stop the fall (sin x, x y over x, y >= 0 in a minimisation of -x y); and a term that
// reads one moving column once has its exact range over the ray as that interval (log x
// over [x0, inf) has no upper end). The model is unbounded when every row keeps (an
// affine row's rate exactly of its sign, any other row's interval over the ray's box
// within its range) and either the affine rate falls with every other term bounded, or
// the affine rate does not rise, every other term is bounded and one term reading one
// continuous column once has no end on the falling side. Every function and quotient
// must have a value all along the ray (operands within their domains, divisors off 0).
#include <algorithm>
#include <cmath>
#include <utility>

#include "gop_ray.h"
#include "gop_ray_exact.h"
#include "opcodes.h"

namespace qorda::gop {

namespace rays {

LinearStep pushLinearOperands(const Expr& e, int k, const Rational& f,
                              std::vector<std::pair<int, Rational>>& stack) {
  const Node& n = e.nodes[k];
  if (n.form != kLinear) return LinearStep::Stop;
  const int* c = e.children(k);
  switch (n.op) {
    case OP_PLUS: stack.push_back({c[0], f}), stack.push_back({c[1], f}); return LinearStep::Pushed;
    case OP_MINUS: stack.push_back({c[0], f}), stack.push_back({c[1], Rational(-f)}); return LinearStep::Pushed;
    case OP_NEGATE: stack.push_back({c[0], Rational(-f)}); return LinearStep::Pushed;
    case OP_POSATE: stack.push_back({c[0], f}); return LinearStep::Pushed;
    case OP_MULTIPLY: {
      const int v = e.nodes[c[0]].form == kConst ? 1 : 0;
      const double a = e.nodes[c[1 - v]].value;
      if (!std::isfinite(a)) return LinearStep::Bad;
      if (a != 0.0) stack.push_back({c[v], Rational(f * Rational(a))});
      return LinearStep::Pushed;
    }
    case OP_DIVIDE: {
      const double a = e.nodes[c[1]].value;
      if (!std::isfinite(a) || a == 0.0) return LinearStep::Bad;
      stack.push_back({c[0], Rational(f / Rational(a))});
      return LinearStep::Pushed;
    }
    default: return LinearStep::Stop;
  }
}

// The subtree of e under node root, as a tree of its own (children before parents),
// each product of a tree with itself as that tree's square.
Expr subtree(const Expr& e, int root) {
  std::vector<char> in(e.nodes.size(), 0);
  std::vector<int> stack{root};
  in[root] = 1;
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    const int* c = e.children(k);
    for (int i = 0; i < e.nodes[k].count; ++i)
      if (!in[c[i]]) in[c[i]] = 1, stack.push_back(c[i]);
  }
  Expr out;
  std::vector<int> at(e.nodes.size(), -1);
  for (int k = 0; k <= root; ++k) {
    if (!in[k]) continue;
    Node n = e.nodes[k];
    const int* c = e.children(k);
    if (n.form == kProduct && n.count == 2 && sameTree(e, c[0], c[1])) {
      // T * T read as the square of T: its interval over a ray is the square's (never
      // below 0) and it reads T's columns once, as the tests of a term's fall ask.
      n.op = OP_SQR;
      n.count = 1;
      n.form = kUni;
      n.uni = {OP_SQR, 0.0};
      n.operand = c[0];
    }
    n.first = static_cast<int>(out.args.size());
    for (int i = 0; i < n.count; ++i) out.args.push_back(at[c[i]]);
    if (n.operand >= 0) n.operand = at[n.operand];
    at[k] = static_cast<int>(out.nodes.size());
    out.nodes.push_back(n);
  }
  return out;
}

}  // namespace rays

namespace {

using namespace rays;

// How far along the ray the reported point lies (times the base point's size, at least
// 1), as for the other rays; nearer points are tried when the objective has no finite
// value there or is no better than at the base point.
constexpr double kRayLengths[] = {1e15, 1e6, 1e3, 10.0};
// A sum of more terms than this is not split (each term costs an interval pass).
constexpr size_t kMaxTerms = 4096;
// Terms whose one column's run may make the objective fall without end that are tried
// as the direction's aim, at most.
constexpr int kMaxSources = 8;
// Passes over the model while the plan of a direction changes, at most.
constexpr int kMaxPlanPasses = 64;

// One term of the objective's sum: its own tree, and its factor in the sum.
struct Term {
  Expr e;
  Rational factor;
};

// The objective's terms: the operands of its sums, differences, negations and products
// and quotients with numbers, down to the first node that is none of these. Numbers
// are left out (they change no rate and bound nothing). False for a sum too long.
bool splitTerms(const Expr& e, std::vector<Term>& out) {
  if (e.nodes.empty()) return false;
  std::vector<std::pair<int, Rational>> stack{{e.root(), Rational(1)}};
  while (!stack.empty()) {
    auto [k, f] = std::move(stack.back());
    stack.pop_back();
    const Node& n = e.nodes[k];
    if (n.form == kConst) continue;
    const LinearStep step = pushLinearOperands(e, k, f, stack);
    if (step == LinearStep::Bad) return false;
    if (step == LinearStep::Pushed) continue;
    if (out.size() >= kMaxTerms) return false;
    out.push_back({subtree(e, k), f});
  }
  return true;
}


// Whether a term of sign s in the minimisation's sum is bounded, over the box of iv, on
// the side where it would stop a fall (above for s > 0): as real numbers, an end that
// overflowed being no growth without end.
bool stopsNoFall(const Expr& e, const std::vector<Interval>& iv, int s) {
  const Interval& r = iv[e.root()];
  return s > 0 ? (r.hi < kInfinity || boundedOverBox(e, iv, 1)) : (r.lo > -kInfinity || boundedOverBox(e, iv, -1));
}

// Whether such a term has no end on the falling side (below for s > 0).
bool fallsWithoutEnd(const Expr& e, const std::vector<Interval>& iv, int s) {
  const Interval& r = iv[e.root()];
  return s > 0 ? (r.lo == -kInfinity && !boundedOverBox(e, iv, -1)) : (r.hi == kInfinity && !boundedOverBox(e, iv, 1));
}

// The one column of those where moving is set that e reads, when it reads it once;
// -1 when it reads none, several, or that one more than once.
int onlyMovingColumn(const Expr& e, const std::vector<char>& moving) {
  const std::vector<char> reached = reachable(e);
  int col = -1, reads = 0;
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    if (!reached[k]) continue;
    const int* c = e.children(static_cast<int>(k));
    for (int i = 0; i < e.nodes[k].count; ++i) {
      const Node& a = e.nodes[c[i]];
      if (a.form != kVar || a.col < 0 || a.col >= static_cast<int>(moving.size()) || !moving[a.col]) continue;
      if (col >= 0 && a.col != col) return -1;
      col = a.col, ++reads;
    }
  }
  return reads == 1 ? col : -1;
}

// Whether e is the square of a tree affine in the moving columns (the others held at
// base): t is then that tree's affine part (empty when it reads no moving column). A
// square stays constant along every direction its operand's rate is 0 along, though
// its interval over the ray's box has no upper end: (Y - Z)^2 along Y = Z = t. ok is
// cleared when the reading passes its budget.
bool squareOfAffine(const Expr& e, const std::vector<char>& moving, const std::vector<double>& base, Terms& t,
                    double& work, bool& ok) {
  if (e.nodes.empty()) return false;
  const Node& n = e.nodes[e.root()];
  if (n.form != kUni || n.operand < 0 || !(n.uni.kind == OP_SQR || (n.uni.kind == kUniPow && n.uni.p == 2.0)))
    return false;
  std::vector<char> hold(moving.size(), 0);
  t.clear();
  ok = ok && readAffine(subtree(e, n.operand), moving, base, hold, t, work);
  return ok && std::find(hold.begin(), hold.end(), 1) == hold.end();
}

bool within(const Interval& v, char type) {
  const Interval r = rowRange(type);
  return v.lo >= r.lo && v.hi <= r.hi;
}

int signOf(const Rational& r) { return r > 0 ? 1 : (r < 0 ? -1 : 0); }

// The reading of the model a direction's LP is built from: which columns move and
// which way, the affine rows, the objective's affine part and the terms that may make
// it fall without end.
struct Plan {
  DirectionLp lp;
  Terms affine;               // minimisation sense
  std::vector<int> sources;   // terms (their column in the term's own way)
};

// The box a ray from base may lie in while its directions are not known: a column that
// may move either way over its whole interval in tight (and base), one restricted to a
// way over its half-line from base, a held one at base.
Box planBox(const Box& tight, const std::vector<double>& base, const DirectionLp& lp) {
  Box ray(base.size());
  for (size_t j = 0; j < base.size(); ++j) {
    const Interval all{std::min(tight[j].lo, base[j]), std::max(tight[j].hi, base[j])};
    if (!lp.moving[j]) ray[j] = {base[j], base[j]};
    else if (lp.way[j] > 0) ray[j] = {base[j], all.hi};
    else if (lp.way[j] < 0) ray[j] = {all.lo, base[j]};
    else ray[j] = all;
  }
  return ray;
}

// One pass of the plan's reading; true when it changed which columns move or their way
// (the plan is then read again), false when it stands. ok is cleared when a reading
// passes its budget.
bool planPass(const Problem& p, const Box& tight, const std::vector<double>& base,
              const std::vector<Term>& terms, Plan& plan, bool& ok) {
  const Model& m = p.m;
  DirectionLp& lp = plan.lp;
  const Box ray = planBox(tight, base, lp);
  std::vector<char> hold(m.nVars, 0), h;
  std::vector<Interval> iv;
  double work = 0.0;
  bool changed = false;
  auto reads = [&](const Expr& e, Terms& t) {
    h.assign(m.nVars, 0);
    ok = ok && readAffine(e, lp.moving, base, h, t, work);
    return std::find(h.begin(), h.end(), 1) != h.end();
  };
  auto holdRead = [&] {
    for (int j = 0; j < m.nVars; ++j) hold[j] = hold[j] || h[j];
  };
  lp.rows.clear(), plan.affine.clear(), plan.sources.clear();
  for (int i = 0; i < m.nCons && ok; ++i) {
    Terms t;
    if (m.rowType[i] == 'N') continue;
    if (!reads(p.rows[i], t)) {
      if (!t.empty()) lp.rows.push_back({std::move(t), m.rowType[i]});
    } else if (!(forwardIntervals(p.rows[i], ray, iv) && definedOver(p.rows[i], iv) &&
                 within(iv[p.rows[i].root()], m.rowType[i]))) {
      holdRead();
    }
  }
  for (size_t k = 0; k < terms.size() && ok; ++k) {
    const Term& term = terms[k];
    const int s = m.objSense * signOf(term.factor);
    Terms t;
    // A square that would stop the fall is kept flat along the ray; one of the other
    // sign may be what falls without end.
    if (s > 0 && squareOfAffine(term.e, lp.moving, base, t, work, ok)) {
      if (!t.empty()) lp.rows.push_back({std::move(t), 'E'});
      continue;
    }
    if (!reads(term.e, t)) {
      plan.affine = combine(plan.affine, scaled(t, Rational(term.factor * m.objSense)), 1);
      continue;
    }
    const bool defined = forwardIntervals(term.e, ray, iv) && definedOver(term.e, iv);
    const int j = onlyMovingColumn(term.e, lp.moving);
    if (defined && stopsNoFall(term.e, iv, s)) {
      if (j >= 0 && lp.way[j] != 0 && !p.integer[j] && fallsWithoutEnd(term.e, iv, s))
        plan.sources.push_back(static_cast<int>(k));
      continue;
    }
    // A term of one continuous column, read once, that its half-line one way bounds:
    // the column moves only that way.
    if (j >= 0 && lp.way[j] == 0 && !p.integer[j]) {
      for (const int way : {1, -1}) {
        Box half = ray;
        half[j] = way > 0 ? Interval{base[j], ray[j].hi} : Interval{ray[j].lo, base[j]};
        if (forwardIntervals(term.e, half, iv) && definedOver(term.e, iv) && stopsNoFall(term.e, iv, s)) {
          lp.way[j] = way;
          changed = true;
          break;
        }
      }
      if (lp.way[j] != 0) continue;
    }
    holdRead();
  }
  for (int j = 0; j < m.nVars; ++j)
    if (hold[j] && lp.moving[j]) lp.moving[j] = 0, changed = true;
  return changed;
}

bool makePlan(const Problem& p, const Box& box, const std::vector<double>& base,
              const std::vector<Term>& terms, Plan& plan) {
  const Model& m = p.m;
  // The box narrowed by the rows: a column they bound on both sides moves along no ray
  // (only which columns move and which way is taken from it; the proof keeps to box).
  Box tight = box;
  if (!tighten(p, tight, kInfinity)) tight = box;
  DirectionLp& lp = plan.lp;
  lp.moving.assign(m.nVars, 0);
  lp.way.assign(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) {
    const bool lo = std::isfinite(tight[j].lo), hi = std::isfinite(tight[j].hi);
    lp.moving[j] = !(lo && hi);
    lp.way[j] = lo ? 1 : (hi ? -1 : 0);
  }
  bool ok = true, settled = false;
  // Each pass that changes the plan holds a column or fixes a column's way.
  for (int pass = 0; pass < kMaxPlanPasses && ok && !settled; ++pass)
    settled = !planPass(p, tight, base, terms, plan, ok);
  return ok && settled && std::find(lp.moving.begin(), lp.moving.end(), 1) != lp.moving.end();
}

// Whether d proves the model unbounded from base (see the file's comment); step is the
// length of its whole steps.
bool provesAlong(const Problem& p, const Box& box, const std::vector<double>& base,
                 const std::vector<Term>& terms, const DirectionLp& lp, const std::vector<Rational>& d,
                 mp::cpp_int& step) {
  const Model& m = p.m;
  if (!keepsBoundsAndSteps(p, box, base, lp.moving, d, step)) return false;
  std::vector<char> along(m.nVars, 0), h;
  Box ray(m.nVars);
  for (int j = 0; j < m.nVars; ++j) {
    along[j] = d[j] != 0;
    ray[j] = d[j] > 0 ? Interval{base[j], kInfinity} : (d[j] < 0 ? Interval{-kInfinity, base[j]} : Interval{base[j], base[j]});
  }
  std::vector<Interval> iv;
  double work = 0.0;
  auto affineIn = [&](const Expr& e, Terms& t, bool& ok) {
    h.assign(m.nVars, 0);
    ok = readAffine(e, along, base, h, t, work);
    return std::find(h.begin(), h.end(), 1) == h.end();
  };
  bool ok = true;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[i];
    Terms t;
    if (type == 'N') continue;
    if (affineIn(p.rows[i], t, ok)) {
      const int r = signOf(rate(t, d));
      if ((type == 'L' && r > 0) || (type == 'G' && r < 0) || (type == 'E' && r != 0)) return false;
    } else if (!ok || !forwardIntervals(p.rows[i], ray, iv) || !definedOver(p.rows[i], iv) ||
               !within(iv[p.rows[i].root()], type)) {
      return false;
    }
    if (!ok) return false;
  }
  Rational affine = 0;
  int open = -1, source = -1;
  for (size_t k = 0; k < terms.size(); ++k) {
    const Term& term = terms[k];
    const int s = m.objSense * signOf(term.factor);
    Terms t;
    if (s > 0 && squareOfAffine(term.e, along, base, t, work, ok)) {
      if (rate(t, d) != 0) return false;
      continue;
    }
    if (!ok) return false;
    const bool isAffine = affineIn(term.e, t, ok);
    if (!ok) return false;
    if (isAffine) {
      affine += term.factor * rate(t, d);
      continue;
    }
    if (!forwardIntervals(term.e, ray, iv) || !definedOver(term.e, iv)) return false;
    const int j = onlyMovingColumn(term.e, along);
    const bool falls = j >= 0 && !p.integer[j] && fallsWithoutEnd(term.e, iv, s);
    if (falls && source < 0) source = static_cast<int>(k);
    if (stopsNoFall(term.e, iv, s)) continue;
    if (open >= 0 || !falls) return false;
    open = source = static_cast<int>(k);
  }
  const int fall = signOf(Rational(affine * m.objSense));
  if (open < 0 && fall < 0) return true;
  return fall <= 0 && source >= 0;
}

// Whether some exact reading of the LP's direction proves the model unbounded; x and
// value are then a point far along the ray (better than base) and its objective.
bool tryDirection(const Problem& p, const Box& box, const std::vector<double>& base,
                  const std::vector<Term>& terms, const DirectionLp& lp, std::vector<double>& x,
                  double& value) {
  const Model& m = p.m;
  double atBase = 0.0;
  if (!objectiveValueAt(p.objective, base, atBase)) return false;
  for (const std::vector<Rational>& d : exactDirections(lp, solveDirectionLp(lp))) {
    mp::cpp_int step;
    if (!provesAlong(p, box, base, terms, lp, d, step)) continue;
    for (const double length : kRayLengths) {
      std::vector<double> at = pointAlong(p, base, d, step, length);
      double v = 0.0;
      if (!objectiveValueAt(p.objective, at, v) || !(m.objSense * v < m.objSense * atBase)) continue;
      x = std::move(at);
      value = v;
      return true;
    }
  }
  return false;
}

}  // namespace

// Whether every function of e has its operand within its domain, and every quotient
// its divisor off 0, over the nodes' intervals iv: e then has a value at every point
// of the box.
bool definedOver(const Expr& e, const std::vector<Interval>& iv) {
  const std::vector<char> reached = reachable(e);
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    if (!reached[k]) continue;
    const Node& n = e.nodes[k];
    const int* c = e.children(static_cast<int>(k));
    switch (n.form) {
      case kUni: {
        const Interval& x = iv[n.operand];
        const Interval domain = domainOf(n.uni);
        if (!(x.lo >= domain.lo && x.hi <= domain.hi)) return false;
        if (n.uni.kind == kUniPow && n.uni.p < 0.0 && x.contains(0.0)) return false;
        break;
      }
      case kQuotient:
        if (iv[c[1]].contains(0.0)) return false;
        break;
      case kUnsupported:
        for (int i = 0; i < n.count; ++i)
          if (!iv[c[i]].point()) return false;
        break;
      default: break;
    }
  }
  return true;
}

bool nonlinearRay(const Problem& p, const Box& box, const std::vector<double>& base,
                  std::vector<double>& x, double& value) {
  const Model& m = p.m;
  if (base.size() != static_cast<size_t>(m.nVars) || box.size() != base.size()) return false;
  for (double v : base)
    if (!std::isfinite(v)) return false;
  std::vector<Term> terms;
  Plan plan;
  if (!splitTerms(p.objective, terms) || !makePlan(p, box, base, terms, plan)) return false;
  // The objective's affine part as the aim; else each term that may fall without end,
  // its column moved its way, the affine part not rising.
  if (!plan.affine.empty()) {
    plan.lp.objective = plan.affine;
    if (tryDirection(p, box, base, terms, plan.lp, x, value)) return true;
  }
  if (!plan.affine.empty()) plan.lp.rows.push_back({plan.affine, 'L'});
  int tried = 0;
  for (const int k : plan.sources) {
    if (++tried > kMaxSources) break;
    const int j = onlyMovingColumn(terms[k].e, plan.lp.moving);
    if (j < 0) continue;
    plan.lp.objective = {{j, Rational(-plan.lp.way[j])}};
    if (tryDirection(p, box, base, terms, plan.lp, x, value)) return true;
  }
  return false;
}

}  // namespace qorda::gop
