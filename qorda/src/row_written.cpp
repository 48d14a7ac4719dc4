// Quadratic rows checked as written: each list run at the point in double-double
// arithmetic, its terms' size and the reach of its columns' rounding carried along, and
// the stored solution's claim withdrawn when its point breaks one.
#include "row_written.h"

#include <algorithm>
#include <cmath>

#include "dd_arith.h"
#include "eval.h"
#include "nlp.h"
#include "opcodes.h"

namespace qorda {

namespace {

// A column is taken to be off by this share of itself: the rounding of a point mapped
// from a shifted copy, or of one the solver moved by its last step.
constexpr double kColumnRounding = 0x1p-52;
// A row's reach counts this many times over (a first-order figure, and the row's own
// rounding in double-double is far below it).
constexpr double kReachFactor = 4.0;
// Below this size a row is held in its own size, by the share after it (the claims'
// checks on the analysed parts do the same); above it, by the larger of an absolute
// tolerance (the local solver's) and a share of its size.
constexpr double kSmallRowSize = 1e-5;
constexpr double kOwnShare = 1e-7;
constexpr double kRowTolerance = 1e-6;
constexpr double kLargeShare = 1e-9;
// A withdrawn claim's point is still a point where it holds every row as written within
// this many times the claim's tolerance (1e-4 on a row of size 1, 1e-5 of a small row's
// own size).
constexpr double kPointFactor = 100.0;
// Whole powers read as repeated products up to this exponent.
constexpr int kLargestPower = 8;

// side: the magnitudes of the numbers the term adds (scaled as it scales them); a
// product of two terms with columns adds none.
struct Term {
  DD v;
  double size = 0.0, reach = 0.0, side = 0.0;
  bool constant = true;
};

Term number(double v) { return {DD{v, 0.0}, std::fabs(v), 0.0, std::fabs(v), true}; }

Term sum(const Term& a, const Term& b, double sign) {
  const DD v = sign > 0 ? a.v + b.v : a.v - b.v;
  return {v, a.size + b.size, a.reach + b.reach, a.side + b.side, a.constant && b.constant};
}

Term product(const Term& a, const Term& b) {
  const DD v = a.v * b.v;
  const double av = std::fabs(a.v.value()), bv = std::fabs(b.v.value());
  if (a.constant || b.constant) {
    const double k = a.constant ? av : bv;
    const Term& other = a.constant ? b : a;
    return {v, k * other.size, k * other.reach, k * other.side, a.constant && b.constant};
  }
  return {v, std::fabs(v.value()), av * b.reach + bv * a.reach + a.reach * b.reach, 0.0, false};
}

// a / b; false where b's rounding could reach 0.
bool quotient(const Term& a, const Term& b, Term& out) {
  const double bv = std::fabs(b.v.value());
  if (!(bv > b.reach)) return false;
  const DD v = a.v / b.v;
  if (b.constant) {
    out = {v, a.size / bv, a.reach / bv, a.side / bv, a.constant};
    return true;
  }
  const double q = std::fabs(v.value());
  out = {v, q, (a.reach + q * b.reach) / (bv - b.reach), 0.0, false};
  return true;
}

bool power(const Term& a, const Term& e, Term& out) {
  const double k = e.v.value();
  if (!e.constant || k != std::floor(k) || k < 0 || k > kLargestPower) return false;
  out = number(1.0);
  for (int i = 0; i < static_cast<int>(k); ++i) out = product(out, a);
  return true;
}

class Runner {
 public:
  Runner(const std::vector<double>& numbers, const std::vector<double>& x, const std::vector<double>* low = nullptr)
      : numbers_(numbers), x_(x), low_(low) {}

  bool run(const int* code, int length, WrittenValue& out) {
    Term t;
    if (!runTerm(code, length, t)) return false;
    out = {t.v.value(), t.size, t.reach, t.side};
    return std::isfinite(out.value) && std::isfinite(out.size) && std::isfinite(out.reach);
  }

  bool runTerm(const int* code, int length, Term& out) {
    stack_.clear();
    for (int ip = 0; ip < length; ++ip)
      if (!step(code, length, ip)) return false;
    if (stack_.size() != 1) return false;
    out = stack_.back();
    return std::isfinite(out.v.hi) && std::isfinite(out.v.lo) && std::isfinite(out.size);
  }

 private:
  const std::vector<double>& numbers_;
  const std::vector<double>& x_;
  const std::vector<double>* low_;  // the columns' low parts, when they are double-double
  std::vector<Term> stack_;

  bool operand(const int* code, int length, int& ip, int& value) {
    if (ip + 1 >= length) return false;
    value = code[++ip];
    return true;
  }

  bool step(const int* code, int length, int& ip) {
    const int op = code[ip];
    int k = 0;
    switch (op) {
      case OP_NOOP: return true;
      case OP_MARK: return operand(code, length, ip, k);
      case OP_PUSHNUM:
        if (!operand(code, length, ip, k) || k < 0 || k >= static_cast<int>(numbers_.size())) return false;
        stack_.push_back(number(numbers_[static_cast<std::size_t>(k)]));
        return true;
      case OP_PUSHVAR: {
        if (!operand(code, length, ip, k) || k < 0 || k >= static_cast<int>(x_.size())) return false;
        const double v = x_[static_cast<std::size_t>(k)];
        const double lo = low_ && static_cast<std::size_t>(k) < low_->size() ? (*low_)[static_cast<std::size_t>(k)] : 0.0;
        stack_.push_back({DD{v, lo}, std::fabs(v), kColumnRounding * std::fabs(v), 0.0, false});
        return true;
      }
      default: return apply(op);
    }
  }

  bool apply(int op) {
    const int n = arityOf(op);
    if (n < 0 || stack_.size() < static_cast<std::size_t>(n)) return false;
    std::vector<Term> a(stack_.end() - n, stack_.end());
    stack_.resize(stack_.size() - static_cast<std::size_t>(n));
    Term r;
    if (!combine(op, a, r)) return false;
    stack_.push_back(r);
    return true;
  }

  static bool combine(int op, const std::vector<Term>& a, Term& r) {
    switch (op) {
      case OP_PLUS: r = sum(a[0], a[1], 1.0); return true;
      case OP_MINUS: r = sum(a[0], a[1], -1.0); return true;
      case OP_MULTIPLY: r = product(a[0], a[1]); return true;
      case OP_DIVIDE: return quotient(a[0], a[1], r);
      case OP_POWER: return power(a[0], a[1], r);
      case OP_SQR: r = product(a[0], a[0]); return true;
      case OP_NEGATE: r = a[0], r.v = -r.v; return true;
      case OP_POSATE: r = a[0]; return true;
      default: break;
    }
    // A function of numbers alone is folded by the evaluator's own rules.
    if (op == OP_USER || !std::all_of(a.begin(), a.end(), [](const Term& t) { return t.constant; })) return false;
    std::vector<double> v;
    for (const Term& t : a) v.push_back(t.v.value());
    double value = 0.0;
    if (evalOp(op, v.data(), static_cast<int>(v.size()), value) != QORDA_OK || !std::isfinite(value)) return false;
    r = number(value);
    return true;
  }
};

// Whether a row is checked as written: quadratic terms and a constant (a centre or a
// side), nothing more general. A row without a constant is left to the parts' checks:
// its size is only its columns' rounding (a cone's apex).
bool checkedAsWritten(const Model& m, int i) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  const char t = m.rowType[static_cast<std::size_t>(i)];
  return t != 'N' && !r.nonlinear && !r.quad.empty() && r.constant != 0.0;
}

bool anyCheckedAsWritten(const Model& m) {
  for (int i = 0; i < m.nCons && static_cast<std::size_t>(i) < m.rows.size(); ++i)
    if (checkedAsWritten(m, i)) return true;
  return false;
}

// Whether a claim's status stands on its point.
bool claims(int status) {
  return solvedStatus(status) || status == QORDA_STATUS_BASIC_OPT || status == QORDA_STATUS_FEASIBLE;
}

// What a withdrawn claim becomes: only a point where its rows hold as written within
// kPointFactor times the claim's tolerance (the summary prints its infeasibility beside
// it), else a numerical failure. The solver's point is then no point of the model, but
// the model may well have points: its status is never an infeasibility.
int withdrawnStatus(const Model& m, const std::vector<double>& x) {
  return rowBrokenAsWritten(m, x, kPointFactor) < 0 ? QORDA_STATUS_FEASIBLE : QORDA_STATUS_NUMERIC;
}

}  // namespace

bool writtenValue(const int* code, int length, const std::vector<double>& numbers, const std::vector<double>& x,
                  WrittenValue& out) {
  Runner runner(numbers, x);
  return runner.run(code, length, out);
}

bool writtenExact(const int* code, int length, const std::vector<double>& numbers, const std::vector<double>& x,
                  DD& value, double& size, const std::vector<double>* low) {
  Runner runner(numbers, x, low);
  Term t;
  if (!runner.runTerm(code, length, t)) return false;
  value = t.v;
  size = t.size;
  return true;
}

int rowBrokenAsWritten(const Model& m, const std::vector<double>& x, double loosen) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return -1;
  for (int i = 0; i < m.nCons && static_cast<std::size_t>(i) < m.rows.size(); ++i) {
    if (!checkedAsWritten(m, i)) continue;
    WrittenValue w;
    if (!writtenValue(m.code.data() + m.rowBegin[i], m.rowLength[i], m.numbers, x, w)) continue;
    const char t = m.rowType[static_cast<std::size_t>(i)];
    const double off = std::max((t == 'L' || t == 'E') ? w.value : 0.0, (t == 'G' || t == 'E') ? -w.value : 0.0);
    // A row without a side of its own (a form <= 0) is a form whose value is its size,
    // which every miss fills: only the absolute tolerance holds it.
    const bool own = w.size < kSmallRowSize && w.side > 0.0;
    const double share = own ? kOwnShare * w.size : std::max(kRowTolerance, kLargeShare * w.size);
    if (off > loosen * share + kReachFactor * w.reach) return i;
  }
  return -1;
}

void settleWrittenRows(Model& m, int& status, int& rc) {
  if (!m.loaded || !anyCheckedAsWritten(m)) return;
  Solution& s = m.sol;
  int withdrawn = -1;
  if (s.haveLp && claims(s.lpStatus) && rowBrokenAsWritten(m, s.x) >= 0) {
    s.lpStatus = withdrawnStatus(m, s.x);
    withdrawn = s.lpStatus;
  }
  if (s.haveMip && claims(s.mipStatus) && rowBrokenAsWritten(m, s.mx) >= 0) {
    s.mipStatus = withdrawnStatus(m, s.mx);
    withdrawn = s.mipStatus;
  }
  if (withdrawn < 0 || !claims(status)) return;
  status = withdrawn;
  m.progress.status = status;
  if (status == QORDA_STATUS_NUMERIC && rc == QORDA_OK) rc = QORDA_ERR_NUMERIC;
}

}  // namespace qorda
