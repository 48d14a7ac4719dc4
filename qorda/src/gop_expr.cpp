// Expression trees of the global solver: reading an instruction list into nodes, the
// interval of each node over a box, whether a tree is bounded as real numbers where its
// intervals overflowed, and the narrowing of operands from a node's interval (the
// backward half of bound tightening).
#include "gop_expr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "eval.h"
#include "gop_conditions.h"
#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda::gop {

namespace {

constexpr int kBad = QORDA_ERR_BAD_INSTRUCTION;

bool isConst(const Expr& e, int k) { return e.nodes[k].form == kConst; }

// The class of an operation whose children are not all numbers.
void classify(Expr& e, Node& n) {
  const int* c = e.args.data() + n.first;
  const auto constAt = [&](int i) { return isConst(e, c[i]); };
  const auto unary = [&](int code, double p, int operand) {
    n.form = kUni;
    n.uni = {code, p};
    n.operand = operand;
  };
  switch (n.op) {
    case OP_PLUS: case OP_MINUS: case OP_NEGATE: case OP_POSATE: n.form = kLinear; return;
    case OP_MULTIPLY: n.form = constAt(0) || constAt(1) ? kLinear : kProduct; return;
    case OP_DIVIDE:
      if (!constAt(1)) n.form = kQuotient;
      else n.form = e.nodes[c[1]].value != 0.0 ? kLinear : kUnsupported;
      return;
    case OP_POWER:
      if (constAt(1)) return unary(kUniPow, e.nodes[c[1]].value, c[0]);
      if (e.nodes[c[0]].value > 0.0 && e.nodes[c[0]].value != 1.0)
        return unary(kUniBasePow, e.nodes[c[0]].value, c[1]);
      n.form = kUnsupported;
      return;
    case OP_MIN: case OP_MAX: n.form = kMinMax; return;
    default:
      if (n.count == 1 && knownUnivariate(n.op)) return unary(n.op, 0.0, c[0]);
      n.form = kUnsupported;
  }
}

// Folds an operation of numbers into a number; false when the evaluator refuses it.
bool fold(Expr& e, Node& n) {
  std::vector<double> a(n.count);
  for (int i = 0; i < n.count; ++i) a[i] = e.nodes[e.args[n.first + i]].value;
  double r = 0.0;
  if (n.op == OP_USER || evalOp(n.op, a.data(), n.count, r) != 0) return false;
  n.form = kConst;
  n.value = r;
  return true;
}

constexpr int kOpRandomNumber = 1053;
constexpr int kOpLogGamma = 1037;

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdULL;
}

// The hash of a node from its own fields and its children's hashes: numbers by value
// (a folded operation hashes as the number it became), columns by index.
std::uint64_t shapeOf(const Expr& e, const Node& n) {
  if (n.form == kConst) {
    const double v = n.value == 0.0 ? 0.0 : n.value;  // -0 and 0 alike
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return mix(1, bits);
  }
  if (n.form == kVar) return mix(2, static_cast<std::uint64_t>(n.col));
  std::uint64_t h = mix(3, static_cast<std::uint64_t>(n.op));
  h = mix(h, static_cast<std::uint64_t>(n.count));
  for (int i = 0; i < n.count; ++i) h = mix(h, e.nodes[e.args[n.first + i]].shape);
  return h;
}

// The operand of a negation (-T, or T times the number -1); -1 when k is none.
int negationOf(const Expr& e, int k) {
  const Node& n = e.nodes[k];
  const int* c = e.args.data() + n.first;
  if (n.op == OP_NEGATE && n.count == 1) return c[0];
  if (n.op != OP_MULTIPLY || n.count != 2 || n.form == kConst) return -1;
  for (int i = 0; i < 2; ++i)
    if (isConst(e, c[i]) && e.nodes[c[i]].value == -1.0) return c[1 - i];
  return -1;
}

// Terms whose value does not depend on the columns wherever they are defined: a product
// with a factor 0 and a quotient of 0 are 0, so are T - T and T + (-T); T / T is 1 when
// the intervals iv (if given) show its divisor is never 0. The term is folded to that
// number before it reaches the relaxation, whose intervals of T - T would never shrink
// to 0 (the two T are bounded apart) and which would relax a product with a zero-width
// operand as a product. The operands stay in the tree, read by nothing.
bool foldCancelled(Expr& e, Node& n, const std::vector<Interval>* iv) {
  if (n.count != 2) return false;
  const int* c = e.args.data() + n.first;
  const auto zeroAt = [&](int i) { return isConst(e, c[i]) && e.nodes[c[i]].value == 0.0; };
  const auto negates = [&](int i) {
    const int t = negationOf(e, c[i]);
    return t >= 0 && sameTree(e, t, c[1 - i]);
  };
  const auto nonzero = [&](int k) {
    return iv != nullptr && k < static_cast<int>(iv->size()) && ((*iv)[k].lo > 0.0 || (*iv)[k].hi < 0.0);
  };
  double value = 0.0;
  if (n.op == OP_MULTIPLY && (zeroAt(0) || zeroAt(1))) value = 0.0;
  else if (n.op == OP_DIVIDE && zeroAt(0) && !zeroAt(1)) value = 0.0;
  else if (n.op == OP_MINUS && sameTree(e, c[0], c[1])) value = 0.0;
  else if (n.op == OP_PLUS && (negates(0) || negates(1))) value = 0.0;
  else if (n.op == OP_DIVIDE && nonzero(c[1]) && sameTree(e, c[0], c[1])) value = 1.0;
  else return false;
  n.form = kConst;
  n.value = value;
  return true;
}

int pushOperation(Expr& e, std::vector<int>& stack, int op, int count,
                  const std::vector<Interval>* iv = nullptr) {
  if (count < 0 || count > static_cast<int>(stack.size())) return kBad;
  Node n;
  n.op = op;
  n.count = count;
  n.first = static_cast<int>(e.args.size());
  const size_t base = stack.size() - count;
  bool constant = true;
  for (size_t i = base; i < stack.size(); ++i) {
    e.args.push_back(stack[i]);
    constant = constant && isConst(e, stack[i]);
  }
  stack.resize(base);
  if (!(constant && fold(e, n)) && !foldCancelled(e, n, iv)) classify(e, n);
  if (n.form == kUnsupported && e.unsupported == 0) e.unsupported = op;
  n.shape = shapeOf(e, n);
  stack.push_back(static_cast<int>(e.nodes.size()));
  e.nodes.push_back(n);
  return 0;
}

void leaf(Expr& e, std::vector<int>& stack, Form form, int col, double value) {
  Node n;
  n.form = form;
  n.col = col;
  n.value = value;
  // A random variable is like no other node: its hash is its place.
  n.shape = form == kUnsupported ? mix(4, e.nodes.size()) : shapeOf(e, n);
  stack.push_back(static_cast<int>(e.nodes.size()));
  e.nodes.push_back(n);
}

// The columns read beneath some node that is neither linear nor a leaf, and the first
// operation without a bound, both among the nodes the root reads.
void sortUnique(std::vector<int>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Whether the search branches on node k: an @IF, or a comparison or logical operation
// read as (a part of) an @IF's condition.
bool branchedOn(const Node& n, bool inCondition) {
  return isConditional(n) || (inCondition && isLogicOp(n.op));
}

// The columns read beneath some node that is neither linear nor a leaf (and of them
// those outside every @IF), and the first operation without a bound and the first the
// search cannot branch on either, among the nodes the root reads.
void markNonlinear(Expr& e) {
  const std::vector<char> reached = reachable(e);
  const size_t size = e.nodes.size();
  std::vector<char> under(size, 0), underPlain(size, 0), inIf(size, 0), inCondition(size, 0);
  e.unsupported = e.unsearchable = 0;
  for (int k = e.root(); k >= 0; --k) {
    const Node& n = e.nodes[k];
    if (!reached[k]) continue;
    const int code = n.op != 0 ? n.op : OP_PUSHRNDV;
    if (n.form == kUnsupported && e.unsupported == 0) e.unsupported = code;
    const bool branched = n.form == kUnsupported && branchedOn(n, inCondition[k]);
    if (n.form == kUnsupported && !branched && e.unsearchable == 0) e.unsearchable = code;
    const bool curved = n.form != kLinear && n.form != kVar && n.form != kConst;
    const bool flag = under[k] || curved;
    // Beneath an @IF, @SMIN or @SMAX the search splits where the choice flips.
    const bool chooses = isConditional(n) || n.form == kMinMax;
    const bool plain = !inIf[k] && !chooses && (underPlain[k] || curved);
    for (int i = 0; i < n.count; ++i) {
      const int c = e.args[n.first + i];
      under[c] |= flag;
      underPlain[c] |= plain;
      inIf[c] |= inIf[k] || chooses;
      inCondition[c] |= (isConditional(n) && i == 0) || (inCondition[k] && isLogicOp(n.op));
    }
    if (n.form == kVar && under[k]) e.nonlinearCols.push_back(n.col);
    if (n.form == kVar && underPlain[k]) e.nonlinearOutsideIf.push_back(n.col);
  }
  sortUnique(e.nonlinearCols);
  sortUnique(e.nonlinearOutsideIf);
}

constexpr double kHalfPi = 1.5707963267948968;  // above pi / 2
constexpr double kLgmLeast = -0.1215;            // below lgamma's least, -0.12148629

// Interval of an operation the solver does not relax, from its children's intervals:
// it bounds nothing in a search (such a model is not searched), but it lets intervals
// bound an objective over the column bounds (a local solve's "unbounded" is then no
// proof). The values the evaluator gives, from its own rules; kEntire where unknown.
Interval unsupportedInterval(const Node& n, const Interval* a) {
  const bool one = n.count == 1, two = n.count == 2;
  switch (n.op) {
    case OP_LTHAN: case OP_GTHAN: case OP_LTOREQ: case OP_GTOREQ: case OP_EQUAL:
    case OP_NOTEQUAL: case OP_AND: case OP_OR: case OP_NOT:
      // 1 where every pair of values holds it, 0 where none does.
      return logicInterval(n.op, n.count, a);
    case OP_IF: {
      if (n.count != 3) return kEntire;
      if (a[0].empty() || a[1].empty() || a[2].empty()) return kEmpty;
      const int taken = decidedBranch(a[0]);
      return taken != 0 ? a[taken] : hull(a[1], a[2]);
    }
    case OP_SIGN:
      if (!one) return kEntire;
      return {a[0].lo < 0.0 ? -1.0 : (a[0].lo > 0.0 ? 1.0 : 0.0),
              a[0].hi > 0.0 ? 1.0 : (a[0].hi < 0.0 ? -1.0 : 0.0)};
    case OP_FLOOR:  // the whole part toward 0, moved at most one further from 0
      if (!one) return kEntire;
      return {std::trunc(a[0].lo) - 1.0, std::trunc(a[0].hi) + 1.0};
    case OP_ASIN: case OP_ATAN2: return {-2.0 * kHalfPi, 2.0 * kHalfPi};
    case OP_ACOS: return {0.0, 2.0 * kHalfPi};
    case OP_MOD: {  // fmod: the dividend's sign, below the divisor's size
      if (!two) return kEntire;
      const double m = std::max(std::fabs(a[1].lo), std::fabs(a[1].hi));
      return {a[0].lo >= 0.0 ? 0.0 : -m, a[0].hi <= 0.0 ? 0.0 : m};
    }
    case kOpLogGamma: return {kLgmLeast, kInfinity};
    case OP_POWER: {
      // x^y with x > 0 is e^(y log x): each step's interval holds the exact values,
      // the evaluator's rounded power lies within the last step's widening. Near the
      // overflow the evaluator's own rule decides, not the exponential's: no upper end.
      if (!two || !(a[0].lo >= 1e-30)) return kEntire;
      const Interval z = mul(a[1], image({OP_LN, 0.0}, a[0]));
      if (z.empty()) return kEntire;
      if (z.hi < 700.0) return image({OP_EXP, 0.0}, z);
      return {z.lo < 700.0 ? image({OP_EXP, 0.0}, {z.lo, z.lo}).lo : 0.0, kInfinity};
    }
    default: return kEntire;
  }
}

// Interval of node k over the box, from its children's intervals iv.
Interval nodeInterval(const Expr& e, int k, const std::vector<Interval>& box,
                      const std::vector<Interval>& iv) {
  const Node& n = e.nodes[k];
  const int* c = e.children(k);
  switch (n.form) {
    case kConst: return {n.value, n.value};
    case kVar: return n.col < static_cast<int>(box.size()) ? box[n.col] : kEntire;
    case kUni: return image(n.uni, iv[n.operand]);
    case kProduct: return mul(iv[c[0]], iv[c[1]]);
    case kQuotient: return div(iv[c[0]], iv[c[1]]);
    case kMinMax: {
      Interval r = iv[c[0]];
      for (int i = 1; i < n.count; ++i) {
        const Interval& a = iv[c[i]];
        r = n.op == OP_MIN ? Interval{std::min(r.lo, a.lo), std::min(r.hi, a.hi)}
                           : Interval{std::max(r.lo, a.lo), std::max(r.hi, a.hi)};
      }
      return r;
    }
    case kLinear:
      switch (n.op) {
        case OP_PLUS: return add(iv[c[0]], iv[c[1]]);
        case OP_MINUS: return sub(iv[c[0]], iv[c[1]]);
        case OP_NEGATE: return neg(iv[c[0]]);
        case OP_POSATE: return iv[c[0]];
        case OP_MULTIPLY: return mul(iv[c[0]], iv[c[1]]);
        case OP_DIVIDE: return div(iv[c[0]], iv[c[1]]);
        default: return kEntire;
      }
    case kUnsupported: {
      if (n.op == 0 || n.op == OP_USER || n.count > 3) return kEntire;
      Interval a[3];
      for (int i = 0; i < n.count; ++i) a[i] = iv[c[i]];
      return unsupportedInterval(n, a);
    }
  }
  return kEntire;
}

}  // namespace

std::vector<char> reachable(const Expr& e) {
  std::vector<char> reached(e.nodes.size(), 0);
  if (e.nodes.empty()) return reached;
  reached[e.root()] = 1;
  for (int k = e.root(); k >= 0; --k) {
    const Node& n = e.nodes[k];
    if (!reached[k] || n.form == kConst) continue;
    for (int i = 0; i < n.count; ++i) reached[e.args[n.first + i]] = 1;
  }
  return reached;
}

bool sameTrees(const Expr& ea, int a, const Expr& eb, int b) {
  std::vector<std::pair<int, int>> todo{{a, b}};  // no recursion: trees may be deep
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    if (&ea == &eb && i == j) continue;
    const Node& x = ea.nodes[i];
    const Node& y = eb.nodes[j];
    if (x.shape != y.shape || x.form != y.form) return false;
    if (x.form == kConst) {
      if (!(x.value == y.value)) return false;
      continue;
    }
    if (x.form == kVar) {
      if (x.col != y.col) return false;
      continue;
    }
    if (x.op == 0 || x.op == OP_USER || x.op == kOpRandomNumber || x.op != y.op || x.count != y.count)
      return false;
    for (int k = 0; k < x.count; ++k) todo.emplace_back(ea.args[x.first + k], eb.args[y.first + k]);
  }
  return true;
}

bool sameTree(const Expr& e, int a, int b) { return sameTrees(e, a, e, b); }

namespace {

// Room for the tree of code[0, length): its nodes and operands counted in one pass over
// the words, so that a list of a million words is read without moving its nodes.
void reserveFor(const int* code, int length, Expr& e) {
  size_t nodes = 0, args = 0;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      nodes += op != OP_MARK;
      ++ip;
      continue;
    }
    int n = arityOf(op);
    if (n == kArityOperand && ip + 1 < length) n = code[++ip];
    ++nodes;
    if (n > 0) args += static_cast<size_t>(n);
  }
  // In a well-formed list each node is an operand once at most: a malformed count
  // reserves no more than that.
  e.nodes.reserve(nodes + 1);
  e.args.reserve(std::min(args, nodes));
}

}  // namespace

int buildExpr(const int* code, int length, const std::vector<double>& numbers, Expr& e) {
  e = Expr{};
  reserveFor(code, length, e);
  std::vector<int> stack;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_NOOP) continue;
    if (op == OP_MARK) { ++ip; continue; }
    if (op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_PUSHRNDV) {
      if (ip + 1 >= length) return kBad;
      const int k = code[++ip];
      if (op == OP_PUSHNUM) {
        if (k < 0 || k >= static_cast<int>(numbers.size())) return kBad;
        leaf(e, stack, kConst, -1, numbers[k]);
      } else if (op == OP_PUSHVAR) {
        if (k < 0) return kBad;
        leaf(e, stack, kVar, k, 0.0);
      } else {
        leaf(e, stack, kUnsupported, -1, 0.0);
        if (e.unsupported == 0) e.unsupported = op;
      }
      continue;
    }
    int n = arityOf(op);
    if (n == kArityUnsupported) return kBad;
    if (n == kArityOperand) {
      if (ip + 1 >= length) return kBad;
      n = code[++ip];
    }
    if (int rc = pushOperation(e, stack, op, n)) return rc;
  }
  if (stack.size() > 1) return kBad;
  if (stack.empty()) leaf(e, stack, kConst, -1, 0.0);
  if (stack.back() != e.root()) return kBad;
  markNonlinear(e);
  return 0;
}

Expr substituteColumns(const Expr& in, const std::vector<Interval>& box) {
  Expr e;
  std::vector<int> stack;
  std::vector<Interval> iv;  // of the new tree's nodes over the box: T / T needs its divisor's
  for (const Node& n : in.nodes) {
    if (n.form == kConst && n.count == 0) {
      leaf(e, stack, kConst, -1, n.value);
    } else if (n.form == kVar) {
      const bool fixed = n.col < static_cast<int>(box.size()) && box[n.col].point() &&
                         std::isfinite(box[n.col].lo);
      if (fixed) leaf(e, stack, kConst, -1, box[n.col].lo);
      else leaf(e, stack, kVar, n.col, 0.0);
    } else if (n.op == 0) {  // a random variable: bounded by nothing
      leaf(e, stack, kUnsupported, -1, 0.0);
      if (e.unsupported == 0) e.unsupported = OP_PUSHRNDV;
    } else {
      pushOperation(e, stack, n.op, n.count, &iv);
    }
    iv.push_back(nodeInterval(e, e.root(), box, iv));
  }
  markNonlinear(e);
  return e;
}

bool forwardIntervals(const Expr& e, const std::vector<Interval>& box, std::vector<Interval>& iv) {
  iv.resize(e.nodes.size());
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    iv[k] = nodeInterval(e, static_cast<int>(k), box, iv);
    if (iv[k].empty()) return false;
  }
  return true;
}

namespace {

// Whether node k can grow without end though its operands' values are bounded: a pole
// of the operation within its operands' intervals, or an operation whose values are
// unknown. The logarithms stop at the evaluator's least operand, 1e-30.
bool hasPole(const Expr& e, int k, const std::vector<Interval>& iv) {
  const Node& n = e.nodes[k];
  const int* c = e.children(k);
  switch (n.form) {
    case kConst: case kVar: case kLinear: case kProduct: case kMinMax: return false;
    case kQuotient: return iv[c[1]].contains(0.0);
    case kUni:
      if (n.uni.kind != kUniPow || n.uni.p >= 0.0) return false;
      // A fractional power's operand nearer 0 than the least normal double is one that
      // tightening cut at the least subnormal, where its domain starts: still the pole.
      return std::trunc(n.uni.p) == n.uni.p
                 ? iv[n.operand].contains(0.0)
                 : !(iv[n.operand].lo >= std::numeric_limits<double>::min());
    case kUnsupported:
      switch (n.op) {
        case OP_FLOOR: case OP_MOD: case OP_IF: return false;
        case kOpLogGamma: return n.count != 1 || !(iv[c[0]].lo > 0.0);
        case OP_POWER: return n.count != 2 || !(iv[c[0]].lo >= 1e-30);  // e^(y ln x)
        default: return true;
      }
  }
  return true;
}

// Whether a node's values are bounded below and above as real numbers.
struct Sides {
  bool lo = false, hi = false;
};

Sides swapped(const Sides& a) { return {a.hi, a.lo}; }

Sides linearSides(const Expr& e, const Node& n, const int* c, const std::vector<Sides>& s) {
  switch (n.op) {
    case OP_PLUS: return {s[c[0]].lo && s[c[1]].lo, s[c[0]].hi && s[c[1]].hi};
    case OP_MINUS: return {s[c[0]].lo && s[c[1]].hi, s[c[0]].hi && s[c[1]].lo};
    case OP_NEGATE: return swapped(s[c[0]]);
    case OP_POSATE: return s[c[0]];
    case OP_MULTIPLY: case OP_DIVIDE: {
      const int v = n.op == OP_MULTIPLY && isConst(e, c[0]) ? 1 : 0;  // the column side
      const double k = e.nodes[c[1 - v]].value;
      if (k == 0.0) return {true, true};
      return k > 0.0 ? s[c[v]] : swapped(s[c[v]]);
    }
    default: return {};
  }
}

// A univariate function's sides from its operand's: a monotone one keeps them (or swaps
// them), any other is bounded where its operand is bounded on both sides.
Sides uniSides(const Univariate& f, const Sides& a) {
  const bool oddOrFractional = std::trunc(f.p) != f.p || std::fmod(f.p, 2.0) != 0.0;
  switch (f.kind) {
    case OP_EXP: case OP_LN: case OP_LOG10: case OP_SQRT: case OP_ATAN: case OP_SINH:
    case OP_TANH:
      return a;
    case kUniPow:
      if (f.p > 0.0 && oddOrFractional) return a;
      break;
    case kUniBasePow: return f.p > 1.0 ? a : swapped(a);
    default: break;
  }
  const bool both = a.lo && a.hi;
  return {both, both};
}

// The sides of node k from its children's sides s and the nodes' intervals.
Sides nodeSides(const Expr& e, int k, const std::vector<Interval>& iv, const std::vector<Sides>& s) {
  const Node& n = e.nodes[k];
  const Sides own{iv[k].lo > -kInfinity, iv[k].hi < kInfinity};
  if ((own.lo && own.hi) || n.form == kVar || n.form == kConst || hasPole(e, k, iv)) return own;
  const int* c = e.children(k);
  Sides d;
  if (n.form == kLinear) {
    d = linearSides(e, n, c, s);
  } else if (n.form == kUni) {
    d = uniSides(n.uni, s[n.operand]);
  } else if (n.form == kMinMax) {
    // MIN: below when every operand is, above when one is; MAX the other way round.
    const bool min = n.op == OP_MIN;
    d = {min, !min};
    for (int i = 0; i < n.count; ++i) {
      d.lo = min ? d.lo && s[c[i]].lo : d.lo || s[c[i]].lo;
      d.hi = min ? d.hi || s[c[i]].hi : d.hi && s[c[i]].hi;
    }
  } else if (n.form == kUnsupported && n.op == OP_IF && n.count == 3) {
    // The condition only chooses: the branches it may choose are read.
    const Interval& cond = iv[c[0]];
    const int first = cond.lo == 0.0 && cond.hi == 0.0 ? 2 : 1;
    const int last = cond.contains(0.0) ? 3 : 2;
    d = {true, true};
    for (int i = first; i < last; ++i) d = {d.lo && s[c[i]].lo, d.hi && s[c[i]].hi};
  } else {
    bool all = true;
    for (int i = 0; i < n.count; ++i) all = all && s[c[i]].lo && s[c[i]].hi;
    d = {all, all};
  }
  return {own.lo || d.lo, own.hi || d.hi};
}

}  // namespace

bool boundedOverBox(const Expr& e, const std::vector<Interval>& iv, int side) {
  if (e.nodes.empty() || iv.size() != e.nodes.size()) return false;
  std::vector<Sides> s(e.nodes.size());
  for (size_t k = 0; k < e.nodes.size(); ++k) s[k] = nodeSides(e, static_cast<int>(k), iv, s);
  const Sides& r = s[e.root()];
  return side < 0 ? r.lo : (side > 0 ? r.hi : r.lo && r.hi);
}

namespace {

bool narrow(Interval& target, const Interval& by) {
  target = meetNear(target, by);
  return !target.empty();
}

bool backwardLinear(const Expr& e, const Node& n, const int* c, std::vector<Interval>& iv,
                    const Interval& r) {
  Interval& a = iv[c[0]];
  switch (n.op) {
    case OP_PLUS: return narrow(a, sub(r, iv[c[1]])) && narrow(iv[c[1]], sub(r, a));
    case OP_MINUS: return narrow(a, add(r, iv[c[1]])) && narrow(iv[c[1]], sub(a, r));
    case OP_NEGATE: return narrow(a, neg(r));
    case OP_POSATE: return narrow(a, r);
    case OP_MULTIPLY: {
      const int v = isConst(e, c[0]) ? 1 : 0;  // the child that is not the number
      const double k = e.nodes[c[1 - v]].value;
      return k == 0.0 || narrow(iv[c[v]], div(r, {k, k}));  // 1 / k rounded would cut
    }
    case OP_DIVIDE: return narrow(a, scale(r, iv[c[1]].lo));
    default: return true;
  }
}

bool backwardNode(const Expr& e, int k, std::vector<Interval>& iv) {
  const Node& n = e.nodes[k];
  const int* c = e.children(k);
  const Interval r = iv[k];
  switch (n.form) {
    case kLinear: return backwardLinear(e, n, c, iv, r);
    case kUni:
      return narrow(iv[n.operand], domainOf(n.uni)) &&
             narrow(iv[n.operand], preimage(n.uni, r, iv[n.operand]));
    case kProduct:
      return narrow(iv[c[0]], divRelation(r, iv[c[1]])) &&
             narrow(iv[c[1]], divRelation(r, iv[c[0]]));
    case kQuotient:  // dividend = quotient * divisor
      return narrow(iv[c[0]], mul(r, iv[c[1]])) && narrow(iv[c[1]], divRelation(iv[c[0]], r));
    case kMinMax:
      for (int i = 0; i < n.count; ++i) {
        Interval cut = n.op == OP_MAX ? Interval{-kInfinity, r.hi} : Interval{r.lo, kInfinity};
        if (!narrow(iv[c[i]], cut)) return false;
      }
      return true;
    case kUnsupported: return backwardConditional(e, k, iv);
    default: return true;
  }
}

}  // namespace

bool backwardIntervals(const Expr& e, std::vector<Interval>& iv, std::vector<Interval>& box) {
  for (int k = e.root(); k >= 0; --k) {
    const Node& n = e.nodes[k];
    if (iv[k].empty()) return false;
    if (n.form == kVar) {
      if (!narrow(box[n.col], iv[k])) return false;
      continue;
    }
    if (!backwardNode(e, k, iv)) return false;
  }
  return true;
}

bool nodeValue(const Expr& e, int k, const std::vector<double>& vals, double& out) {
  const Node& n = e.nodes[k];
  if (n.form == kConst) {
    out = n.value;
    return true;
  }
  double a[64];
  std::vector<double> many;
  double* args = a;
  if (n.count > 64) {
    many.resize(n.count);
    args = many.data();
  }
  for (int i = 0; i < n.count; ++i) args[i] = vals[e.args[n.first + i]];
  return evalOp(n.op, args, n.count, out) == 0;
}

}  // namespace qorda::gop
