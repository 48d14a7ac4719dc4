// Expression trees of the global solver: reading an instruction list into nodes, the
// interval of each node over a box, and the narrowing of operands from a node's
// interval (the backward half of bound tightening).
#include "gop_expr.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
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

// A product with a factor 0, a quotient of 0, or a column less itself is 0 whatever the
// other operand: the term is folded away before it reaches the relaxation (a product
// with a zero-width operand would otherwise be relaxed as a product).
bool foldZeroFactor(Expr& e, Node& n) {
  const int* c = e.args.data() + n.first;
  const auto zeroAt = [&](int i) { return isConst(e, c[i]) && e.nodes[c[i]].value == 0.0; };
  const auto sameColumn = [&]() {
    const Node& a = e.nodes[c[0]];
    const Node& b = e.nodes[c[1]];
    return a.form == kVar && b.form == kVar && a.col == b.col;
  };
  const bool zero = (n.op == OP_MULTIPLY && n.count == 2 && (zeroAt(0) || zeroAt(1))) ||
                    (n.op == OP_DIVIDE && n.count == 2 && zeroAt(0) && !zeroAt(1)) ||
                    (n.op == OP_MINUS && n.count == 2 && sameColumn());
  if (!zero) return false;
  n.form = kConst;
  n.value = 0.0;
  return true;
}

int pushOperation(Expr& e, std::vector<int>& stack, int op, int count) {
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
  if (!(constant && fold(e, n)) && !foldZeroFactor(e, n)) classify(e, n);
  if (n.form == kUnsupported && e.unsupported == 0) e.unsupported = op;
  stack.push_back(static_cast<int>(e.nodes.size()));
  e.nodes.push_back(n);
  return 0;
}

void leaf(Expr& e, std::vector<int>& stack, Form form, int col, double value) {
  Node n;
  n.form = form;
  n.col = col;
  n.value = value;
  stack.push_back(static_cast<int>(e.nodes.size()));
  e.nodes.push_back(n);
}

// The columns read beneath some node that is neither linear nor a leaf, and the first
// operation without a bound, both among the nodes the root reads.
void markNonlinear(Expr& e) {
  const std::vector<char> reached = reachable(e);
  std::vector<char> under(e.nodes.size(), 0);
  e.unsupported = 0;
  for (int k = e.root(); k >= 0; --k) {
    const Node& n = e.nodes[k];
    if (!reached[k]) continue;
    if (n.form == kUnsupported && e.unsupported == 0) e.unsupported = n.op != 0 ? n.op : OP_PUSHRNDV;
    const bool flag = under[k] || (n.form != kLinear && n.form != kVar && n.form != kConst);
    for (int i = 0; i < n.count; ++i) under[e.args[n.first + i]] |= flag;
    if (n.form == kVar && under[k]) e.nonlinearCols.push_back(n.col);
  }
  std::sort(e.nonlinearCols.begin(), e.nonlinearCols.end());
  e.nonlinearCols.erase(std::unique(e.nonlinearCols.begin(), e.nonlinearCols.end()),
                        e.nonlinearCols.end());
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

int buildExpr(const int* code, int length, const std::vector<double>& numbers, Expr& e) {
  e = Expr{};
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
      pushOperation(e, stack, n.op, n.count);
    }
  }
  markNonlinear(e);
  return e;
}

bool forwardIntervals(const Expr& e, const std::vector<Interval>& box, std::vector<Interval>& iv) {
  iv.resize(e.nodes.size());
  for (size_t k = 0; k < e.nodes.size(); ++k) {
    const Node& n = e.nodes[k];
    const int* c = e.children(static_cast<int>(k));
    Interval r = kEntire;
    switch (n.form) {
      case kConst: r = {n.value, n.value}; break;
      case kVar: r = box[n.col]; break;
      case kUni: r = image(n.uni, iv[n.operand]); break;
      case kProduct: r = mul(iv[c[0]], iv[c[1]]); break;
      case kQuotient: r = div(iv[c[0]], iv[c[1]]); break;
      case kMinMax:
        r = iv[c[0]];
        for (int i = 1; i < n.count; ++i) {
          const Interval& a = iv[c[i]];
          r = n.op == OP_MIN ? Interval{std::min(r.lo, a.lo), std::min(r.hi, a.hi)}
                             : Interval{std::max(r.lo, a.lo), std::max(r.hi, a.hi)};
        }
        break;
      case kLinear:
        switch (n.op) {
          case OP_PLUS: r = add(iv[c[0]], iv[c[1]]); break;
          case OP_MINUS: r = sub(iv[c[0]], iv[c[1]]); break;
          case OP_NEGATE: r = neg(iv[c[0]]); break;
          case OP_POSATE: r = iv[c[0]]; break;
          case OP_MULTIPLY: r = mul(iv[c[0]], iv[c[1]]); break;
          case OP_DIVIDE: r = div(iv[c[0]], iv[c[1]]); break;
          default: break;
        }
        break;
      case kUnsupported: break;
    }
    iv[k] = r;
    if (r.empty()) return false;
  }
  return true;
}

namespace {

bool narrow(Interval& target, const Interval& by) {
  target = meet(target, by);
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
      return k == 0.0 || narrow(iv[c[v]], scale(r, 1.0 / k));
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
