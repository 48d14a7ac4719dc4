// A semidefinite optimum claimed at the least value of its quadratic objective. A fit
// written as squares, MIN = 1E6 * (M21 - 0.3)^2 or a nearest correlation matrix, has its
// optimum at 0 wherever its target lies in the cone; the solver reaches it only to its
// tolerance in scaled units, and its terms (1e6 M21^2 against 6e5 M21 and 9e4) hide a
// point 1.1e-5 off, whose objective 1.3e-4 passed as the optimum 0 beside terms of 1e6.
// A Newton step on the objective from the solver's point lands on its least value, a
// bound on every point of the box: where the rows and the matrices hold there, the claim
// is proven, with its multipliers 0. A claim near 0 that no such step proves is held to
// the rounding of its objective's value and slope, not of the terms that cancel.
#include "sdp_claim_centre.h"

#include <algorithm>
#include <cmath>

#include "row_written.h"
#include "sdp_bound_box.h"
#include "sdp_build.h"
#include "sdp_claim_bound.h"
#include "sdp_claim_repair.h"
#include "sdp_dense.h"
#include "sdp_pool.h"
#include "sdp_polish.h"

namespace qorda {
namespace {

using Sum = long double;

// The step is tried only where the point's objective lies above its least value by no
// more than this share of its rounding's measure there (roundingSize: its value and its
// slope times each column's size): where its terms cancel, or it lies at its floor.
constexpr double kCancelShare = 1e-3;
// Two Newton steps: the second takes the first's rounding.
constexpr int kNewtonSteps = 2;
// The conjugate gradients stop when their residual is this share of the right side, or
// after this many rounds (past the columns' count, with a floor for rounding).
constexpr double kSolvedShare = 1e-14;
constexpr int kExtraRounds = 20;
constexpr int kMostRounds = 2000;
// A slope left at the landed point within this share of the terms it sums is rounding.
constexpr double kSlopeRounding = 1e-12;
// What a claim at the least value may lie above it: the rounding of the objective's
// evaluation against its terms there (a few units in the last place).
constexpr double kEvaluationRounding = 1e-15;
// A row's miss within this share of its terms is rounding.
constexpr double kRowRounding = 1e-13;
// A claim near 0: within kRoundingShare of the objective's rounding at its point (its
// value and its slope times each column's size), when both it and its bound lie within
// kNearZero of that.
constexpr double kRoundingShare = 1e-10;
constexpr double kNearZero = 1e-7;

// The objective in the minimising sense, F = s f, over the columns its quadratic part
// holds and the box leaves free (compact indices): those the step moves; and the free
// columns it only costs, each held at the bound its cost falls to (a matrix's diagonal
// entry at least 0).
struct Form {
  std::vector<int> cols;              // compact index -> column
  std::vector<int> at;                // column -> compact index, -1 outside
  struct Term { int a, b; Sum coef; };  // compact indices, coefficient times s
  std::vector<Term> terms;
  struct Held { int col; double floor; Sum cost; };
  std::vector<Held> held;
};

// The box with each matrix's diagonal entries at least 0, narrowed by the linear rows:
// it holds every point of the model. False when the rows leave it empty.
bool floorsOf(const Model& m, std::vector<double>& lo, std::vector<double>& up) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.r[e] == row.c[e] && up[row.cols[e]] >= 0.0) lo[row.cols[e]] = std::max(lo[row.cols[e]], 0.0);
  }
  return rowImpliedBox(m, lo, up);
}

// False when F has no least value over the box that the step can reach: a nonlinear
// part, or a cost on a free column outside the quadratic part toward an open side.
bool formOf(const Model& m, const std::vector<double>& lo, const std::vector<double>& up, Form& form) {
  const RowParts& f = m.objective;
  if (f.nonlinear) return false;
  const auto free = [&](int j) { return lo[j] < up[j]; };
  form.at.assign(m.nVars, -1);
  for (const QTerm& q : f.quad)
    for (const int j : {q.a, q.b})
      if (free(j) && form.at[j] < 0) {
        form.at[j] = static_cast<int>(form.cols.size());
        form.cols.push_back(j);
      }
  std::vector<double> cost(m.nVars, 0.0);
  bool costed = false;
  for (size_t k = 0; k < f.cols.size(); ++k)
    if (free(f.cols[k]) && form.at[f.cols[k]] < 0 && f.coefs[k] != 0.0) {
      cost[f.cols[k]] += m.objSense * f.coefs[k];
      costed = true;
    }
  std::vector<double> floorLo = lo, floorUp = up;
  if (costed && !floorsOf(m, floorLo, floorUp)) return false;
  for (int j = 0; j < m.nVars; ++j) {
    if (cost[j] == 0.0) continue;
    const double floor = cost[j] > 0.0 ? floorLo[j] : floorUp[j];
    if (isInf(floor) || floor < lo[j] || floor > up[j]) return false;
    form.held.push_back({j, floor, cost[j]});
  }
  for (const QTerm& q : f.quad)
    if (form.at[q.a] >= 0 && form.at[q.b] >= 0)
      form.terms.push_back({form.at[q.a], form.at[q.b], static_cast<Sum>(m.objSense) * q.coef});
  return !form.cols.empty() || !form.held.empty();
}

// F's slope at x per column, and the size of the terms each slope sums.
void slopeAt(const Model& m, const std::vector<double>& x, std::vector<Sum>& g, std::vector<double>& size) {
  const RowParts& f = m.objective;
  const Sum s = m.objSense;
  g.assign(x.size(), 0);
  size.assign(x.size(), 0.0);
  for (size_t k = 0; k < f.cols.size(); ++k) {
    g[f.cols[k]] += s * f.coefs[k];
    size[f.cols[k]] += std::fabs(f.coefs[k]);
  }
  for (const QTerm& q : f.quad) {
    const Sum a = s * q.coef * x[q.b], b = s * q.coef * x[q.a];
    g[q.a] += a;
    g[q.b] += b;
    size[q.a] += std::fabs(static_cast<double>(a));
    size[q.b] += std::fabs(static_cast<double>(b));
  }
}

// F's value at x and the size of its terms.
Sum formValue(const Model& m, const std::vector<double>& x, double& terms) {
  const RowParts& f = m.objective;
  Sum v = f.constant;
  terms = std::fabs(f.constant);
  for (size_t k = 0; k < f.cols.size(); ++k) {
    const Sum t = static_cast<Sum>(f.coefs[k]) * x[f.cols[k]];
    v += t;
    terms += std::fabs(static_cast<double>(t));
  }
  for (const QTerm& q : f.quad) {
    const Sum t = static_cast<Sum>(q.coef) * x[q.a] * x[q.b];
    v += t;
    terms += std::fabs(static_cast<double>(t));
  }
  return m.objSense * v;
}

// What F's rounding at x is measured against: its value, and its slope times each
// column's size (sizes, at least the column's value; 1 where neither gives one).
double roundingSize(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes) {
  std::vector<Sum> g;
  std::vector<double> slopeSize;
  slopeAt(m, x, g, slopeSize);
  double terms = 0.0;
  double rounding = std::fabs(static_cast<double>(formValue(m, x, terms)));
  for (size_t j = 0; j < x.size(); ++j) {
    if (g[j] == 0) continue;
    double s = std::max(sizes[j], std::fabs(x[j]));
    if (!(s > 0.0) || !std::isfinite(s)) s = 1.0;
    rounding += std::fabs(static_cast<double>(g[j])) * s;
  }
  return rounding;
}

// K v, K the Hessian of F on the form's columns.
std::vector<Sum> hessianTimes(const Form& form, const std::vector<Sum>& v) {
  std::vector<Sum> out(v.size(), 0);
  for (const Form::Term& t : form.terms) {
    out[t.a] += t.coef * v[t.b];
    out[t.b] += t.coef * v[t.a];
  }
  return out;
}

Sum dot(const std::vector<Sum>& a, const std::vector<Sum>& b) {
  Sum s = 0;
  for (size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
  return s;
}

// u with K u = g (compact), by conjugate gradients preconditioned by K's diagonal; the
// cost of a round is the form's terms. False when K is not positive semidefinite along
// a direction they take, or they do not reach g to kSolvedShare.
bool solveForm(const Form& form, const std::vector<Sum>& g, std::vector<Sum>& u) {
  const size_t n = g.size();
  std::vector<Sum> diag(n, 0);
  for (const Form::Term& t : form.terms)
    if (t.a == t.b) diag[t.a] += 2 * t.coef;
  u.assign(n, 0);
  std::vector<Sum> r = g, z(n), p(n);
  const Sum goal = kSolvedShare * std::sqrt(dot(g, g));
  for (size_t k = 0; k < n; ++k) z[k] = diag[k] > 0 ? r[k] / diag[k] : r[k];
  p = z;
  Sum rz = dot(r, z);
  const int rounds = std::min<int>(kMostRounds, static_cast<int>(n) + kExtraRounds);
  for (int round = 0; round < rounds; ++round) {
    if (std::sqrt(dot(r, r)) <= goal) return true;
    const std::vector<Sum> q = hessianTimes(form, p);
    const Sum pq = dot(p, q);
    if (!(pq > 0)) return false;
    const Sum alpha = rz / pq;
    for (size_t k = 0; k < n; ++k) {
      u[k] += alpha * p[k];
      r[k] -= alpha * q[k];
    }
    for (size_t k = 0; k < n; ++k) z[k] = diag[k] > 0 ? r[k] / diag[k] : r[k];
    const Sum next = dot(r, z);
    const Sum beta = next / rz;
    rz = next;
    for (size_t k = 0; k < n; ++k) p[k] = z[k] + beta * p[k];
  }
  return std::sqrt(dot(r, r)) <= goal;
}

// How far F at x lies above its least value over the form's columns (the others held):
// half of g'K^-1 g for its slope g there. A slope the form cannot take (its linear part
// along a flat direction) counts only as rounding (kSlopeRounding of its terms), as 0.
// False when neither holds.
bool fallToLeast(const Model& m, const Form& form, const std::vector<double>& x, Sum& fall,
                 std::vector<Sum>* step = nullptr) {
  std::vector<Sum> full, g(form.cols.size()), u;
  std::vector<double> size;
  slopeAt(m, x, full, size);
  for (size_t k = 0; k < form.cols.size(); ++k) g[k] = full[form.cols[k]];
  if (solveForm(form, g, u)) {
    fall = dot(g, u) / 2;
    if (step) *step = std::move(u);
    return fall >= 0;
  }
  for (size_t k = 0; k < form.cols.size(); ++k)
    if (std::fabs(static_cast<double>(g[k])) > kSlopeRounding * size[form.cols[k]]) return false;
  fall = 0;
  if (step) step->assign(form.cols.size(), 0);
  return true;
}

// A semidefinite matrix with a diagonal entry at 0 has that row and column at 0: each
// entry there that its box lets be 0 is set so (a costed diagonal entry held at its
// floor 0 beside an entry the solver left at 1e-7, which is no point of the cone).
void clearZeroDiagonals(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                        std::vector<double>& x) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    std::vector<char> zero(row.n, 0);
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (row.r[e] == row.c[e] && x[row.cols[e]] == 0.0) zero[row.r[e]] = 1;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      const int j = row.cols[e];
      if ((zero[row.r[e]] || zero[row.c[e]]) && lo[j] <= 0.0 && up[j] >= 0.0) x[j] = 0.0;
    }
  }
}

// The largest miss of a row other than a matrix at x, against the size of its own terms
// there and its constant.
double rowsMiss(const Model& m, const std::vector<double>& x) {
  double worst = 0.0;
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N' || posdRowOf(m, i)) continue;
    const RowParts& r = m.rows[i];
    Sum v = r.constant;
    double size = std::fabs(r.constant);
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const Sum term = static_cast<Sum>(r.coefs[k]) * x[r.cols[k]];
      v += term;
      size += std::fabs(static_cast<double>(term));
    }
    for (const QTerm& q : r.quad) {
      const Sum term = static_cast<Sum>(q.coef) * x[q.a] * x[q.b];
      v += term;
      size += std::fabs(static_cast<double>(term));
    }
    const double miss = static_cast<double>(std::max<Sum>({0, t == 'L' ? 0 : -v, t == 'G' ? 0 : v}));
    if (miss > 0.0) worst = std::max(worst, size > 0.0 ? miss / size : INFINITY);
  }
  return worst;
}

// Each costed column at the least value (in its cost's direction) that the linear rows
// leave it with the other columns where x has them, within its floor and its box: the
// rows' own bound at the point, where the box's floor narrowed by them is widened by
// their rounding.
void holdAtFloors(const Model& m, const Form& form, const std::vector<double>& lo,
                  const std::vector<double>& up, std::vector<double>& x) {
  std::vector<int> heldAt(m.nVars, -1);
  for (size_t h = 0; h < form.held.size(); ++h) heldAt[form.held[h].col] = static_cast<int>(h);
  std::vector<double> value(form.held.size());
  for (size_t h = 0; h < form.held.size(); ++h) value[h] = form.held[h].floor;
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    const char t = m.rowType[i];
    if (t == 'N' || !r.quad.empty() || r.nonlinear || posdRowOf(m, i)) continue;
    for (size_t k = 0; k < r.cols.size(); ++k) {
      const int h = heldAt[r.cols[k]];
      if (h < 0 || r.coefs[k] == 0.0) continue;
      Sum rest = r.constant;
      for (size_t l = 0; l < r.cols.size(); ++l)
        if (l != k) rest += static_cast<Sum>(r.coefs[l]) * x[r.cols[l]];
      const double v = static_cast<double>(-rest / r.coefs[k]);
      // rest + a v is at least 0 ('G'), at most 0 ('L'): a bound on the column's side.
      const bool below = (t == 'G') == (r.coefs[k] > 0.0);  // the row bounds it from below
      const bool rising = form.held[h].cost > 0;
      if (t == 'E' || below == rising)
        value[h] = rising ? std::max(value[h], v) : std::min(value[h], v);
    }
  }
  for (size_t h = 0; h < form.held.size(); ++h) {
    const int j = form.held[h].col;
    x[j] = std::clamp(value[h], lo[j], std::max(lo[j], up[j]));
  }
}

// What F falls by at x when its costed columns go to their floors.
Sum heldFall(const Form& form, const std::vector<double>& x) {
  Sum fall = 0;
  for (const Form::Held& h : form.held) fall += h.cost * (static_cast<Sum>(x[h.col]) - h.floor);
  return fall;
}

// The objective as the model wrote it at x, where its list reads so and agrees with the
// analysed parts to their rounding (the parts of 1E13 * (X - 0.3)^2 round to 1e-4).
double writtenObjective(const Model& m, const std::vector<double>& x, double parts, double terms) {
  WrittenValue w;
  if (m.objLength <= 0 || m.code.size() < static_cast<size_t>(m.objBegin + m.objLength) ||
      !writtenValue(m.code.data() + m.objBegin, m.objLength, m.numbers, x, w) || !std::isfinite(w.value))
    return parts;
  return std::fabs(w.value - parts) <= 1e3 * kEvaluationRounding * terms ? w.value : parts;
}

// Whether every 2 x 2 principal minor of each matrix at x holds: X_ij^2 <= X_ii X_jj to
// rounding. The own-diagonal test floors a small diagonal entry at a share of the
// largest, which let a landing hold X22 = 0 beside X21 = 1000 and X11 = 4.9e10 (MIN X22
// with X21 held: an infimum no point attains).
bool minorsHold(const Model& m, const std::vector<double>& x) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    const size_t n = static_cast<size_t>(row.n);
    const std::vector<double> a = denseAt(row, x);
    for (size_t r = 0; r < n; ++r)
      for (size_t c = 0; c < r; ++c) {
        const double d = std::max(a[r * n + r], 0.0) * std::max(a[c * n + c], 0.0);
        if (a[r * n + c] * a[r * n + c] > d * (1.0 + 1e-9) + 1e-300) return false;
      }
  }
  return true;
}

// x, from the run's point out.x: its costed columns at their floors and its squares at
// their least value (two Newton steps), repaired in the model's units. False when the
// point's objective lies farther above that least value than where its terms cancel, or
// the landed point does not hold what a claim's point must, or breaks its rows more
// than the run's point did beyond rounding (a diagonal entry held at 0 beside a row
// that the run held with it at 5e-9 would leave that row off by as much).
bool landAtLeast(const Model& m, const Form& form, const std::vector<double>& lo,
                 const std::vector<double>& up, const std::vector<double>& sizes,
                 const std::vector<double>& point, std::vector<double>& x) {
  x = point;
  const Sum held = heldFall(form, x);
  const double reach = kCancelShare * roundingSize(m, point, sizes);
  for (int round = 0; round < kNewtonSteps; ++round) {
    Sum fall = 0;
    std::vector<Sum> u;
    if (!fallToLeast(m, form, x, fall, &u)) return false;
    if (round == 0 && !(held + fall <= reach)) return false;
    for (size_t k = 0; k < form.cols.size(); ++k) x[form.cols[k]] -= static_cast<double>(u[k]);
  }
  holdAtFloors(m, form, lo, up, x);
  clearZeroDiagonals(m, lo, up, x);
  repairClaimPoint(m, lo, up, x, true);
  return claimPointHolds(m, x, sizes) && matricesHeldOwn(m, x) && minorsHold(m, x) &&
         rowsMiss(m, x) <= std::max(rowsMiss(m, point), kRowRounding);
}

// The bound (minimising sense) that proves a claim of F's value at the landed point x:
// the least value over the box, or where the rows narrow that box only to their
// rounding (Z >= 1 - M11, M11 = 1), the bound the run's multipliers prove at x (pricing,
// when given); each within the claim's share of the value, or the rounding of its
// evaluation against its terms. NaN when neither proves it.
double landedBound(const Model& m, const Form& form, const std::vector<double>& lo,
                   const std::vector<double>& up, const std::vector<double>& sizes,
                   const std::vector<double>& x, const SdpPricing* pricing) {
  Sum fall = 0;
  double terms = 0.0;
  const double value = static_cast<double>(formValue(m, x, terms));
  if (!fallToLeast(m, form, x, fall)) return std::nan("");
  fall += heldFall(form, x);
  const auto proves = [&](double b) {
    const double tol = std::max(kClaimShare * std::max(std::fabs(value), std::fabs(b)), kEvaluationRounding * terms);
    return std::isfinite(b) && std::fabs(value - b) <= tol;
  };
  const double least = value - static_cast<double>(fall);
  if (proves(least)) return least;
  if (!pricing) return std::nan("");
  const SdpPricing at = pricingAtPoint(m, *pricing, x);
  const double priced = optimumPriced(m, at, sizes) ? claimBound(m, at, lo, up) : std::nan("");
  return proves(priced) ? priced : std::nan("");
}

}  // namespace

bool claimAtCentre(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   const std::vector<double>& sizes, NlpOutcome& out, const SdpPricing* pricing) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (out.x.size() != n || lo.size() != n || up.size() != n || sizes.size() != n) return false;
  Form form;
  std::vector<double> x;
  if (!formOf(m, lo, up, form) || !landAtLeast(m, form, lo, up, sizes, out.x, x)) return false;
  const double bound = landedBound(m, form, lo, up, sizes, x, pricing);
  if (!std::isfinite(bound)) return false;
  double terms = 0.0;
  const double value = static_cast<double>(formValue(m, x, terms));
  // At the squares' least value, multipliers of 0 are the optimum's own; a column held
  // at a floor the cone gives (a diagonal entry at 0) is priced by the run's multipliers.
  const int iterations = out.iterations;
  if (form.held.empty()) {
    pointAnswer(m, std::move(x), out);
  } else {
    out.x = std::move(x);
    refreshPoint(m, out);
  }
  out.objective = writtenObjective(m, out.x, out.objective, terms);
  const double own = m.objSense * out.objective;
  out.bound = std::min(bound - value + own, own);
  out.iterations = iterations;
  out.rc = QORDA_OK;
  out.status = QORDA_STATUS_OPTIMAL;
  out.feasible = true;
  return true;
}

bool claimWithinRounding(const Model& m, const NlpOutcome& out, const std::vector<double>& sizes) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (!std::isfinite(out.bound) || out.x.size() != n || sizes.size() != n) return true;
  double terms = 0.0;
  const double f = static_cast<double>(formValue(m, out.x, terms));
  const double size = std::max(std::fabs(f), std::fabs(out.bound));
  const double miss = std::fabs(f - out.bound);
  if (miss <= kClaimShare * size) return true;
  const double rounding = roundingSize(m, out.x, sizes);
  return size <= kNearZero * rounding && miss <= kRoundingShare * rounding;
}

}  // namespace qorda
