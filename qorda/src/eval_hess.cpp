// Sparse Hessians of instruction lists. The pattern comes from the list: each value
// carries the set of columns it depends on, and an operation with a nonzero second
// partial between two of its values joins their sets. The values come from a recorded
// evaluation by edge pushing: one reverse sweep carries the Hessian's pending entries
// between nodes down to the columns, so its cost follows the pairs the nonlinear nodes
// join.
#include "eval_hess.h"

#include <algorithm>
#include <cmath>

#include "eval_walk.h"
#include "opcodes.h"

namespace qorda {

namespace {

constexpr int kConstant = 0x7fffffff;  // edge key of a value that depends on no column

// A set of columns as a list that may hold repeats; sorted and unique once clean() runs.
// Repeats are removed whenever the list doubles, so a long sum costs n log n.
struct ColumnSet {
  std::vector<int> cols;
  size_t cleanSize = 0;
  void clean() {
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    cleanSize = cols.size();
  }
  void add(const ColumnSet& other) {
    cols.insert(cols.end(), other.cols.begin(), other.cols.end());
    if (cols.size() > 2 * cleanSize + 16) clean();
  }
};

// Every pair of a column of a and one of b (both clean), lower triangle.
void joinSets(const ColumnSet& a, const ColumnSet& b, std::vector<std::pair<int, int>>& pairs) {
  for (int p : a.cols)
    for (int q : b.cols) pairs.emplace_back(std::max(p, q), std::min(p, q));
}

// A value's polynomial degree in the columns: 0 constant, 1 linear, 2 quadratic, 3 any
// higher or not a polynomial. number is the value when it was pushed as a number.
struct Degree {
  int degree;
  bool isNumber;
  double number;
};

int degreeOf(int op, const Degree* a, int n) {
  int most = 0;
  for (int k = 0; k < n; ++k) most = std::max(most, a[k].degree);
  if (most == 0) return 0;
  switch (op) {
    case OP_PLUS: case OP_MINUS: case OP_POSATE: case OP_NEGATE: case 1161: case 1162:
      return most;
    case OP_MULTIPLY: return std::min(3, a[0].degree + a[1].degree);
    case OP_DIVIDE: return a[1].degree == 0 ? a[0].degree : 3;
    case OP_SQR: return std::min(3, 2 * a[0].degree);
    case OP_POWER: {
      const double e = a[1].number;
      if (!a[1].isNumber || e < 0.0 || e > 2.0 || e != std::floor(e)) return 3;
      return std::min(3, a[0].degree * static_cast<int>(e));
    }
    default: return 3;
  }
}

}  // namespace

int hessianPattern(const int* code, int length, std::vector<std::pair<int, int>>& pairs) {
  pairs.clear();
  std::vector<ColumnSet> stack;
  auto leaf = [&](int col, int) {
    stack.emplace_back();
    if (col >= 0) stack.back().cols.push_back(col);
    stack.back().cleanSize = stack.back().cols.size();
    return 0;
  };
  auto apply = [&](int op, int n) {
    const size_t first = stack.size() - static_cast<size_t>(n);
    const Curvature c = curvatureOf(op);
    if (c != Curvature::kNone)
      for (size_t k = first; k < stack.size(); ++k) stack[k].clean();
    if (c == Curvature::kProduct || c == Curvature::kQuotient)
      joinSets(stack[first], stack[first + 1], pairs);
    if (c == Curvature::kQuotient) joinSets(stack[first + 1], stack[first + 1], pairs);
    if (c == Curvature::kAny)
      for (size_t k = first; k < stack.size(); ++k)
        for (size_t l = k; l < stack.size(); ++l) joinSets(stack[k], stack[l], pairs);
    ColumnSet result;
    if (n > 0 && !piecewiseConstant(op)) {
      // The largest set is taken over, the others added to it.
      size_t largest = first;
      for (size_t k = first; k < stack.size(); ++k)
        if (stack[k].cols.size() > stack[largest].cols.size()) largest = k;
      result = std::move(stack[largest]);
      for (size_t k = first; k < stack.size(); ++k)
        if (k != largest) result.add(stack[k]);
    }
    stack.resize(first);
    stack.push_back(std::move(result));
    return 0;
  };
  if (int rc = walkList(code, length, leaf, apply)) return rc;
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return 0;
}

bool constantHessian(const int* code, int length, const std::vector<double>& numbers) {
  std::vector<Degree> stack;
  auto leaf = [&](int col, int k) {
    const bool number = col < 0 && k < static_cast<int>(numbers.size());
    stack.push_back({col < 0 ? 0 : 1, number, number ? numbers[k] : 0.0});
    return 0;
  };
  auto apply = [&](int op, int n) {
    const size_t first = stack.size() - static_cast<size_t>(n);
    const int d = degreeOf(op, stack.data() + first, n);
    stack.resize(first);
    stack.push_back({d, false, 0.0});
    return 0;
  };
  if (walkList(code, length, leaf, apply) != 0) return false;
  return stack.empty() || stack.back().degree <= 2;
}

// A node's key among the pending entries: its column (as -1 - column) for a column's
// value, kConstant for a value of no column, else the node itself. Every column's key
// lies below every node's, so an entry is kept by its larger key's node.
int Tape::edgeKey(int node) const {
  if (const int c = columnOf(static_cast<size_t>(node)); c >= 0) return -1 - c;
  return argBegin_[node + 1] > argBegin_[node] ? node : kConstant;
}

// Adds w to the entry of keys p and q: to out between two columns, else pending at the
// larger key's node.
void Tape::addEdge(int p, int q, double w, double weight, std::vector<HessEntry>& out) {
  if (w == 0.0 || p == kConstant || q == kConstant) return;
  if (p < q) std::swap(p, q);
  if (p < 0) {
    out.push_back({-1 - q, -1 - p, times(weight, w)});
    return;
  }
  int& head = edgeHead_[static_cast<size_t>(p)];
  edges_.push_back({q, head, w});
  head = static_cast<int>(edges_.size()) - 1;
}

// Moves node v's pending entries onto its arguments by the chain rule (an entry with a
// node u becomes entries of each argument with u, the entry with itself entries of each
// pair of arguments), then adds v's own second partials times its adjoint.
void Tape::pushNode(int v, double weight, std::vector<HessEntry>& out) {
  const int b = argBegin_[v], n = argBegin_[v + 1] - b;
  const bool curved = curvedAt(v) && adj_[v] != 0.0;
  if (edgeHead_[static_cast<size_t>(v)] < 0 && !curved) return;
  auto& list = edgeScratch_;
  list.clear();
  for (int e = edgeHead_[static_cast<size_t>(v)]; e >= 0; e = edges_[static_cast<size_t>(e)].next)
    list.emplace_back(edges_[static_cast<size_t>(e)].partner, edges_[static_cast<size_t>(e)].w);
  edgeHead_[static_cast<size_t>(v)] = -1;
  std::sort(list.begin(), list.end());
  double self = 0.0;
  // An entry of two arguments i <= j that are one node counts twice off the diagonal.
  auto pairOf = [&](int i, int j, double w) {
    const int ki = edgeKey(args_[b + i]), kj = edgeKey(args_[b + j]);
    addEdge(ki, kj, i != j && ki == kj ? 2.0 * w : w, weight, out);
  };
  for (size_t e = 0; e < list.size();) {
    const int u = list[e].first;
    double w = 0.0;
    for (; e < list.size() && list[e].first == u; ++e) w += list[e].second;
    if (u == v) {
      self = w;
      continue;
    }
    for (int i = 0; i < n; ++i) {
      const int k = edgeKey(args_[b + i]);
      const double c = times(g_[b + i], w);
      addEdge(k, u, k == u ? 2.0 * c : c, weight, out);
    }
  }
  for (int i = 0; i < n && self != 0.0; ++i)
    for (int j = i; j < n; ++j) pairOf(i, j, times(times(g_[b + i], g_[b + j]), self));
  if (!curved) return;
  const double* h = h_.data() + hBegin_[v];
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      if (h[i * n + j] != 0.0) pairOf(i, j, times(adj_[v], h[i * n + j]));
}

void Tape::hessianEntries(double weight, std::vector<HessEntry>& out) {
  const int nodes = static_cast<int>(val_.size());
  edges_.clear();
  edgeHead_.assign(val_.size(), -1);
  for (int v = nodes - 1; v >= 0; --v)
    if (argBegin_[v + 1] > argBegin_[v]) pushNode(v, weight, out);
}

namespace {

// How a value of a list is built, for expandedForm: from numbers only, a column times
// numbers, a product of two columns times numbers, a sum of those, or otherwise.
enum class Built { kNumber, kColumn, kMonomial, kSum, kOther };

Built builtBy(int op, const Built* a, int n, const int* numberArg, const std::vector<double>& numbers) {
  auto most = [&] {
    Built m = Built::kNumber;
    for (int k = 0; k < n; ++k) m = std::max(m, a[k]);
    return m;
  };
  const Built all = most();
  if (all == Built::kNumber) return Built::kNumber;
  if (all == Built::kOther) return Built::kOther;
  switch (op) {
    case OP_PLUS: case OP_MINUS: return n == 1 ? all : Built::kSum;
    case OP_POSATE: case OP_NEGATE: return all;
    case OP_MULTIPLY:
      if (n != 2) return Built::kOther;
      if (a[0] == Built::kNumber || a[1] == Built::kNumber) return all;
      return a[0] == Built::kColumn && a[1] == Built::kColumn ? Built::kMonomial : Built::kOther;
    case OP_DIVIDE: return n == 2 && a[1] == Built::kNumber ? a[0] : Built::kOther;
    case OP_SQR: return n == 1 && a[0] == Built::kColumn ? Built::kMonomial : Built::kOther;
    case OP_POWER: {
      if (n != 2 || a[1] != Built::kNumber || numberArg[1] < 0) return Built::kOther;
      const double e = numbers[static_cast<size_t>(numberArg[1])];
      if (e == 1.0) return a[0];
      return e == 2.0 && a[0] == Built::kColumn ? Built::kMonomial : Built::kOther;
    }
    default: return Built::kOther;
  }
}

}  // namespace

bool expandedForm(const int* code, int length, const std::vector<double>& numbers) {
  std::vector<Built> stack;
  std::vector<int> number;  // per stack value, its number's index when pushed as one, else -1
  auto leaf = [&](int col, int k) {
    if (col < 0 && k >= static_cast<int>(numbers.size())) return 1;  // no such number
    stack.push_back(col >= 0 ? Built::kColumn : Built::kNumber);
    number.push_back(col < 0 ? k : -1);
    return 0;
  };
  auto apply = [&](int op, int n) {
    const size_t first = stack.size() - static_cast<size_t>(n);
    const Built b = builtBy(op, stack.data() + first, n, number.data() + first, numbers);
    stack.resize(first);
    number.resize(first);
    stack.push_back(b);
    number.push_back(-1);
    return b == Built::kOther ? 1 : 0;
  };
  if (walkList(code, length, leaf, apply) != 0) return false;
  return stack.empty() || stack.back() != Built::kOther;
}

}  // namespace qorda
