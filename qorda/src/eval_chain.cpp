// A list that is a chain of sums and differences of products (t0 +- t1 +- t2 ..., each
// term a number or column times numbers and columns, multiplied left to right) kept as
// its leaves rather than as nodes: a dense x'Vx of 160,000 terms is a million nodes of
// seven arrays, but 480,000 leaves of two. A leaf names a column by its place among the
// list's own columns, whose values an evaluation copies in, so that the gradient forms
// each leaf's adjoint when it is asked for instead of keeping one per leaf (3.8 MB of
// that x'Vx). Its value, adjoints and gradient are those the node-by-node replay gives,
// bit for bit: the same products and sums in the same order, each adjoint formed as the
// reverse sweep forms it, each column's gradient added in the order of its leaves.
#include <algorithm>
#include <cmath>

#include "eval.h"
#include "eval_walk.h"
#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

// Leaves of a term beyond which a list is read as nodes: each leaf's adjoint takes the
// product of the leaves before it afresh.
constexpr int kLongestTerm = 8;

// What a stack value of the list is while the chain is read.
enum class Item : char { kLeaf, kTerm, kSum };

}  // namespace

// Reads code as a chain; false (the tape's chain left empty) when it is none.
bool Tape::compileChain(const int* code, int length, const std::vector<double>& numbers) {
  leafCol_.clear(); leafNum_.clear(); termEnd_.clear(); termMinus_.clear(); chainCols_.clear();
  if (compilePairs(code, length, numbers)) return true;
  reserveChain(code, length);
  // The values on the list's stack: a running sum at the bottom, the term being
  // multiplied, the leaf about to join it; each with its first leaf.
  struct Value {
    Item kind;
    int begin;
  };
  Value stack[3];
  int depth = 0;
  auto endTerm = [&](bool minus) {
    termEnd_.push_back(static_cast<int>(leafCol_.size()));
    termMinus_.push_back(minus ? 1 : 0);
  };
  auto leaf = [&](int col, int k) {
    if (depth == 3 || (col < 0 && k >= static_cast<int>(numbers.size()))) return 1;
    stack[depth++] = {Item::kLeaf, static_cast<int>(leafCol_.size())};
    if (col >= 0) {
      leafCol_.push_back(col);
    } else {
      leafCol_.push_back(-1 - static_cast<int>(leafNum_.size()));
      leafNum_.push_back(numbers[static_cast<size_t>(k)]);
    }
    return 0;
  };
  auto apply = [&](int op, int n) {
    if (n != 2 || depth < 2 || stack[depth - 1].kind == Item::kSum) return 1;
    Value& below = stack[depth - 2];
    if (op == OP_MULTIPLY) {  // the current term times the leaf just pushed
      if (below.kind == Item::kSum || stack[depth - 1].kind != Item::kLeaf) return 1;
      if (stack[depth - 1].begin - below.begin >= kLongestTerm) return 1;
      below.kind = Item::kTerm;
      --depth;
      return 0;
    }
    if ((op != OP_PLUS && op != OP_MINUS) || depth != 2) return 1;
    if (below.kind != Item::kSum) {  // the first term ends where the second begins
      termEnd_.push_back(stack[1].begin);
      termMinus_.push_back(0);
    }
    endTerm(op == OP_MINUS);
    below.kind = Item::kSum;
    depth = 1;
    return 0;
  };
  const bool chain = walkList(code, length, leaf, apply) == 0 && depth == 1;
  if (chain && stack[0].kind != Item::kSum) endTerm(false);
  if (!chain) {
    releaseChain();
    return false;
  }
  localColumns();
  return true;
}

bool Tape::compileAsChain(const int* code, int length, const std::vector<double>& numbers) {
  op_.clear(); val_.clear(); g_.clear(); h_.clear(); argBegin_.clear(); args_.clear();
  hBegin_.clear();
  copyOf_ = -1;
  chain_ = compileChain(code, length, numbers);
  return chain_;
}

void Tape::releaseChain() {
  releasePairs();
  std::vector<int>().swap(leafCol_);
  std::vector<int>().swap(termEnd_);
  std::vector<int>().swap(chainCols_);
  std::vector<double>().swap(leafNum_);
  std::vector<double>().swap(chainX_);
  std::vector<char>().swap(termMinus_);
}

int Tape::chainDegree() const {
  if (pairs_) return 2;
  int most = 0;
  size_t begin = 0;
  for (const int end : termEnd_) {
    int columns = 0;
    for (auto l = begin; l < static_cast<size_t>(end); ++l) columns += leafCol_[l] >= 0 ? 1 : 0;
    most = std::max(most, columns);
    begin = static_cast<size_t>(end);
  }
  return most;
}

// Room for the leaves and terms a list can have (a word pair per leaf, a word per
// sum), taken once: grown by doubling, the leaves of a 160,000-term form took up to
// twice their size in fresh pages.
void Tape::reserveChain(const int* code, int length) {
  size_t leaves = 0, numbers = 0, sums = 0;
  for (int ip = 0; ip < length; ++ip) {
    const int op = code[ip];
    if (op == OP_PUSHNUM || op == OP_PUSHVAR || op == OP_MARK) {
      leaves += op != OP_MARK ? 1 : 0;
      numbers += op == OP_PUSHNUM ? 1 : 0;
      ++ip;
    } else if (op == OP_PLUS || op == OP_MINUS) {
      ++sums;
    }
  }
  leafCol_.reserve(leaves);
  leafNum_.reserve(numbers);
  termEnd_.reserve(sums + 1);
  termMinus_.reserve(sums + 1);
}

// Renames each column leaf by its place among the list's columns (sorted, unique).
// Where the columns' range is within a few times the leaves, a direct map from column
// to place does it in two passes (a sort of 320,000 leaves and a search each took a
// tenth of a dense 400-column form's setup); a sparse range is sorted instead.
void Tape::localColumns() {
  int largest = -1;
  size_t leaves = 0;
  for (int c : leafCol_)
    if (c >= 0) {
      largest = std::max(largest, c);
      ++leaves;
    }
  const auto range = static_cast<size_t>(largest) + 1;
  if (largest >= 0 && range <= 4 * leaves + 1024) {
    std::vector<int> place(range, -1);
    for (int c : leafCol_)
      if (c >= 0) place[static_cast<size_t>(c)] = 0;
    size_t count = 0;
    for (int& p : place)
      if (p == 0) p = static_cast<int>(count++);
    chainCols_.resize(count);
    for (size_t c = 0; c < range; ++c)
      if (place[c] >= 0) chainCols_[static_cast<size_t>(place[c])] = static_cast<int>(c);
    for (int& c : leafCol_)
      if (c >= 0) c = place[static_cast<size_t>(c)];
  } else {
    for (int c : leafCol_)
      if (c >= 0) chainCols_.push_back(c);
    std::sort(chainCols_.begin(), chainCols_.end());
    chainCols_.erase(std::unique(chainCols_.begin(), chainCols_.end()), chainCols_.end());
    chainCols_.shrink_to_fit();
    for (int& c : leafCol_)
      if (c >= 0) c = static_cast<int>(std::lower_bound(chainCols_.begin(), chainCols_.end(), c) - chainCols_.begin());
  }
  chainX_.assign(chainCols_.size(), 0.0);
}

int Tape::evaluateChain(const double* x, bool) {
  constexpr int kNumeric = QORDA_ERR_NUMERIC;
  for (size_t k = 0; k < chainCols_.size(); ++k) chainX_[k] = x[chainCols_[k]];
  if (pairs_) return evaluatePairs();
  double sum = 0.0;
  size_t begin = 0;
  for (size_t t = 0; t < termEnd_.size(); ++t) {
    const auto end = static_cast<size_t>(termEnd_[t]);
    // The products left to right.
    double p = chainLeaf(begin);
    for (size_t l = begin + 1; l < end; ++l) {
      p *= chainLeaf(l);
      if (!std::isfinite(p)) return kNumeric;
    }
    if (t == 0) {
      sum = p;
    } else {
      sum = termMinus_[t] ? sum - p : sum + p;
      if (!std::isfinite(sum)) return kNumeric;
    }
    begin = end;
  }
  chainValue_ = sum;
  return 0;
}

void Tape::gradientChain(double weight, double* grad) const {
  if (pairs_) {
    gradientPairs(weight, grad);
    return;
  }
  double value[kLongestTerm + 1], left[kLongestTerm + 1], adj[kLongestTerm + 1];
  size_t begin = 0;
  for (size_t t = 0; t < termEnd_.size(); ++t) {
    const auto end = static_cast<size_t>(termEnd_[t]);
    const size_t n = end - begin;
    if (n == 3) {  // a number times two columns, most terms of a quadratic form
      gradientOfThree(begin, termMinus_[t] ? -1.0 : 1.0, weight, grad);
      begin = end;
      continue;
    }
    // The leaves' values, and the left operand of each product (the product of the
    // leaves before it, multiplied left to right as the evaluation does).
    for (size_t k = 0; k < n; ++k) value[k] = chainLeaf(begin + k);
    left[1] = value[0];
    for (size_t k = 2; k < n; ++k) left[k] = left[k - 1] * value[k - 1];
    // Backwards, each leaf's adjoint as the reverse sweep gives it: the term's adjoint
    // is +-1 (every sum passes on its own), a product passes to its left operand times
    // its right one and the other way round.
    double adjoint = termMinus_[t] ? -1.0 : 1.0;
    for (size_t k = n - 1; k > 0; --k) {
      adj[k] = 0.0 + times(left[k], adjoint);
      adjoint = times(value[k], adjoint);
    }
    adj[0] = 0.0 + adjoint;
    for (size_t k = 0; k < n; ++k) {
      const int c = leafCol_[begin + k];
      if (c >= 0) grad[chainCols_[static_cast<size_t>(c)]] += times(weight, adj[k]);
    }
    begin = end;
  }
}

// The same sweep written out for a term of three leaves.
void Tape::gradientOfThree(size_t begin, double sign, double weight, double* grad) const {
  const double v0 = chainLeaf(begin), v1 = chainLeaf(begin + 1), v2 = chainLeaf(begin + 2);
  const double adj2 = 0.0 + times(v0 * v1, sign);
  double adjoint = times(v2, sign);
  const double adj1 = 0.0 + times(v0, adjoint);
  const double adj0 = 0.0 + times(v1, adjoint);
  const int* col = leafCol_.data() + begin;
  if (col[0] >= 0) grad[chainCols_[static_cast<size_t>(col[0])]] += times(weight, adj0);
  if (col[1] >= 0) grad[chainCols_[static_cast<size_t>(col[1])]] += times(weight, adj1);
  if (col[2] >= 0) grad[chainCols_[static_cast<size_t>(col[2])]] += times(weight, adj2);
}

}  // namespace qorda
