// Convexity of an instruction list by composition rules over its tree: each node gets a
// curvature (linear, convex, concave or unknown) from its operands' curvatures and, for
// a function, the function's own curvature and monotonicity over the interval its
// operand takes within the column bounds; a log of a sum of exponentials and a square
// root of a sum of squares are known as wholes (log-sum-exp, a Euclidean norm), so is a
// product of powers of nonnegative linear forms whose powers add up to at most 1, a q-th
// root of a sum of q-th powers of nonnegative convex terms (a q-norm), and a condition
// choosing between two branches of one affine argument (a Huber loss) by the
// branches and how they meet at the switch, and a product of one linear form's powers and
// absolute values whose signs cancel, |t|^p with p >= 1. Only what the rules show counts.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "convex_branches.h"
#include "convex_rules.h"
#include "gop_expr.h"
#include "opcodes.h"
#include "store.h"

namespace qorda {

namespace {

using gop::Expr;
using gop::Interval;

enum Curve : int { kLinearCurve = 0, kConvex = 1, kConcave = -1, kUnknown = 2 };

// A node's shape: its curvature, and whether it holds a product of two different
// linear forms (a quadratic part that only signed sums may carry to the root).
struct Shape {
  int curve = kLinearCurve;
  bool product = false;
};

bool isWhole(double p) { return std::isfinite(p) && p == std::trunc(p); }
bool isEven(double p) { return isWhole(p) && std::fmod(p, 2.0) == 0.0; }

int flip(int c) { return c == kConvex ? kConcave : (c == kConcave ? kConvex : c); }

Shape scaled(Shape s, double k) {
  if (k == 0.0) return Shape{};
  if (k < 0.0) s.curve = flip(s.curve);
  return s;
}

Shape sum(const Shape& a, const Shape& b) {
  Shape s;
  s.product = a.product || b.product;
  if (a.curve == kLinearCurve) s.curve = b.curve;
  else if (b.curve == kLinearCurve || a.curve == b.curve) s.curve = a.curve;
  else s.curve = kUnknown;
  return s;
}

// A function of curvature fc (+1 convex, -1 concave) and monotonicity mono (+1
// nondecreasing, -1 nonincreasing, 0 neither) over its operand's values, applied to an
// operand of shape arg.
Shape compose(int fc, int mono, const Shape& arg) {
  Shape s;
  s.curve = kUnknown;
  if (arg.product || arg.curve == kUnknown) return s;
  if (arg.curve == kLinearCurve || (mono != 0 && arg.curve == mono * fc)) s.curve = fc;
  return s;
}

// The monotonicity of a function that falls up to 0 and rises past it (|t|, t^2, cosh t)
// over the interval t.
int valleyMono(const Interval& t) { return t.lo >= 0.0 ? 1 : (t.hi <= 0.0 ? -1 : 0); }

// t^p over the operand's values t (p a number).
Shape power(double p, const Interval& t, const Shape& arg) {
  if (p == 1.0) return arg;
  if (p == 0.0) return Shape{};
  if (isEven(p) && p > 0.0) return compose(1, valleyMono(t), arg);
  if (p > 1.0 || (p > 0.0 && isWhole(p))) {
    if (t.lo >= 0.0) return compose(1, 1, arg);
    if (isWhole(p) && t.hi <= 0.0) return compose(-1, 1, arg);  // odd power of values <= 0
    return Shape{kUnknown, false};
  }
  if (p > 0.0) return t.lo >= 0.0 ? compose(-1, 1, arg) : Shape{kUnknown, false};
  if (t.lo > 0.0) return compose(1, -1, arg);  // p < 0 over positive values
  if (isWhole(p) && t.hi < 0.0) return isEven(p) ? compose(1, 1, arg) : compose(-1, -1, arg);
  return Shape{kUnknown, false};
}

// A term of a signed sum: its node and the number it is multiplied by.
struct Addend {
  int node;
  double factor;
};

// Terms a sum under a logarithm or a square root is searched through, at most.
constexpr size_t kMaxAddends = 100000;

class Rules {
 public:
  Rules(const Expr& e, const std::vector<Interval>& iv) : e_(e), iv_(iv), shape_(e.nodes.size()) {}

  Shape run() {
    for (int k = 0; k <= e_.root(); ++k) shape_[static_cast<size_t>(k)] = of(k);
    return shape_.back();
  }

  // The root as a convex IF of Huber shape (after run): its numbers and t's node.
  bool huber(HuberShape& out, int& t) const {
    const int k = e_.root();
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.form != gop::kUnsupported || n.op != OP_IF || at(k).curve != kConvex) return false;
    const int* c = e_.children(k);
    Switch s;
    TBranch chosen, other;
    if (!condition(c[0], s) || !branch(c[1], s.t, chosen) || !branch(c[2], s.t, other)) return false;
    const TBranch& inner = s.inside ? chosen : other;
    const TBranch& outer = s.inside ? other : chosen;
    const bool shape = inner.q > 0.0 && inner.p == 0.0 && inner.l == 0.0 && outer.q == 0.0 && outer.l == 0.0;
    if (!shape || !(s.hi > 0.0) || s.lo != -s.hi) return false;
    out = HuberShape{inner.q, s.hi, inner.e};
    t = s.t;
    return true;
  }

 private:
  const Expr& e_;
  const std::vector<Interval>& iv_;
  std::vector<Shape> shape_;

  const Shape& at(int k) const { return shape_[static_cast<size_t>(k)]; }
  bool isNumber(int k) const { return e_.nodes[static_cast<size_t>(k)].form == gop::kConst; }
  double number(int k) const { return e_.nodes[static_cast<size_t>(k)].value; }
  const Interval& values(int k) const { return iv_[static_cast<size_t>(k)]; }
  bool linear(int k) const { return at(k).curve == kLinearCurve && !at(k).product; }

  // The factor a with node k = a * node base (a > 0); 0 when k is no such multiple.
  double multipleOf(int k, int base) const {
    if (gop::sameTree(e_, k, base)) return 1.0;
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.count != 2 || (n.op != OP_MULTIPLY && n.op != OP_DIVIDE)) return 0.0;
    const int* c = e_.children(k);
    for (int i = 0; i < 2; ++i) {
      if (!isNumber(c[i]) || (n.op == OP_DIVIDE && i == 0) || !gop::sameTree(e_, c[1 - i], base)) continue;
      const double v = number(c[i]);
      const double a = n.op == OP_DIVIDE ? 1.0 / v : v;
      return a > 0.0 && std::isfinite(a) ? a : 0.0;
    }
    return 0.0;
  }

  // t * log(a t) (a > 0, either logarithm), t linear with values >= 0: convex.
  bool entropyTerm(int t, int l) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(l)];
    if (n.form != gop::kUni || (n.uni.kind != OP_LN && n.uni.kind != OP_LOG10)) return false;
    return linear(t) && values(t).lo >= 0.0 && multipleOf(n.operand, t) > 0.0;
  }

  // A logarithm node l (either base) of t times a number, of a linear u, or of a
  // quotient of the two (either way up): the coefficient it adds to log t (alpha) and
  // to log u (beta) per unit of its factor. False for any other node, or where t is not
  // linear with values >= 0.
  bool logOfEntropy(int t, int l, double& alpha, double& beta) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(l)];
    if (n.form != gop::kUni || (n.uni.kind != OP_LN && n.uni.kind != OP_LOG10)) return false;
    if (!linear(t) || values(t).lo < 0.0) return false;
    const int g = n.operand;
    const gop::Node& q = e_.nodes[static_cast<size_t>(g)];
    const int* c = q.form == gop::kQuotient && q.count == 2 ? e_.children(g) : nullptr;
    if (multipleOf(g, t) > 0.0) {
      alpha = 1.0, beta = 0.0;
    } else if (linear(g)) {
      alpha = 0.0, beta = 1.0;
    } else if (c && multipleOf(c[0], t) > 0.0 && linear(c[1])) {
      alpha = 1.0, beta = -1.0;
    } else if (c && multipleOf(c[1], t) > 0.0 && linear(c[0])) {
      alpha = -1.0, beta = 1.0;
    } else {
      return false;
    }
    return true;
  }

  // t * s for s a signed sum of numbers and logarithms of t and of linear forms u (an
  // equilibrium's x (c + log(x / sum x)), or x (c + log x - log(sum x))): t (alpha
  // log t + sum beta_k log u_k). With every beta_k <= 0 and alpha >= -sum beta_k it is
  // a sum of relative entropies t log(t / u_k) (jointly convex where u_k > 0) and of
  // t log t, convex; with the signs turned, concave. Unknown else.
  int entropyProduct(int t, int s) const {
    std::vector<Addend> terms;
    if (!addends(s, terms)) return kUnknown;
    double alpha = 0.0, up = 0.0, down = 0.0;  // beta's positive and negative parts
    bool any = false;
    for (const Addend& a : terms) {
      if (isNumber(a.node)) continue;
      double da = 0.0, db = 0.0;
      if (!logOfEntropy(t, a.node, da, db) || !std::isfinite(a.factor)) return kUnknown;
      alpha += a.factor * da;
      (a.factor * db > 0.0 ? up : down) += std::fabs(a.factor * db);
      any = true;
    }
    if (!any) return kUnknown;
    if (up == 0.0 && alpha > 0.0 && alpha >= down) return kConvex;
    if (down == 0.0 && alpha < 0.0 && -alpha >= up) return kConcave;
    return kUnknown;
  }

  // Whether node k is c * prod t_i^p_i through products, c > 0, each t_i linear with
  // values >= 0 and 0 < p_i <= 1: the p_i added to total.
  bool geometric(int k, double& total) const {
    if (isNumber(k)) return number(k) > 0.0;
    if (linear(k)) {
      total += 1.0;
      return values(k).lo >= 0.0;
    }
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.form == gop::kUni) {
      const double p = n.uni.kind == OP_SQRT ? 0.5 : (n.uni.kind == gop::kUniPow ? n.uni.p : 0.0);
      total += p;
      return p > 0.0 && p <= 1.0 && linear(n.operand) && values(n.operand).lo >= 0.0;
    }
    if ((n.form != gop::kProduct && n.op != OP_MULTIPLY) || n.count != 2) return false;
    const int* c = e_.children(k);
    return geometric(c[0], total) && geometric(c[1], total);
  }

  // c |t|^p times sign(t) where odd, t a linear node (base).
  struct AbsPower {
    int base = -1;
    double coef = 1.0, p = 0.0;
    bool odd = false;  // an odd count of signed factors t: sign(t) |t|^p
  };
  // A function node as |t|^p (see absPower): SQR(t), |t|, t^n (whole n), |t|^p (p > 0).
  bool absPowerOfFunction(const gop::Node& n, AbsPower& out) const {
    const int t = n.operand;
    const gop::Node& inner = e_.nodes[static_cast<size_t>(t)];
    const double p = n.uni.p;
    if (n.uni.kind == OP_SQR && linear(t)) out = AbsPower{t, 1.0, 2.0, false};
    else if (n.uni.kind == OP_ABS && linear(t)) out = AbsPower{t, 1.0, 1.0, false};
    else if (n.uni.kind != gop::kUniPow || !(p > 0.0)) return false;
    else if (linear(t) && isWhole(p)) out = AbsPower{t, 1.0, p, !isEven(p)};
    else if (inner.form == gop::kUni && inner.uni.kind == OP_ABS && linear(inner.operand))
      out = AbsPower{inner.operand, 1.0, p, false};
    else return false;
    return true;
  }

  // Node k as c |t|^p times sign(t)^odd, t linear: factors t, |t|, t^n (whole n), |t|^p
  // and SQR(t) of one t through products and numbers. False for anything else.
  bool absPower(int k, AbsPower& out) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    const int* c = e_.children(k);
    if (n.form == gop::kUni) return absPowerOfFunction(n, out);
    // Numbers first, so that R * Q and Q are powers of the same Q.
    const bool times = n.form == gop::kProduct || (n.form == gop::kLinear && n.op == OP_MULTIPLY);
    if (n.form == gop::kLinear && n.op == OP_DIVIDE && n.count == 2 && isNumber(c[1]) && absPower(c[0], out)) {
      out.coef /= number(c[1]);
      return std::isfinite(out.coef);
    }
    if (n.form == gop::kLinear && n.op == OP_NEGATE && n.count == 1 && absPower(c[0], out)) {
      out.coef = -out.coef;
      return true;
    }
    for (int i = 0; times && n.count == 2 && i < 2; ++i) {
      if (!isNumber(c[i]) || !absPower(c[1 - i], out)) continue;
      out.coef *= number(c[i]);
      return std::isfinite(out.coef);
    }
    if (linear(k)) {
      out = AbsPower{k, 1.0, 1.0, true};
      return true;
    }
    if (!times || n.count != 2) return false;
    AbsPower x, y;
    if (!absPower(c[0], x) || !absPower(c[1], y) || !gop::sameTree(e_, x.base, y.base)) return false;
    out = AbsPower{x.base, x.coef * y.coef, x.p + y.p, x.odd != y.odd};
    return std::isfinite(out.coef);
  }

  // a * b as c |t|^p of one linear t with p >= 1 and no sign left (Q^2 |Q|, |Q| Q Q, a
  // water pipe's loss R Q^2 |Q| / 3): convex for c > 0, concave for c < 0. Q |Q| keeps
  // its sign and is neither. kUnknown when the product is not of that form.
  int absPowerProduct(int a, int b) const {
    AbsPower x, y;
    if (!absPower(a, x) || !absPower(b, y) || !gop::sameTree(e_, x.base, y.base)) return kUnknown;
    const double c = x.coef * y.coef, p = x.p + y.p;
    if (x.odd != y.odd || !(p >= 1.0) || c == 0.0 || !std::isfinite(c)) return kUnknown;
    return c > 0.0 ? kConvex : kConcave;
  }

  Shape product(int a, int b) const {
    if (isNumber(a)) return scaled(at(b), number(a));
    if (isNumber(b)) return scaled(at(a), number(b));
    if (const int curve = absPowerProduct(a, b); curve != kUnknown) return Shape{curve, false};
    // A product of powers of nonnegative linear forms whose powers add up to at most 1
    // (a Cobb-Douglas function) is concave and nondecreasing in each form.
    if (double total = 0.0; geometric(a, total) && geometric(b, total) && total <= 1.0) return Shape{kConcave, false};
    if (entropyTerm(a, b) || entropyTerm(b, a)) return Shape{kConvex, false};
    for (const int curve : {entropyProduct(a, b), entropyProduct(b, a)})
      if (curve == kConvex || curve == kConcave) return Shape{curve, false};
    if (!linear(a) || !linear(b)) return Shape{kUnknown, false};
    if (gop::sameTree(e_, a, b)) return Shape{kConvex, false};
    return Shape{kLinearCurve, true};
  }

  // c / t for a number c: convex where c / t is, by the sign of c and of t's values. A
  // divisor whose values reach 0 only at an end (X >= 0 by its bound) has a pole there,
  // no point of the model: c / t is taken on the side where it has values, the set
  // where a concave t is positive (or a convex one negative), itself convex.
  Shape reciprocal(double c, int t) const {
    if (c == 0.0) return Shape{};
    const Interval& v = values(t);
    Shape s;
    if (v.lo >= 0.0 && v.hi > 0.0) s = compose(1, -1, at(t));
    else if (v.hi <= 0.0 && v.lo < 0.0) s = compose(-1, -1, at(t));
    else return Shape{kUnknown, false};
    return scaled(s, c);
  }

  // The terms of the signed sum rooted at k (through +, -, negation and products and
  // quotients with a number), each with its factor; false past kMaxAddends terms.
  bool addends(int k, std::vector<Addend>& out) const {
    out.clear();
    std::vector<Addend> stack{{k, 1.0}};
    while (!stack.empty()) {
      const Addend a = stack.back();
      stack.pop_back();
      const gop::Node& n = e_.nodes[static_cast<size_t>(a.node)];
      const int* c = e_.children(a.node);
      const bool linear = n.form == gop::kLinear;
      if (linear && n.op == OP_PLUS) {
        stack.push_back({c[0], a.factor});
        stack.push_back({c[1], a.factor});
      } else if (linear && n.op == OP_MINUS) {
        stack.push_back({c[0], a.factor});
        stack.push_back({c[1], -a.factor});
      } else if (linear && (n.op == OP_NEGATE || n.op == OP_POSATE)) {
        stack.push_back({c[0], n.op == OP_NEGATE ? -a.factor : a.factor});
      } else if (linear && n.op == OP_MULTIPLY && (isNumber(c[0]) || isNumber(c[1]))) {
        const bool first = isNumber(c[0]);
        stack.push_back({c[first ? 1 : 0], a.factor * number(c[first ? 0 : 1])});
      } else if (linear && n.op == OP_DIVIDE && isNumber(c[1])) {
        stack.push_back({c[0], a.factor / number(c[1])});
      } else {
        if (out.size() >= kMaxAddends || !std::isfinite(a.factor)) return false;
        out.push_back(a);
      }
    }
    return true;
  }

  // The base of node k when k is a square (SQR, ^2 or a product of a tree with
  // itself); -1 else.
  int squareBase(int k) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.form == gop::kUni && (n.uni.kind == OP_SQR || (n.uni.kind == gop::kUniPow && n.uni.p == 2.0)))
      return n.operand;
    const bool product = n.form == gop::kProduct || (n.form == gop::kLinear && n.op == OP_MULTIPLY);
    if (product && n.count == 2 && gop::sameTree(e_, e_.children(k)[0], e_.children(k)[1])) return e_.children(k)[0];
    return -1;
  }

  // (sum of a_i g_i^r)^p, a_i > 0, r <= 1 (r != 0), 0 < r p <= 1, each g_i linear or
  // concave with values >= 0: a constant elasticity of substitution function (r p = 1),
  // concave and nondecreasing in each g_i and homogeneous of degree 1, or such a one to
  // a power r p in (0, 1], concave too. p is read as 1 / r where it is that quotient's
  // rounding.
  bool elasticity(int operand, double p) const {
    std::vector<Addend> terms;
    if (!addends(operand, terms)) return false;
    double r = 0.0;
    for (const Addend& a : terms) {
      if (isNumber(a.node) && number(a.node) == 0.0) continue;  // a sum's start
      const gop::Node& n = e_.nodes[static_cast<size_t>(a.node)];
      if (!(a.factor > 0.0) || n.form != gop::kUni || n.uni.kind != gop::kUniPow) return false;
      if (r != 0.0 && n.uni.p != r) return false;
      r = n.uni.p;
      const Shape& g = at(n.operand);
      if (g.product || (g.curve != kLinearCurve && g.curve != kConcave) || values(n.operand).lo < 0.0) return false;
    }
    const double k = p == 1.0 / r ? 1.0 : p * r;
    return r != 0.0 && r <= 1.0 && k > 0.0 && k <= 1.0;
  }

  // log(c + sum of a_i exp(g_i)), c >= 0, a_i > 0, each g_i linear or convex: the
  // log-sum-exp of the g_i (and log c), convex and nondecreasing in each, so convex
  // (softplus log(1 + exp x) among them). An exponential a^g (a > 0) is exp(g log a).
  bool logSumExp(int operand) const {
    std::vector<Addend> terms;
    if (!addends(operand, terms)) return false;
    bool exponential = false;
    for (const Addend& a : terms) {
      if (isNumber(a.node)) {
        if (!(a.factor * number(a.node) >= 0.0)) return false;
        continue;
      }
      const gop::Node& n = e_.nodes[static_cast<size_t>(a.node)];
      if (!(a.factor > 0.0) || n.form != gop::kUni) return false;
      const bool exp = n.uni.kind == OP_EXP || (n.uni.kind == gop::kUniBasePow && n.uni.p > 1.0);
      const bool basePow = n.uni.kind == gop::kUniBasePow && n.uni.p > 0.0;
      const Shape& g = at(n.operand);
      if (g.product || !((g.curve == kLinearCurve && (exp || basePow)) || (g.curve == kConvex && exp)))
        return false;
      exponential = true;
    }
    return exponential;
  }

  // sqrt(c + sum of a_i g_i^2), c >= 0, a_i > 0, each g_i linear, or convex with values
  // >= 0: the Euclidean norm of (sqrt(a_i) g_i, sqrt c), convex and nondecreasing in
  // each g_i >= 0, so convex.
  bool norm(int operand) const {
    std::vector<Addend> terms;
    if (!addends(operand, terms)) return false;
    bool square = false;
    for (const Addend& a : terms) {
      if (isNumber(a.node)) {
        if (!(a.factor * number(a.node) >= 0.0)) return false;
        continue;
      }
      const int b = squareBase(a.node);
      if (!(a.factor > 0.0) || b < 0) return false;
      if (!linear(b) && !(at(b).curve == kConvex && !at(b).product && values(b).lo >= 0.0)) return false;
      square = true;
    }
    return square;
  }

  // (c + sum of a_i g_i^q)^p with p = 1 / q (within its rounding), q >= 1, c >= 0, a_i > 0,
  // each g_i convex with values >= 0 (|t| of a linear t among them), or linear where q is
  // an even whole number: the q-norm of (a_i^(1/p) g_i, c^p), convex and nondecreasing
  // in each g_i >= 0, so convex. (A root of any other convex sum need not be: SQRT( X)
  // is concave.)
  bool pNorm(int operand, double p) const {
    std::vector<Addend> terms;
    if (!(p > 0.0 && p <= 1.0) || !addends(operand, terms)) return false;
    const double q = 1.0 / p;
    bool power = false;
    for (const Addend& a : terms) {
      if (isNumber(a.node)) {
        if (!(a.factor * number(a.node) >= 0.0)) return false;
        continue;
      }
      const gop::Node& n = e_.nodes[static_cast<size_t>(a.node)];
      const double r = n.form != gop::kUni ? 0.0 : n.uni.kind == OP_SQR ? 2.0 : n.uni.kind == gop::kUniPow ? n.uni.p : 0.0;
      if (!(a.factor > 0.0) || !(r >= 1.0) || std::fabs(r * p - 1.0) > 4.0 * std::numeric_limits<double>::epsilon())
        return false;
      const int g = n.operand;
      const bool sizeOf = at(g).curve == kConvex && !at(g).product && values(g).lo >= 0.0;
      if (!sizeOf && !(linear(g) && isEven(r))) return false;
      power = true;
    }
    return power && q >= 1.0;
  }

  // log(c + sum of a_i exp(g_i)) (either logarithm), c >= 1, a_i > 0: above 0, where
  // its interval's low end, rounded outwards from log 1 = 0, may lie a hair below.
  bool positiveLog(int k) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.form != gop::kUni || (n.uni.kind != OP_LN && n.uni.kind != OP_LOG10)) return false;
    std::vector<Addend> terms;
    if (!addends(n.operand, terms)) return false;
    double c = 0.0;
    for (const Addend& a : terms) {
      if (isNumber(a.node)) {
        c += a.factor * number(a.node);
        continue;
      }
      const gop::Node& g = e_.nodes[static_cast<size_t>(a.node)];
      const bool positive = g.form == gop::kUni && (g.uni.kind == OP_EXP || (g.uni.kind == gop::kUniBasePow && g.uni.p > 0.0));
      if (!(a.factor > 0.0) || !positive) return false;
    }
    return c >= 1.0;
  }

  Shape function(const gop::Node& n) const {
    const Shape& arg = at(n.operand);
    Interval t = values(n.operand);
    if (positiveLog(n.operand)) t.lo = std::max(t.lo, 0.0);
    const bool root = n.uni.kind == OP_SQRT || (n.uni.kind == gop::kUniPow && n.uni.p == 0.5);
    if ((n.uni.kind == OP_LN || n.uni.kind == OP_LOG10) && logSumExp(n.operand)) return Shape{kConvex, false};
    if (root && norm(n.operand)) return Shape{kConvex, false};
    if (n.uni.kind == gop::kUniPow && pNorm(n.operand, n.uni.p)) return Shape{kConvex, false};
    if (n.uni.kind == gop::kUniPow && elasticity(n.operand, n.uni.p)) return Shape{kConcave, false};
    switch (n.uni.kind) {
      case gop::kUniPow: return power(n.uni.p, t, arg);
      case gop::kUniBasePow:
        return n.uni.p == 1.0 ? Shape{} : compose(1, n.uni.p > 1.0 ? 1 : -1, arg);
      case OP_EXP: return compose(1, 1, arg);
      case OP_SQR: return compose(1, valleyMono(t), arg);
      case OP_ABS: return compose(1, valleyMono(t), arg);
      case OP_COSH: return compose(1, valleyMono(t), arg);
      // Concave and nondecreasing where they have a value: of a concave argument they
      // are concave on the set where it is positive (or not negative), a convex set,
      // and a point outside it is none of the model's.
      case OP_LN: case OP_LOG10: case OP_SQRT: return compose(-1, 1, arg);
      default: return Shape{kUnknown, false};
    }
  }

  // MAX of convex operands is convex, MIN of concave ones concave.
  Shape extreme(const gop::Node& n, const int* c) const {
    const int want = n.op == OP_MAX ? kConvex : kConcave;
    for (int i = 0; i < n.count; ++i) {
      const Shape& s = at(c[i]);
      if (s.product || (s.curve != kLinearCurve && s.curve != want)) return Shape{kUnknown, false};
    }
    return Shape{want, false};
  }

  // Where a condition on one affine node t holds: t within [lo, hi] (inside) or
  // outside it.
  struct Switch {
    int t = -1;
    double lo = 0.0, hi = 0.0;
    bool inside = true;
  };

  // t or |t| compared with a number, either written first: a half-line of t, or an
  // interval [-c, c] (c > 0) inside or outside which it holds.
  bool comparison(int k, Switch& s) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.form != gop::kUnsupported || n.count != 2) return false;
    bool less = n.op == OP_LTOREQ || n.op == OP_LTHAN;
    if (!less && n.op != OP_GTOREQ && n.op != OP_GTHAN) return false;
    const int* c = e_.children(k);
    const bool numberFirst = isNumber(c[0]);
    const int x = numberFirst ? c[1] : c[0];
    const double v = number(numberFirst ? c[0] : c[1]);
    if ((!numberFirst && !isNumber(c[1])) || isNumber(x) || !std::isfinite(v)) return false;
    if (numberFirst) less = !less;
    const gop::Node& xn = e_.nodes[static_cast<size_t>(x)];
    if (xn.form == gop::kUni && xn.uni.kind == OP_ABS) {
      if (!linear(xn.operand) || !(v > 0.0)) return false;
      s = Switch{xn.operand, -v, v, less};
      return true;
    }
    if (!linear(x)) return false;
    constexpr double inf = std::numeric_limits<double>::infinity();
    s = less ? Switch{x, -inf, v, true} : Switch{x, v, inf, true};
    return true;
  }

  // A comparison, or two half-lines of the same t joined by AND (their common part)
  // or by OR on opposite sides (outside the gap between them).
  bool condition(int k, Switch& s) const {
    if (comparison(k, s)) return true;
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (n.form != gop::kUnsupported || n.count != 2 || (n.op != OP_AND && n.op != OP_OR)) return false;
    const int* c = e_.children(k);
    Switch a, b;
    if (!comparison(c[0], a) || !comparison(c[1], b) || !a.inside || !b.inside || !gop::sameTree(e_, a.t, b.t))
      return false;
    if (n.op == OP_AND) {
      s = Switch{a.t, std::max(a.lo, b.lo), std::min(a.hi, b.hi), true};
    } else {
      const Switch& left = std::isinf(a.lo) ? a : b;
      const Switch& right = std::isinf(a.lo) ? b : a;
      if (!std::isinf(left.lo) || !std::isinf(right.hi)) return false;
      s = Switch{a.t, left.hi, right.lo, false};
    }
    return s.lo < s.hi;
  }

  // The positive multiple of t that node k is, through an absolute value when abs is
  // set; 0 when it is none.
  double multipleThrough(int k, int t, bool abs) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    if (!abs) return multipleOf(k, t);
    return n.form == gop::kUni && n.uni.kind == OP_ABS ? multipleOf(n.operand, t) : 0.0;
  }

  // Node k as q t^2 + p |t| + l t + e, through signed sums and numbers; false when a
  // term is none of these.
  bool branch(int k, int t, TBranch& out) const {
    std::vector<Addend> terms;
    if (!addends(k, terms)) return false;
    out = TBranch{};
    for (const Addend& a : terms) {
      const int b = squareBase(a.node);
      double m = 0.0;
      if (isNumber(a.node)) out.e += a.factor * number(a.node);
      else if ((m = multipleOf(a.node, t)) > 0.0) out.l += a.factor * m;
      else if ((m = multipleThrough(a.node, t, true)) > 0.0) out.p += a.factor * m;
      else if (b >= 0 && ((m = multipleOf(b, t)) > 0.0 || (m = multipleThrough(b, t, true)) > 0.0))
        out.q += a.factor * m * m;
      else return false;
    }
    return true;
  }

  // IF(condition on t, a, b) with a and b branches in t: convex (concave) when the
  // branches are and meet with equal value and slope at the switch. Two linear branches so
  // met are one linear function, left unproven here: a node taken as linear would join
  // the products the caller tests as the quadratic part.
  Shape conditional(int k) const {
    const Shape unknown{kUnknown, false};
    if (e_.nodes[static_cast<size_t>(k)].count != 3) return unknown;
    const int* c = e_.children(k);
    Switch s;
    TBranch chosen, other;
    if (!condition(c[0], s) || !branch(c[1], s.t, chosen) || !branch(c[2], s.t, other)) return unknown;
    const int curve =
        s.inside ? branchedCurve(chosen, other, s.lo, s.hi) : branchedCurve(other, chosen, s.lo, s.hi);
    return curve == kConvex || curve == kConcave ? Shape{curve, false} : unknown;
  }

  Shape of(int k) const {
    const gop::Node& n = e_.nodes[static_cast<size_t>(k)];
    const int* c = e_.children(k);
    switch (n.form) {
      case gop::kConst: case gop::kVar: return Shape{};
      case gop::kUni: return function(n);
      case gop::kMinMax: return extreme(n, c);
      case gop::kQuotient: return isNumber(c[0]) ? reciprocal(number(c[0]), c[1]) : Shape{kUnknown, false};
      case gop::kProduct: return product(c[0], c[1]);
      case gop::kLinear: break;
      case gop::kUnsupported: return n.op == OP_IF ? conditional(k) : Shape{kUnknown, false};
      default: return Shape{kUnknown, false};
    }
    switch (n.op) {
      case OP_PLUS: return sum(at(c[0]), at(c[1]));
      case OP_MINUS: return sum(at(c[0]), scaled(at(c[1]), -1.0));
      case OP_NEGATE: return scaled(at(c[0]), -1.0);
      case OP_POSATE: return at(c[0]);
      case OP_MULTIPLY: return product(c[0], c[1]);
      case OP_DIVIDE: return isNumber(c[1]) ? scaled(at(c[0]), 1.0 / number(c[1])) : Shape{kUnknown, false};
      default: return Shape{kUnknown, false};
    }
  }
};

// Whether every operation the global solver does not bound is a condition's choice or
// a part of its condition (which the rules read only under an IF).
bool onlyChoices(const Expr& e) {
  for (const gop::Node& n : e.nodes) {
    if (n.form != gop::kUnsupported) continue;
    switch (n.op) {
      case OP_IF: case OP_LTOREQ: case OP_LTHAN: case OP_GTOREQ: case OP_GTHAN: case OP_AND: case OP_OR: break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool listCurvatureProven(const Model& m, const int* code, int length, int want) {
  if (want != 1 && want != -1) return false;
  Expr e;
  if (gop::buildExpr(code, length, m.numbers, e) != 0 || !onlyChoices(e)) return false;
  std::vector<Interval> box(static_cast<size_t>(m.nVars));
  for (int j = 0; j < m.nVars; ++j) box[static_cast<size_t>(j)] = {m.lower[j], m.upper[j]};
  for (const gop::Node& n : e.nodes)
    if (n.form == gop::kVar && (n.col < 0 || n.col >= m.nVars)) return false;
  std::vector<Interval> iv;
  if (!gop::forwardIntervals(e, box, iv)) return false;
  const Shape s = Rules(e, iv).run();
  return s.curve == kLinearCurve || s.curve == want;
}

bool huberList(const std::vector<double>& numbers, const int* code, int length, const int* t, int tLength,
               HuberShape& out) {
  Expr e, et;
  if (gop::buildExpr(code, length, numbers, e) != 0 || !onlyChoices(e) || e.nodes.empty() ||
      gop::buildExpr(t, tLength, numbers, et) != 0 || et.unsupported != 0 || et.nodes.empty())
    return false;
  // Intervals only shape functions of the columns; an affine t and its branches need none.
  const std::vector<Interval> iv(e.nodes.size(), gop::kEntire);
  Rules rules(e, iv);
  rules.run();
  int node = -1;
  return rules.huber(out, node) && gop::sameTrees(e, node, et, et.root());
}

}  // namespace qorda
