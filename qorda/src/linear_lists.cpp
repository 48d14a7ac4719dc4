// Linear instruction lists: the quick road through their analysis (linear lists taken
// term by term, with the constant, coefficients and term order of the general analysis),
// and the writing of one.
#include "linear_lists.h"

#include <algorithm>
#include <cmath>

#include "eval.h"
#include "opcodes.h"
#include "store.h"

namespace qorda {
namespace {

// --- Flat lists: operands joined left to right by + and -, as the file readers write them.

// One operand of a flat list: a number, a column, or a number times a column (in either
// order); false for anything else.
bool linearItem(const int* code, int length, int& ip, const std::vector<double>& numbers,
                int nVars, double& c, int& col, double& coef) {
  const auto number = [&](int at, double& v) {
    if (at + 1 >= length || code[at] != OP_PUSHNUM || code[at + 1] < 0 ||
        code[at + 1] >= static_cast<int>(numbers.size()))
      return false;
    v = numbers[static_cast<size_t>(code[at + 1])];
    return true;
  };
  const auto column = [&](int at) {
    if (at + 1 >= length || code[at] != OP_PUSHVAR || code[at + 1] < 0 || code[at + 1] >= nVars)
      return false;
    col = code[at + 1];
    return true;
  };
  double k = 0.0;
  const bool numberFirst = number(ip, k);
  if (!numberFirst && !column(ip)) return false;
  const bool product = ip + 4 < length && code[ip + 4] == OP_MULTIPLY &&
                       (numberFirst ? column(ip + 2) : number(ip + 2, k));
  if (numberFirst && !product) {
    c = k;
    col = -1;
    ip += 2;
    return true;
  }
  // As the general analysis scales a column by a number: a zero factor leaves nothing.
  c = product ? 0.0 * k : 0.0;
  coef = product ? k : 1.0;
  if (product && k == 0.0) c = 0.0, col = -1;
  ip += product ? 5 : 2;
  return true;
}

// Operands joined left to right by + and -, or one number negated.
bool flatList(const int* code, int length, const std::vector<double>& numbers, int nVars,
              LinearForm& p) {
  if (length == 3 && code[0] == OP_PUSHNUM && code[2] == OP_NEGATE) {
    if (code[1] < 0 || code[1] >= static_cast<int>(numbers.size())) return false;
    p.c = numbers[static_cast<size_t>(code[1])] * -1.0;
    return std::isfinite(p.c);
  }
  double c = 0.0, coef = 0.0;
  int col = -1, ip = 0;
  if (!linearItem(code, length, ip, numbers, nVars, c, col, coef)) return false;
  p.c = c;
  if (col >= 0) p.lin.emplace_back(col, coef);
  while (ip < length) {
    if (!linearItem(code, length, ip, numbers, nVars, c, col, coef) || ip >= length ||
        (code[ip] != OP_PLUS && code[ip] != OP_MINUS))
      return false;
    const double sign = code[ip++] == OP_MINUS ? -1.0 : 1.0;
    p.c = p.c + sign * c;
    if (col >= 0) p.lin.emplace_back(col, sign * coef);
  }
  return std::isfinite(p.c) && std::all_of(p.lin.begin(), p.lin.end(), [](const auto& t) {
    return std::isfinite(t.second);
  });
}

// --- Any linear list: a stack machine over linear forms.

// One stack entry: constant, scale, and its terms, which run from `begin` to the next
// entry's begin (the top entry's to the end of the shared term list). Entries keep their
// terms in stack order, so that a sum joins two neighbouring runs.
struct Entry {
  double c;
  double scale;
  size_t begin;
};

// Evaluates a list over linear forms with the arithmetic of the general analysis:
// exact factors (powers of two) go into the scale, other factors into every
// coefficient; a sum appends the smaller operand's terms to the larger's (the larger
// first when it is the right operand, as the general analysis keeps them). Such a swap
// moves both operands' terms; a list whose swaps would move more than kMoveBudget terms
// per word goes to the general analysis instead, so that reordering costs no more than
// a fixed multiple of the list's length.
class LinearStack {
 public:
  LinearStack(const std::vector<double>& numbers, int nVars, LinearForm& out)
      : numbers_(numbers), nVars_(nVars), terms_(out.lin) {}

  bool run(const int* code, int length) {
    moveBudget_ = kMoveBudget * static_cast<size_t>(length);
    for (int ip = 0; ip < length; ++ip)
      if (!step(code, length, ip)) return false;
    return stack_.size() <= 1;
  }

  // The value of the list run (0 for an empty one).
  void result(LinearForm& out) const {
    out.c = stack_.empty() ? 0.0 : stack_.back().c;
    out.scale = stack_.empty() ? 1.0 : stack_.back().scale;
  }

 private:
  static constexpr size_t kMoveBudget = 4;
  const std::vector<double>& numbers_;
  int nVars_;
  std::vector<std::pair<int, double>>& terms_;
  std::vector<Entry> stack_;
  size_t moveBudget_ = 0;

  size_t endOf(size_t k) const { return k + 1 < stack_.size() ? stack_[k + 1].begin : terms_.size(); }
  size_t count(size_t k) const { return endOf(k) - stack_[k].begin; }

  bool step(const int* code, int length, int& ip) {
    const int op = code[ip];
    if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHVAR) {
      if (ip + 1 >= length) return false;
      return push(op, code[++ip]);
    }
    if (op == OP_POSATE) return !stack_.empty() && std::isfinite(stack_.back().c);
    if (op == OP_NEGATE) return !stack_.empty() && scaleTop(-1.0, false);
    if (stack_.size() < 2) return false;
    switch (op) {
      case OP_PLUS: return add(1.0);
      case OP_MINUS: return add(-1.0);
      case OP_MULTIPLY: return multiply();
      case OP_DIVIDE: return divide();
      default: return false;
    }
  }

  bool push(int op, int arg) {
    if (op == OP_MARK) return true;
    if (op == OP_PUSHNUM) {
      if (arg < 0 || arg >= static_cast<int>(numbers_.size())) return false;
      stack_.push_back({numbers_[static_cast<size_t>(arg)], 1.0, terms_.size()});
      return true;
    }
    if (arg < 0 || arg >= nVars_) return false;
    stack_.push_back({0.0, 1.0, terms_.size()});
    terms_.emplace_back(arg, 1.0);
    return true;
  }

  // The top entry times factor, or divided by it; a zero factor leaves the constant 0.
  // Its terms run to the end of the list, which a zero factor cuts back.
  bool scaleTop(double factor, bool divide) {
    Entry& e = stack_.back();
    if (factor == 0.0 && !divide) {
      terms_.resize(e.begin);
      e.c = 0.0;
      e.scale = 1.0;
      return true;
    }
    auto apply = [factor, divide](double& v) { v = divide ? v / factor : v * factor; };
    apply(e.c);
    if (exactFactor(factor)) {
      apply(e.scale);
    } else {
      for (size_t t = e.begin; t < terms_.size(); ++t) apply(terms_[t].second);
    }
    return std::isfinite(e.c);
  }

  // Below + sign * top.
  bool add(double sign) {
    const size_t top = stack_.size() - 1;
    Entry& a = stack_[top - 1];
    Entry b = stack_[top];
    const size_t na = count(top - 1), nb = count(top);
    if (na >= nb) {
      a.c += sign * b.c;
      const double f = sign * b.scale / a.scale;
      for (size_t t = b.begin; t < terms_.size(); ++t) terms_[t].second *= f;
      stack_.pop_back();
      return std::isfinite(a.c);
    }
    if (na > 0) {
      if (na + nb > moveBudget_) return false;
      moveBudget_ -= na + nb;
    }
    if (sign < 0) {
      b.c *= -1.0;
      b.scale *= -1.0;
    }
    b.c += 1.0 * a.c;
    const double f = 1.0 * a.scale / b.scale;
    for (size_t t = a.begin; t < b.begin; ++t) terms_[t].second *= f;
    std::rotate(terms_.begin() + static_cast<std::ptrdiff_t>(a.begin),
                terms_.begin() + static_cast<std::ptrdiff_t>(b.begin), terms_.end());
    a = {b.c, b.scale, a.begin};
    stack_.pop_back();
    return std::isfinite(a.c);
  }

  // A product with a number on either side; a product of two forms is not linear.
  bool multiply() {
    const size_t top = stack_.size() - 1;
    if (count(top - 1) == 0) {  // the number's entry holds no terms: both begin alike
      const double k = stack_[top - 1].c;
      stack_[top - 1] = stack_[top];
      stack_.pop_back();
      return scaleTop(k, false);
    }
    if (count(top) != 0) return false;
    const double k = stack_[top].c;
    stack_.pop_back();
    return scaleTop(k, false);
  }

  // A quotient by a nonzero number; the quotient of two numbers as the evaluator
  // gives it.
  bool divide() {
    const size_t top = stack_.size() - 1;
    if (count(top) != 0 || stack_[top].c == 0.0) return false;
    const double k = stack_[top].c;
    stack_.pop_back();
    Entry& a = stack_[top - 1];
    if (count(top - 1) != 0) return scaleTop(k, true);
    const double x[2] = {a.c, k};
    a.scale = 1.0;
    return evalOp(OP_DIVIDE, x, 2, a.c) == QORDA_OK && std::isfinite(a.c);
  }
};

}  // namespace

bool linearForm(const int* code, int length, const std::vector<double>& numbers, int nVars,
                LinearForm& out) {
  out = LinearForm{};
  if (flatList(code, length, numbers, nVars, out)) return true;
  out = LinearForm{};
  if (length > 0 && code[0] == OP_NOOP) return false;
  LinearStack stack(numbers, nVars, out);
  if (!stack.run(code, length)) return false;
  stack.result(out);
  return true;
}

void emitLinear(const std::vector<std::pair<int, double>>& terms, double constant,
                std::vector<int>& code, std::vector<double>& numbers) {
  auto number = [&](double v) {
    code.push_back(OP_PUSHNUM);
    code.push_back(static_cast<int>(numbers.size()));
    numbers.push_back(v);
  };
  bool first = true;
  for (auto [col, coef] : terms) {
    number(coef);
    code.push_back(OP_PUSHVAR);
    code.push_back(col);
    code.push_back(OP_MULTIPLY);
    if (!first) code.push_back(OP_PLUS);
    first = false;
  }
  if (first || constant != 0.0) {
    number(constant);
    if (!first) code.push_back(OP_PLUS);
  }
}

}  // namespace qorda
