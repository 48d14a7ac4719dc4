// Reading an instruction list as a signed sum of products of real powers of columns
// (see nlp_posynomial.h), and a row so read as a geometric program's row.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <map>
#include <utility>

#include "eval.h"
#include "list_spans.h"
#include "nlp_posynomial.h"
#include "opcodes.h"

namespace qorda {

namespace {

// Terms a list may expand to, at most: products of sums multiply their counts.
constexpr std::size_t kMaxTerms = 4096;
// Words of a list read at most (a list of that many terms is far shorter): a longer one,
// or one holding an operation no such sum has, is refused before its spans are read.
constexpr int kMaxWords = 1 << 18;

bool sumOfProductsOperation(int op) {
  switch (op) {
    case OP_PLUS: case OP_MINUS: case OP_MULTIPLY: case OP_DIVIDE: case OP_POWER: case OP_NEGATE:
    case OP_POSATE: case OP_SQR: case OP_SQRT: return true;
    default: return false;
  }
}

using Terms = std::vector<Monomial>;

// a times b, powers of one column added (and dropped where they cancel).
Monomial times(const Monomial& a, const Monomial& b) {
  Monomial r;
  r.coef = a.coef * b.coef;
  std::map<int, double> p(a.powers.begin(), a.powers.end());
  for (const auto& [j, e] : b.powers) p[j] += e;
  for (const auto& [j, e] : p)
    if (e != 0.0) r.powers.emplace_back(j, e);
  return r;
}

// m^q for a product m whose factor is positive (or any factor, q whole).
bool raised(const Monomial& m, double q, Monomial& r) {
  if (!(m.coef > 0.0) && !(q == std::trunc(q) && m.coef != 0.0)) return false;
  r.coef = std::pow(m.coef, q);
  r.powers.clear();
  for (const auto& [j, e] : m.powers) r.powers.emplace_back(j, e * q);
  return std::isfinite(r.coef) && r.coef != 0.0;
}

// Like terms merged, in a fixed order; terms whose factors cancel dropped.
Terms merged(const Terms& t) {
  std::map<std::vector<std::pair<int, double>>, double> sum;
  for (const Monomial& m : t) sum[m.powers] += m.coef;
  Terms out;
  for (const auto& [powers, coef] : sum)
    if (coef != 0.0) out.push_back(Monomial{coef, powers});
  return out;
}

class Reader {
 public:
  Reader(const int* code, const std::vector<double>& numbers, const std::vector<Span>& spans)
      : code_(code), numbers_(numbers), spans_(spans), terms_(spans.size()) {}

  bool run(Posynomial& out) {
    for (std::size_t k = 0; k < spans_.size(); ++k)
      if (!read(k)) return false;
    out.terms = merged(terms_.back());
    out.poles.assign(poles_.begin(), poles_.end());
    return true;
  }

 private:
  const int* code_;
  const std::vector<double>& numbers_;
  const std::vector<Span>& spans_;
  std::vector<Terms> terms_;
  std::vector<int> poles_;

  const Terms& kid(const Span& s, std::size_t i) const { return terms_[static_cast<std::size_t>(s.kids[i])]; }
  // An operand's terms handed to its one parent (the spans form a tree).
  Terms take(const Span& s, std::size_t i) { return std::move(terms_[static_cast<std::size_t>(s.kids[i])]); }

  // a + sign b, the smaller appended to the larger: a long sum costs its length once.
  // Like terms are merged at the end.
  bool added(Terms a, Terms b, double sign, Terms& out) {
    if (a.size() + b.size() > kMaxTerms) return false;
    for (Monomial& m : b) m.coef *= sign;
    if (a.size() < b.size()) std::swap(a, b);
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    out = std::move(a);
    return true;
  }

  bool constant(const Span& s, double& v) const {
    if (!s.constant) return false;
    return evaluateList(code_ + s.begin, s.end - s.begin, numbers_, nullptr, UserFn{}, v) == 0 && std::isfinite(v);
  }

  // Every column of m a pole (m is divided by, or raised to a negative power).
  void polesOf(const Monomial& m) {
    for (const auto& [j, e] : m.powers) poles_.push_back(j);
    std::sort(poles_.begin(), poles_.end());
    poles_.erase(std::unique(poles_.begin(), poles_.end()), poles_.end());
  }

  bool product(const Terms& a, const Terms& b, Terms& out) const {
    if (a.size() * b.size() > kMaxTerms) return false;
    for (const Monomial& x : a)
      for (const Monomial& y : b) out.push_back(times(x, y));
    out = merged(out);
    return true;
  }

  bool power(const Terms& base, double q, Terms& out) {
    if (base.size() == 1) {
      Monomial r;
      if (!raised(base[0], q, r)) return false;
      if (q < 0.0) polesOf(base[0]);
      out.push_back(std::move(r));
      return true;
    }
    // A sum to a small whole power, multiplied out.
    if (q != std::trunc(q) || q < 0.0 || q > 4.0) return false;
    out = {Monomial{1.0, {}}};
    for (int i = 0; i < static_cast<int>(q); ++i) {
      Terms next;
      if (!product(out, base, next)) return false;
      out = std::move(next);
    }
    return true;
  }

  bool operation(const Span& s, Terms& out) {
    const std::size_t n = s.kids.size();
    double v = 0.0;
    switch (s.op) {
      case OP_PLUS: case OP_MINUS:
        return n == 2 && added(take(s, 0), take(s, 1), s.op == OP_MINUS ? -1.0 : 1.0, out);
      case OP_NEGATE: case OP_POSATE:
        if (n != 1) return false;
        out = take(s, 0);
        if (s.op == OP_NEGATE)
          for (Monomial& m : out) m.coef = -m.coef;
        return true;
      case OP_MULTIPLY: return n == 2 && product(merged(kid(s, 0)), merged(kid(s, 1)), out);
      case OP_DIVIDE: {
        if (n != 2) return false;
        const Terms divisor = merged(kid(s, 1));
        Terms inverse;
        return divisor.size() == 1 && power(divisor, -1.0, inverse) && product(merged(kid(s, 0)), inverse, out);
      }
      case OP_POWER:
        return n == 2 && constant(spans_[static_cast<std::size_t>(s.kids[1])], v) && power(merged(kid(s, 0)), v, out);
      case OP_SQR: return n == 1 && power(merged(kid(s, 0)), 2.0, out);
      case OP_SQRT: return n == 1 && power(merged(kid(s, 0)), 0.5, out);
      default: return false;
    }
  }

  bool read(std::size_t k) {
    const Span& s = spans_[k];
    Terms& out = terms_[k];
    double v = 0.0;
    if (s.op == 0 && s.col >= 0) {
      out = {Monomial{1.0, {{s.col, 1.0}}}};
      return true;
    }
    if (s.constant) {
      if (!constant(s, v)) return false;
      if (v != 0.0) out = {Monomial{v, {}}};
      return true;
    }
    return operation(s, out);
  }
};

}  // namespace

bool readPosynomial(const int* code, int length, const std::vector<double>& numbers, Posynomial& out) {
  if (!code || length <= 0 || length > kMaxWords ||
      anyOperation(code, length, [code](int ip, int) { return !sumOfProductsOperation(code[ip]); }))
    return false;
  std::vector<Span> spans;
  if (!readSpans(code, length, spans) || spans.empty()) return false;
  return Reader(code, numbers, spans).run(out);
}

bool gpRowOf(const Posynomial& p, char type, GpRow& out) {
  if (type != 'L' && type != 'G' && type != 'E') return false;
  out = GpRow{};
  out.sign = type == 'G' ? -1.0 : 1.0;
  out.equation = type == 'E';
  std::vector<Monomial> plus, minus;  // of the list times sign: plus - minus
  for (const Monomial& m : p.terms) {
    Monomial t = m;
    t.coef *= out.sign;
    if (t.coef > 0.0) {
      plus.push_back(std::move(t));
    } else {
      t.coef = -t.coef;
      minus.push_back(std::move(t));
    }
  }
  if (minus.size() != 1 || (type == 'E' && plus.size() != 1)) return false;
  out.side = minus[0];
  out.trivial = plus.empty();
  Monomial inverse;
  if (!raised(out.side, -1.0, inverse)) return false;
  for (const Monomial& m : plus) out.ratio.push_back(times(m, inverse));
  return std::all_of(out.ratio.begin(), out.ratio.end(), [](const Monomial& m) { return std::isfinite(m.coef); });
}

}  // namespace qorda
