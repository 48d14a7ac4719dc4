// Sums of weighted Euclidean distances (see nlp_weber.h). For duals u_i with
// ||u_i|| <= w_i, each w_i ||A_i x - b_i|| is at least u_i . (A_i x - b_i), so the sum
// is at least e . x - sum u_i . b_i with e = sum A_i' u_i, and over the column bounds
// that is a number wherever e has no slope towards a side without a bound. The duals are
// the distances' directions at the point; a distance of 0 (the optimum at a customer
// heavier than the others' pull, two facilities at one place) takes what balances the
// rest best, within its weight; the slope that remains towards open sides is taken off
// by v_i = w_i A_i z, (sum w_i A_i' A_i) z = -e, and all duals are then shrunk back
// within their weights. The local solver left such kinks "Feasible" at 1e22, unclaimed
// at the optimum, or claimed 3% high; the bound proves or refuses them.
#include "nlp_weber.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "eval.h"
#include "exact_sum.h"
#include "list_spans.h"
#include "nlp_weber_smooth.h"
#include "opcodes.h"

namespace qorda {

namespace {

// Distances read at most; a point is tried at each distance's zero.
constexpr std::size_t kMaxTerms = 2000;
// A distance this share of its terms' size is 0 at the point.
constexpr double kZeroShare = 1e-12;
// A slope left after the balancing within this share of its terms is their rounding.
constexpr double kSlopeShare = 1e-13;
// A claim's value lies within this share of its bound, and not below it by more than
// the second.
constexpr double kClaimShare = 1e-7;
constexpr double kBelowShare = 1e-12;
// Dense systems past this size are not formed; a pivot below this share of the largest
// entry leaves the system unsolved.
constexpr std::size_t kMaxDense = 200;
// Distances of 0 balanced at most (each a pass over all distances).
constexpr std::size_t kMaxZeros = 64;
constexpr double kPivotShare = 1e-14;

// The list's spans read as distances.
class TermReader {
 public:
  TermReader(const int* code, int length, const std::vector<double>& numbers)
      : code_(code), length_(length), numbers_(numbers) {}

  bool read(double sense, std::vector<WeberTerm>& terms) {
    if (length_ <= 0 || !readSpans(code_, length_, spans_) || spans_.empty()) return false;
    return term(spans_.back(), sense, terms);
  }

 private:
  const Span& at(int k) const { return spans_[static_cast<std::size_t>(k)]; }

  bool constant(const Span& s, double& v) const {
    if (!s.constant) return false;
    Tape tape;
    if (tape.record(code_ + s.begin, s.end - s.begin, numbers_, nullptr, {}, false) != 0) return false;
    v = tape.value();
    return std::isfinite(v);
  }

  bool sameWords(const Span& a, const Span& b) const {
    return a.end - a.begin == b.end - b.begin && std::equal(code_ + a.begin, code_ + a.end, code_ + b.begin);
  }

  // Sum of the terms of s times mult (a sum, a constant multiple or quotient, a root;
  // the 0 a sum starts from).
  bool term(const Span& s, double mult, std::vector<WeberTerm>& terms) {
    double v = 0.0;
    if (terms.size() > kMaxTerms || !std::isfinite(mult)) return false;
    if (s.constant) return constant(s, v) && v == 0.0;
    if (s.op == OP_PLUS && s.kids.size() == 2) return term(at(s.kids[0]), mult, terms) && term(at(s.kids[1]), mult, terms);
    if (s.op == OP_MULTIPLY && s.kids.size() == 2) {
      if (constant(at(s.kids[0]), v)) return term(at(s.kids[1]), mult * v, terms);
      if (constant(at(s.kids[1]), v)) return term(at(s.kids[0]), mult * v, terms);
      return false;
    }
    if (s.op == OP_DIVIDE && s.kids.size() == 2 && constant(at(s.kids[1]), v) && v != 0.0)
      return term(at(s.kids[0]), mult / v, terms);
    const bool root = (s.op == OP_SQRT && s.kids.size() == 1) ||
                      (s.op == OP_POWER && s.kids.size() == 2 && constant(at(s.kids[1]), v) && v == 0.5);
    if (!root || !(mult > 0.0)) return false;
    WeberTerm t;
    t.weight = mult;
    if (!squares(at(s.kids[0]), t.rows)) return false;
    terms.push_back(std::move(t));
    return true;
  }

  // The rows of a sum of squares.
  bool squares(const Span& s, std::vector<WeberRow>& rows) {
    double v = 0.0;
    if (s.op == OP_PLUS && s.kids.size() == 2) return squares(at(s.kids[0]), rows) && squares(at(s.kids[1]), rows);
    int g = -1;
    if (s.op == OP_SQR && s.kids.size() == 1) g = s.kids[0];
    else if (s.op == OP_MULTIPLY && s.kids.size() == 2 && sameWords(at(s.kids[0]), at(s.kids[1]))) g = s.kids[0];
    else if (s.op == OP_POWER && s.kids.size() == 2 && constant(at(s.kids[1]), v) && v == 2.0) g = s.kids[0];
    if (g < 0) return false;
    WeberRow r;
    double c = 0.0;
    if (!affine(at(g), 1.0, r, c)) return false;
    r.b = -c;
    rows.push_back(std::move(r));
    return true;
  }

  // s times mult added to the row's columns and to c.
  bool affine(const Span& s, double mult, WeberRow& r, double& c) {
    double v = 0.0;
    if (!std::isfinite(mult)) return false;
    if (s.constant) {
      if (!constant(s, v)) return false;
      c += mult * v;
      return true;
    }
    if (s.op == 0 && s.col >= 0 && s.end - s.begin == 2 && code_[s.begin] == OP_PUSHVAR) {
      const auto it = std::find(r.cols.begin(), r.cols.end(), s.col);
      if (it == r.cols.end()) r.cols.push_back(s.col), r.coefs.push_back(mult);
      else r.coefs[static_cast<std::size_t>(it - r.cols.begin())] += mult;
      return true;
    }
    const auto kid = [&](std::size_t k) -> const Span& { return at(s.kids[k]); };
    if ((s.op == OP_PLUS || s.op == OP_MINUS) && s.kids.size() == 2)
      return affine(kid(0), mult, r, c) && affine(kid(1), s.op == OP_PLUS ? mult : -mult, r, c);
    if ((s.op == OP_NEGATE || s.op == OP_POSATE) && s.kids.size() == 1)
      return affine(kid(0), s.op == OP_NEGATE ? -mult : mult, r, c);
    if (s.op == OP_MULTIPLY && s.kids.size() == 2) {
      if (constant(kid(0), v)) return affine(kid(1), mult * v, r, c);
      if (constant(kid(1), v)) return affine(kid(0), mult * v, r, c);
      return false;
    }
    if (s.op == OP_DIVIDE && s.kids.size() == 2 && constant(kid(1), v) && v != 0.0) return affine(kid(0), mult / v, r, c);
    return false;
  }

  const int* code_;
  int length_;
  const std::vector<double>& numbers_;
  std::vector<Span> spans_;
};

// A row's value at x and the size of its terms.
double rowValue(const WeberRow& r, const std::vector<double>& x, double& size) {
  ExactSum v;
  v.add(-r.b);
  for (std::size_t k = 0; k < r.cols.size(); ++k) v.addProduct(r.coefs[k], x[static_cast<std::size_t>(r.cols[k])]);
  size = v.size();
  return v.value();
}

// The sum of the distances at x (minimisation sense).
double sumAt(const std::vector<WeberTerm>& terms, const std::vector<double>& x) {
  ExactSum f;
  for (const WeberTerm& t : terms) {
    double s2 = 0.0, size = 0.0;
    for (const WeberRow& r : t.rows) {
      const double v = rowValue(r, x, size);
      s2 += v * v;
    }
    f.add(t.weight * std::sqrt(s2));
  }
  return f.value();
}

// The duals: per distance, per row, and the slope e they leave per column with the sum
// of |a| w over the rows that read it.
struct Duals {
  std::vector<std::vector<double>> u;
  std::vector<double> slope, weightSum;  // e and sum |a| w per column
};

void addSlopes(const std::vector<WeberTerm>& terms, Duals& d, std::size_t n) {
  d.slope.assign(n, 0.0);
  d.weightSum.assign(n, 0.0);
  for (std::size_t i = 0; i < terms.size(); ++i)
    for (std::size_t k = 0; k < terms[i].rows.size(); ++k)
      for (std::size_t c = 0; c < terms[i].rows[k].cols.size(); ++c) {
        const auto j = static_cast<std::size_t>(terms[i].rows[k].cols[c]);
        d.slope[j] += terms[i].rows[k].coefs[c] * d.u[i][k];
        d.weightSum[j] += std::fabs(terms[i].rows[k].coefs[c]) * terms[i].weight;
      }
}

// Shrinks a distance's duals to its weight.
void withinWeight(std::vector<double>& u, double w) {
  double n2 = 0.0;
  for (double v : u) n2 += v * v;
  const double n = std::sqrt(n2);
  if (n > w)
    for (double& v : u) v *= w / n;
}

// Whether column j's slope e falls towards a side without a bound.
bool open(const Model& m, std::size_t j, double e) {
  return (e > 0.0 && m.lower[j] <= -kInf) || (e < 0.0 && m.upper[j] >= kInf);
}

// Solves the dense n x n system a z = b in place (b becomes z) by elimination with
// partial pivots; false where a pivot falls below a share of the largest entry.
bool solveDense(std::vector<double> a, std::vector<double>& b, std::size_t n) {
  double largest = 0.0;
  for (double v : a) largest = std::max(largest, std::fabs(v));
  if (!(largest > 0.0) || !std::isfinite(largest)) return false;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[p * n + c])) p = r;
    if (!(std::fabs(a[p * n + c]) > kPivotShare * largest)) return false;
    if (p != c) {
      for (std::size_t k = 0; k < n; ++k) std::swap(a[p * n + k], a[c * n + k]);
      std::swap(b[p], b[c]);
    }
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = a[r * n + c] / a[c * n + c];
      if (f == 0.0) continue;
      for (std::size_t k = c; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
      b[r] -= f * b[c];
    }
  }
  for (std::size_t c = n; c-- > 0;) {
    double v = b[c];
    for (std::size_t k = c + 1; k < n; ++k) v -= a[c * n + k] * b[k];
    b[c] = v / a[c * n + c];
  }
  return std::all_of(b.begin(), b.end(), [](double v) { return std::isfinite(v); });
}

// The dot product of a row's coefficients with z over the columns' places in at.
double rowDot(const WeberRow& r, const std::vector<double>& z, const std::vector<long>& at) {
  double v = 0.0;
  for (std::size_t c = 0; c < r.cols.size(); ++c) v += r.coefs[c] * z[static_cast<std::size_t>(at[static_cast<std::size_t>(r.cols[c])])];
  return v;
}

// A distance of 0 takes the duals u that balance the others' slope e best: the least
// squares of A' u = -e, (A A') u = -A e, shrunk within its weight.
void balanceAtZero(const WeberTerm& t, const std::vector<double>& slope, std::vector<double>& u) {
  const std::size_t r = t.rows.size();
  std::vector<double> g(r * r, 0.0), b(r, 0.0);
  for (std::size_t k = 0; k < r; ++k) {
    const WeberRow& a = t.rows[k];
    for (std::size_t c = 0; c < a.cols.size(); ++c) b[k] -= a.coefs[c] * slope[static_cast<std::size_t>(a.cols[c])];
    for (std::size_t l = 0; l < r; ++l)
      for (std::size_t c = 0; c < a.cols.size(); ++c)
        for (std::size_t e = 0; e < t.rows[l].cols.size(); ++e)
          if (t.rows[l].cols[e] == a.cols[c]) g[k * r + l] += a.coefs[c] * t.rows[l].coefs[e];
  }
  if (r == 0 || r > kMaxDense || !solveDense(g, b, r)) return;
  u = b;
  withinWeight(u, t.weight);
}

void directions(const std::vector<WeberTerm>& terms, const std::vector<double>& x, Duals& d) {
  d.u.assign(terms.size(), {});
  std::vector<std::size_t> zero;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    std::vector<double> r;
    double n2 = 0.0, size = 0.0;
    for (const WeberRow& row : terms[i].rows) {
      double s = 0.0;
      r.push_back(rowValue(row, x, s));
      n2 += r.back() * r.back();
      size = std::max(size, s);
    }
    const double norm = std::sqrt(n2);
    d.u[i].assign(r.size(), 0.0);
    if (norm <= kZeroShare * size || norm == 0.0) {
      zero.push_back(i);
      continue;
    }
    for (std::size_t k = 0; k < r.size(); ++k) d.u[i][k] = terms[i].weight * r[k] / norm;
  }
  // Each in turn, against the slope the others leave (two facilities each at a customer).
  for (std::size_t k = 0; k < zero.size() && k < kMaxZeros; ++k) {
    addSlopes(terms, d, x.size());
    std::vector<double>& u = d.u[zero[k]];
    const WeberTerm& t = terms[zero[k]];
    for (std::size_t r = 0; r < t.rows.size(); ++r)  // its own part of the slope left out
      for (std::size_t c = 0; c < t.rows[r].cols.size(); ++c)
        d.slope[static_cast<std::size_t>(t.rows[r].cols[c])] -= t.rows[r].coefs[c] * u[r];
    balanceAtZero(t, d.slope, u);
  }
}

// The slope left on the columns towards sides without a bound taken off: v_i = w_i A_i z
// with (sum w_i A_i' A_i) z = -e over those columns, which moves no other column's slope.
bool balanceOpen(const Model& m, const std::vector<WeberTerm>& terms, Duals& d) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  std::vector<long> at(n, -1);
  std::size_t used = 0;
  for (const WeberTerm& t : terms)
    for (const WeberRow& r : t.rows)
      for (int j : r.cols)
        if (at[static_cast<std::size_t>(j)] < 0) at[static_cast<std::size_t>(j)] = static_cast<long>(used++);
  std::vector<double> rhs(used, 0.0);
  bool any = false;
  for (std::size_t j = 0; j < n; ++j)
    if (at[j] >= 0 && open(m, j, d.slope[j])) rhs[static_cast<std::size_t>(at[j])] = -d.slope[j], any = true;
  if (!any) return true;
  if (used > kMaxDense) return false;
  std::vector<double> mat(used * used, 0.0);
  for (const WeberTerm& t : terms)
    for (const WeberRow& r : t.rows)
      for (std::size_t a = 0; a < r.cols.size(); ++a)
        for (std::size_t b = 0; b < r.cols.size(); ++b)
          mat[static_cast<std::size_t>(at[static_cast<std::size_t>(r.cols[a])]) * used +
              static_cast<std::size_t>(at[static_cast<std::size_t>(r.cols[b])])] += t.weight * r.coefs[a] * r.coefs[b];
  if (!solveDense(mat, rhs, used)) return false;
  for (std::size_t i = 0; i < terms.size(); ++i)
    for (std::size_t k = 0; k < terms[i].rows.size(); ++k) d.u[i][k] += terms[i].weight * rowDot(terms[i].rows[k], rhs, at);
  return true;
}


}  // namespace

bool weberTerms(const Model& m, std::vector<WeberTerm>& terms) {
  terms.clear();
  TermReader reader(m.code.data() + m.objBegin, m.objLength, m.numbers);
  bool read = reader.read(m.objSense, terms) && !terms.empty();
  std::vector<char> used(static_cast<std::size_t>(std::max(m.nVars, 0)), 0);
  std::size_t columns = 0;
  for (const WeberTerm& t : terms)
    for (const WeberRow& r : t.rows)
      for (int j : r.cols) {
        read = read && j >= 0 && j < m.nVars;
        if (!read || used[static_cast<std::size_t>(j)]) continue;
        used[static_cast<std::size_t>(j)] = 1;
        ++columns;
      }
  // The bound's dense systems stay small: more columns than that read as no sum here.
  read = read && columns <= kMaxDense;
  if (!read) terms.clear();
  return read;
}

bool distancesApart(const Model& m, const std::vector<WeberTerm>& terms) {
  std::vector<char> used(static_cast<std::size_t>(m.nVars), 0);
  for (const WeberTerm& t : terms)
    for (const WeberRow& r : t.rows)
      for (int j : r.cols) used[static_cast<std::size_t>(j)] = 1;
  for (int i = 0; i < m.nCons; ++i) {
    const int* code = m.code.data() + m.rowBegin[static_cast<std::size_t>(i)];
    const int length = m.rowLength[static_cast<std::size_t>(i)];
    for (int ip = 0; ip < length; ++ip) {
      const int op = code[ip];
      if (op == OP_PUSHVAR) {
        if (ip + 1 >= length || code[ip + 1] < 0 || code[ip + 1] >= m.nVars || used[static_cast<std::size_t>(code[ip + 1])])
          return false;
        ++ip;
      } else if (op == OP_MARK || op == OP_PUSHNUM || op == OP_PUSHRNDV || arityOf(op) == kArityOperand) {
        ++ip;
      } else if (op != OP_NOOP && arityOf(op) == kArityUnsupported) {
        return false;
      }
    }
  }
  return true;
}


bool weberBound(const Model& m, const std::vector<WeberTerm>& terms, const std::vector<double>& x, double& bound) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return false;
  Duals d;
  directions(terms, x, d);
  return weberBoundFrom(m, terms, d.u, bound);
}

bool weberBoundFrom(const Model& m, const std::vector<WeberTerm>& terms, const std::vector<std::vector<double>>& duals,
                    double& bound) {
  const std::size_t n = static_cast<std::size_t>(m.nVars);
  if (duals.size() != terms.size()) return false;
  for (std::size_t i = 0; i < terms.size(); ++i)
    if (duals[i].size() != terms[i].rows.size()) return false;
  Duals d;
  d.u = duals;
  addSlopes(terms, d, n);
  if (!balanceOpen(m, terms, d)) return false;
  double shrink = 1.0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    double n2 = 0.0;
    for (double v : d.u[i]) n2 += v * v;
    shrink = std::max(shrink, std::sqrt(n2) / terms[i].weight);
  }
  for (auto& u : d.u)
    for (double& v : u) v /= shrink;
  addSlopes(terms, d, n);
  ExactSum least;
  for (std::size_t i = 0; i < terms.size(); ++i)
    for (std::size_t k = 0; k < terms[i].rows.size(); ++k) least.addProduct(-d.u[i][k], terms[i].rows[k].b);
  for (std::size_t j = 0; j < n; ++j) {
    const double e = d.slope[j];
    if (e == 0.0) continue;
    if (open(m, j, e)) {
      if (std::fabs(e) > kSlopeShare * d.weightSum[j]) return false;
      continue;
    }
    least.addProduct(e, e > 0.0 ? m.lower[j] : m.upper[j]);
  }
  bound = least.value();
  return std::isfinite(bound);
}

bool weberOptimum(const Model& m, std::vector<double>& x, double& value, double& bound, bool smooth) {
  std::vector<WeberTerm> terms;
  if (x.size() != static_cast<std::size_t>(m.nVars) || !weberTerms(m, terms) || !distancesApart(m, terms)) return false;
  return weberOptimumOf(m, terms, x, value, bound, smooth);
}

bool weberOptimumOf(const Model& m, const std::vector<WeberTerm>& terms, std::vector<double>& x, double& value,
                    double& bound, bool smooth) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || terms.empty()) return false;
  std::vector<std::vector<double>> points{x};
  for (const WeberTerm& t : terms) {
    std::vector<double> p = x;
    bool inside = true;
    for (const WeberRow& r : t.rows) {
      if (r.cols.size() != 1 || r.coefs[0] == 0.0) continue;
      const auto j = static_cast<std::size_t>(r.cols[0]);
      p[j] = r.b / r.coefs[0];
      inside = inside && std::isfinite(p[j]) && p[j] >= m.lower[j] && p[j] <= m.upper[j];
    }
    if (inside) points.push_back(std::move(p));
  }
  bool found = false;
  for (const std::vector<double>& p : points) {
    double b = 0.0;
    const double f = sumAt(terms, p);
    if (found && f >= value) continue;
    const bool ok = weberBound(m, terms, p, b);
    if (!ok) continue;
    const double larger = std::max(std::fabs(f), std::fabs(b));
    if (f - b > kClaimShare * larger || b - f > kBelowShare * larger) continue;
    x = p;
    value = f;
    bound = b;
    found = true;
  }
  // Kinks no single zero settles (two facilities tied at one place and one of them at a
  // customer) are left to the smoothed distances, from the best point met.
  if (!found && smooth) found = weberSmoothed(m, terms, x, value, bound);
  if (!found) return false;
  value *= m.objSense;
  bound *= m.objSense;
  return true;
}

}  // namespace qorda
