// The infix converter. Each pending text carries the binding strength of its
// outermost operator; an operand is put in parentheses when it binds less
// strongly than its operator needs, so a - (b + c) keeps its parentheses and
// -(x ^ 2) its order. A list from zolma's own generator starts with the marker
// 1070 -101; in it the user's parentheses are marked (1070 -200) and a row's
// last minus separates its two sides, which then stand around the relation.
#include "reports/infix.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "base/envstate.h"
#include "reports/infix_table.h"
#include "reports/modeltext_names.h"
#include "reports/textstack.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

// Binding strengths, as the model compiler's operator priorities order them.
constexpr int kAtom = 100;
constexpr int kPower = 10;
constexpr int kUnary = 9;  // negation and #NOT#: wrapped as a right operand and below ^
constexpr int kProduct = 8;
constexpr int kSum = 6;
constexpr int kCompare = 4;
constexpr int kLogic = 2;

struct BinaryOperator {
  std::string_view text;
  int strength;
};

constexpr std::array<BinaryOperator, 14> kBinary = {{{" +", kSum},
                                                     {" -", kSum},
                                                     {" *", kProduct},
                                                     {" /", kProduct},
                                                     {" ^", kPower},
                                                     {" #EQ#", kCompare},
                                                     {" #NE#", kCompare},
                                                     {" #LE#", kCompare},
                                                     {" #GE#", kCompare},
                                                     {" #LT#", kCompare},
                                                     {" #GT#", kCompare},
                                                     {" #AND#", kLogic},
                                                     {" #OR#", kLogic},
                                                     {" #NOT#", kUnary}}};

constexpr std::array<std::string_view, 8> kRelations = {" <=", " =",   " >=",  " MIN =",
                                                        " MAX =", " <C=", " =C=", " >C="};

constexpr std::int32_t kMarkRowStart = -101;
constexpr std::int32_t kMarkParen = -200;
constexpr std::int32_t kMarkPower = -201;

class Converter {
 public:
  Converter(EnvState& st, const ColumnNamer& names) : st_(st), names_(names) {}

  int push(const std::string& text, int strength) {
    const int rc = pushstring_(st_, text, stack_);
    if (rc == 0) strength_.push_back(strength);
    return rc == 2 ? 5 : rc == 1 ? 2 : 0;
  }
  // Wraps entry k (1-based) when it binds less than `needed`.
  int wrapIf(bool wrap, std::int32_t k) {
    if (!wrap) return 0;
    const std::int32_t top = stack_.count();
    std::string& t = stack_.objects[static_cast<std::size_t>(k - 1)];
    if (k != top) {
      t = " (" + t + ")";
    } else if (wraptopwithparens_(st_, stack_) != 0) {
      return 2;
    }
    strength_[static_cast<std::size_t>(k - 1)] = kAtom;
    return 0;
  }
  // a op b from the top two entries.
  int binary(std::string_view op, int strength, bool associative) {
    if (stack_.count() < 2) return 3;
    const std::int32_t b = stack_.count(), a = b - 1;
    const int sa = strength_[static_cast<std::size_t>(a - 1)];
    const int sb = strength_[static_cast<std::size_t>(b - 1)];
    // A negation or negative number on the left of * or / needs no parentheses:
    // -(a * b) and (-a) * b are the same number, whichever way UNARYM binds it.
    const bool wrapA = sa < strength || (sa == strength && !associative);
    const bool wrapB = sb <= strength || sb == kUnary;
    if (int rc = wrapIf(wrapA, a); rc != 0) return rc;
    if (int rc = wrapIf(wrapB, b); rc != 0) return rc;
    return join(op, strength);
  }
  // Joins the top two around a text, the result of the given strength.
  int join(std::string_view between, int strength) {
    if (appendstringtoobj_(st_, stack_.count() - 1, between, stack_) != 0) return 2;
    if (appendtoptwoobjs_(st_, stack_) != 0) return 2;
    strength_.pop_back();
    strength_.back() = strength;
    return 0;
  }
  int unary(std::string_view op) {
    if (stack_.count() < 1) return 3;
    if (int rc = wrapIf(strength_.back() < kAtom, stack_.count()); rc != 0) return rc;
    if (prependstringtoobj_(st_, stack_.count(), op, stack_) != 0) return 2;
    strength_.back() = kUnary;
    return 0;
  }
  // The top n entries joined by `between` into one; each operand wrapped when it
  // binds less than `operand` (the first one only when below `first`).
  int joinMany(std::int64_t n, std::string_view between, int operand, int first, int strength) {
    if (n < 1 || n > stack_.count()) return 3;
    const std::int32_t base = stack_.count() - static_cast<std::int32_t>(n) + 1;
    for (std::int32_t k = base; k <= stack_.count(); ++k) {
      const int s = strength_[static_cast<std::size_t>(k - 1)];
      const bool wrap = k == base ? s < first : s < operand || (operand > 0 && s == kUnary);
      if (int rc = wrapIf(wrap, k); rc != 0) return rc;
    }
    for (std::int64_t k = 1; k < n; ++k) {
      // Joining from the bottom keeps the order: move the base's right neighbour in.
      std::string& left = stack_.objects[static_cast<std::size_t>(base - 1)];
      std::string& right = stack_.objects[static_cast<std::size_t>(base)];
      left.append(between).append(right);
      stack_.objects.erase(stack_.objects.begin() + base);
      strength_.erase(strength_.begin() + base);
    }
    strength_.back() = strength;
    return 0;
  }
  int function(const InfixFunction& f, std::int64_t n) {
    std::string name(f.name);
    if (name.back() != '(') name.push_back('(');
    if (n == 0) return push(" " + name + ")", kAtom);
    if (n > stack_.count()) return 3;
    const std::int32_t base = stack_.count() - static_cast<std::int32_t>(n) + 1;
    for (std::int32_t k = base; k < stack_.count(); ++k) stack_.objects[static_cast<std::size_t>(k - 1)] += ",";
    if (int rc = joinMany(n, "", 0, 0, kAtom); rc != 0) return rc;
    stack_.top() = " " + name + stack_.top() + ")";
    return 0;
  }
  // The top p x q entries are q vectors of length p: the sum over i of the
  // product of element i of each vector.
  int multmult(std::int32_t p, std::int32_t q) {
    const std::int32_t base = stack_.count() - p * q + 1;
    std::string sum;
    try {
      for (std::int32_t i = 0; i < p; ++i) {
        std::string product;
        for (std::int32_t j = 0; j < q; ++j) {
          const auto e = static_cast<std::size_t>(base - 1 + j * p + i);
          const std::string& t = stack_.objects[e];
          if (j > 0) product += " *";
          product += strength_[e] < kProduct || strength_[e] == kUnary ? " (" + t + ")" : t;
        }
        if (i > 0) sum += " +";
        sum += product;
      }
    } catch (const std::bad_alloc&) {
      return 2;
    }
    stack_.objects.resize(static_cast<std::size_t>(base - 1));
    strength_.resize(static_cast<std::size_t>(base - 1));
    return push(sum, p > 1 ? kSum : kProduct);
  }
  TextObjectStack& stack() { return stack_; }
  std::vector<int>& strengths() { return strength_; }

 private:
  EnvState& st_;
  const ColumnNamer& names_;
  TextObjectStack stack_;
  std::vector<int> strength_;
};

int convexity(EnvState& st, std::int32_t libraryRow, int relation, int& out) {
  out = relation;
  if (libraryRow < 0 || relation < 1 || relation > 3) return 0;
  int property = 0;
  const int rc = _FKXGETCONSTRAINTPROPERTY(st.solver.handles.model, libraryRow, property);
  if (rc == QORDA_ERR_NO_PROPERTY) return 0;
  if (rc != 0) {
    st.err.i[0] = rc;
    return 4;
  }
  if (property == 2 || property == 4) out = relation == 1 ? 6 : relation == 2 ? 7 : relation;
  if (property == 3 || property == 5) out = 8;
  return 0;
}

int unsupported(EnvState& st, std::int32_t code) {
  st.err.i[0] = code;
  return 3;
}

}  // namespace

int relationCode(char rowType) { return rowType == 'L' ? 1 : rowType == 'E' ? 2 : rowType == 'G' ? 3 : 0; }

std::string_view relationText(int relation) {
  return relation >= 1 && relation <= 8 ? kRelations[static_cast<std::size_t>(relation - 1)] : "";
}

int inslisttotextnl3_(EnvState& st, std::int32_t libraryRow, const std::int32_t* code,
                      std::int64_t codeCount, const double* constants, std::int64_t constantCount,
                      std::int64_t start, std::int64_t count, int relation,
                      const ColumnNamer& names, std::string& result) {
  result.clear();
  int rel = relation;
  if (int rc = convexity(st, libraryRow, relation, rel); rc != 0) return rc;
  Converter c(st, names);
  bool generator = false, relationPlaced = false;
  const std::int64_t first = start - 1, end = std::min(first + count, codeCount);
  auto operand = [&](std::int64_t& i, std::int32_t& word) {
    if (i + 1 >= end) return false;
    word = code[++i];
    return true;
  };
  for (std::int64_t i = std::max<std::int64_t>(first, 0); i < end; ++i) {
    const std::int32_t w = code[i];
    std::int32_t k = 0;
    int rc = 0;
    if (w == 0 || w == 1016 || w == 1189 || w == 1190 || w == 1191) continue;
    if (w == 1062) {
      if (!operand(i, k) || k < 0 || k >= constantCount) return unsupported(st, w);
      const double v = constants[k];
      rc = c.push(" " + modelNumber(v, true), v < 0.0 ? kUnary : kAtom);
    } else if (w == 1063 || w == 1092) {
      std::string name;
      if (!operand(i, k) || !names(k, w == 1092, name)) return unsupported(st, w);
      rc = c.push(" " + name, kAtom);
    } else if (w == 1070) {
      if (!operand(i, k)) return unsupported(st, w);
      if (k == kMarkRowStart) generator = true;
      if (generator && k == kMarkParen && c.stack().count() > 0) rc = c.wrapIf(true, c.stack().count());
    } else if (w == 1017) {
      rc = c.unary(" -");
    } else if (w == 1014) {
      rc = c.unary(" #NOT#");
    } else if (w == 1005 && generator && i + 2 < end && code[i + 1] == 1070 && code[i + 2] == kMarkPower) {
      i += 2;
      rc = c.binary(",", 0, true);
      if (rc == 0) c.stack().top() = " @POW(" + c.stack().top() + ")";
      if (rc == 0) c.strengths().back() = kAtom;
    } else if (w == 1002 && relation >= 1 && relation <= 3 && generator && i == end - 1) {
      if (c.stack().count() < 2) return unsupported(st, w);
      rc = c.join(relationText(rel), 0);
      relationPlaced = true;
    } else if (w >= 1001 && w <= 1013) {
      const BinaryOperator& op = kBinary[static_cast<std::size_t>(w - 1001)];
      rc = c.binary(op.text, op.strength, w == 1001 || w == 1002 || w == 1003 || w == 1004);
    } else if (w == 1056) {
      if (!operand(i, k)) return unsupported(st, w);
      rc = c.joinMany(k, " +", kSum + 1, kSum, kSum);
    } else if (w == 1071) {
      std::int32_t q = 0;
      if (!operand(i, k) || !operand(i, q) || k < 1 || q < 1 ||
          static_cast<std::int64_t>(k) * q > c.stack().count())
        return unsupported(st, w);
      rc = c.multmult(k, q);
    } else if (const InfixFunction* f = infixFunction(w); f && f->arguments != -2) {
      std::int64_t n = f->arguments;
      if (n == -1 && !operand(i, k)) return unsupported(st, w);
      if (n == -1) n = k;
      if (n < 0) return unsupported(st, w);
      rc = c.function(*f, n);
    } else {
      return unsupported(st, w);
    }
    if (rc == 3) return unsupported(st, w);
    if (rc != 0) return rc;
  }
  if (c.stack().count() == 0 && c.push(" 0", kAtom) != 0) return 2;
  if (c.stack().count() > 1 && c.joinMany(c.stack().count(), "", 0, 0, kAtom) != 0) return 2;
  result = c.stack().top();
  if (relation >= 1 && relation <= 3 && !relationPlaced) {
    result.append(relationText(rel));
    result.append(" 0");
  }
  return 0;
}

}  // namespace zolma
