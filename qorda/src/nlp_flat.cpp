// The flat rays of a convex quadratic model: objective and rows linear or convex
// quadratic in their sense. Such a model, feasible, is unbounded exactly when some
// direction d has H d = 0 (H the objective's Hessian, positive semidefinite), leaves
// every quadratic row's form flat too (Q d = 0), keeps every row and bound (the rows'
// linear parts' rates within their recession cones, d of the sign the finite bounds
// allow) and lowers the objective's linear part (c d < 0); else its infimum is attained
// (Frank and Wolfe; with convex quadratic rows too, as for convex polynomials). The
// directions flat for every part are spanned by the eigenvectors of the sum of the
// parts' Hessians whose eigenvalues are 0 but for rounding (LAPACK); the direction LP
// over their coordinates (Clp) proposes d, and d counts only when the model's own
// numbers confirm it: each quadratic form, each row's rate and the bounds within
// rounding, and the objective's own list falling at the rate c d along it. Rounded
// products leave a square of a sum, (a x - b)^2, no exact null direction and a linear
// part whose large terms cancel along it: a test of H d = 0 and of c d against those
// terms' size, in the LP itself, missed a fall of 0.0078 per unit.
#include "nlp_flat.h"
#include "nlp_flat_exact.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

#include "near_fraction.h"

#include "gop_ray_exact.h"
#include "minlp_whole_steps.h"
#include "nlp.h"
#include "sparse_psd.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);
extern "C" void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);

namespace qorda {

namespace {

using gop::rays::DirectionLp;
using gop::rays::Rational;
using gop::rays::RateRow;
using gop::rays::Terms;

// Quadratic columns past this many are not decomposed (a dense eigenproblem), unless
// their Hessian's diagonal or its sparse factor shows it definite.
constexpr int kMaxQuadColumns = 3000;
// An eigenvalue of the Hessian scaled to a unit diagonal within this share of the
// largest counts as 0. Each scaled entry errs by a few units of rounding, so rounding
// leaves a null direction an eigenvalue near 1e-15 (the square of a sum expanded); a
// degree-7 polynomial fit on t = 0..20 has 2e-10 of the largest, and is definite.
constexpr double kFlatShare = 1e-11;
// A ray's step within this share of its largest is taken as 0 when its integer steps
// stand in no simple ratios (see wholeFlatDirection).
constexpr double kBlurredShare = 1e-4;
// A direction's entry below this share of its largest is rounding, taken as 0.
constexpr double kZeroShare = 1e-12;
// A row's rate within this share of the sizes of the terms it sums is 0.
constexpr double kRateShare = 1e-9;
// A row's rate along a null vector within this share of the products it sums is left
// out of the direction LP: a null vector is exact only to rounding over the gap to the
// next eigenvalue (1e-8 beside a square of weight 2e-8), and polish() then puts the
// LP's direction exactly on such a row, or the direction fails its check.
constexpr double kLpRateShare = 1e-7;
// Units of rounding of its terms' sizes the objective's list may curve along d by (a
// form written out term by term rounds at that size): the falls checked stop where
// that could bend them by a hundredth.
constexpr double kFormUnits = 64.0;
// Units of rounding of its terms' sizes the quadratic form along d, summed with every
// rounding kept, may show and still be flat: what each coefficient's expansion left.
// 1e-15 (x + y)^2 beside (x - y)^2 curves the ray (1, 1) back at 1.25e14, by 4.5 units,
// far past the falls checked, and so is no flat ray.
constexpr double kCurveUnits = 4.0;
// The objective's rate along d must be below minus this share of its terms' sizes
// (products rounded once each).
constexpr double kFallShare = 1e-13;
// Units of rounding the LP's fall must pass to count (see fallsPastRounding).
constexpr double kRoundingUnits = 8.0;
// Falls of the objective's list checked along d, times max(1, |f(base)|): each within a
// tenth of the rate's prediction.
constexpr double kFalls[] = {1.0, 1e3, 1e6};
// Units of rounding of the objective at base a fall must pass to be seen in its list.
constexpr double kSeenUnits = 1e6;

// The sign that makes a quadratic part convex: the objective's sense, +1 for a '<='
// row, -1 for a '>=' row; 0 for a row with no requirement, 2 for an equality row (its
// quadratic part has no convex side).
int convexSign(const Model& m, int i) {
  if (i < 0) return m.objSense;
  switch (m.rowType[static_cast<size_t>(i)]) {
    case 'L': return 1;
    case 'G': return -1;
    case 'N': return 0;
    default: return 2;
  }
}

const RowParts& partOf(const Model& m, int i) {
  return i < 0 ? m.objective : m.rows[static_cast<size_t>(i)];
}

// The columns the quadratic parts of the objective and the rows read, in order, and the
// sum of their Hessians over them (dense), each turned convex by its sign and scaled to
// a largest entry of 1: a direction is flat for every part exactly when it is flat for
// the sum, since each is positive semidefinite. False for a quadratic equality row.
struct Hessian {
  std::vector<int> cols;
  std::vector<double> h;      // column-major n x n, scaled to a unit diagonal; empty when dominant
  std::vector<double> scale;  // per column, 1 / sqrt of its diagonal entry (1 for a 0 entry)
  bool dominant = false;  // shown positive definite by its diagonal or a sparse factor, h not formed
};

// The largest |coefficient| of a part's quadratic terms (0 when it has none usable).
double largestQuad(const RowParts& part) {
  double most = 0.0;
  for (const QTerm& t : part.quad) most = std::max(most, std::fabs(t.coef));
  return std::isfinite(most) ? most : 0.0;
}

// Whether the summed Hessian's diagonal passes, in every row, the sum of that row's
// other entries by more than kFlatShare of the largest row sum: by Gershgorin's circles
// it is then positive definite (no flat direction), read from the terms without forming
// the matrix. Each term counts with its own size, so terms that cancel make it fail,
// never pass, wrongly.
bool dominantDiagonal(const Model& m, const std::vector<int>& place, size_t n) {
  std::vector<double> diag(n, 0.0), off(n, 0.0);
  for (int i = -1; i < m.nCons; ++i) {
    const int sign = convexSign(m, i);
    const double most = sign == 0 ? 0.0 : largestQuad(partOf(m, i));
    if (!(most > 0.0)) continue;
    for (const QTerm& t : partOf(m, i).quad) {
      const size_t a = static_cast<size_t>(place[static_cast<size_t>(t.a)]);
      const size_t b = static_cast<size_t>(place[static_cast<size_t>(t.b)]);
      const double v = sign * t.coef / most;
      if (a == b) {
        diag[a] += 2.0 * v;
      } else {
        off[a] += std::fabs(v);
        off[b] += std::fabs(v);
      }
    }
  }
  double bound = 0.0;
  for (size_t c = 0; c < diag.size(); ++c) bound = std::max(bound, std::fabs(diag[c]) + off[c]);
  for (size_t c = 0; c < diag.size(); ++c)
    if (!(diag[c] - off[c] > kFlatShare * bound)) return false;
  return true;
}

// Scales H to a unit diagonal (D H D, D the columns' scales): its flat directions are D
// times those of the scaled matrix, and columns of far different sizes (the powers t^k
// of a polynomial fit, H's diagonal spanning 1e-18 to 1) no longer make a definite
// Hessian's smallest eigenvalue look like rounding beside its largest.
void equilibrate(Hessian& hs) {
  const size_t n = hs.cols.size();
  hs.scale.assign(n, 1.0);
  for (size_t c = 0; c < n; ++c)
    if (const double v = hs.h[c * n + c]; v > 0.0) hs.scale[c] = 1.0 / std::sqrt(v);
  for (size_t c = 0; c < n; ++c)
    for (size_t r = 0; r < n; ++r) hs.h[c * n + r] *= hs.scale[c] * hs.scale[r];
}

// Whether the summed Hessian, scaled as equilibrate scales it, less kFlatShare times a
// bound on its largest eigenvalue has a Cholesky factor, from its terms by a sparse
// factorization (no n x n matrix): then no direction is flat.
bool sparseDefinite(const Model& m, const std::vector<int>& place, size_t n) {
  std::vector<QTerm> terms;
  std::vector<double> diag(n, 0.0);
  for (int i = -1; i < m.nCons; ++i) {
    const int sign = convexSign(m, i);
    const double most = sign == 0 ? 0.0 : largestQuad(partOf(m, i));
    if (!(most > 0.0)) continue;
    for (const QTerm& t : partOf(m, i).quad) {
      const int a = place[static_cast<size_t>(t.a)], b = place[static_cast<size_t>(t.b)];
      terms.push_back({a, b, sign * t.coef / most});
      if (a == b) diag[static_cast<size_t>(a)] += 2.0 * sign * t.coef / most;
    }
  }
  std::vector<double> scale(diag.size(), 1.0), rowSum(diag.size(), 0.0);
  for (size_t c = 0; c < diag.size(); ++c)
    if (diag[c] > 0.0) scale[c] = 1.0 / std::sqrt(diag[c]);
  for (QTerm& t : terms) {
    const size_t a = static_cast<size_t>(t.a), b = static_cast<size_t>(t.b);
    t.coef *= scale[a] * scale[b];
    rowSum[a] += std::fabs(a == b ? 2.0 * t.coef : t.coef);
    if (a != b) rowSum[b] += std::fabs(t.coef);
  }
  const double bound = *std::max_element(rowSum.begin(), rowSum.end());
  return factorsWithShift(terms, -kFlatShare * bound);
}

// Whether the one part with quadratic terms was shown positive definite, with a margin
// past kFlatShare, by the convexity proof that kept its form (a dense x'Vx of 160,000
// terms: its factor there spares the dense one here).
bool definiteByProof(const Model& m) {
  int part = -2;
  for (int i = -1; i < m.nCons; ++i) {
    if (convexSign(m, i) == 0 || partOf(m, i).quad.empty()) continue;
    if (part != -2) return false;
    part = i;
  }
  const int sign = part == -2 ? 0 : convexSign(m, part);
  return (sign == 1 || sign == -1) && definiteFormKnown(partOf(m, part).quad, sign);
}

bool hessianOf(const Model& m, Hessian& out) {
  // The columns of the quadratic parts in ascending order, each with its place: marked
  // in one pass and read by a table, not a tree (a dense x'Vx has 160,000 terms).
  std::vector<char> seen(static_cast<size_t>(m.nVars), 0);
  for (int i = -1; i < m.nCons; ++i) {
    if (convexSign(m, i) == 0) continue;
    if (convexSign(m, i) == 2 && !partOf(m, i).quad.empty()) return false;
    for (const QTerm& t : partOf(m, i).quad) seen[static_cast<size_t>(t.a)] = seen[static_cast<size_t>(t.b)] = 1;
  }
  std::vector<int> place(seen.size(), -1);
  for (int j = 0; j < m.nVars; ++j) {
    if (!seen[static_cast<size_t>(j)]) continue;
    place[static_cast<size_t>(j)] = static_cast<int>(out.cols.size());
    out.cols.push_back(j);
  }
  const size_t n = out.cols.size();
  out.scale.assign(n, 1.0);
  out.dominant = dominantDiagonal(m, place, n) || definiteByProof(m);
  if (out.dominant) return true;
  if (n > static_cast<size_t>(kMaxQuadColumns)) return out.dominant = sparseDefinite(m, place, n);
  out.h.assign(n * n, 0.0);
  for (int i = -1; i < m.nCons; ++i) {
    const int sign = convexSign(m, i);
    if (sign == 0) continue;
    double most = 0.0;
    for (const QTerm& t : partOf(m, i).quad) most = std::max(most, std::fabs(t.coef));
    if (!(most > 0.0) || !std::isfinite(most)) continue;
    for (const QTerm& t : partOf(m, i).quad) {
      const size_t a = static_cast<size_t>(place[static_cast<size_t>(t.a)]);
      const size_t b = static_cast<size_t>(place[static_cast<size_t>(t.b)]);
      const double v = sign * t.coef / most;
      if (a == b) {
        out.h[a * n + a] += 2.0 * v;
      } else {
        out.h[a * n + b] += v;
        out.h[b * n + a] += v;
      }
    }
  }
  equilibrate(out);
  return true;
}

// Whether H less kFlatShare times a bound on its largest eigenvalue (the largest
// absolute row sum) has a Cholesky factor: H then has no flat direction, shown far
// more cheaply than by its eigenvectors.
bool definite(const Hessian& hs) {
  int n = static_cast<int>(hs.cols.size()), info = 0;
  const size_t ns = hs.cols.size();
  double bound = 0.0;
  for (size_t c = 0; c < ns; ++c) {
    double sum = 0.0;
    for (size_t r = 0; r < ns; ++r) sum += std::fabs(hs.h[c * ns + r]);
    bound = std::max(bound, sum);
  }
  std::vector<double> a = hs.h;
  for (size_t c = 0; c < ns; ++c) a[c * ns + c] -= kFlatShare * bound;
  dpotrf_("L", &n, a.data(), &n, &info);
  return info == 0;
}

}  // namespace

bool symmetricEigen(int n, std::vector<double>& a, std::vector<double>& w) {
  w.assign(static_cast<size_t>(n), 0.0);
  int lwork = -1, info = 0;
  double query = 0.0;
  dsyev_("V", "U", &n, a.data(), &n, w.data(), &query, &lwork, &info);
  if (info != 0) return false;
  lwork = std::max(3 * n, static_cast<int>(query));
  std::vector<double> work(static_cast<size_t>(lwork));
  dsyev_("V", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  return info == 0;
}

namespace {

// The null directions of H as the columns of basis (n x k, column-major). False when
// LAPACK fails.
bool nullBasis(Hessian& hs, std::vector<double>& basis, int& k) {
  k = 0;
  if (hs.dominant || definite(hs)) return true;
  const int n = static_cast<int>(hs.cols.size());
  std::vector<double> w;
  if (!symmetricEigen(n, hs.h, w)) return false;
  const double flat = kFlatShare * std::max(0.0, w.back());
  k = 0;
  while (k < n && w[static_cast<size_t>(k)] <= flat) ++k;  // ascending
  basis.assign(hs.h.begin(), hs.h.begin() + static_cast<std::ptrdiff_t>(k) * n);
  for (size_t e = 0; e < basis.size(); ++e) basis[e] *= hs.scale[e % hs.cols.size()];
  return true;
}

// The LP's variables: the k null coordinates first, then every column outside the
// quadratic part that may move along a ray. A model column's step is a combination
// of them.
struct Coordinates {
  int k = 0;
  size_t n = 0;              // quadratic columns
  std::vector<int> quadAt;   // per model column, its place in the quadratic part or -1
  std::vector<int> freeVar;  // per model column outside it, its LP variable or -1
  const std::vector<double>* basis = nullptr;
  const std::vector<double>* scale = nullptr;  // per quadratic column (see equilibrate)
  int count() const {
    return k + static_cast<int>(std::count_if(freeVar.begin(), freeVar.end(), [](int v) { return v >= 0; }));
  }
  // Per null vector, its largest entry with the columns at a unit diagonal.
  std::vector<double> largest;
  // Null vector v's entry in quadratic column q.
  double entry(int v, size_t q) const { return (*basis)[static_cast<size_t>(v) * n + q]; }
};

// What a row's rate along each LP variable sums: the sizes of its products, and the
// rounding its null vectors' entries carry. A null vector is exact to rounding of its
// largest entry with the columns at a unit diagonal (see equilibrate), so an entry of
// a column of size 1e-4 among columns of size 1 carries 1e4 times the others' rounding:
// a row over columns a null vector does not move then sums that rounding alone (6e-16
// against products of 8e-16), and must not stop the ray.
struct RateSizes {
  std::vector<double> products, rounding;
  explicit RateSizes(size_t n) : products(n, 0.0), rounding(n, 0.0) {}
};

// Sets each null vector's largest entry with the columns at a unit diagonal.
void noteLargest(Coordinates& c) {
  c.largest.assign(static_cast<size_t>(c.k), 0.0);
  for (int v = 0; v < c.k; ++v)
    for (size_t q = 0; q < c.n; ++q)
      c.largest[static_cast<size_t>(v)] = std::max(c.largest[static_cast<size_t>(v)], std::fabs(c.entry(v, q)) / (*c.scale)[q]);
}

// Adds coef times model column j's step, in LP variables, to dense, and what it sums to
// sizes (when given).
void addColumn(const Coordinates& c, int j, double coef, std::vector<double>& dense,
               RateSizes* sizes = nullptr) {
  if (const int q = c.quadAt[static_cast<size_t>(j)]; q >= 0) {
    for (int v = 0; v < c.k; ++v) {
      const double p = coef * c.entry(v, static_cast<size_t>(q));
      const size_t vs = static_cast<size_t>(v);
      dense[vs] += p;
      if (!sizes) continue;
      sizes->products[vs] += std::fabs(p);
      sizes->rounding[vs] += std::fabs(coef) * (*c.scale)[static_cast<size_t>(q)] * c.largest[vs];
    }
  } else if (const int v = c.freeVar[static_cast<size_t>(j)]; v >= 0) {
    dense[static_cast<size_t>(v)] += coef;
    if (sizes) sizes->products[static_cast<size_t>(v)] += std::fabs(coef);
  }
}

// The nonzero entries of dense; with sizes, an entry within kLpRateShare of the products
// it sums, or within kZeroShare of the rounding they carry, is rounding and left out: a
// row flat along a null direction ((1, 1, 1) / sqrt 3 against X3 - X1) sums to 1e-17,
// which the LP's scaling of each row to a largest entry of 1 would turn into a row that
// stops the ray.
Terms termsOf(const std::vector<double>& dense, const RateSizes* sizes = nullptr) {
  Terms t;
  for (size_t v = 0; v < dense.size(); ++v) {
    if (dense[v] == 0.0 || !std::isfinite(dense[v])) continue;
    if (sizes && (std::fabs(dense[v]) <= kLpRateShare * sizes->products[v] ||
                  std::fabs(dense[v]) <= kZeroShare * sizes->rounding[v]))
      continue;
    t.emplace_back(static_cast<int>(v), Rational(dense[v]));
  }
  return t;
}

DirectionLp lpOf(const Model& m, const Coordinates& c) {
  const int nv = c.count();
  DirectionLp lp;
  lp.moving.assign(static_cast<size_t>(nv), 1);
  lp.way.assign(static_cast<size_t>(nv), 0);
  for (int j = 0; j < m.nVars; ++j) {
    const int v = c.freeVar[static_cast<size_t>(j)];
    if (v >= 0) lp.way[static_cast<size_t>(v)] = isInf(m.lower[j]) ? (isInf(m.upper[j]) ? 0 : -1) : 1;
  }
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    if (m.rowType[static_cast<size_t>(i)] == 'N') continue;
    std::vector<double> dense(static_cast<size_t>(nv), 0.0);
    RateSizes sizes(static_cast<size_t>(nv));
    for (size_t t = 0; t < r.cols.size(); ++t) addColumn(c, r.cols[t], r.coefs[t], dense, &sizes);
    if (Terms t = termsOf(dense, &sizes); !t.empty())
      lp.rows.push_back({std::move(t), m.rowType[static_cast<size_t>(i)]});
  }
  // A quadratic column's bounds are rows of the LP: its step of their sign.
  for (int j = 0; j < m.nVars; ++j) {
    if (c.quadAt[static_cast<size_t>(j)] < 0 || (isInf(m.lower[j]) && isInf(m.upper[j]))) continue;
    std::vector<double> dense(static_cast<size_t>(nv), 0.0);
    addColumn(c, j, 1.0, dense);
    // A null vector's entry of rounding size (6e-18 beside 1) is 0: scaled to a largest
    // coefficient of 1 the row would stop every ray through it. Rounding is measured
    // with the columns at a unit diagonal (see equilibrate): a column of size 1e-4
    // beside ones of size 1 has its null entries' rounding 1e4 times theirs, 7e-13 of
    // the vector's largest entry where its step is 0. It is the rounding over the gap
    // to the next eigenvalue, as for the rows (kLpRateShare): a square of weight 3e-11
    // is read from the expanded Hessian's rows to 3e-6 of itself, and the null vector
    // moved off it kept 2e-8 of a column it does not move.
    // polish() then puts the LP's direction on the bound it may not leave.
    const size_t q = static_cast<size_t>(c.quadAt[static_cast<size_t>(j)]);
    for (int v = 0; v < c.k; ++v) {
      if (std::fabs(dense[static_cast<size_t>(v)]) / (*c.scale)[q] <= kLpRateShare * c.largest[static_cast<size_t>(v)])
        dense[static_cast<size_t>(v)] = 0.0;
    }
    const char type = isInf(m.lower[j]) ? 'L' : (isInf(m.upper[j]) ? 'G' : 'E');
    if (Terms t = termsOf(dense); !t.empty()) lp.rows.push_back({std::move(t), type});
  }
  std::vector<double> dense(static_cast<size_t>(nv), 0.0);
  for (size_t t = 0; t < m.objective.cols.size(); ++t)
    addColumn(c, m.objective.cols[t], m.objSense * m.objective.coefs[t], dense);
  lp.objective = termsOf(dense);
  return lp;
}

// The model column steps of the LP's answer z, entries of rounding size set to 0.
std::vector<double> stepsOf(const Model& m, const Coordinates& c, const std::vector<double>& z) {
  std::vector<double> d(static_cast<size_t>(m.nVars), 0.0);
  for (int j = 0; j < m.nVars; ++j) {
    const size_t js = static_cast<size_t>(j);
    if (const int q = c.quadAt[js]; q >= 0) {
      for (int v = 0; v < c.k; ++v) d[js] += z[static_cast<size_t>(v)] * c.entry(v, static_cast<size_t>(q));
    } else if (c.freeVar[js] >= 0) {
      d[js] = z[static_cast<size_t>(c.freeVar[js])];
    }
  }
  double most = 0.0;
  for (double v : d) most = std::max(most, std::fabs(v));
  for (double& v : d)
    if (std::fabs(v) <= kZeroShare * most) v = 0.0;
  return d;
}

// Rate of the linear part (cols, coefs) along d, and the sum of its terms' sizes.
void rateOf(const std::vector<int>& cols, const std::vector<double>& coefs, const std::vector<double>& d,
            double& rate, double& size) {
  rate = size = 0.0;
  for (size_t t = 0; t < cols.size(); ++t) {
    const double v = coefs[t] * d[static_cast<size_t>(cols[t])];
    rate += v, size += std::fabs(v);
  }
}

// A row (or a finite bound) that d leaves at a rate of at most this share of its terms'
// sizes is one d lies on.
constexpr double kOnRowShare = 1e-7;
// A row whose part independent of the rows before it is below this share of its norm
// adds nothing (a row written twice).
constexpr double kDependentShare = 1e-12;
// Work (rows times columns times rank) past which d is not polished.
constexpr double kPolishWork = 2e8;

using Dense = std::vector<long double>;

// Per column, the largest share its step along d takes of the sizes of the terms of a
// part it enters (a linear row, the objective's linear part, a row of a quadratic part's
// Hessian), -1 for a column in none. Columns of unlike sizes make d's entries unlike
// too: X3 of size 1e6 beside X2 of size 1e-2 steps 1e-8 of X2's step along (0, 100,
// 1e-6), a full share of each part, and no rounding to be set to 0.
std::vector<double> stepShares(const Model& m, const std::vector<double>& d) {
  std::vector<double> share(d.size(), -1.0);
  auto part = [&](const auto& terms) {  // terms: (column, coefficient) pairs
    double size = 0.0;
    for (const auto& [j, coef] : terms) size += std::fabs(coef * d[static_cast<size_t>(j)]);
    for (const auto& [j, coef] : terms) {
      if (coef == 0.0) continue;
      const double v = std::fabs(coef * d[static_cast<size_t>(j)]);
      share[static_cast<size_t>(j)] = std::max(share[static_cast<size_t>(j)], size > 0.0 ? v / size : 0.0);
    }
  };
  std::vector<std::pair<int, double>> terms;
  for (int i = -1; i < m.nCons; ++i) {
    if (i >= 0 && m.rowType[static_cast<size_t>(i)] == 'N') continue;
    const RowParts& r = partOf(m, i);
    terms.clear();
    for (size_t t = 0; t < r.cols.size(); ++t) terms.emplace_back(r.cols[t], r.coefs[t]);
    part(terms);
    std::map<int, std::vector<std::pair<int, double>>> hessian;  // per column, its Hessian row
    for (const QTerm& t : r.quad) {
      hessian[t.a].emplace_back(t.b, t.coef);
      hessian[t.b].emplace_back(t.a, t.coef);
    }
    for (const auto& [col, row] : hessian) part(row);
  }
  return share;
}

// The rows d must lie on, dense over the model's columns: every row of each quadratic
// part's Hessian (every part flat along a ray), each linear row d keeps at a rate of 0
// within the LP's tolerance, and each finite bound d does not leave.
std::vector<Dense> rowsOn(const Model& m, const std::vector<double>& d) {
  std::vector<Dense> on;
  const size_t n = static_cast<size_t>(m.nVars);
  for (int i = -1; i < m.nCons; ++i) {
    if (convexSign(m, i) == 0) continue;
    std::map<int, Dense> hessian;  // per column of the part, its row of the Hessian
    for (const QTerm& t : partOf(m, i).quad) {
      hessian.try_emplace(t.a, n, 0.0L).first->second[static_cast<size_t>(t.b)] += t.coef;
      hessian.try_emplace(t.b, n, 0.0L).first->second[static_cast<size_t>(t.a)] += t.coef;
    }
    for (auto& [col, row] : hessian) on.push_back(std::move(row));
  }
  double most = 0.0;
  for (double v : d) most = std::max(most, std::fabs(v));
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    const char type = m.rowType[static_cast<size_t>(i)];
    if (type == 'N') continue;
    double rate = 0.0, size = 0.0;
    rateOf(r.cols, r.coefs, d, rate, size);
    if (type != 'E' && !(std::fabs(rate) <= kOnRowShare * size) && (type == 'L') == (rate < 0.0)) continue;
    Dense row(n, 0.0L);
    for (size_t t = 0; t < r.cols.size(); ++t) row[static_cast<size_t>(r.cols[t])] += r.coefs[t];
    on.push_back(std::move(row));
  }
  const std::vector<double> share = stepShares(m, d);
  for (size_t j = 0; j < n; ++j) {
    const bool up = !isInf(m.upper[static_cast<int>(j)]), down = !isInf(m.lower[static_cast<int>(j)]);
    // A step of rounding size: a small share of every part the column enters, or (in
    // none) of d's largest step.
    const bool tiny = std::fabs(d[j]) <= kZeroShare * most ||
                      (share[j] >= 0.0 ? share[j] <= kOnRowShare : std::fabs(d[j]) <= kOnRowShare * most);
    if ((up && (d[j] > 0.0 || tiny)) || (down && (d[j] < 0.0 || tiny))) {
      on.emplace_back(n, 0.0L);
      on.back()[j] = 1.0L;
    }
  }
  return on;
}

// v less its parts along the orthonormal rows q, twice for the rounding of the first.
void removeAlong(const std::vector<Dense>& q, Dense& v) {
  for (int pass = 0; pass < 2; ++pass)
    for (const Dense& row : q) {
      long double dot = 0.0L;
      for (size_t j = 0; j < v.size(); ++j) dot += row[j] * v[j];
      for (size_t j = 0; j < v.size(); ++j) v[j] -= dot * row[j];
    }
}

long double normOf(const Dense& v) {
  long double sum = 0.0L;
  for (long double x : v) sum += x * x;
  return std::sqrt(sum);
}

// An orthonormal basis of the rows' span (each row first scaled to a norm of 1), the row
// with the largest part outside the basis taken next (Gram-Schmidt with pivoting, in
// extended precision): a row weighted 9e-10 within a Hessian's row comes last, when
// the rows of full weight have taken what it shares with them, and its rounding then
// adds no direction that a row of the model does not have.
std::vector<Dense> spanOf(std::vector<Dense> rows) {
  for (Dense& row : rows)
    if (const long double norm = normOf(row); norm > 0.0L)
      for (long double& v : row) v /= norm;
  std::vector<Dense> basis;
  while (!rows.empty()) {
    size_t best = 0;
    long double most = -1.0L;
    for (size_t r = 0; r < rows.size(); ++r)
      if (const long double norm = normOf(rows[r]); norm > most) most = norm, best = r;
    if (!(most > kDependentShare)) break;
    Dense q = std::move(rows[best]);
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(best));
    removeAlong(basis, q);
    const long double norm = normOf(q);
    if (!(norm > kDependentShare)) continue;
    for (long double& v : q) v /= norm;
    for (Dense& row : rows) removeAlong({q}, row);
    basis.push_back(std::move(q));
  }
  return basis;
}

// d moved, by the least change, exactly onto the rows it must lie on: the LP's answer
// keeps an equality row within Clp's tolerance only, and its null vectors are exact
// only to rounding over the gap to the next eigenvalue (1e-6 beside a square of weight
// 9e-10), so a ray's row read 1.4e-5 a unit against terms of 173. Large models are
// left as they are.
void polish(const Model& m, std::vector<double>& d) {
  std::vector<Dense> rows = rowsOn(m, d);
  const double n = static_cast<double>(d.size()), r = static_cast<double>(rows.size());
  if (r * n * std::min(r, n) > kPolishWork) return;
  Dense x(d.begin(), d.end());
  removeAlong(spanOf(std::move(rows)), x);
  double most = 0.0;
  for (long double v : x) most = std::max(most, static_cast<double>(std::fabs(v)));
  for (size_t j = 0; j < d.size(); ++j)
    d[j] = std::fabs(x[j]) <= kZeroShare * most ? 0.0 : static_cast<double>(x[j]);
}


// Part i's quadratic form (in its convex sense) along d, summed with every product's and
// addition's rounding kept (Dot2), and a unit of rounding of its terms' sizes.
void formAlong(const Model& m, int i, const std::vector<double>& d, double& form, double& unit) {
  const int sign = convexSign(m, i);
  double err = 0.0, formSize = 0.0;
  form = 0.0;
  for (const QTerm& t : partOf(m, i).quad) {
    const double c = sign * t.coef, da = d[static_cast<size_t>(t.a)], db = d[static_cast<size_t>(t.b)];
    const double a = c * da, v = a * db;
    const double s = form + v, z = s - form;
    err += (form - (s - z)) + (v - z) + std::fma(a, db, -v) + std::fma(c, da, -a) * db;
    form = s;
    formSize += std::fabs(v);
  }
  form += err;
  unit = std::numeric_limits<double>::epsilon() * formSize;
}

// Whether part i (not a free row) curves along d past the rounding of its terms.
bool curves(const Model& m, int i, const std::vector<double>& d) {
  if (convexSign(m, i) == 0) return false;
  double form = 0.0, unit = 0.0;
  formAlong(m, i, d, form, unit);
  return form > kCurveUnits * unit;
}

// Whether every quadratic form (objective and rows, in their convex sense) is flat along
// d within the rounding of its terms, by the model's own coefficients; bend is then the
// most the objective's form may curve along d for all that rounding (per unit of d
// squared).
bool formsFlat(const Model& m, const std::vector<double>& d, double& bend) {
  bend = 0.0;
  for (int i = -1; i < m.nCons; ++i) {
    if (convexSign(m, i) == 0) continue;
    double form = 0.0, unit = 0.0;
    formAlong(m, i, d, form, unit);
    if (form > kCurveUnits * unit) return false;
    if (i < 0) bend = std::max(form, kFormUnits * unit);
  }
  return true;
}

// Whether d keeps the bounds and rows and leaves the quadratic forms flat, by the
// model's own coefficients in double precision; bend as formsFlat gives it.
bool keepsToRounding(const Model& m, const std::vector<double>& d, double& bend) {
  bool moves = false;
  for (int j = 0; j < m.nVars; ++j) {
    const double v = d[static_cast<size_t>(j)];
    if ((v > 0.0 && !isInf(m.upper[j])) || (v < 0.0 && !isInf(m.lower[j])) || !std::isfinite(v)) return false;
    moves = moves || v != 0.0;
  }
  if (!moves || !formsFlat(m, d, bend)) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[static_cast<size_t>(i)];
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    double rowRate = 0.0, size = 0.0;
    rateOf(r.cols, r.coefs, d, rowRate, size);
    const double tol = kRateShare * size;
    if ((type == 'L' || type == 'E') && rowRate > tol) return false;
    if ((type == 'G' || type == 'E') && rowRate < -tol) return false;
  }
  return true;
}

// The objective's rate along d (model sense turned to minimisation) and whether it falls
// past the rounding of its terms.
bool fallsPastTerms(const Model& m, const std::vector<double>& d, double& rate) {
  double size = 0.0;
  rateOf(m.objective.cols, m.objective.coefs, d, rate, size);
  rate *= m.objSense;
  return rate < -kFallShare * size;
}

// Whether d keeps the bounds and rows and leaves the quadratic forms flat, by the
// model's own coefficients; rate is then the objective's fall along d (model sense
// turned to minimisation), below 0 clear of rounding, and bend as formsFlat gives it.
// proven: whether the exact check showed the ray in the model as written.
bool keepsModel(const Model& m, const std::vector<double>& d, double& rate, double& bend, bool& proven) {
  proven = false;
  bool moves = false;
  for (const double v : d) {
    if (!std::isfinite(v)) return false;
    moves = moves || v != 0.0;
  }
  if (!moves) return false;
  const bool kept = keepsToRounding(m, d, bend);
  const bool falls = fallsPastTerms(m, d, rate);
  // The model as written must have the ray, not only its rounded expansion; its fall,
  // exact, then needs no margin over the rounding of its terms, nor its forms over the
  // rounding of their expansion (steps of 2e12 and 1 across squares of 1e-6 to 2e6
  // columns: the expanded coefficients' rounding curved the exact ray past the units
  // allowed). A model too large for the exact check keeps the verdict of its rounded
  // numbers.
  const ExactRay exact = exactFlatRay(m, d);
  proven = exact == ExactRay::kProven && rate < 0.0;
  if (proven && !kept) bend = 0.0;
  return proven || (exact == ExactRay::kTooLarge && kept && falls);
}

// The objective's own list (minimisation sense) at x.
bool listValue(const Model& m, const std::vector<double>& x, double& f) {
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) != 0)
    return false;
  f = m.objSense * tape.value();
  return std::isfinite(f);
}

// Whether the objective's list falls along d from x0 as rate predicts. The steps stop
// where the form's rounding (bend) could curve the fall by a hundredth of itself: a
// direction flat to the last bit in the model's numbers is computed in error by a unit
// of rounding, and far enough out (1e13 units of a slope of 6e-6 against terms of 1e5)
// that error, squared, is all the list shows.
bool fallsAlongFrom(const Model& m, const std::vector<double>& x0, const std::vector<double>& d, double rate,
                    double bend) {
  double f0 = 0.0;
  if (!listValue(m, x0, f0)) return false;
  const double reach = bend > 0.0 ? 0.01 * -rate / bend : std::numeric_limits<double>::infinity();
  // A fall the list's own rounding at x0 cannot hide: from a point far out (f0 of
  // 1e10) a step within reach may fall by less, and is then taken whole.
  const double seen = kSeenUnits * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(f0));
  for (const double fall : kFalls) {
    double t = fall * std::max(1.0, std::fabs(f0)) / -rate;
    if (t > reach && -rate * reach >= seen) t = reach;
    const double want = -rate * t;
    std::vector<double> x = x0;
    for (size_t j = 0; j < x.size(); ++j) x[j] += t * d[j];
    double f = 0.0;
    const bool ok = listValue(m, x, f);
    if (!ok || std::fabs((f0 - f) - want) > 0.1 * want) return false;
  }
  return true;
}

// Whether the objective's list falls along d as rate predicts, from base or else from
// the origin. Along a flat direction the objective's rate is the same from every point,
// so the list may be read where its value is small: from a base far out (an objective
// of -1e13 after a run along the valley) its own rounding hides a fall of 0.02 a unit
// within the reach the form's rounding leaves.
bool fallsAlong(const Model& m, const std::vector<double>& base, const std::vector<double>& d, double rate,
                double bend) {
  return fallsAlongFrom(m, base, d, rate, bend) ||
         fallsAlongFrom(m, std::vector<double>(base.size(), 0.0), d, rate, bend);
}

// Whether d is a ray of the model falling without end from base: it keeps the model
// (keepsModel) and, unless the exact check proved it, the objective's list falls along
// it as its rate predicts. An exact ray needs no reading of the list: along a ray flat
// only to the last bit of each step (a slope of 3.5e-7 beside terms of 5e6) the list's
// rounding hides the fall within the reach checked.
bool raysOut(const Model& m, const std::vector<double>& base, const std::vector<double>& d, double& rate) {
  double bend = 0.0;
  bool proven = false;
  return keepsModel(m, d, rate, bend, proven) && (proven || fallsAlong(m, base, d, rate, bend));
}

// Whether the LP's fall along z passes what rounding alone makes of it. The linear
// part's rate along a null direction is formed from its coefficients times the null
// vector's entries, each in error by a unit of rounding of the vector's largest entry
// before its column's scale: the expanded square of a sum has large linear terms whose
// sum along the null directions is 0 but for that error (108180 (a x - 0.28)^2 leaves
// 4e-10 a unit of z, where the fall of -0.0078 X2 along them is 1e-6 and more).
bool fallsPastRounding(const Model& m, const Coordinates& c, const DirectionLp& lp,
                       const std::vector<double>& z) {
  double linear = 0.0, scaled = 0.0;  // the linear part's sizes, the second by column scale
  for (size_t t = 0; t < m.objective.cols.size(); ++t) {
    const int q = c.quadAt[static_cast<size_t>(m.objective.cols[t])];
    linear += std::fabs(m.objective.coefs[t]);
    scaled += std::fabs(m.objective.coefs[t]) * (q >= 0 ? (*c.scale)[static_cast<size_t>(q)] : 1.0);
  }
  double error = 0.0;  // the rate's rounding per unit of rounding
  for (int v = 0; v < c.k; ++v) {
    double most = 0.0;
    for (size_t q = 0; q < c.n; ++q) most = std::max(most, std::fabs(c.entry(v, q)) / (*c.scale)[q]);
    error += most * std::fabs(z[static_cast<size_t>(v)]) * scaled;
  }
  for (size_t v = static_cast<size_t>(c.k); v < z.size(); ++v) error += std::fabs(z[v]) * linear;
  double fall = 0.0;
  for (const auto& [v, coef] : lp.objective) fall += coef.convert_to<double>() * z[static_cast<size_t>(v)];
  return fall < -kRoundingUnits * std::numeric_limits<double>::epsilon() * error;
}

}  // namespace

namespace {

// A null vector keeps at least this share of its norm once moved off every part's
// Hessian rows; one that keeps less was the eigenvector of a real curvature, not of 0.
constexpr double kNullKept = 1e-3;

// The rows of every quadratic part's Hessian over the quadratic columns (c.quadAt).
std::vector<Dense> hessianRows(const Model& m, const Coordinates& c) {
  std::vector<Dense> rows;
  for (int i = -1; i < m.nCons; ++i) {
    if (convexSign(m, i) == 0) continue;
    std::map<int, Dense> part;
    for (const QTerm& t : partOf(m, i).quad) {
      const int a = c.quadAt[static_cast<size_t>(t.a)], b = c.quadAt[static_cast<size_t>(t.b)];
      part.try_emplace(a, c.n, 0.0L).first->second[static_cast<size_t>(b)] += t.coef;
      part.try_emplace(b, c.n, 0.0L).first->second[static_cast<size_t>(a)] += t.coef;
    }
    for (auto& [col, row] : part) rows.push_back(std::move(row));
  }
  return rows;
}

// The null vectors moved exactly off every part's Hessian rows and orthogonalised, those
// that keep too little off the rows left out. An eigenvector of the summed Hessian is exact only to
// rounding over the gap to the next eigenvalue: beside a square of weight 6e-11, within
// the flat share, the null vector (1, 0, 2, -1, 0) came out mixed with that square's
// direction by 2.5e-5, enough for a row flat along the ray to stop it. The work is done
// with the columns at a unit diagonal (see equilibrate), as the eigenvectors were
// found: in the model's units a null vector along columns of size 1e4 (steps of 1e-4)
// keeps 1e-5 of its norm beside others along columns of size 0.1, and was lost. Large
// parts are left as they are.
void refineBasis(const Model& m, Coordinates& c, std::vector<double>& basis) {
  const double n = static_cast<double>(c.n);
  if (c.k == 0 || n * n * n > kPolishWork) return;
  const std::vector<double>& scale = *c.scale;
  std::vector<Dense> rows = hessianRows(m, c);
  for (Dense& row : rows)
    for (size_t q = 0; q < c.n; ++q) row[q] *= scale[q];
  const std::vector<Dense> span = spanOf(std::move(rows));
  std::vector<Dense> kept;
  for (int v = 0; v < c.k; ++v) {
    Dense x(c.n);
    for (size_t q = 0; q < c.n; ++q) x[q] = basis[static_cast<size_t>(v) * c.n + q] / scale[q];
    const long double norm0 = normOf(x);
    removeAlong(span, x);
    const long double off = normOf(x);
    removeAlong(kept, x);
    const long double norm = normOf(x);
    // Only the Hessian rows' share tells a real curvature. The null vectors are
    // independent: back in the model's units (a column of 2e-4 beside ones of 2 has a
    // scale of 3.5e3) several lie near one column's axis, and what each keeps apart from
    // the others is small but no rounding.
    if (!(off > kNullKept * norm0) || !(norm > kDependentShare * off)) continue;
    for (long double& e : x) e /= norm;
    kept.push_back(std::move(x));
  }
  c.k = static_cast<int>(kept.size());
  basis.assign(kept.size() * c.n, 0.0);
  for (size_t v = 0; v < kept.size(); ++v)
    for (size_t q = 0; q < c.n; ++q) basis[v * c.n + q] = static_cast<double>(kept[v][q] * scale[q]);
}

// The null vectors turned, within their span, to the eigenvectors of the parts' summed
// Hessian (each part scaled to a largest coefficient of 1) over that span, the least
// curved first: the LP's coordinates then separate what is flat from what curves by a
// small weight's share. False when LAPACK fails.
bool orderByCurvature(const Model& m, Coordinates& c, std::vector<double>& basis) {
  int k = c.k, info = 0;
  if (k <= 1) return true;
  const size_t ks = static_cast<size_t>(k);
  std::vector<double> hv(ks * c.n, 0.0);  // H times each null vector
  for (int i = -1; i < m.nCons; ++i) {
    const int sign = convexSign(m, i);
    const double most = sign == 0 ? 0.0 : largestQuad(partOf(m, i));
    if (!(most > 0.0)) continue;
    for (const QTerm& t : partOf(m, i).quad) {
      const size_t a = static_cast<size_t>(c.quadAt[static_cast<size_t>(t.a)]);
      const size_t b = static_cast<size_t>(c.quadAt[static_cast<size_t>(t.b)]);
      const double w = sign * t.coef / most;
      for (size_t v = 0; v < ks; ++v) {
        hv[v * c.n + a] += w * basis[v * c.n + b];
        hv[v * c.n + b] += w * basis[v * c.n + a];
      }
    }
  }
  std::vector<double> small(ks * ks, 0.0), w(ks);
  for (size_t u = 0; u < ks; ++u)
    for (size_t v = 0; v < ks; ++v)
      for (size_t q = 0; q < c.n; ++q) small[v * ks + u] += basis[u * c.n + q] * hv[v * c.n + q];
  int lwork = std::max(1, 3 * k);
  std::vector<double> work(static_cast<size_t>(lwork));
  dsyev_("V", "U", &k, small.data(), &k, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  std::vector<double> turned(ks * c.n, 0.0);
  for (size_t v = 0; v < ks; ++v)
    for (size_t u = 0; u < ks; ++u)
      for (size_t q = 0; q < c.n; ++q) turned[v * c.n + q] += small[v * ks + u] * basis[u * c.n + q];
  basis = std::move(turned);
  return true;
}

// Share of the sum of its coefficients' sizes by which withSlack lets a row's rate
// pass its side.
constexpr double kSlackShare = 1e-7;

// The direction LP with each row's side widened by kSlackShare of its coefficients'
// sizes, through one more variable (the last, in [0, 1]) that every row may draw on.
// A row that a ray keeps at a rate of exactly 0 reads, over null vectors exact only to
// rounding, a rate of either sign: along the one direction (-5e-4, 0, 1, 1e-3, 1e-5)
// that four rows leave flat, a fifth read 1e-5 of its size on the wrong side, and
// the LP found nothing. What the LP finds with slack is checked by the model's numbers
// as any direction is; only an LP that finds nothing even so shows that none falls.
DirectionLp withSlack(const DirectionLp& lp) {
  DirectionLp out;
  const int slack = static_cast<int>(lp.moving.size());
  out.moving = lp.moving;
  out.way = lp.way;
  out.moving.push_back(1);
  out.way.push_back(1);
  out.objective = lp.objective;
  for (const RateRow& row : lp.rows) {
    double size = 0.0;
    for (const auto& [v, coef] : row.terms) size += std::fabs(coef.convert_to<double>());
    if (!(size > 0.0) || !std::isfinite(size)) continue;
    const double give = kSlackShare * size;
    for (const char type : {'L', 'G'}) {
      if (row.type != 'E' && row.type != type) continue;
      RateRow wide{row.terms, type};
      wide.terms.emplace_back(slack, Rational(type == 'L' ? -give : give));
      out.rows.push_back(std::move(wide));
    }
  }
  return out;
}

// Whether the slack LP's answer z is a direction of full size, some step at least half
// the LP's box: a ray that rounding alone stops takes the box's full size with slack as
// without, while a step the slack alone allows (across rows that together pin it, X3 of
// [1, 3] as a row of each side) is of the slack's size, 1e-7 of a unit.
bool ofFullSize(const std::vector<double>& z) {
  double most = 0.0;
  for (double v : z) most = std::max(most, std::fabs(v));
  return most >= 0.5;
}

// Share of its coefficients' sizes times the answer's largest step by which the
// objective must fall along the slack LP's answer: the slack lets the objective fall by
// its multipliers times the slack, 4e-7 of its terms where a model's rows hold the
// objective's rate at exactly 0 (a linear part made of the rows' multipliers), or by a
// slack step of a column that a column of no cost, moving a full step, takes along
// (T of 2 T + 1 at -1e-7 over rows T >= X, T >= -X / 2 and X fixed); such a fall shows
// nothing.
constexpr double kSlackFallShare = 1e-4;

bool fallsPastSlack(const DirectionLp& lp, const std::vector<double>& z) {
  double fall = 0.0, size = 0.0, most = 0.0;
  for (const auto& [v, coef] : lp.objective) {
    fall += coef.convert_to<double>() * z[static_cast<size_t>(v)];
    size += std::fabs(coef.convert_to<double>());
  }
  for (double v : z) most = std::max(most, std::fabs(v));
  return fall < -kSlackFallShare * size * most;
}

// Directions the LP's answer may curve along before the search gives up (see
// directionOver).
constexpr int kMaxCuts = 32;

// Per part that curves along d, the row over the LP's variables that holds that part's
// Hessian times d at 0 (scaled to a largest entry of 1). Every flat direction v of a
// positive semidefinite part has H v = 0, so v' H d = 0 keeps each of them, while the
// part's curvature along d, d' H d, is cut off.
std::vector<RateRow> curvatureCuts(const Model& m, const Coordinates& c, const std::vector<double>& d) {
  std::vector<RateRow> cuts;
  for (int i = -1; i < m.nCons; ++i) {
    if (!curves(m, i, d)) continue;
    Dense g(d.size(), 0.0L);  // H d, the part's rows (its convex sense's sign is immaterial)
    for (const QTerm& t : partOf(m, i).quad) {
      const long double coef = t.coef;
      g[static_cast<size_t>(t.a)] += coef * d[static_cast<size_t>(t.b)];
      g[static_cast<size_t>(t.b)] += coef * d[static_cast<size_t>(t.a)];
    }
    std::vector<long double> row(static_cast<size_t>(c.k), 0.0L);
    long double most = 0.0L;
    for (int v = 0; v < c.k; ++v) {
      for (int j = 0; j < m.nVars; ++j)
        if (const int q = c.quadAt[static_cast<size_t>(j)]; q >= 0)
          row[static_cast<size_t>(v)] += g[static_cast<size_t>(j)] * c.entry(v, static_cast<size_t>(q));
      most = std::max(most, std::fabs(row[static_cast<size_t>(v)]));
    }
    if (!(most > 0.0L)) continue;
    RateRow cut;
    for (int v = 0; v < c.k; ++v)
      if (const double e = static_cast<double>(row[static_cast<size_t>(v)] / most); e != 0.0)
        cut.terms.emplace_back(v, Rational(e));
    cuts.push_back(std::move(cut));
  }
  return cuts;
}

// The flat ray over c's null vectors and free columns (see flatRay). A direction a
// quadratic form curves along, by the model's numbers, comes from null vectors that
// are flat only within the share taken as 0: an eigenvalue within the flat share of the
// largest may be the real curvature of a square of small weight (1e-12 (a x)^2 beside
// (b x)^2, or a square over columns of sizes 1e-4 to 1e6), not rounding. The LP is then
// solved again with that curvature cut off (see curvatureCuts), which keeps every
// direction that is flat.
FlatRay directionOver(const Model& m, const std::vector<double>& base, Coordinates& c, std::vector<double>& d) {
  c.freeVar.assign(static_cast<size_t>(m.nVars), -1);
  int next = c.k;
  for (int j = 0; j < m.nVars; ++j)
    if (c.quadAt[static_cast<size_t>(j)] < 0 && (isInf(m.lower[j]) || isInf(m.upper[j])))
      c.freeVar[static_cast<size_t>(j)] = next++;
  if (next == 0) return FlatRay::kNone;  // none keeps the bounds, H d = 0
  DirectionLp lp = lpOf(m, c);
  if (lp.objective.empty()) return FlatRay::kNone;  // flat along all
  for (int cuts = 0;; ++cuts) {
    bool solved = false;
    std::vector<double> z = gop::rays::solveDirectionLp(lp, solved);
    if (!solved) return FlatRay::kUnknown;
    if (z.empty() || !fallsPastRounding(m, c, lp, z)) {
      z = gop::rays::solveDirectionLp(withSlack(lp), solved);
      if (!solved) return FlatRay::kUnknown;
      z.resize(std::min(z.size(), lp.moving.size()));
      if (!ofFullSize(z) || !fallsPastSlack(lp, z)) z.clear();
    }
    // With curvature cut off nothing is ruled out along it: (x - y)^2 + 1e-13 (x + y)^2
    // - x curves back along (1, 1) only at 1.25e12.
    if (z.empty() || !fallsPastRounding(m, c, lp, z)) return cuts > 0 ? FlatRay::kUnknown : FlatRay::kNone;
    d = stepsOf(m, c, z);
    polish(m, d);
    double rate = 0.0, bend = 0.0;
    if (!formsFlat(m, d, bend)) {
      std::vector<RateRow> rows = curvatureCuts(m, c, d);
      if (rows.empty() || cuts == kMaxCuts) return FlatRay::kUnknown;
      for (RateRow& row : rows) lp.rows.push_back(std::move(row));
      continue;
    }
    return raysOut(m, base, d, rate) ? FlatRay::kFound : FlatRay::kUnknown;
  }
}

// The flat ray's direction in d when one is found (see flatRay). rounding, when given,
// gets a direction that is a ray to the rounding of the model's numbers (every check in
// double precision passed) where the exact search proved that the model as written has
// none: its valley curves back only where doubles cannot follow.
FlatRay rayDirection(const Model& m, const std::vector<double>& base, std::vector<double>& d,
                     std::vector<double>* rounding = nullptr) {
  if (base.size() != static_cast<size_t>(m.nVars) || m.objective.nonlinear) return FlatRay::kUnknown;
  for (const RowParts& r : m.rows)
    if (r.nonlinear) return FlatRay::kUnknown;
  Hessian hs;
  if (!hessianOf(m, hs)) return FlatRay::kUnknown;
  Coordinates c;
  c.n = hs.cols.size();
  std::vector<double> basis;
  if (c.n > 0 && !nullBasis(hs, basis, c.k)) return FlatRay::kUnknown;
  c.basis = &basis;
  c.scale = &hs.scale;
  c.quadAt.assign(static_cast<size_t>(m.nVars), -1);
  for (size_t q = 0; q < hs.cols.size(); ++q) c.quadAt[static_cast<size_t>(hs.cols[q])] = static_cast<int>(q);
  refineBasis(m, c, basis);
  if (!orderByCurvature(m, c, basis)) return FlatRay::kUnknown;
  noteLargest(c);
  const FlatRay found = directionOver(m, base, c, d);
  if (found == FlatRay::kFound) return found;
  // A small model's ray sought again in exact arithmetic, where a row the ray keeps at
  // a rate of exactly 0 reads as 0 and not as the rounding of a null vector.
  std::vector<double> exact;
  double rate = 0.0, bend = 0.0;
  // Its answer is checked there exactly (every form flat, every row and bound kept, the
  // objective falling, in the numbers as written): no reading in double precision may
  // overrule it (steps of 2e12 beside 1 read the small ones as rounding, held them at a
  // bound, and lost the ray).
  const ExactRay settled = exactRayDirection(m, exact);
  if (settled == ExactRay::kProven) {
    d = std::move(exact);
    return FlatRay::kFound;
  }
  if (settled != ExactRay::kNone) return found;
  // The exact search proved that no flat direction falls. A direction that passed every
  // check in double precision is then a ray only to rounding; the model, bounded as
  // written, has its least value where doubles cannot reach, and no point is proven.
  if (!d.empty() && keepsToRounding(m, d, bend) && fallsPastTerms(m, d, rate)) {
    if (rounding) *rounding = d;
    return FlatRay::kUnknown;
  }
  return FlatRay::kNone;
}


// Largest denominator of an integer column's step, as a share of the largest such step,
// and of their common multiple: a ray through whole points moves its integer columns by
// simple ratios (X = Y, 2 X = 3 Y).
constexpr std::int64_t kMaxStepDenominator = 1000;
constexpr std::int64_t kMaxStepMultiple = 1000000;

// d scaled so that every integer column's step is a whole number; false when the steps'
// ratios are not simple fractions.
bool wholeSteps(const Model& m, std::vector<double>& d) {
  double most = 0.0;
  for (int j = 0; j < m.nVars; ++j)
    if (isIntegerType(m.varType[j])) most = std::max(most, std::fabs(d[static_cast<size_t>(j)]));
  if (most == 0.0) return true;
  std::int64_t multiple = 1;
  std::vector<Fraction> step(d.size());
  for (int j = 0; j < m.nVars; ++j) {
    if (!isIntegerType(m.varType[j]) || d[static_cast<size_t>(j)] == 0.0) continue;
    const double v = d[static_cast<size_t>(j)] / most;
    const std::optional<Fraction> f = nearFraction(v, kMaxStepDenominator, 1e-9 * std::fabs(v));
    if (!f) return false;
    step[static_cast<size_t>(j)] = *f;
    multiple = std::lcm(multiple, f->den);
    if (multiple > kMaxStepMultiple) return false;
  }
  const double factor = static_cast<double>(multiple) / most;
  for (int j = 0; j < m.nVars; ++j) {
    double& v = d[static_cast<size_t>(j)];
    if (!isIntegerType(m.varType[j]) || v == 0.0) {
      v *= factor;
      continue;
    }
    const Fraction& f = step[static_cast<size_t>(j)];
    v = static_cast<double>(f.num * (multiple / f.den));
  }
  return true;
}

// x = base + t d, t rounded up to a whole number of steps.
void pointAlong(const Model& m, const std::vector<double>& base, const std::vector<double>& d, double t,
                std::vector<double>& x) {
  t = std::ceil(t);
  x = base;
  for (int j = 0; j < m.nVars; ++j) x[static_cast<size_t>(j)] += t * d[static_cast<size_t>(j)];
}

// Whether d keeps the model and the objective's list falls along it from base: x is
// then a point far enough along that the objective lies below the base's by its own
// size (at least 1), a whole number of steps out, and value its objective (model sense).
bool farAlong(const Model& m, const std::vector<double>& base, const std::vector<double>& d, std::vector<double>& x,
              double& value) {
  double rate = 0.0, f0 = 0.0;
  if (!raysOut(m, base, d, rate) || !listValue(m, base, f0)) return false;
  pointAlong(m, base, d, std::max(1.0, std::fabs(f0)) / -rate, x);
  if (!listValue(m, x, value)) return false;
  value *= m.objSense;
  return true;
}

// A direction whose integer steps are whole from ray (see wholeFlatDirection), on the
// rows on, checked from base, in d; false when none is found.
bool wholeNear(const Model& m, const std::vector<double>& base, const std::vector<double>& ray,
               const std::vector<Dense>& on, std::vector<double>& d) {
  std::vector<std::vector<double>> tries;
  if (std::vector<double> w = ray; wholeSteps(m, w)) tries.push_back(std::move(w));
  for (std::vector<double>& w : wholeStepDirections(m, on, ray)) tries.push_back(std::move(w));
  for (std::vector<double>& w : tries) {
    double rate = 0.0;
    if (raysOut(m, base, w, rate)) {
      d = std::move(w);
      return true;
    }
  }
  return false;
}

}  // namespace

FlatRay flatRay(const Model& m, const std::vector<double>& base) {
  std::vector<double> d;
  return rayDirection(m, base, d);
}

bool roundingRay(const Model& m, const std::vector<double>& base, std::vector<double>& d) {
  d.clear();
  std::vector<double> ray;
  return rayDirection(m, base, ray, &d) == FlatRay::kUnknown && !d.empty();
}

FlatRay wholeFlatDirection(const Model& m, const std::vector<double>& base, std::vector<double>& d) {
  d.clear();
  std::vector<double> ray;
  const FlatRay found = rayDirection(m, base, ray);
  if (found != FlatRay::kFound) return found;
  if (wholeNear(m, base, ray, rowsOn(m, ray), d)) return found;
  // Squares of small weight (4e-11 (a x)^2 beside squares of weight 4.5) are read from
  // the summed Hessian's rounded entries only to 1e-5 of themselves, and the ray comes
  // out with steps of 1e-5 where its exact steps are 0: its integer steps then stand in
  // no simple ratios, and the rows it lies on leave the integer columns several
  // directions. Those steps are taken as 0 and held there, and whole-step directions
  // sought again; each is checked by the model's numbers as before.
  double most = 0.0;
  for (double v : ray) most = std::max(most, std::fabs(v));
  std::vector<Dense> on = rowsOn(m, ray);
  for (size_t j = 0; j < ray.size(); ++j) {
    if (ray[j] == 0.0 || std::fabs(ray[j]) > kBlurredShare * most) continue;
    ray[j] = 0.0;
    on.emplace_back(ray.size(), 0.0L);
    on.back()[j] = 1.0L;
  }
  wholeNear(m, base, ray, on, d);
  return found;
}

bool farAlongRay(const Model& m, const std::vector<double>& base, const std::vector<double>& d, std::vector<double>& x,
                 double& value) {
  double rate = 0.0, bend = 0.0, f0 = 0.0;
  bool proven = false;
  if (d.size() != static_cast<size_t>(m.nVars) || !keepsModel(m, d, rate, bend, proven) || !listValue(m, base, f0))
    return false;
  // The fall was seen from the point d was checked from; here it need not be (far out,
  // the objective's rounding passes it).
  pointAlong(m, base, d, std::max(1.0, std::fabs(f0)) / -rate, x);
  if (!listValue(m, x, value)) return false;
  value *= m.objSense;
  return true;
}

bool wholeFlatRay(const Model& m, const std::vector<double>& base, std::vector<double>& x, double& value) {
  std::vector<double> d;
  wholeFlatDirection(m, base, d);
  return !d.empty() && farAlong(m, base, d, x, value);
}

}  // namespace qorda
