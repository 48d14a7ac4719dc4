// A chain whose every term is a number times two columns (n0 a0 b0 + n1 a1 b1 - ...,
// each product taken left to right: a written-out x'Vx) kept as one number and one word
// a term: the number with the term's sign folded in, and the places of its two columns
// among the list's own, 16 bits each. A dense form of 160,000 terms takes 1.9 MB where
// its leaves took 4 MB; when its terms are all sums and their numbers follow one another
// in the model's numbers (as the list's writer stores a form's constants), the numbers
// are read where they lie and the form takes 0.64 MB. Value and gradient are the leaves' bit for bit: a difference
// s - p is the sum s + (-p), and a product with a negated factor is the negated product,
// exactly; the adjoints of the columns are formed as gradientOfThree forms them.
#include <algorithm>
#include <cmath>

#include "eval.h"
#include "eval_walk.h"
#include "opcodes.h"
#include "qorda/qorda.h"

namespace qorda {

namespace {

// Column places fit in 16 bits.
constexpr size_t kMostPairColumns = size_t{1} << 16;

// The words of one term in order; every term after the first ends with its sum or
// difference. A list may begin with a lone number (a sum's 0), which is then its first
// term.
enum class Step { kStart, kLead, kNumber, kFirstColumn, kFirstProduct, kSecondColumn, kSecondProduct, kSum };

// Reads code as such a chain, calling term(number index, column a, column b, minus) for
// each term in order, with columns -1 for a leading lone number; false when the list
// is of any other shape.
template <class Term>
bool readPairs(const int* code, int length, const std::vector<double>& numbers, Term&& term) {
  Step step = Step::kStart;
  bool first = true;
  int k = 0, a = 0, b = 0;
  auto leaf = [&](int col, int index) {
    const bool number = col < 0 && index < static_cast<int>(numbers.size());
    if ((step == Step::kStart || step == Step::kNumber) && number) {
      step = step == Step::kStart ? Step::kLead : Step::kFirstColumn;
      k = index;
    } else if (step == Step::kLead && number) {  // the number before was a term alone
      term(k, -1, -1, false);
      first = false;
      k = index;
      step = Step::kFirstColumn;
    } else if ((step == Step::kLead || step == Step::kFirstColumn) && col >= 0) {
      a = col;
      step = Step::kFirstProduct;
    } else if (step == Step::kSecondColumn && col >= 0) {
      b = col;
      step = Step::kSecondProduct;
    } else {
      return 1;
    }
    return 0;
  };
  auto apply = [&](int op, int n) {
    if (n != 2) return 1;
    if (op == OP_MULTIPLY && step == Step::kFirstProduct) {
      step = Step::kSecondColumn;
      return 0;
    }
    if (op == OP_MULTIPLY && step == Step::kSecondProduct) {
      // The first term stands alone; a later one waits for its sum or difference.
      if (first) term(k, a, b, false);
      step = first ? Step::kNumber : Step::kSum;
      first = false;
      return 0;
    }
    if (step != Step::kSum || (op != OP_PLUS && op != OP_MINUS)) return 1;
    term(k, a, b, op == OP_MINUS);
    step = Step::kNumber;
    return 0;
  };
  return walkList(code, length, leaf, apply) == 0 && step == Step::kNumber && !first;
}

// Reads code as such a chain written plainly, calling term as readPairs does: an
// optional lone number, then each term's words in a row (PUSHNUM k PUSHVAR a MULTIPLY
// PUSHVAR b MULTIPLY), every term after the first (each one after a lone number) with
// its PLUS or MINUS next, marks and empty words only between them. False, perhaps
// after some terms, for any other list (readPairs then reads it). Stepping over a
// term's words at once spares the stack discipline's walk of every word, three
// readings a compile: a tenth of a dense 400-column portfolio's solve, whose objective
// is compiled five times.
template <class Term>
bool readPlainPairs(const int* code, int length, size_t numberCount, Term&& term) {
  const auto number = [numberCount](int k) { return k >= 0 && static_cast<size_t>(k) < numberCount; };
  const auto skip = [code, length](int ip) {
    while (ip < length && (code[ip] == OP_NOOP || code[ip] == OP_MARK)) ip += code[ip] == OP_MARK ? 2 : 1;
    return ip;
  };
  int ip = skip(0);
  bool first = true, any = false;
  if (ip + 1 < length && code[ip] == OP_PUSHNUM) {
    const int next = skip(ip + 2);
    if (next < length && code[next] == OP_PUSHNUM) {  // a lone number, then the terms
      if (!number(code[ip + 1])) return false;
      term(code[ip + 1], -1, -1, false);
      first = false;
      ip = next;
    }
  }
  while (ip < length) {
    const int words = first ? 8 : 9;
    if (length - ip < words) return false;
    const int* c = code + ip;
    if (c[0] != OP_PUSHNUM || !number(c[1]) || c[2] != OP_PUSHVAR || c[3] < 0 || c[4] != OP_MULTIPLY ||
        c[5] != OP_PUSHVAR || c[6] < 0 || c[7] != OP_MULTIPLY)
      return false;
    if (!first && c[8] != OP_PLUS && c[8] != OP_MINUS) return false;
    term(c[1], c[3], c[6], !first && c[8] == OP_MINUS);
    ip = skip(ip + words);
    first = false;
    any = true;
  }
  return any;
}

// readPairs, by readPlainPairs where that took the list (plain).
template <class Term>
bool readPairsOf(const int* code, int length, const std::vector<double>& numbers, bool plain, Term&& term) {
  if (plain) return readPlainPairs(code, length, numbers.size(), term);
  return readPairs(code, length, numbers, term);
}

}  // namespace

void Tape::releasePairs() {
  pairs_ = pairLeads_ = false;
  pairLead_ = 0.0;
  pairRun_ = nullptr;
  std::vector<double>().swap(pairNum_);
  std::vector<std::uint32_t>().swap(pairCols_);
}

// Two readings of the list: its shape, terms and columns, then the terms into room made
// once. chainCols_ and chainX_ are the chain's as for leaves.
bool Tape::compilePairs(const int* code, int length, const std::vector<double>& numbers) {
  releasePairs();
  size_t terms = 0;
  int largest = -1;
  // Whether the terms are all added and their numbers are numbers[k0], numbers[k0 + 1],
  // ... in order: then they are read in place instead of copied.
  long first = -1;
  bool run = true;
  const bool plain = readPlainPairs(code, length, numbers.size(), [](int, int, int, bool) {});
  const bool shaped = readPairsOf(code, length, numbers, plain, [&](int k, int a, int b, bool minus) {
    if (a < 0) return;
    if (first < 0) first = k;
    run = run && !minus && k == first + static_cast<long>(terms);
    ++terms;
    largest = std::max({largest, a, b});
  });
  const auto range = static_cast<size_t>(largest) + 1;
  // The direct map from column to place is taken where the columns' range is within a
  // few times the leaves (as for leaves); a sparse range is left to them.
  if (!shaped || terms == 0 || range > 8 * terms + 1024) return false;
  std::vector<int> place(range, -1);
  readPairsOf(code, length, numbers, plain, [&](int, int a, int b, bool) {
    if (a >= 0) place[static_cast<size_t>(a)] = place[static_cast<size_t>(b)] = 0;
  });
  size_t count = 0;
  for (int& p : place)
    if (p == 0) p = static_cast<int>(count++);
  if (count > kMostPairColumns) return false;
  chainCols_.resize(count);
  for (size_t c = 0; c < range; ++c)
    if (place[c] >= 0) chainCols_[static_cast<size_t>(place[c])] = static_cast<int>(c);
  if (run) pairRun_ = numbers.data() + first;
  if (!pairRun_) pairNum_.reserve(terms);
  pairCols_.reserve(terms);
  readPairsOf(code, length, numbers, plain, [&](int k, int a, int b, bool minus) {
    const double v = numbers[static_cast<size_t>(k)];
    if (a < 0) {
      pairLead_ = v;
      pairLeads_ = true;
      return;
    }
    if (!pairRun_) pairNum_.push_back(minus ? -v : v);
    pairCols_.push_back(static_cast<std::uint32_t>(place[static_cast<size_t>(a)]) |
                        static_cast<std::uint32_t>(place[static_cast<size_t>(b)]) << 16);
  });
  chainX_.assign(count, 0.0);
  pairs_ = true;
  return true;
}

// The terms' products left to right and their running sum from the leading number,
// failing where the leaves' reading fails: a product or a sum that is not finite.
int Tape::evaluatePairs() {
  constexpr int kNumeric = QORDA_ERR_NUMERIC;
  double sum = pairLead_;
  const double* num = pairNumbers();
  for (size_t t = 0; t < pairCols_.size(); ++t) {
    const std::uint32_t w = pairCols_[t];
    double p = num[t] * chainX_[w & 0xffffu];
    if (!std::isfinite(p)) return kNumeric;
    p *= chainX_[w >> 16];
    if (!std::isfinite(p)) return kNumeric;
    if (t == 0 && !pairLeads_) {
      sum = p;
      continue;
    }
    sum += p;
    if (!std::isfinite(sum)) return kNumeric;
  }
  chainValue_ = sum;
  return 0;
}

// Each term's two column adjoints, as the reverse sweep over its leaves gives them (a
// zero factor wins), added first column first.
void Tape::gradientPairs(double weight, double* grad) const {
  const double* num = pairNumbers();
  for (size_t t = 0; t < pairCols_.size(); ++t) {
    const std::uint32_t w = pairCols_[t];
    const double n = num[t], xa = chainX_[w & 0xffffu], xb = chainX_[w >> 16];
    const double na = n * xa;
    const double adjA = times(n, xb), adjB = na == 0.0 ? 0.0 : na;
    grad[chainCols_[w & 0xffffu]] += times(weight, adjA);
    grad[chainCols_[w >> 16]] += times(weight, adjB);
  }
}

}  // namespace qorda
