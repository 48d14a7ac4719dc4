// The exact check of a flat ray (see nlp_flat_exact.h). A ray found in floating point is
// flat only to rounding: two squares whose linear forms are proportional but for the
// last digit of one coefficient have no common flat direction at all, and the model,
// though it falls 1.9 a unit along the rounded one for a trillion units, is bounded.
// Each part that reads a column the direction moves is expanded exactly from its list;
// the direction is then moved, in rational arithmetic, into the null space of those
// parts' Hessians and of the rows and bounds it lies on (its free coordinates kept, the
// pivot ones following), and the result is checked against every part exactly.
#include "nlp_flat_exact.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <system_error>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "eval.h"
#include "exact_direction_lp.h"
#include "gop_ray_exact.h"
#include "opcodes.h"

namespace qorda {
namespace {

namespace mp = boost::multiprecision;
using Rational = mp::cpp_rational;

// Terms a part's exact expansion may hold, in all, before the check gives up.
constexpr size_t kMaxTerms = 200000;
// Work of the elimination (rows times width squared) past which the check gives up.
constexpr double kMaxWork = 4e6;
// A row the direction leaves at a rate within this share of its terms' sizes, or on the
// wrong side, is one the exact direction must lie on (as the float search takes it).
constexpr double kOnShare = 1e-7;
// A step within this share of the direction's largest, toward a finite bound, is held at 0.
constexpr double kTinyShare = 1e-12;

// The number a model's text gave as v: the shortest decimal that reads back as v. A
// model writes 4e-4, which no double holds; its ray (-5000, 1) of 4e-4 X1 + 2 X3 is flat
// in the decimals written and not in their doubles.
Rational written(double v) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof(text), v, std::chars_format::scientific);
  if (ec != std::errc()) return Rational(v);
  const std::string s(text, end);
  const size_t e = s.find('e');
  std::string digits;
  int point = -1;
  for (size_t k = 0; k < e; ++k) {
    if (s[k] == '.') point = static_cast<int>(digits.size());
    else if (s[k] != '-') digits += s[k];
  }
  int exponent = std::stoi(s.substr(e + 1));
  if (point >= 0) exponent -= static_cast<int>(digits.size()) - point;
  Rational r{mp::cpp_int(digits)};
  const Rational ten = mp::pow(mp::cpp_int(10), static_cast<unsigned>(std::abs(exponent)));
  if (exponent >= 0) r *= ten;
  else r /= ten;
  return v < 0.0 ? Rational(-r) : r;
}

// A polynomial of degree at most 2 with exact coefficients.
struct Poly {
  Rational c;
  std::map<int, Rational> lin;
  std::map<std::pair<int, int>, Rational> quad;  // (a <= b)
  bool isConst() const { return lin.empty() && quad.empty(); }
  size_t size() const { return lin.size() + quad.size(); }
};

void scale(Poly& p, const Rational& k) {
  p.c *= k;
  for (auto& [j, v] : p.lin) v *= k;
  for (auto& [ab, v] : p.quad) v *= k;
}

void addTo(Poly& a, const Poly& b, int sign) {
  a.c += sign * b.c;
  for (const auto& [j, v] : b.lin) a.lin[j] += sign * v;
  for (const auto& [ab, v] : b.quad) a.quad[ab] += sign * v;
}

// a * b; false when the product passes degree 2.
bool multiply(const Poly& a, const Poly& b, Poly& out) {
  if (a.isConst() || b.isConst()) {
    out = a.isConst() ? b : a;
    scale(out, a.isConst() ? a.c : b.c);
    return true;
  }
  if (!a.quad.empty() || !b.quad.empty()) return false;
  out = Poly{};
  out.c = a.c * b.c;
  for (const auto& [j, v] : a.lin) out.lin[j] += v * b.c;
  for (const auto& [j, v] : b.lin) out.lin[j] += v * a.c;
  for (const auto& [i, u] : a.lin)
    for (const auto& [j, v] : b.lin) out.quad[{std::min(i, j), std::max(i, j)}] += u * v;
  return true;
}

// Expands one list exactly; false for anything past degree 2, a division by a
// non-constant, an operation on columns other than the arithmetic ones, or work past
// the budget (terms counts every term made so far).
class Expander {
 public:
  Expander(const Model& m, size_t& terms) : m_(m), terms_(terms) {}

  bool run(int begin, int length, Poly& out) {
    stack_.clear();
    if (begin < 0 || length < 0 || static_cast<size_t>(begin) + static_cast<size_t>(length) > m_.code.size())
      return false;
    const int* code = m_.code.data() + begin;
    for (int ip = 0; ip < length; ++ip)
      if (!step(code, length, ip)) return false;
    if (stack_.size() > 1) return false;
    out = stack_.empty() ? Poly{} : std::move(stack_.back());
    return true;
  }

 private:
  const Model& m_;
  size_t& terms_;
  std::vector<Poly> stack_;

  bool push(Poly p) {
    terms_ += p.size() + 1;
    if (terms_ > kMaxTerms) return false;
    stack_.push_back(std::move(p));
    return true;
  }

  bool step(const int* code, int length, int& ip) {
    const int op = code[ip];
    if (op == OP_NOOP) return true;
    if (op == OP_MARK) return ++ip < length;
    if (op == OP_PUSHNUM || op == OP_PUSHVAR) {
      if (++ip >= length) return false;
      const int arg = code[ip];
      Poly p;
      if (op == OP_PUSHNUM) {
        if (arg < 0 || static_cast<size_t>(arg) >= m_.numbers.size() || !std::isfinite(m_.numbers[arg])) return false;
        p.c = written(m_.numbers[static_cast<size_t>(arg)]);
      } else {
        if (arg < 0 || arg >= m_.nVars) return false;
        p.lin[arg] = 1;
      }
      return push(std::move(p));
    }
    int n = arityOf(op);
    if (n == kArityUnsupported || n == kArityOperand || static_cast<size_t>(n) > stack_.size()) return false;
    std::vector<Poly> a(std::make_move_iterator(stack_.end() - n), std::make_move_iterator(stack_.end()));
    stack_.resize(stack_.size() - static_cast<size_t>(n));
    Poly r;
    return combine(op, a, r) && push(std::move(r));
  }

  static bool combine(int op, std::vector<Poly>& a, Poly& r) {
    switch (op) {
      case OP_PLUS:
      case OP_MINUS:
        r = std::move(a[0]);
        addTo(r, a[1], op == OP_PLUS ? 1 : -1);
        return true;
      case OP_MULTIPLY: return multiply(a[0], a[1], r);
      case OP_SQR: return multiply(a[0], a[0], r);
      case OP_NEGATE: r = std::move(a[0]); scale(r, -1); return true;
      case OP_POSATE: r = std::move(a[0]); return true;
      case OP_DIVIDE:
        if (!a[1].isConst() || a[1].c == 0) return false;
        if (!a[0].isConst()) {
          r = std::move(a[0]);
          scale(r, 1 / a[1].c);
          return true;
        }
        break;  // a number: as the evaluator rounds it
      case OP_POWER:
        if (a[1].isConst() && !a[0].isConst()) {
          if (a[1].c == 1) { r = std::move(a[0]); return true; }
          if (a[1].c == 2) return multiply(a[0], a[0], r);
          return false;
        }
        break;
      default: break;
    }
    // A function of numbers: the value the evaluator gives, taken as exact.
    std::vector<double> x;
    for (const Poly& p : a) {
      if (!p.isConst()) return false;
      x.push_back(p.c.convert_to<double>());
    }
    double v = 0.0;
    if (evalOp(op, x.data(), static_cast<int>(x.size()), v) != QORDA_OK || !std::isfinite(v)) return false;
    r = Poly{};
    r.c = Rational(v);
    return true;
  }
};

// The parts (objective -1, rows 0..) that read a column d moves, expanded.
struct Parts {
  std::vector<int> index;
  std::vector<Poly> poly;
};

bool reads(const RowParts& r, const std::vector<char>& moves) {
  for (int j : r.cols)
    if (moves[static_cast<size_t>(j)]) return true;
  for (const QTerm& t : r.quad)
    if (moves[static_cast<size_t>(t.a)] || moves[static_cast<size_t>(t.b)]) return true;
  for (int j : r.nlCols)
    if (moves[static_cast<size_t>(j)]) return true;
  return false;
}

bool expandParts(const Model& m, const std::vector<char>& moves, Parts& out) {
  size_t terms = 0;
  Expander ex(m, terms);
  for (int i = -1; i < m.nCons; ++i) {
    if (i >= 0 && m.rowType[static_cast<size_t>(i)] == 'N') continue;
    const RowParts& r = i < 0 ? m.objective : m.rows[static_cast<size_t>(i)];
    if (!reads(r, moves)) continue;
    if (r.nonlinear) return false;
    Poly p;
    const bool ok = i < 0 ? ex.run(m.objBegin, m.objLength, p)
                          : ex.run(m.rowBegin[static_cast<size_t>(i)], m.rowLength[static_cast<size_t>(i)], p);
    if (!ok) return false;
    out.index.push_back(i);
    out.poly.push_back(std::move(p));
  }
  return true;
}

// Per column a of the part's quadratic form, its Hessian row (up to the factor 2 of
// the diagonal, immaterial to a product of 0), as a map over columns.
std::map<int, std::map<int, Rational>> hessianRows(const Poly& p) {
  std::map<int, std::map<int, Rational>> rows;
  for (const auto& [ab, v] : p.quad) {
    if (v == 0) continue;
    if (ab.first == ab.second) {
      rows[ab.first][ab.first] += 2 * v;
    } else {
      rows[ab.first][ab.second] += v;
      rows[ab.second][ab.first] += v;
    }
  }
  return rows;
}

Rational rateOf(const Poly& p, const std::vector<Rational>& e) {
  Rational r = 0;
  for (const auto& [j, v] : p.lin) r += v * e[static_cast<size_t>(j)];
  return r;
}

// The dense rows (over the moving columns, by position pos) the exact direction must
// lie on: every Hessian row, each row d leaves at a rate of rounding size or on its
// wrong side, and each finite bound d steps toward or steps tiny at.
std::vector<std::vector<Rational>> rowsOn(const Model& m, const Parts& parts, const std::vector<double>& d,
                                          const std::vector<int>& pos, size_t width) {
  std::vector<std::vector<Rational>> on;
  auto dense = [&](const std::map<int, Rational>& terms) {
    std::vector<Rational> row(width);
    bool any = false;
    for (const auto& [j, v] : terms)
      if (pos[static_cast<size_t>(j)] >= 0 && v != 0) row[static_cast<size_t>(pos[static_cast<size_t>(j)])] = v, any = true;
    if (any) on.push_back(std::move(row));
  };
  for (size_t k = 0; k < parts.index.size(); ++k) {
    for (const auto& [a, row] : hessianRows(parts.poly[k])) dense(row);
    const int i = parts.index[k];
    if (i < 0) continue;
    double rate = 0.0, size = 0.0;
    for (const auto& [j, v] : parts.poly[k].lin) {
      const double t = v.convert_to<double>() * d[static_cast<size_t>(j)];
      rate += t;
      size += std::fabs(t);
    }
    const char type = m.rowType[static_cast<size_t>(i)];
    if (type == 'E' || std::fabs(rate) <= kOnShare * size || (type == 'L') == (rate > 0.0)) dense(parts.poly[k].lin);
  }
  double most = 0.0;
  for (double v : d) most = std::max(most, std::fabs(v));
  for (int j = 0; j < m.nVars; ++j) {
    const double v = d[static_cast<size_t>(j)];
    if (pos[static_cast<size_t>(j)] < 0) continue;
    const bool tiny = std::fabs(v) <= kTinyShare * most;
    if ((!isInf(m.upper[j]) && (v > 0.0 || tiny)) || (!isInf(m.lower[j]) && (v < 0.0 || tiny)))
      dense({{j, Rational(1)}});
  }
  return on;
}

// Gauss-Jordan elimination of the rows (over the columns cols): each pivot taken, a
// continuous column before an integer one (so integer steps stay free, whole as d has
// them), where the row's entry times the column's step is largest; with zerosFirst a
// column d leaves at 0 comes first (a step of rounding size that d's polish set to 0
// may be what makes the exact direction flat). The exact direction keeps d's free
// coordinates, its pivot ones solved for. False when it comes out 0.
bool exactDirection(const Model& m, std::vector<std::vector<Rational>> rows, const std::vector<int>& cols,
                    const std::vector<double>& d, bool zerosFirst, std::vector<Rational>& e) {
  const size_t w = cols.size();
  std::vector<std::vector<Rational>> basis;
  std::vector<size_t> pivot;
  for (std::vector<Rational>& row : rows) {
    for (size_t b = 0; b < basis.size(); ++b)
      if (const Rational f = row[pivot[b]]; f != 0)
        for (size_t q = 0; q < w; ++q) row[q] -= f * basis[b][q];
    size_t best = w;
    double bestSize = -1.0;
    int bestRank = 3;  // 0 a continuous column at 0 (zerosFirst), 1 continuous, 2 integer
    for (size_t q = 0; q < w; ++q) {
      if (row[q] == 0) continue;
      const double step = d[static_cast<size_t>(cols[q])];
      const int rank = isIntegerType(m.varType[cols[q]]) ? 2 : (zerosFirst && step == 0.0 ? 0 : 1);
      const double size = std::fabs(row[q].convert_to<double>() * (rank == 0 ? 1.0 : step));
      if (rank < bestRank || (rank == bestRank && size > bestSize)) best = q, bestSize = size, bestRank = rank;
    }
    if (best == w) continue;
    const Rational p = row[best];
    for (Rational& v : row) v /= p;
    for (size_t b = 0; b < basis.size(); ++b)
      if (const Rational f = basis[b][best]; f != 0)
        for (size_t q = 0; q < w; ++q) basis[b][q] -= f * row[q];
    basis.push_back(std::move(row));
    pivot.push_back(best);
  }
  e.assign(static_cast<size_t>(m.nVars), Rational(0));
  std::vector<char> isPivot(w, 0);
  for (size_t p : pivot) isPivot[p] = 1;
  bool moves = false;
  for (size_t q = 0; q < w; ++q)
    if (!isPivot[q]) {
      e[static_cast<size_t>(cols[q])] = Rational(d[static_cast<size_t>(cols[q])]);
      moves = true;
    }
  if (!moves) return false;
  for (size_t b = 0; b < basis.size(); ++b) {
    Rational v = 0;
    for (size_t q = 0; q < w; ++q)
      if (!isPivot[q] && basis[b][q] != 0) v -= basis[b][q] * e[static_cast<size_t>(cols[q])];
    e[static_cast<size_t>(cols[pivot[b]])] = v;
  }
  return true;
}

// Whether d moves every integer column by a whole number: the ray is then one through
// whole points, and the exact one must move them by the same steps.
bool wholeSteps(const Model& m, const std::vector<double>& d) {
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j]) && d[static_cast<size_t>(j)] != std::floor(d[static_cast<size_t>(j)])) return false;
  return true;
}

// Whether e keeps the model exactly (see exactFlatRay): every part of parts flat along
// it and each row's rate of its sign, bounds kept, objective falling, and when d's
// integer steps are whole, e's the same.
bool keepsExactly(const Model& m, const Parts& parts, const std::vector<double>& d, const std::vector<Rational>& e) {
  const bool whole = wholeSteps(m, d);
  for (int j = 0; j < m.nVars; ++j) {
    const Rational& v = e[static_cast<size_t>(j)];
    if ((v > 0 && !isInf(m.upper[j])) || (v < 0 && !isInf(m.lower[j]))) return false;
    if (whole && isIntegerType(m.varType[j]) && v != Rational(d[static_cast<size_t>(j)])) return false;
  }
  bool falls = false;
  for (size_t k = 0; k < parts.index.size(); ++k) {
    for (const auto& [a, row] : hessianRows(parts.poly[k])) {
      Rational hv = 0;
      for (const auto& [b, v] : row) hv += v * e[static_cast<size_t>(b)];
      if (hv != 0) return false;
    }
    const Rational rate = rateOf(parts.poly[k], e);
    const int i = parts.index[k];
    if (i < 0) {
      falls = m.objSense * rate < 0;
      continue;
    }
    const char type = m.rowType[static_cast<size_t>(i)];
    if ((type == 'L' || type == 'E') && rate > 0) return false;
    if ((type == 'G' || type == 'E') && rate < 0) return false;
  }
  return falls;
}

// Columns past which no direction is sought in exact arithmetic.
constexpr int kMaxExactColumns = 60;

// A basis of the exact null space of rows (dense over w columns), by Gauss-Jordan
// elimination: one vector per column without a pivot, 1 there.
std::vector<std::vector<Rational>> nullSpace(std::vector<std::vector<Rational>> rows, size_t w) {
  std::vector<std::vector<Rational>> basis;
  std::vector<size_t> pivot;
  for (std::vector<Rational>& row : rows) {
    for (size_t b = 0; b < basis.size(); ++b)
      if (const Rational f = row[pivot[b]]; f != 0)
        for (size_t q = 0; q < w; ++q) row[q] -= f * basis[b][q];
    size_t p = 0;
    while (p < w && row[p] == 0) ++p;
    if (p == w) continue;
    const Rational lead = row[p];
    for (Rational& v : row) v /= lead;
    for (std::vector<Rational>& other : basis)
      if (const Rational f = other[p]; f != 0)
        for (size_t q = 0; q < w; ++q) other[q] -= f * row[q];
    basis.push_back(std::move(row));
    pivot.push_back(p);
  }
  std::vector<char> isPivot(w, 0);
  for (size_t p : pivot) isPivot[p] = 1;
  std::vector<std::vector<Rational>> out;
  for (size_t f = 0; f < w; ++f) {
    if (isPivot[f]) continue;
    std::vector<Rational> v(w);
    v[f] = 1;
    for (size_t b = 0; b < basis.size(); ++b) v[pivot[b]] = -basis[b][f];
    out.push_back(std::move(v));
  }
  return out;
}

// The direction LP over the null vectors' coordinates: every row's rate and every
// finite bound's step as exact rows (a rate that is exactly 0 is left out, not read as
// rounding), the objective's rate (minimisation sense) as its aim.
gop::rays::DirectionLp exactLp(const Model& m, const Parts& parts, const std::vector<std::vector<Rational>>& null) {
  gop::rays::DirectionLp lp;
  const size_t k = null.size();
  lp.moving.assign(k, 1);
  lp.way.assign(k, 0);
  auto along = [&](auto&& coefOf) {
    gop::rays::Terms t;
    for (size_t v = 0; v < k; ++v)
      if (Rational r = coefOf(null[v]); r != 0) t.emplace_back(static_cast<int>(v), std::move(r));
    return t;
  };
  for (size_t p = 0; p < parts.index.size(); ++p) {
    const Poly& poly = parts.poly[p];
    gop::rays::Terms t = along([&](const std::vector<Rational>& e) { return rateOf(poly, e); });
    const int i = parts.index[p];
    if (i < 0) {
      for (auto& [v, r] : t) r *= m.objSense;
      lp.objective = std::move(t);
    } else if (!t.empty()) {
      lp.rows.push_back({std::move(t), m.rowType[static_cast<size_t>(i)]});
    }
  }
  for (int j = 0; j < m.nVars; ++j) {
    if (isInf(m.lower[j]) && isInf(m.upper[j])) continue;
    gop::rays::Terms t = along([&](const std::vector<Rational>& e) { return e[static_cast<size_t>(j)]; });
    const char type = isInf(m.lower[j]) ? 'L' : (isInf(m.upper[j]) ? 'G' : 'E');
    if (!t.empty()) lp.rows.push_back({std::move(t), type});
  }
  return lp;
}

// Adds to the moving columns the free continuous columns d leaves at 0 that a part's
// quadratic form reads beside a moving one: the exact direction may have to move them
// by what d's rounding left out.
void widen(const Model& m, const Parts& parts, std::vector<char>& moves) {
  std::vector<char> add(moves.size(), 0);
  for (const Poly& p : parts.poly)
    for (const auto& [ab, v] : p.quad)
      if (moves[static_cast<size_t>(ab.first)] || moves[static_cast<size_t>(ab.second)])
        add[static_cast<size_t>(ab.first)] = add[static_cast<size_t>(ab.second)] = 1;
  for (int j = 0; j < m.nVars; ++j)
    if (add[static_cast<size_t>(j)] && !isIntegerType(m.varType[j]) && isInf(m.lower[j]) && isInf(m.upper[j]))
      moves[static_cast<size_t>(j)] = 1;
}

}  // namespace

ExactRay exactFlatRay(const Model& m, const std::vector<double>& d) {
  if (d.size() != static_cast<size_t>(m.nVars)) return ExactRay::kTooLarge;
  std::vector<char> moves(d.size(), 0);
  for (size_t j = 0; j < d.size(); ++j) {
    if (!std::isfinite(d[j])) return ExactRay::kNone;
    moves[j] = d[j] != 0.0;
  }
  Parts parts;
  if (!expandParts(m, moves, parts)) return ExactRay::kTooLarge;
  widen(m, parts, moves);
  Parts wide;
  if (!expandParts(m, moves, wide)) return ExactRay::kTooLarge;
  std::vector<int> pos(d.size(), -1), cols;
  for (size_t j = 0; j < d.size(); ++j)
    if (moves[j]) pos[j] = static_cast<int>(cols.size()), cols.push_back(static_cast<int>(j));
  if (cols.empty()) return ExactRay::kNone;
  const std::vector<std::vector<Rational>> on = rowsOn(m, wide, d, pos, cols.size());
  const double w = static_cast<double>(cols.size());
  if (static_cast<double>(on.size()) * w * w > kMaxWork) return ExactRay::kTooLarge;
  for (const bool zerosFirst : {false, true}) {
    std::vector<Rational> e;
    if (exactDirection(m, on, cols, d, zerosFirst, e) && keepsExactly(m, wide, d, e)) return ExactRay::kProven;
  }
  return ExactRay::kNone;
}

ExactRay exactRayDirection(const Model& m, std::vector<double>& d) {
  if (m.nVars > kMaxExactColumns || m.nVars <= 0) return ExactRay::kTooLarge;
  const size_t n = static_cast<size_t>(m.nVars);
  Parts parts;
  if (!expandParts(m, std::vector<char>(n, 1), parts)) return ExactRay::kTooLarge;
  std::vector<std::vector<Rational>> hessian;
  for (const Poly& p : parts.poly)
    for (const auto& [a, row] : hessianRows(p)) {
      std::vector<Rational> dense(n);
      for (const auto& [b, v] : row) dense[static_cast<size_t>(b)] = v;
      hessian.push_back(std::move(dense));
    }
  if (static_cast<double>(hessian.size()) * static_cast<double>(n * n) > kMaxWork) return ExactRay::kTooLarge;
  const std::vector<std::vector<Rational>> null = nullSpace(std::move(hessian), n);
  if (null.empty()) return ExactRay::kNone;
  const gop::rays::DirectionLp lp = exactLp(m, parts, null);
  if (lp.objective.empty()) return ExactRay::kNone;
  // Solved exactly: a floating solve scales each row to a largest entry of 1 and takes a
  // fall of 1e-14 of the objective's coefficients (columns of sizes 1e-6 to 1e6 along a
  // ray of six squares' null space) for rounding, and its answer, read back as a
  // rational direction, misses the rows it lies on by their rounding.
  std::vector<Rational> z;
  Rational fall;
  if (solveDirectionLpExactly(lp, z, fall) != ExactLp::kSolved) return ExactRay::kTooLarge;
  if (!(fall < 0)) return ExactRay::kNone;
  std::vector<Rational> e(n);
  for (size_t v = 0; v < null.size(); ++v)
    if (z[v] != 0)
      for (size_t j = 0; j < n; ++j) e[j] += z[v] * null[v][j];
  std::vector<double> out(n);
  for (size_t j = 0; j < n; ++j) out[j] = e[j].convert_to<double>();
  if (!keepsExactly(m, parts, out, e)) return ExactRay::kNone;
  d = std::move(out);
  return ExactRay::kProven;
}

}  // namespace qorda
