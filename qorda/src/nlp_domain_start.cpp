// A local solve's start moved inside the domains of the functions whose arguments are
// affine forms of the columns. The local solver cannot begin where the model has no
// value: LOG( 2 - X - Y) at X = Y = 1.23457 ended the solve before its first step,
// though every column was inside its bounds. The affine arguments are read from the
// instruction lists, and a small LP finds a point where each is well inside its domain.
#include "nlp_domain_start.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <coin/ClpSimplex.hpp>
#include <coin/CoinPackedMatrix.hpp>

#include "eval.h"
#include "eval_walk.h"
#include "opcodes.h"

namespace qorda {
namespace {

// A value on the stack of a postfix list: an affine form of the columns (terms kept
// unmerged until the form is an argument), or anything else.
struct Form {
  bool affine = false;
  double constant = 0.0;
  std::vector<std::pair<int, double>> terms;

  bool number() const { return affine && terms.empty(); }
};

Form numberForm(double v) { return Form{std::isfinite(v), v, {}}; }

void scale(Form& f, double c) {
  f.constant *= c;
  for (auto& t : f.terms) t.second *= c;
  if (!std::isfinite(f.constant) || !std::isfinite(c)) f = Form{};
}

// a + sign * b, the longer form's terms kept in place.
Form sum(Form a, Form b, double sign) {
  if (!a.affine || !b.affine) return Form{};
  if (sign < 0.0) scale(b, -1.0);
  if (a.terms.size() < b.terms.size()) std::swap(a, b);
  a.constant += b.constant;
  a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
  return a;
}

Form product(Form a, Form b) {
  if (!a.affine || !b.affine || (!a.number() && !b.number())) return Form{};
  if (a.number()) std::swap(a, b);
  scale(a, b.constant);
  return a;
}

Form quotient(Form a, const Form& b) {
  if (!a.affine || !b.number() || b.constant == 0.0) return Form{};
  scale(a, 1.0 / b.constant);
  return a;
}

bool domainFunction(int op) {
  switch (op) {
    case OP_LN: case OP_LOG10: case OP_LOGB: case OP_SQRT: case OP_POWER: case OP_DIVIDE:
    case OP_ASIN: case OP_ACOS:
      return true;
    default:
      return false;
  }
}

// Whether the list applies a function whose argument has a domain; a list without any
// is not read further.
bool hasDomainFunction(const int* code, int length) {
  return walkList(code, length, [](int, int) { return 0; },
                  [](int op, int) { return domainFunction(op) ? 1 : 0; }) == 1;
}

// Reads one instruction list and adds the affine arguments its functions need inside
// their domains to out.
class ListReader {
 public:
  ListReader(const Model& m, std::vector<DomainArgument>& out) : m_(m), out_(out) {}

  void read(int begin, int length) {
    if (begin < 0 || length <= 0 || static_cast<size_t>(begin) + length > m_.code.size()) return;
    const int* code = m_.code.data() + begin;
    if (!hasDomainFunction(code, length)) return;
    const size_t found = out_.size();
    stack_.clear();
    auto leaf = [this](int column, int k) { return push(column, k); };
    auto apply = [this](int op, int n) {
      std::vector<Form> a(static_cast<size_t>(n));
      for (int i = n - 1; i >= 0; --i) a[static_cast<size_t>(i)] = pop();
      stack_.push_back(n <= 2 ? this->apply(op, a) : Form{});
      return 0;
    };
    // A list that does not parse adds nothing.
    if (walkList(code, length, leaf, apply) != 0) out_.resize(found);
  }

 private:
  const Model& m_;
  std::vector<DomainArgument>& out_;
  std::vector<Form> stack_;

  Form pop() {
    Form f = std::move(stack_.back());
    stack_.pop_back();
    return f;
  }

  // Adds f > 0 (or f != 0) when f is an affine form of some columns.
  void need(Form f, bool nonzero, double offset = 0.0) {
    if (!f.affine || f.terms.empty()) return;
    std::sort(f.terms.begin(), f.terms.end());
    DomainArgument a;
    a.constant = f.constant + offset;
    a.nonzero = nonzero;
    for (const auto& [j, c] : f.terms) {
      if (!a.cols.empty() && a.cols.back() == j) a.coefs.back() += c;
      else a.cols.push_back(j), a.coefs.push_back(c);
    }
    size_t k = 0;
    for (size_t i = 0; i < a.cols.size(); ++i)
      if (a.coefs[i] != 0.0) a.cols[k] = a.cols[i], a.coefs[k++] = a.coefs[i];
    a.cols.resize(k);
    a.coefs.resize(k);
    if (!a.cols.empty() && std::isfinite(a.constant)) out_.push_back(std::move(a));
  }

  // A power: a fractional exponent needs its base above 0, a negative whole one a
  // base that is not 0.
  Form power(Form base, const Form& exponent) {
    if (!exponent.number()) return Form{};
    const double p = exponent.constant;
    if (p != std::floor(p)) need(base, false);
    else if (p < 0.0) need(base, true);
    return p == 1.0 ? base : Form{};
  }

  Form apply(int op, std::vector<Form>& a) {
    switch (op) {
      case OP_PLUS: return sum(std::move(a[0]), std::move(a[1]), 1.0);
      case OP_MINUS: return sum(std::move(a[0]), std::move(a[1]), -1.0);
      case OP_MULTIPLY: return product(std::move(a[0]), std::move(a[1]));
      case OP_DIVIDE: need(a[1], true); return quotient(std::move(a[0]), a[1]);
      case OP_POWER: return power(std::move(a[0]), a[1]);
      case OP_POSATE: return std::move(a[0]);
      case OP_NEGATE: scale(a[0], -1.0); return std::move(a[0]);
      case OP_LN: case OP_LOG10: case OP_SQRT: case OP_LOGB: need(a[0], false); return Form{};
      case OP_ASIN: case OP_ACOS: {  // -1 < f < 1
        Form below = a[0];
        scale(below, -1.0);
        need(std::move(a[0]), false, 1.0);
        need(std::move(below), false, 1.0);
        return Form{};
      }
      case OP_PI: return numberForm(3.141592653589793);
      case OP_E: return numberForm(std::exp(1.0));
      case OP_TRUE: return numberForm(1.0);
      default: return Form{};
    }
  }

  // A value pushed: a column (an affine form of it) or the number of index k; 2008 for
  // an index out of range.
  int push(int column, int k) {
    if (column >= m_.nVars || (column < 0 && k >= static_cast<int>(m_.numbers.size())))
      return QORDA_ERR_BAD_INSTRUCTION;
    stack_.push_back(column >= 0 ? Form{true, 0.0, {{column, 1.0}}} : numberForm(m_.numbers[static_cast<size_t>(k)]));
    return 0;
  }
};

double valueAt(const DomainArgument& a, const std::vector<double>& x) {
  double v = a.constant;
  for (size_t i = 0; i < a.cols.size(); ++i) v += a.coefs[i] * x[static_cast<size_t>(a.cols[i])];
  return v;
}


// The smallest value a logarithm takes an argument at.
constexpr double kArgumentFloor = 1e-30;
// Numbers beyond these are no LP's: Clp stops the process on what it cannot scale.
constexpr double kLpNumberLimit = 1e15;
constexpr double kLpInfinity = 1e30;
// How far towards the LP point's margins the start moves.
constexpr double kTowards = 0.5;

// Each argument's sign: a divisor keeps the one it has at x (positive where it is 0).
std::vector<double> signsAt(const std::vector<DomainArgument>& args, const std::vector<double>& x) {
  std::vector<double> s(args.size(), 1.0);
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i].nonzero && valueAt(args[i], x) < 0.0) s[i] = -1.0;
  return s;
}

bool inside(const std::vector<DomainArgument>& args, const std::vector<double>& signs,
            const std::vector<double>& x) {
  for (size_t i = 0; i < args.size(); ++i)
    if (!(signs[i] * valueAt(args[i], x) > kArgumentFloor)) return false;
  return true;
}

// Per column of the arguments, the size its values are measured in by the LP: the
// largest of 1, its finite bounds and, for each argument that reads it, the argument's
// constant over its coefficient there. Numbers of the LP so measured lie within 1, so
// that a domain far out (ln(1e20 - x), ln(x - 1e20)) is within Clp's reach.
std::vector<double> columnSizes(const std::vector<DomainArgument>& args, const std::vector<double>& lo,
                                const std::vector<double>& up) {
  std::vector<double> size(lo.size(), 1.0);
  auto grow = [&size](int j, double v) {
    if (std::isfinite(v) && std::fabs(v) < kLpInfinity) size[static_cast<size_t>(j)] = std::max(size[static_cast<size_t>(j)], std::fabs(v));
  };
  for (const DomainArgument& a : args)
    for (size_t k = 0; k < a.cols.size(); ++k) {
      const int j = a.cols[k];
      grow(j, lo[static_cast<size_t>(j)]);
      grow(j, up[static_cast<size_t>(j)]);
      grow(j, a.constant / a.coefs[k]);
    }
  return size;
}

// The LP: maximise t <= 1 subject to sign * (a x + b) / w >= t for every argument, x in
// the box, over the columns the arguments read, each column j measured as x_j / s_j
// and w the largest |a_j| s_j. False when it has no point with t > 0 or a number is out
// of Clp's reach; else z holds its point (other columns as x).
bool marginPoint(const std::vector<DomainArgument>& args, const std::vector<double>& signs,
                 const std::vector<double>& lo, const std::vector<double>& up, const std::vector<double>& s,
                 std::vector<double>& z) {
  std::vector<int> lpCol(z.size(), -1), modelCol;
  for (const DomainArgument& a : args)
    for (int j : a.cols)
      if (lpCol[static_cast<size_t>(j)] < 0) lpCol[static_cast<size_t>(j)] = static_cast<int>(modelCol.size()), modelCol.push_back(j);
  const int n = static_cast<int>(modelCol.size()), t = n;
  std::vector<double> clo(n + 1), cup(n + 1), obj(n + 1, 0.0), rlo, rup, elem;
  std::vector<int> rowIdx, colIdx;
  auto bound = [](double v, double size) {
    return v <= -kLpInfinity ? -COIN_DBL_MAX : v >= kLpInfinity ? COIN_DBL_MAX : v / size;
  };
  for (int k = 0; k < n; ++k) {
    const size_t j = static_cast<size_t>(modelCol[k]);
    clo[k] = bound(lo[j], s[j]);
    cup[k] = bound(up[j], s[j]);
    const bool reach = (clo[k] == -COIN_DBL_MAX || std::fabs(clo[k]) < kLpNumberLimit) &&
                       (cup[k] == COIN_DBL_MAX || std::fabs(cup[k]) < kLpNumberLimit);
    if (!reach || !(clo[k] <= cup[k])) return false;
  }
  clo[t] = -COIN_DBL_MAX, cup[t] = 1.0, obj[t] = -1.0;
  for (size_t i = 0; i < args.size(); ++i) {
    const DomainArgument& a = args[i];
    double w = 0.0;
    for (size_t k = 0; k < a.cols.size(); ++k) w = std::max(w, std::fabs(a.coefs[k]) * s[static_cast<size_t>(a.cols[k])]);
    const int r = static_cast<int>(rlo.size());
    for (size_t k = 0; k < a.cols.size(); ++k) {
      const double c = signs[i] * a.coefs[k] * s[static_cast<size_t>(a.cols[k])] / w;
      if (!(std::fabs(c) < kLpNumberLimit)) return false;
      rowIdx.push_back(r), colIdx.push_back(lpCol[static_cast<size_t>(a.cols[k])]), elem.push_back(c);
    }
    rowIdx.push_back(r), colIdx.push_back(t), elem.push_back(-1.0);
    const double side = -signs[i] * a.constant / w;
    if (!(std::fabs(side) < kLpNumberLimit)) return false;
    rlo.push_back(side), rup.push_back(COIN_DBL_MAX);
  }
  CoinPackedMatrix matrix(true, rowIdx.data(), colIdx.data(), elem.data(), static_cast<CoinBigIndex>(elem.size()));
  matrix.setDimensions(static_cast<int>(rlo.size()), n + 1);
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(matrix, clo.data(), cup.data(), obj.data(), rlo.data(), rup.data());
  lp.primal();
  if (lp.problemStatus() != 0 || !(lp.primalColumnSolution()[t] > 0.0)) return false;
  for (int k = 0; k < n; ++k) {
    const size_t j = static_cast<size_t>(modelCol[k]);
    z[j] = std::clamp(lp.primalColumnSolution()[k] * s[j], lo[j], up[j]);
  }
  return inside(args, signs, z);
}

// The LP's point in the model's own units first (the margins as the arguments are
// written), else with each column measured in its own size.
bool marginPoint(const std::vector<DomainArgument>& args, const std::vector<double>& signs,
                 const std::vector<double>& lo, const std::vector<double>& up, std::vector<double>& z) {
  const std::vector<double> z0 = z;
  if (marginPoint(args, signs, lo, up, std::vector<double>(z.size(), 1.0), z)) return true;
  z = z0;
  return marginPoint(args, signs, lo, up, columnSizes(args, lo, up), z);
}

// The least share of the way from x to z at which every argument outside its domain at
// x is kTowards of its value at z.
double shareTowards(const std::vector<DomainArgument>& args, const std::vector<double>& signs,
                    const std::vector<double>& x, const std::vector<double>& z) {
  double share = 0.0;
  for (size_t i = 0; i < args.size(); ++i) {
    const double gx = signs[i] * valueAt(args[i], x), gz = signs[i] * valueAt(args[i], z);
    if (gx > kTowards * gz) continue;
    share = std::max(share, std::isfinite(gx) ? (kTowards * gz - gx) / (gz - gx) : 1.0);
  }
  return std::clamp(share, 0.0, 1.0);
}

}  // namespace

std::vector<DomainArgument> domainArguments(const Model& m) {
  std::vector<DomainArgument> args;
  ListReader reader(m, args);
  if (m.objLength > 0) reader.read(m.objBegin, m.objLength);
  for (int i = 0; i < m.nCons && static_cast<size_t>(i) < m.rowBegin.size(); ++i)
    reader.read(m.rowBegin[static_cast<size_t>(i)], m.rowLength[static_cast<size_t>(i)]);
  return args;
}

bool moveIntoDomains(const std::vector<DomainArgument>& args, const std::vector<double>& lo,
                     const std::vector<double>& up, std::vector<double>& x) {
  if (args.empty() || lo.size() != x.size() || up.size() != x.size()) return false;
  std::vector<double> at = x;
  for (size_t j = 0; j < at.size(); ++j)
    if (lo[j] <= up[j] && std::isfinite(at[j])) at[j] = std::clamp(at[j], lo[j], up[j]);
  const std::vector<double> signs = signsAt(args, at);
  if (inside(args, signs, at)) return false;
  std::vector<double> z = at;
  if (!marginPoint(args, signs, lo, up, z)) return false;
  const double share = shareTowards(args, signs, at, z);
  std::vector<double> moved = z;
  for (size_t j = 0; j < at.size(); ++j)
    if (std::isfinite(at[j])) moved[j] = std::clamp((1.0 - share) * at[j] + share * z[j], lo[j], up[j]);
  x = inside(args, signs, moved) ? std::move(moved) : std::move(z);
  return true;
}

bool startInsideDomains(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        std::vector<double>& x) {
  if (x.size() != static_cast<size_t>(m.nVars)) return false;
  return moveIntoDomains(domainArguments(m), lo, up, x);
}

}  // namespace qorda
