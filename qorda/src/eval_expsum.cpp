// The logarithm of a sum of exponentials on a tape, evaluated without overflow. A list
// that reads log(c + sum w_k exp(u_k)) (c >= 0, w_k > 0: a log-sum-exp, a softplus) is
// evaluated as written while its terms stay within the double range; when an exponential
// overflows, or the sum underflows to nothing, the sum's nodes are evaluated again with
// every term divided by exp(M), M the largest u_k, and the logarithm is M + log of that
// sum. Every value of the sum, its partials and the logarithm's are then that same
// multiple of their true ones, so the products the reverse sweeps and the Hessians form
// (1/S times w_k exp(u_k), 1/S^2 times two terms) are the true derivatives: the tape's
// structure and its other nodes are untouched, and a list whose terms never overflow is
// evaluated to the same bits as before.
#include <algorithm>
#include <cmath>
#include <limits>

#include "eval.h"
#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

// A sum this small (or below) is evaluated shifted too: its terms lost their digits to
// underflow on the way.
constexpr double kSmallSum = 1e-290;

}  // namespace

bool Tape::numberNode(int v) const { return op_[static_cast<size_t>(v)] == 0; }

// The nodes of the sum under the logarithm at node v, ascending, when that sum is one of
// positive multiples of exponentials and a constant of at least 0; empty otherwise.
std::vector<int> Tape::expSumNodes(int v) const {
  std::vector<int> work{args_[static_cast<size_t>(argBegin_[static_cast<size_t>(v)])]}, nodes;
  bool exps = false;
  auto positive = [&](int u, bool zero) {
    const double c = val_[static_cast<size_t>(u)];
    return numberNode(u) && std::isfinite(c) && (c > 0.0 || (zero && c == 0.0));
  };
  while (!work.empty()) {
    const int u = work.back();
    work.pop_back();
    const int b = argBegin_[static_cast<size_t>(u)], n = argBegin_[static_cast<size_t>(u) + 1] - b;
    const int op = op_[static_cast<size_t>(u)];
    const int k0 = n > 0 ? args_[static_cast<size_t>(b)] : -1, k1 = n > 1 ? args_[static_cast<size_t>(b) + 1] : -1;
    if (op == OP_EXP && n == 1) {
      exps = true;
    } else if (op == OP_PLUS && n == 2) {
      for (const int k : {k0, k1}) {
        if (!numberNode(k)) work.push_back(k);
        else if (!positive(k, true)) return {};
      }
    } else if (op == OP_MULTIPLY && n == 2 && positive(k0, false) && !numberNode(k1)) {
      work.push_back(k1);
    } else if (op == OP_MULTIPLY && n == 2 && positive(k1, false) && !numberNode(k0)) {
      work.push_back(k0);
    } else if (op == OP_DIVIDE && n == 2 && positive(k1, false) && !numberNode(k0)) {
      work.push_back(k0);
    } else {
      return {};
    }
    nodes.push_back(u);
  }
  if (!exps) return {};
  std::sort(nodes.begin(), nodes.end());
  return nodes;
}

void Tape::findExpSums() {
  expSums_.clear();
  expSumOf_.clear();
  const int nodes = static_cast<int>(op_.size());
  for (int v = 0; v < nodes; ++v) {
    if (op_[static_cast<size_t>(v)] != OP_LN || argBegin_[static_cast<size_t>(v) + 1] - argBegin_[static_cast<size_t>(v)] != 1)
      continue;
    std::vector<int> sum = expSumNodes(v);
    if (sum.empty()) continue;
    if (expSumOf_.empty()) expSumOf_.assign(static_cast<size_t>(nodes), -1);
    const int g = static_cast<int>(expSums_.size());
    for (const int u : sum) expSumOf_[static_cast<size_t>(u)] = g;
    expSumOf_[static_cast<size_t>(v)] = -2 - g;
    expSums_.push_back({std::move(sum), false});
  }
}

bool Tape::spillIntoExpSum(int v) {
  if (expSumOf_.empty() || expSumOf_[static_cast<size_t>(v)] < 0) return false;
  expSums_[static_cast<size_t>(expSumOf_[static_cast<size_t>(v)])].spilled = true;
  val_[static_cast<size_t>(v)] = std::numeric_limits<double>::infinity();
  return true;
}

bool Tape::expSumNeedsShift(int v) const {
  if (expSumOf_.empty() || expSumOf_[static_cast<size_t>(v)] > -2) return false;
  const ExpSum& s = expSums_[static_cast<size_t>(-2 - expSumOf_[static_cast<size_t>(v)])];
  const double sum = val_[static_cast<size_t>(args_[static_cast<size_t>(argBegin_[static_cast<size_t>(v)])])];
  return s.spilled || !std::isfinite(sum) || sum <= kSmallSum;
}

int Tape::shiftedExpSum(int v, bool derivatives) {
  const ExpSum& s = expSums_[static_cast<size_t>(-2 - expSumOf_[static_cast<size_t>(v)])];
  auto argOf = [this](int u, int k) { return args_[static_cast<size_t>(argBegin_[static_cast<size_t>(u)] + k)]; };
  double shift = -std::numeric_limits<double>::infinity();
  for (const int u : s.nodes)
    if (op_[static_cast<size_t>(u)] == OP_EXP) shift = std::max(shift, val_[static_cast<size_t>(argOf(u, 0))]);
  if (!std::isfinite(shift)) return QORDA_ERR_NUMERIC;
  const int g = expSumOf_[static_cast<size_t>(s.nodes.front())];
  for (const int u : s.nodes) {
    const size_t b = static_cast<size_t>(argBegin_[static_cast<size_t>(u)]);
    const int n = argBegin_[static_cast<size_t>(u) + 1] - static_cast<int>(b);
    const int op = op_[static_cast<size_t>(u)];
    double* h = curvedAt(u) ? h_.data() + hBegin_[static_cast<size_t>(u)] : nullptr;
    if (op == OP_EXP) {
      const double e = std::exp(val_[static_cast<size_t>(argOf(u, 0))] - shift);
      val_[static_cast<size_t>(u)] = e;
      if (derivatives) g_[b] = e;
      if (derivatives && h) h[0] = e;
      continue;
    }
    // A sum's constant is a term of its own, divided as the exponentials are; a
    // multiple's or a quotient's number is a weight, kept.
    a_.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      const int kid = argOf(u, k);
      const double c = val_[static_cast<size_t>(kid)];
      const bool constantTerm = op == OP_PLUS && expSumOf_[static_cast<size_t>(kid)] != g;
      a_[static_cast<size_t>(k)] = constantTerm && c > 0.0 ? std::exp(std::log(c) - shift) : constantTerm ? 0.0 : c;
    }
    double r = 0.0;
    if (int rc = evalOp(op, a_.data(), n, r)) return rc;
    val_[static_cast<size_t>(u)] = r;
    if (!derivatives) continue;
    if (int rc = localPartials(op, a_.data(), n, r, g_.data() + b, h, {})) return rc;
  }
  const double sum = val_[static_cast<size_t>(argOf(v, 0))];
  if (!std::isfinite(sum) || !(sum > 0.0)) return QORDA_ERR_NUMERIC;
  val_[static_cast<size_t>(v)] = shift + std::log(sum);
  if (!std::isfinite(val_[static_cast<size_t>(v)])) return QORDA_ERR_NUMERIC;
  if (!derivatives) return 0;
  g_[static_cast<size_t>(argBegin_[static_cast<size_t>(v)])] = 1.0 / sum;
  if (curvedAt(v)) h_[static_cast<size_t>(hBegin_[static_cast<size_t>(v)])] = -1.0 / (sum * sum);
  return 0;
}

void Tape::startExpSums() {
  for (ExpSum& s : expSums_) s.spilled = false;
}

}  // namespace qorda
