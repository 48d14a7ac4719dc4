// The last check of a claimed optimum of a nonlinear model. The local solver holds its
// rows to absolute tolerances, and a row whose terms are small beside them passes while
// it is broken by a large share of itself: a box of lengths 1E-3 kept W * D <= 4.69E-5
// only to 3e-6 of its side and lay 2e-3 off its maximum, a cone row held in squared
// units broke by the whole of its 1e-8 of terms and bought an objective 7e-5 below its
// least value, and a return row of size 0.08 broken by 1e-7 of itself bought a variance
// below its minimum. Each row is measured here against its own terms and side.
#include "claim_rows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "eval.h"
#include "exact_sum.h"
#include "flat_stop.h"
#include "gop_own_terms.h"

namespace qorda {
namespace {

// The share of its own size a moved point must hold each row to (its rounding), the
// Newton steps taken, and the most rows and columns a move is tried for.
constexpr double kHeldShare = 1e-12;
// The share a moved point must reach at least.
constexpr double kMovedShare = 1e-10;
constexpr int kNewtonSteps = 8;
// A claim stands at a moved point whose objective moved by no more than this share; a
// local one by the second (the local solver's own point is that far off a vertex it
// stops beside: x ln x at 0.97 held a sum row to 3e-8, the move to it 1.7e-7 of the
// value; a cone apex moved by 1.5e-4 of it).
constexpr double kClaimObjectiveShare = 1e-7;
constexpr double kLocalObjectiveShare = 1e-6;
// A point no move holds keeps its claim within this share of each row's own size.
constexpr double kUnmovedShare = 1e-8;
constexpr std::size_t kMoveRows = 400;
// Rows within this share of their own size of their side count as active: they are
// kept where they are while the missed ones are met.
constexpr double kActiveShare = 1e-6;
// A pivot of the unit-diagonal system at or below this is a row that repeats others.
constexpr long double kRepeatPivot = 1e-15L;
// A column this close (share of its size, at least 1e-300) to a bound stays there.
constexpr double kAtBoundShare = 1e-12;

// A row's value (its side moved into it: <= 0 for 'L', >= 0 for 'G') at x, its own size
// (the magnitudes of its terms and side) and, when grad is given, its gradient.
struct RowAt {
  double value = 0.0, size = 0.0;
  bool ok = false;
};

double colAt(const std::vector<double>& x, int j) { return x[static_cast<std::size_t>(j)]; }

RowAt rowPartsAt(const RowParts& r, const std::vector<double>& x, std::vector<double>* grad) {
  ExactSum sum;
  sum.add(r.constant);
  for (std::size_t t = 0; t < r.cols.size(); ++t) {
    sum.addProduct(r.coefs[t], colAt(x, r.cols[t]));
    if (grad) (*grad)[static_cast<std::size_t>(r.cols[t])] += r.coefs[t];
  }
  for (const QTerm& q : r.quad) {
    sum.addProduct(q.coef * colAt(x, q.a), colAt(x, q.b));
    if (grad) {
      (*grad)[static_cast<std::size_t>(q.a)] += q.coef * colAt(x, q.b);
      (*grad)[static_cast<std::size_t>(q.b)] += q.coef * colAt(x, q.a);
    }
  }
  return RowAt{sum.value(), sum.size(), std::isfinite(sum.value())};
}

// A general nonlinear row through its instruction list: its size is that of its
// linear parts and side plus the magnitude of the rest of its value.
RowAt rowListAt(const Model& m, int i, const std::vector<double>& x, std::vector<double>* grad) {
  Tape tape;
  if (tape.record(m.code.data() + m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)],
                  m.numbers, x.data(), userOf(m), false) != 0)
    return RowAt{};
  const double v = tape.value();
  if (!std::isfinite(v)) return RowAt{};
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  RowParts plain;
  plain.constant = r.constant;
  plain.cols = r.cols;
  plain.coefs = r.coefs;
  plain.quad = r.quad;
  const RowAt parts = rowPartsAt(plain, x, nullptr);
  if (grad) {
    tape.gradient(1.0, grad->data());
    if (!std::all_of(grad->begin(), grad->end(), [](double g) { return std::isfinite(g); })) return RowAt{};
  }
  return RowAt{v, parts.size + std::fabs(v - parts.value), true};
}

// The columns of a quadratic row that occur in it only as squares (the distance D of
// ( X - PX)^2 + ( Y - PY)^2 <= D^2), with their coefficients.
std::vector<std::pair<int, double>> pureSquares(const RowParts& r) {
  std::vector<std::pair<int, double>> squares;
  for (const QTerm& q : r.quad) {
    if (q.a != q.b) continue;
    const int j = q.a;
    const bool alone = std::none_of(r.cols.begin(), r.cols.end(), [j](int c) { return c == j; }) &&
                       std::none_of(r.quad.begin(), r.quad.end(), [j](const QTerm& o) { return o.a != o.b && (o.a == j || o.b == j); });
    if (alone) squares.emplace_back(j, q.coef);
  }
  return squares;
}

// A quadratic row with columns that occur only as squares, read through its instruction
// list as written: multiplied out, a cone row about a point far from 0 has terms of that
// point's size squared, and a miss of the whole of its squares (1e-8 at its apex) hides in
// their rounding. Its size is the magnitude of the squares and of the rest as written.
RowAt rowAsWritten(const Model& m, int i, const std::vector<double>& x, const RowAt& parts) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  const auto squares = pureSquares(r);
  if (squares.empty() || m.rowLength[static_cast<std::size_t>(i)] <= 0) return parts;
  Tape tape;
  if (tape.record(m.code.data() + m.rowBegin[static_cast<std::size_t>(i)], m.rowLength[static_cast<std::size_t>(i)],
                  m.numbers, x.data(), userOf(m), false) != 0 || !std::isfinite(tape.value()))
    return parts;
  double square = 0.0, magnitude = 0.0;
  for (const auto& [j, c] : squares) {
    square += c * colAt(x, j) * colAt(x, j);
    magnitude += std::fabs(c * colAt(x, j) * colAt(x, j));
  }
  const double v = tape.value(), size = std::fabs(v - square) + magnitude;
  return size < parts.size ? RowAt{v, size, true} : parts;
}

RowAt rowAt(const Model& m, int i, const std::vector<double>& x, std::vector<double>* grad) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  if (r.nonlinear) return rowListAt(m, i, x, grad);
  const RowAt parts = rowPartsAt(r, x, grad);
  return r.quad.empty() || !parts.ok ? parts : rowAsWritten(m, i, x, parts);
}

// The rest of row i (as written) beside its pure square in column j, where it has one.
bool restBesideSquare(const Model& m, int i, int j, const std::vector<double>& x, double& a, double& c) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  for (const auto& [k, coef] : pureSquares(r)) {
    if (k != j) continue;
    std::vector<double> at = x;
    at[static_cast<std::size_t>(j)] = 0.0;
    const RowAt rest = rowAsWritten(m, i, at, rowPartsAt(r, at, nullptr));
    if (!rest.ok) return false;
    a = coef;
    c = rest.value;
    return true;
  }
  return false;
}

// How far the row's value lies outside its sense (0 when it holds).
double missOf(char type, double v) {
  return std::max((type == 'L' || type == 'E') ? v : 0.0, (type == 'G' || type == 'E') ? -v : 0.0);
}

bool rowMissed(char type, const RowAt& r, double share) { return !r.ok || missOf(type, r.value) > share * r.size; }

// The rows a move holds at 0: the missed ones, the equations and the active inequalities.
std::vector<int> rowsToMeet(const Model& m, const std::vector<double>& x) {
  std::vector<int> rows;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t == 'N') continue;
    const RowAt r = rowAt(m, i, x, nullptr);
    if (t == 'E' || rowMissed(t, r, kHeldShare) || std::fabs(r.value) <= kActiveShare * r.size) rows.push_back(i);
  }
  return rows;
}

// Whether every general nonlinear row misses at moved by no more than at x (and its
// rounding). Their own size at a point is no measure (at the cusp of (1 - X1)^3 - X2 >= 0
// every term is 0), so the claim is held by the linear and quadratic rows; a move for
// those must not break these.
bool generalRowsNoWorse(const Model& m, const std::vector<double>& x, const std::vector<double>& moved) {
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t == 'N' || !m.rows[static_cast<std::size_t>(i)].nonlinear) continue;
    const RowAt before = rowAt(m, i, x, nullptr), after = rowAt(m, i, moved, nullptr);
    if (!after.ok) return false;
    const double was = before.ok ? missOf(t, before.value) : 0.0;
    if (missOf(t, after.value) > was + kHeldShare * std::max(before.size, after.size)) return false;
  }
  return true;
}

bool atBound(double v, double lo, double up) {
  const double near = std::max(kAtBoundShare * std::fabs(v), 1e-300);
  return lo >= up || (!isInf(lo) && v - lo <= near) || (!isInf(up) && up - v <= near);
}

// Solves the symmetric positive semidefinite system a z = b (k x k, row-major) by
// elimination with diagonal pivots, on the system scaled to a unit diagonal: a row whose
// columns may move only a little (a column near 0 beside outputs of 100) has a diagonal
// far below the others', and judged against the largest one it was dropped as a repeat
// and never met. A pivot of rounding's size in the scaled system (a row that repeats
// others) leaves its unknown at 0. False when nothing is solved.
bool solveSemidefinite(std::vector<long double>& a, std::vector<long double>& b, std::size_t k) {
  std::vector<long double> scale(k, 0.0L);
  bool any = false;
  for (std::size_t i = 0; i < k; ++i)
    if (a[i * k + i] > 0.0L) scale[i] = 1.0L / std::sqrt(a[i * k + i]), any = true;
  if (!any) return false;
  for (std::size_t i = 0; i < k; ++i) {
    b[i] *= scale[i];
    for (std::size_t j = 0; j < k; ++j) a[i * k + j] *= scale[i] * scale[j];
  }
  std::vector<bool> dropped(k, false);
  for (std::size_t p = 0; p < k; ++p) {
    const long double d = a[p * k + p];
    if (!(d > kRepeatPivot)) {
      dropped[p] = true;
      continue;
    }
    for (std::size_t i = p + 1; i < k; ++i) {
      const long double f = a[i * k + p] / d;
      if (f == 0.0L) continue;
      for (std::size_t j = p; j < k; ++j) a[i * k + j] -= f * a[p * k + j];
      b[i] -= f * b[p];
    }
  }
  for (std::size_t p = k; p-- > 0;) {
    if (dropped[p]) {
      b[p] = 0.0L;
      continue;
    }
    long double s = b[p];
    for (std::size_t j = p + 1; j < k; ++j) s -= a[p * k + j] * b[j];
    b[p] = s / a[p * k + p];
  }
  for (std::size_t i = 0; i < k; ++i) b[i] *= scale[i];
  return true;
}

// One Newton step onto rows (value 0 each) of least length weighted by the columns'
// sizes; false when no step can be formed.
bool newtonOntoRows(const Model& m, const std::vector<int>& rows, const std::vector<double>& lo,
                    const std::vector<double>& up, std::vector<double>& x) {
  const std::size_t n = x.size(), k = rows.size();
  double largest = 0.0;
  for (const double v : x) largest = std::max(largest, std::fabs(v));
  std::vector<long double> weight(n, 0.0L);
  for (std::size_t j = 0; j < n; ++j)
    if (!atBound(x[j], lo[j], up[j])) {
      const long double w = std::fabs(x[j]) + 1e-6 * largest + 1e-300;
      weight[j] = w * w;
    }
  std::vector<std::vector<double>> grads(k, std::vector<double>(n, 0.0));
  std::vector<long double> rhs(k, 0.0L), a(k * k, 0.0L);
  for (std::size_t r = 0; r < k; ++r) {
    const RowAt at = rowAt(m, rows[r], x, &grads[r]);
    if (!at.ok) return false;
    rhs[r] = -static_cast<long double>(at.value);
  }
  for (std::size_t r = 0; r < k; ++r)
    for (std::size_t s = 0; s <= r; ++s) {
      long double sum = 0.0L;
      for (std::size_t j = 0; j < n; ++j)
        if (weight[j] != 0.0L && grads[r][j] != 0.0 && grads[s][j] != 0.0)
          sum += weight[j] * grads[r][j] * static_cast<long double>(grads[s][j]);
      a[r * k + s] = a[s * k + r] = sum;
    }
  if (!solveSemidefinite(a, rhs, k)) return false;
  for (std::size_t j = 0; j < n; ++j) {
    if (weight[j] == 0.0L) continue;
    long double step = 0.0L;
    for (std::size_t r = 0; r < k; ++r) step += grads[r][j] * rhs[r];
    x[j] = static_cast<double>(static_cast<long double>(x[j]) + weight[j] * step);
    x[j] = std::min(std::max(x[j], lo[j]), up[j]);
  }
  return true;
}

// The objective (the model's sense) at x; false where it has no value.
bool objectiveValue(const Model& m, const std::vector<double>& x, double& value);

// The rows x misses by more than share of their own sizes.
int missedRows(const Model& m, const std::vector<double>& x, double share);

// Row i (linear or quadratic) as a quadratic a t^2 + b t + c in its column j, the others
// held at x.
void rowInColumn(const RowParts& r, int j, const std::vector<double>& x, double& a, double& b, double& c) {
  ExactSum rest;
  rest.add(r.constant);
  a = b = 0.0;
  for (std::size_t t = 0; t < r.cols.size(); ++t)
    if (r.cols[t] == j) b += r.coefs[t];
    else rest.addProduct(r.coefs[t], colAt(x, r.cols[t]));
  for (const QTerm& q : r.quad) {
    if (q.a == j && q.b == j) a += q.coef;
    else if (q.a == j) b += q.coef * colAt(x, q.b);
    else if (q.b == j) b += q.coef * colAt(x, q.a);
    else rest.addProduct(q.coef * colAt(x, q.a), colAt(x, q.b));
  }
  c = rest.value();
}

// The roots of a t^2 + b t + c = 0 (none, one or two), computed without cancellation.
std::vector<double> rootsOf(double a, double b, double c) {
  if (a == 0.0) return b != 0.0 ? std::vector<double>{-c / b} : std::vector<double>{};
  const long double disc = static_cast<long double>(b) * b - 4.0L * a * c;
  if (disc < 0.0L) return {};
  const long double q = -0.5L * (b + (b < 0.0 ? -1.0L : 1.0L) * std::sqrt(disc));
  std::vector<double> roots{static_cast<double>(q / a)};
  if (q != 0.0L) roots.push_back(static_cast<double>(c / q));
  return roots;
}

// Whether column j occurs in a row other than i.
bool inOtherRow(const Model& m, int i, int j) {
  for (int k = 0; k < m.nCons; ++k) {
    if (k == i || m.rowType[static_cast<std::size_t>(k)] == 'N') continue;
    const RowParts& r = m.rows[static_cast<std::size_t>(k)];
    if (std::find(r.cols.begin(), r.cols.end(), j) != r.cols.end() ||
        std::find(r.nlCols.begin(), r.nlCols.end(), j) != r.nlCols.end() ||
        std::any_of(r.quad.begin(), r.quad.end(), [j](const QTerm& q) { return q.a == j || q.b == j; }))
      return true;
  }
  return false;
}

// A missed linear or quadratic row met by moving one of its columns that no other row
// reads (a distance column at the apex of its cone, whose row's gradient vanishes there,
// is raised to the distance; a shared column moved to another root of the row walks the
// point away): of those whose move meets the row, the one that leaves the objective
// least (minimisation sense). False when none does.
bool columnOntoRow(const Model& m, int i, const std::vector<double>& lo, const std::vector<double>& up,
                   std::vector<double>& x) {
  const RowParts& r = m.rows[static_cast<std::size_t>(i)];
  if (r.nonlinear) return false;
  std::vector<int> cols = r.cols;
  for (const QTerm& q : r.quad) cols.insert(cols.end(), {q.a, q.b});
  std::sort(cols.begin(), cols.end());
  cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
  bool found = false;
  double best = 0.0;
  std::vector<double> chosen;
  for (const int j : cols) {
    if (inOtherRow(m, i, j)) continue;
    double a = 0.0, b = 0.0, c = 0.0;
    if (!restBesideSquare(m, i, j, x, a, c)) rowInColumn(r, j, x, a, b, c);
    const std::size_t k = static_cast<std::size_t>(j);
    for (const double t : rootsOf(a, b, c)) {
      if (!std::isfinite(t) || t < lo[k] || t > up[k]) continue;
      std::vector<double> at = x;
      at[k] = t;
      double f = 0.0;
      if (rowMissed(m.rowType[static_cast<std::size_t>(i)], rowAt(m, i, at, nullptr), kMovedShare) ||
          missedRows(m, at, kMovedShare) >= missedRows(m, x, kMovedShare) || !objectiveValue(m, at, f))
        continue;
      f *= m.objSense;
      if (!found || f < best) {
        found = true;
        best = f;
        chosen = std::move(at);
      }
    }
  }
  if (found) x = std::move(chosen);
  return found;
}

bool objectiveValue(const Model& m, const std::vector<double>& x, double& value) {
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) != 0) return false;
  value = tape.value();
  return std::isfinite(value);
}

bool claims(int status) { return status == QORDA_STATUS_OPTIMAL || status == QORDA_STATUS_LOCAL_OPT; }

// Whether the claim stands at the moved point x of objective f (the model's sense),
// the stored claim having been of objective before.
bool claimStandsAt(const Model& m, const std::vector<double>& x, double f, double before) {
  const double share = m.sol.lpStatus == QORDA_STATUS_OPTIMAL ? kClaimObjectiveShare : kLocalObjectiveShare;
  // The objective's coefficients count as terms of columns of size 1: at a cone's apex,
  // where every term is 0, a move of 1e-9 onto it is no change of the claim.
  const RowParts& obj = m.objective;
  double terms = std::max(std::fabs(f), std::fabs(before));
  for (std::size_t k = 0; k < obj.cols.size(); ++k) terms = std::max(terms, std::fabs(obj.coefs[k]) * (1.0 + std::fabs(colAt(x, obj.cols[k]))));
  for (const QTerm& q : obj.quad) terms = std::max(terms, std::fabs(q.coef) * (1.0 + std::fabs(colAt(x, q.a) * colAt(x, q.b))));
  if (std::fabs(f - before) <= share * terms) return true;
  if (m.convexity != 1 || !modelQuadratic(m) || m.sol.y.size() != static_cast<std::size_t>(m.nCons)) return false;
  double bound = 0.0, size = 0.0;
  if (!lagrangianBound(m, x, m.sol.y, bound, size)) return false;
  const double g = m.objSense * f;
  return std::fabs(g - bound) <= kClaimObjectiveShare * std::max(std::fabs(g), std::fabs(bound));
}

}  // namespace

namespace {

int missedRows(const Model& m, const std::vector<double>& x, double share) {
  int missed = 0;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t != 'N' && !m.rows[static_cast<std::size_t>(i)].nonlinear && rowMissed(t, rowAt(m, i, x, nullptr), share))
      ++missed;
  }
  return missed;
}

}  // namespace

int rowMissedInOwnUnits(const Model& m, const std::vector<double>& x, double share) {
  if (x.size() != static_cast<std::size_t>(m.nVars)) return 0;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[static_cast<std::size_t>(i)];
    if (t != 'N' && !m.rows[static_cast<std::size_t>(i)].nonlinear && rowMissed(t, rowAt(m, i, x, nullptr), share))
      return i;
  }
  return -1;
}

bool pointOntoRows(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   std::vector<double>& x) {
  if (x.size() != static_cast<std::size_t>(m.nVars) || lo.size() != x.size() || up.size() != x.size()) return false;
  std::vector<double> at = x;
  for (int step = 0; step < kNewtonSteps; ++step) {
    if (rowMissedInOwnUnits(m, at, kHeldShare) < 0) break;
    const std::vector<int> rows = rowsToMeet(m, at);
    if (rows.empty() || rows.size() > kMoveRows || !newtonOntoRows(m, rows, lo, up, at)) break;
  }
  // Where Newton steps leave a row missed (its gradient vanishes at the point), one
  // column at a time, from the first point.
  if (rowMissedInOwnUnits(m, at, kMovedShare) >= 0) {
    at = x;
    for (int row = rowMissedInOwnUnits(m, at, kMovedShare), tries = 0; row >= 0 && tries < m.nCons;
         row = rowMissedInOwnUnits(m, at, kMovedShare), ++tries)
      if (!columnOntoRow(m, row, lo, up, at)) return false;
    if (rowMissedInOwnUnits(m, at, kMovedShare) >= 0) return false;
  }
  if (!generalRowsNoWorse(m, x, at)) return false;
  x = std::move(at);
  return true;
}

namespace {

// A convex quadratic model's moved point polished on its active rows and bounds (the
// move meets the rows, not the optimum along them): true when the polished point holds
// every row and meets its multipliers' bound, x and f (the model's sense) then it and
// the stored duals and reduced costs those of the polish.
bool polishedOptimum(Model& m, std::vector<double>& x, double& f) {
  if (m.convexity != 1 || !modelQuadratic(m)) return false;
  const std::size_t n = static_cast<std::size_t>(m.nVars), rows = static_cast<std::size_t>(m.nCons);
  std::vector<double> p = x, y = m.sol.y, d = m.sol.d;
  if (y.size() != rows) y.assign(rows, 0.0);
  if (d.size() != n) d.assign(n, 0.0);
  double value = 0.0, bound = 0.0, size = 0.0;
  if (!polishActiveSet(m, m.lower, m.upper, p, y, d) || rowMissedInOwnUnits(m, p, kMovedShare) >= 0 ||
      !objectiveValue(m, p, value))
    return false;
  for (std::size_t j = 0; j < n; ++j)
    if (!(p[j] >= m.lower[j] && p[j] <= m.upper[j])) return false;
  if (!lagrangianBound(m, p, y, bound, size)) return false;
  const double g = m.objSense * value;
  if (!(g - bound <= kClaimObjectiveShare * std::max(std::fabs(g), std::fabs(bound)) &&
        bound - g <= 1e-12 * std::max(std::fabs(g), std::fabs(bound))))
    return false;
  x = std::move(p);
  f = value;
  m.sol.y = std::move(y);
  m.sol.d = std::move(d);
  return true;
}

}  // namespace

namespace {

// The share of its own terms a nonlinear row may miss by at a reported point.
constexpr double kNonlinearOwnShare = 1e-6;
// The run in rows of size 1 still stops on the local solver's absolute tests: an
// objective below this has no digit they proved (min T over a cubic row of 2e-12 ended
// "solved" at T = 1.8e-10), and its point is reported as a point only.
constexpr double kProvedObjectiveSize = 1e-6;

// An internal parameter held at a value while this lives.
struct ParamKept {
  ParamKept(Model& m, int id, double value) : m_(m), saved_(m.params) { m.params[id] = ParamValue{false, 0, value}; }
  ~ParamKept() { m_.params = std::move(saved_); }
  ParamKept(const ParamKept&) = delete;
  ParamKept& operator=(const ParamKept&) = delete;
  Model& m_;
  ParamMap saved_;
};

// Whether a run's point holds every row in its own units: nonlinear rows within a share
// of their terms, linear and quadratic ones as a claim holds them.
bool holdsOwnRows(const Model& m, const NlpOutcome& o) {
  return o.feasible && o.x.size() == static_cast<std::size_t>(m.nVars) &&
         gop::nonlinearRowMissedInOwnTerms(m, o.x, kNonlinearOwnShare) < 0 &&
         rowMissedInOwnUnits(m, o.x, kClaimRowShare) < 0;
}

}  // namespace

int holdNonlinearRowsInOwnTerms(Model& m, int& status, int rc) {
  Solution& s = m.sol;
  if (!m.loaded || modelLinear(m) || !s.haveLp || s.haveMip ||
      !(claims(s.lpStatus) || s.lpStatus == QORDA_STATUS_FEASIBLE) ||
      s.x.size() != static_cast<std::size_t>(m.nVars) ||
      gop::nonlinearRowMissedInOwnTerms(m, s.x, kNonlinearOwnShare) < 0)
    return rc;
  // The local solver held the row to its absolute tolerance, past the row's own size: it
  // runs again from the point with every row scaled to a size of 1.
  NlpOutcome again;
  {
    ParamKept toOne(m, kParRowsToOne, 1.0);
    solveLocal(m, m.lower, m.upper, s.x, m.convexity == 1, again);
  }
  const bool settled = solvedStatus(again.status) && holdsOwnRows(m, again);
  FlatStop why = FlatStop::kRowOffOwnTerms;
  if (settled) {
    // A stronger claim than the first run's only where the model is proven convex.
    if (again.status == QORDA_STATUS_OPTIMAL && s.lpStatus != QORDA_STATUS_OPTIMAL && m.convexity != 1)
      again.status = QORDA_STATUS_LOCAL_OPT;
    if (!(std::fabs(again.objective) >= kProvedObjectiveSize)) {
      again.status = QORDA_STATUS_FEASIBLE;
      why = FlatStop::kTinyObjective;
    }
    again.iterations += s.barrierIters;
    storeLp(m, again);
  } else if (claims(s.lpStatus)) {
    s.lpStatus = m.progress.status = QORDA_STATUS_FEASIBLE;
  }
  if (claims(status) || status == QORDA_STATUS_FEASIBLE) status = s.lpStatus;
  // A point left feasible says why rather than ending silently.
  if (rc == QORDA_OK && status == QORDA_STATUS_FEASIBLE) return flatStopped(m, why);
  return rc;
}

void holdClaimInOwnUnits(Model& m, int& status) {
  Solution& s = m.sol;
  if (!m.loaded || modelLinear(m) || !s.haveLp || !claims(s.lpStatus) ||
      s.x.size() != static_cast<std::size_t>(m.nVars) || rowMissedInOwnUnits(m, s.x, kClaimRowShare) < 0)
    return;
  std::vector<double> x = s.x;
  double f = 0.0;
  const bool moved = pointOntoRows(m, m.lower, m.upper, x) && objectiveValue(m, x, f);
  const double before = s.lpObjective;
  // A point no move holds keeps its claim only where it misses its rows by their rounding.
  if (!moved && rowMissedInOwnUnits(m, s.x, kUnmovedShare) < 0) return;
  const bool polished = moved && polishedOptimum(m, x, f);
  if (moved) {
    double objective = f;
    measurePoint(m, x, s.slack, s.lpInfeas, objective);
    s.x = std::move(x);
    s.lpObjective = f;
  }
  if (!polished && (!moved || !claimStandsAt(m, s.x, f, before))) s.lpStatus = QORDA_STATUS_FEASIBLE;
  m.progress.status = s.lpStatus;
  m.progress.objective = s.lpObjective;
  m.progress.infeas = s.lpInfeas;
  if (claims(status)) status = s.lpStatus;
}

}  // namespace qorda
