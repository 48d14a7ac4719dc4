// Recorded evaluation of one instruction list. A list is compiled once into nodes and
// their operands, then evaluated at any number of points by replaying them: the forward
// pass keeps every node's value with its local partials; a reverse sweep gives the
// gradient (adjoints), and a forward tangent in one column direction followed by a
// second-order reverse sweep gives one column of the Hessian (the dense reference; the
// sparse Hessian is eval_hess.cpp's).
// A gradient therefore costs one pass over the record, a Hessian column two. A caller
// that wants a value only (evaluateList) reads the list once and records nothing.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "eval.h"
#include "eval_walk.h"
#include "eval_written.h"
#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {
constexpr int kBad = QORDA_ERR_BAD_INSTRUCTION;
}  // namespace

int Tape::record(const int* code, int length, const std::vector<double>& numbers,
                 const double* x, const UserFn& user, bool second) {
  if (int rc = compile(code, length, numbers, second)) return rc;
  return evaluate(x, user, true);
}

namespace {

// The nodes of the numbers a list pushes again: a sum of squares pushes the exponent 2
// and its factors once a term (60,000 of the 280,000 nodes of a smoothing's 40,000
// squares), and each node costs seven words. A few recent values are remembered, by
// their bits (so -0 and 0 stay apart); a number node's value never changes and its
// adjoint is read by nothing, so one node serves every push of it.
class NumberNodes {
 public:
  int find(double v) const {
    const Slot& s = slots_[slotOf(v)];
    return s.node >= 0 && bitsOf(s.value) == bitsOf(v) ? s.node : -1;
  }
  void remember(double v, int node) { slots_[slotOf(v)] = {v, node}; }

 private:
  struct Slot {
    double value = 0.0;
    int node = -1;
  };
  static std::uint64_t bitsOf(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
  }
  static size_t slotOf(double v) {
    const std::uint64_t b = bitsOf(v);
    return static_cast<size_t>((b ^ (b >> 29) ^ (b >> 47)) & (kSlots - 1));
  }
  static constexpr size_t kSlots = 16;
  std::array<Slot, kSlots> slots_{};
};

}  // namespace

// Room for the nodes, operands and second partials of code[0, length), counted in one
// pass: a list of a million words is compiled without moving its nodes. Numbers pushed
// again are counted as compile shares them.
void Tape::reserveFor(const int* code, int length, const std::vector<double>& numbers, bool second) {
  size_t nodes = 1, args = 0, hess = 0;
  NumberNodes shared;
  auto leaf = [&](int col, int k) {
    if (col < 0 && k < static_cast<int>(numbers.size())) {
      const double v = numbers[static_cast<size_t>(k)];
      if (shared.find(v) >= 0) return 0;
      shared.remember(v, static_cast<int>(nodes));
    }
    return ++nodes, 0;
  };
  auto apply = [&](int op, int n) {
    ++nodes;
    args += static_cast<size_t>(n);
    if (second && curvatureOf(op) != Curvature::kNone) hess += static_cast<size_t>(n) * static_cast<size_t>(n);
    return 0;
  };
  if (walkList(code, length, leaf, apply) != 0) return;
  for (auto* v : {&op_, &argBegin_}) v->reserve(nodes + 1);
  if (second) hBegin_.reserve(nodes + 1);
  val_.reserve(nodes + 1);
  args_.reserve(args);
  h_.reserve(hess);
}

int Tape::compile(const int* code, int length, const std::vector<double>& numbers, bool second) {
  op_.clear(); val_.clear(); g_.clear(); h_.clear(); argBegin_.clear(); args_.clear();
  hBegin_.clear();
  expSums_.clear();
  expSumOf_.clear();
  copyOf_ = -1;
  chain_ = !second && compileChain(code, length, numbers);
  if (chain_) return 0;
  releaseChain();
  reserveFor(code, length, numbers, second);
  std::vector<int> stack;
  NumberNodes shared;
  // Where each node's second partials begin is kept only when they are: a tape for
  // gradients keeps none (curvedAt reads an empty list as no node curved).
  auto node = [&](int op, int col, double v) {
    op_.push_back(col >= 0 ? -1 - col : op);
    val_.push_back(v);
    argBegin_.push_back(static_cast<int>(args_.size()));
    if (second) hBegin_.push_back(static_cast<int>(h_.size()));
  };
  auto push = [&](int col, int k) {
    if (col < 0 && k >= static_cast<int>(numbers.size())) return kBad;
    if (col < 0) {
      const double v = numbers[static_cast<size_t>(k)];
      if (const int at = shared.find(v); at >= 0) {
        stack.push_back(at);
        return 0;
      }
      shared.remember(v, static_cast<int>(val_.size()));
    }
    stack.push_back(static_cast<int>(val_.size()));
    node(0, col, col < 0 ? numbers[k] : 0.0);
    return 0;
  };
  auto apply = [&](int op, int n) {
    const int first = static_cast<int>(stack.size()) - n;
    const int at = static_cast<int>(val_.size());
    node(op, -1, 0.0);
    for (int k = 0; k < n; ++k) args_.push_back(stack[first + k]);
    // Second partials are kept only for the codes that can have them: a long sum
    // keeps none.
    if (second && curvatureOf(op) != Curvature::kNone) h_.resize(h_.size() + static_cast<size_t>(n) * n);
    stack.resize(first);
    stack.push_back(at);
    return 0;
  };
  if (int rc = walkList(code, length, push, apply)) {
    op_.clear(); val_.clear(); argBegin_.clear(); args_.clear(); hBegin_.clear(); h_.clear();
    return rc;
  }
  if (stack.empty()) {
    node(0, -1, 0.0);
  } else if (stack.back() != static_cast<int>(val_.size()) - 1) {
    copyOf_ = stack.back();
    node(0, -1, 0.0);
  }
  argBegin_.push_back(static_cast<int>(args_.size()));
  if (second) hBegin_.push_back(static_cast<int>(h_.size()));
  g_.assign(args_.size(), 0.0);
  findExpSums();
  return 0;
}

// A sum, difference or product of two values at node v (operands from b), with its
// partials when asked: the commonest nodes, done without the general dispatch. The
// same values and partials as evalOp and localPartials give.
int Tape::arithmetic(int v, int b, bool derivatives) {
  const double x = val_[args_[b]], y = val_[args_[b + 1]];
  const int op = op_[v];
  const double r = op == OP_PLUS ? x + y : op == OP_MINUS ? x - y : x * y;
  if (!std::isfinite(r)) return QORDA_ERR_NUMERIC;
  val_[v] = r;
  if (!derivatives) return 0;
  g_[b] = op == OP_MULTIPLY ? y : 1.0;
  g_[b + 1] = op == OP_MULTIPLY ? x : op == OP_MINUS ? -1.0 : 1.0;
  if (curvedAt(v)) {
    double* h = h_.data() + hBegin_[v];
    const double cross = op == OP_MULTIPLY ? 1.0 : 0.0;
    h[0] = h[3] = 0.0;
    h[1] = h[2] = cross;
  }
  return 0;
}

// Whether node v's operands from b are a value and the number 2: a square, taken as a
// product (the power function costs several times as much, with its partials in the
// exponent that no column reads).
bool Tape::squareAt(int b) const {
  const int e = args_[b + 1];
  return op_[e] == 0 && val_[e] == 2.0;
}

// The square at node v (operands from b) with its partials when asked: 2 x and 2 in the
// base, none in the exponent, a number.
int Tape::square(int v, int b, bool derivatives) {
  const double x = val_[args_[b]];
  const double r = x * x;
  if (!std::isfinite(r)) return QORDA_ERR_NUMERIC;
  val_[v] = r;
  if (!derivatives) return 0;
  g_[b] = 2.0 * x;
  g_[b + 1] = 0.0;
  if (curvedAt(v)) {
    double* h = h_.data() + hBegin_[v];
    h[0] = 2.0;
    h[1] = h[2] = h[3] = 0.0;
  }
  return 0;
}

int Tape::evaluate(const double* x, const UserFn& user, bool derivatives) {
  if (chain_) return evaluateChain(x, derivatives);
  const int nodes = static_cast<int>(val_.size());
  startExpSums();
  for (int v = 0; v < nodes; ++v) {
    const int op = op_[v];
    if (op <= 0) {
      if (op < 0) val_[v] = x[-1 - op];
      continue;
    }
    const int b = argBegin_[v], n = argBegin_[v + 1] - b;
    // A node of a sum of exponentials under a logarithm that overflows leaves the sum
    // to be evaluated shifted at the logarithm.
    if (n == 2 && (op == OP_PLUS || op == OP_MINUS || op == OP_MULTIPLY)) {
      if (int rc = arithmetic(v, b, derivatives); rc && !spillIntoExpSum(v)) return rc;
      continue;
    }
    if (n == 2 && op == OP_POWER && squareAt(b)) {
      if (int rc = square(v, b, derivatives)) return rc;
      continue;
    }
    if (expSumNeedsShift(v)) {
      if (int rc = shiftedExpSum(v, derivatives)) return rc;
      continue;
    }
    a_.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) a_[k] = val_[args_[b + k]];
    double r = 0.0;
    if (int rc = evalOp(op, a_.data(), n, r, user)) {
      if (spillIntoExpSum(v)) continue;
      return rc;
    }
    val_[v] = r;
    if (!derivatives) continue;
    const bool curved = curvedAt(v);
    if (int rc = localPartials(op, a_.data(), n, r, g_.data() + b, curved ? h_.data() + hBegin_[v] : nullptr, user))
      return rc;
  }
  if (copyOf_ >= 0) val_.back() = val_[copyOf_];
  if (derivatives) reverse();
  return 0;
}

// Adjoints of every node for the list's value.
void Tape::reverse() {
  const int last = static_cast<int>(val_.size()) - 1;
  adj_.assign(val_.size(), 0.0);
  adj_[last] = 1.0;
  for (int v = last; v >= 0; --v) {
    if (adj_[v] == 0.0) continue;
    for (int k = argBegin_[v]; k < argBegin_[v + 1]; ++k) adj_[args_[k]] += times(g_[k], adj_[v]);
  }
}

void Tape::gradient(double weight, double* grad) {
  if (chain_) {
    gradientChain(weight, grad);
    return;
  }
  for (size_t v = 0; v < val_.size(); ++v)
    if (const int c = columnOf(v); c >= 0) grad[c] += times(weight, adj_[v]);
}

void Tape::hessianColumn(int j, double weight, double* col) {
  if (chain_) return;  // compiled without second partials
  const int nodes = static_cast<int>(val_.size());
  dot_.assign(nodes, 0.0);
  for (int v = 0; v < nodes; ++v) {
    if (const int c = columnOf(static_cast<size_t>(v)); c >= 0) {
      dot_[v] = c == j ? 1.0 : 0.0;
      continue;
    }
    double t = 0.0;
    for (int k = argBegin_[v]; k < argBegin_[v + 1]; ++k) t += times(g_[k], dot_[args_[k]]);
    dot_[v] = t;
  }
  adjDot_.assign(nodes, 0.0);
  for (int v = nodes - 1; v >= 0; --v) {
    const int b = argBegin_[v], n = argBegin_[v + 1] - b;
    if (n == 0) continue;
    const bool withH = curvedAt(v);
    for (int k = 0; k < n; ++k) {
      double s = times(g_[b + k], adjDot_[v]);
      if (withH && adj_[v] != 0.0) {
        double hd = 0.0;
        for (int l = 0; l < n; ++l) hd += times(h_[hBegin_[v] + k * n + l], dot_[args_[b + l]]);
        s += times(adj_[v], hd);
      }
      adjDot_[args_[b + k]] += s;
    }
  }
  for (int v = 0; v < nodes; ++v)
    if (const int c = columnOf(static_cast<size_t>(v)); c >= 0) col[c] += times(weight, adjDot_[v]);
}

int evaluateListAsWritten(const int* code, int length, const std::vector<double>& numbers, const double* x,
                          const UserFn& user, double& value) {
  std::vector<double> stack;
  auto push = [&](int col, int k) {
    if (col < 0 && k >= static_cast<int>(numbers.size())) return kBad;
    stack.push_back(col < 0 ? numbers[k] : x[col]);
    return 0;
  };
  auto apply = [&](int op, int n) {
    const size_t first = stack.size() - static_cast<size_t>(n);
    double r = 0.0;
    if (n == 2 && (op == OP_PLUS || op == OP_MINUS || op == OP_MULTIPLY)) {
      // evalOp's arithmetic and its test for a value, without its dispatch: sums and
      // products are most of a long list's words (a dense x'Vx's million).
      const double a = stack[first], b = stack[first + 1];
      r = op == OP_PLUS ? a + b : op == OP_MINUS ? a - b : a * b;
      if (!std::isfinite(r)) return static_cast<int>(QORDA_ERR_NUMERIC);
    } else if (int rc = evalOp(op, stack.data() + first, n, r, user)) {
      return rc;
    }
    stack.resize(first + 1);
    stack[first] = r;
    return 0;
  };
  if (int rc = walkList(code, length, push, apply)) return rc;
  value = stack.empty() ? 0.0 : stack.back();
  return 0;
}

int evaluateList(const int* code, int length, const std::vector<double>& numbers, const double* x,
                 const UserFn& user, double& value) {
  const int rc = evaluateListAsWritten(code, length, numbers, x, user, value);
  // A logarithm of exponentials whose sum overflowed has its value on a tape, which
  // evaluates such a sum shifted by its largest exponent.
  if (rc != QORDA_ERR_NUMERIC || std::find(code, code + length, OP_LN) == code + length) return rc;
  Tape tape;
  if (tape.record(code, length, numbers, x, user, false) != 0) return rc;
  value = tape.value();
  return 0;
}

int evalListAt(const std::vector<int>& code, const std::vector<double>& numbers, int nVars,
               const double* x, double& value, double* grad, double* hess, const UserFn& user) {
  Tape t;
  int rc = t.record(code.data(), static_cast<int>(code.size()), numbers, x, user, hess != nullptr);
  if (rc) return rc;
  value = t.value();
  const auto finite = [](const double* v, size_t n) {
    return std::all_of(v, v + n, [](double e) { return std::isfinite(e); });
  };
  if (grad) {
    std::fill(grad, grad + nVars, 0.0);
    t.gradient(1.0, grad);
    if (!finite(grad, nVars)) return QORDA_ERR_NUMERIC;
  }
  if (hess) {
    const size_t n = static_cast<size_t>(nVars);
    std::fill(hess, hess + n * n, 0.0);
    for (int j = 0; j < nVars; ++j) t.hessianColumn(j, 1.0, hess + static_cast<size_t>(j) * n);
    if (!finite(hess, n * n)) return QORDA_ERR_NUMERIC;
  }
  return 0;
}

}  // namespace qorda
