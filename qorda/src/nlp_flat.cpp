// The flat rays of a convex quadratic objective over linear rows. Such a model, feasible,
// is unbounded exactly when some direction d has H d = 0 (H the objective's Hessian,
// positive semidefinite), keeps every row and bound (A d within the rows' recession
// cone, d of the sign the finite bounds allow) and lowers the linear part (c d < 0);
// else its infimum is attained (Frank and Wolfe). The directions with H d = 0 are
// spanned by the eigenvectors of H whose eigenvalues are 0 but for rounding (LAPACK);
// the direction LP over their coordinates (Clp) proposes d, and d counts only when the
// model's own numbers confirm it: the quadratic form, each row's rate and the bounds
// within rounding, and the objective's own list falling at the rate c d along it.
// Rounded products leave a square of a sum, (a x - b)^2, no exact null direction and a
// linear part whose large terms cancel along it: a test of H d = 0 and of c d against
// those terms' size, in the LP itself, missed a fall of 0.0078 per unit.
#include "nlp_flat.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "gop_ray_exact.h"
#include "nlp.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);

namespace qorda {

namespace {

using gop::rays::DirectionLp;
using gop::rays::Rational;
using gop::rays::RateRow;
using gop::rays::Terms;

// Quadratic columns past this many are not decomposed (a dense eigenproblem).
constexpr int kMaxQuadColumns = 3000;
// An eigenvalue within this share of the largest counts as 0, as in the convexity proof.
constexpr double kFlatShare = 1e-9;
// A direction's entry below this share of its largest is rounding, taken as 0.
constexpr double kZeroShare = 1e-12;
// A row's rate, or the quadratic form along d, within this share of the sizes of the
// terms it sums is 0.
constexpr double kRateShare = 1e-9;
// The objective's rate along d must be below minus this share of its terms' sizes
// (products rounded once each).
constexpr double kFallShare = 1e-13;
// Falls of the objective's list checked along d, times max(1, |f(base)|): each within a
// tenth of the rate's prediction.
constexpr double kFalls[] = {1.0, 1e3, 1e6};

// The columns the objective's quadratic part reads, in order, and H over them (dense,
// minimisation sense).
struct Hessian {
  std::vector<int> cols;
  std::vector<double> h;  // column-major n x n
};

Hessian hessianOf(const Model& m) {
  Hessian out;
  std::map<int, int> index;
  for (const QTerm& t : m.objective.quad) index.emplace(t.a, 0), index.emplace(t.b, 0);
  for (auto& [col, k] : index) k = static_cast<int>(out.cols.size()), out.cols.push_back(col);
  const size_t n = out.cols.size();
  out.h.assign(n * n, 0.0);
  for (const QTerm& t : m.objective.quad) {
    const size_t a = static_cast<size_t>(index[t.a]), b = static_cast<size_t>(index[t.b]);
    const double v = m.objSense * t.coef;
    if (a == b) {
      out.h[a * n + a] += 2.0 * v;
    } else {
      out.h[a * n + b] += v;
      out.h[b * n + a] += v;
    }
  }
  return out;
}

// The null directions of H as the columns of basis (n x k, column-major). False when
// LAPACK fails.
bool nullBasis(Hessian& hs, std::vector<double>& basis, int& k) {
  int n = static_cast<int>(hs.cols.size()), info = 0;
  std::vector<double> w(static_cast<size_t>(n));
  int lwork = -1;
  double query = 0.0;
  dsyev_("V", "U", &n, hs.h.data(), &n, w.data(), &query, &lwork, &info);
  if (info != 0) return false;
  lwork = std::max(3 * n, static_cast<int>(query));
  std::vector<double> work(static_cast<size_t>(lwork));
  dsyev_("V", "U", &n, hs.h.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  const double flat = kFlatShare * std::max(0.0, w.back());
  k = 0;
  while (k < n && w[static_cast<size_t>(k)] <= flat) ++k;  // ascending
  basis.assign(hs.h.begin(), hs.h.begin() + static_cast<std::ptrdiff_t>(k) * n);
  return true;
}

// The LP's variables: the k null coordinates first, then every column outside the
// quadratic part that may move along a ray. A model column's step is a combination
// of them.
struct Coordinates {
  int k = 0;
  size_t n = 0;                    // quadratic columns
  std::vector<int> quadAt;         // per model column, its place in the quadratic part or -1
  std::vector<int> freeVar;        // per model column outside it, its LP variable or -1
  const std::vector<double>* basis = nullptr;
  int count() const { return k + static_cast<int>(std::count_if(freeVar.begin(), freeVar.end(), [](int v) { return v >= 0; })); }
};

// Adds coef times model column j's step, in LP variables, to dense.
void addColumn(const Coordinates& c, int j, double coef, std::vector<double>& dense) {
  if (const int q = c.quadAt[static_cast<size_t>(j)]; q >= 0) {
    for (int v = 0; v < c.k; ++v) dense[static_cast<size_t>(v)] += coef * (*c.basis)[static_cast<size_t>(v) * c.n + static_cast<size_t>(q)];
  } else if (const int v = c.freeVar[static_cast<size_t>(j)]; v >= 0) {
    dense[static_cast<size_t>(v)] += coef;
  }
}

Terms termsOf(const std::vector<double>& dense) {
  Terms t;
  for (size_t v = 0; v < dense.size(); ++v)
    if (dense[v] != 0.0 && std::isfinite(dense[v])) t.emplace_back(static_cast<int>(v), Rational(dense[v]));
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
    for (size_t t = 0; t < r.cols.size(); ++t) addColumn(c, r.cols[t], r.coefs[t], dense);
    if (Terms t = termsOf(dense); !t.empty()) lp.rows.push_back({std::move(t), m.rowType[static_cast<size_t>(i)]});
  }
  // A quadratic column's bounds are rows of the LP: its step of their sign.
  for (int j = 0; j < m.nVars; ++j) {
    if (c.quadAt[static_cast<size_t>(j)] < 0 || (isInf(m.lower[j]) && isInf(m.upper[j]))) continue;
    std::vector<double> dense(static_cast<size_t>(nv), 0.0);
    addColumn(c, j, 1.0, dense);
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
      for (int v = 0; v < c.k; ++v) d[js] += z[static_cast<size_t>(v)] * (*c.basis)[static_cast<size_t>(v) * c.n + static_cast<size_t>(q)];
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

// Whether d keeps the bounds and rows and leaves the quadratic form flat, by the
// model's own coefficients; rate is then the objective's fall along d (model sense
// turned to minimisation), below 0 clear of rounding.
bool keepsModel(const Model& m, const std::vector<double>& d, double& rate) {
  bool moves = false;
  for (int j = 0; j < m.nVars; ++j) {
    const double v = d[static_cast<size_t>(j)];
    if ((v > 0.0 && !isInf(m.upper[j])) || (v < 0.0 && !isInf(m.lower[j])) || !std::isfinite(v)) return false;
    moves = moves || v != 0.0;
  }
  if (!moves) return false;
  double form = 0.0, formSize = 0.0;
  for (const QTerm& t : m.objective.quad) {
    const double v = m.objSense * t.coef * d[static_cast<size_t>(t.a)] * d[static_cast<size_t>(t.b)];
    form += v, formSize += std::fabs(v);
  }
  if (form > kRateShare * formSize) return false;
  for (int i = 0; i < m.nCons; ++i) {
    const char type = m.rowType[static_cast<size_t>(i)];
    const RowParts& r = m.rows[static_cast<size_t>(i)];
    double rowRate = 0.0, size = 0.0;
    rateOf(r.cols, r.coefs, d, rowRate, size);
    const double tol = kRateShare * size;
    if ((type == 'L' || type == 'E') && rowRate > tol) return false;
    if ((type == 'G' || type == 'E') && rowRate < -tol) return false;
  }
  double size = 0.0;
  rateOf(m.objective.cols, m.objective.coefs, d, rate, size);
  rate *= m.objSense;
  return rate < -kFallShare * size;
}

// The objective's own list (minimisation sense) at x.
bool listValue(const Model& m, const std::vector<double>& x, double& f) {
  Tape tape;
  if (tape.record(m.code.data() + m.objBegin, m.objLength, m.numbers, x.data(), userOf(m), false) != 0)
    return false;
  f = m.objSense * tape.value();
  return std::isfinite(f);
}

// Whether the objective's list falls along d from base as rate predicts.
bool fallsAlong(const Model& m, const std::vector<double>& base, const std::vector<double>& d, double rate) {
  double f0 = 0.0;
  if (!listValue(m, base, f0)) return false;
  for (const double fall : kFalls) {
    const double want = fall * std::max(1.0, std::fabs(f0));
    const double t = want / -rate;
    std::vector<double> x = base;
    for (size_t j = 0; j < x.size(); ++j) x[j] += t * d[j];
    double f = 0.0;
    if (!listValue(m, x, f) || std::fabs((f0 - f) - want) > 0.1 * want) return false;
  }
  return true;
}

}  // namespace

FlatRay flatRay(const Model& m, const std::vector<double>& base) {
  if (base.size() != static_cast<size_t>(m.nVars) || m.objective.nonlinear) return FlatRay::kUnknown;
  Hessian hs = hessianOf(m);
  if (hs.cols.size() > static_cast<size_t>(kMaxQuadColumns)) return FlatRay::kUnknown;
  Coordinates c;
  c.n = hs.cols.size();
  std::vector<double> basis;
  if (c.n > 0 && !nullBasis(hs, basis, c.k)) return FlatRay::kUnknown;
  c.basis = &basis;
  c.quadAt.assign(static_cast<size_t>(m.nVars), -1);
  for (size_t q = 0; q < hs.cols.size(); ++q) c.quadAt[static_cast<size_t>(hs.cols[q])] = static_cast<int>(q);
  c.freeVar.assign(static_cast<size_t>(m.nVars), -1);
  int next = c.k;
  for (int j = 0; j < m.nVars; ++j)
    if (c.quadAt[static_cast<size_t>(j)] < 0 && (isInf(m.lower[j]) || isInf(m.upper[j])))
      c.freeVar[static_cast<size_t>(j)] = next++;
  if (next == 0) return FlatRay::kNone;  // no direction keeps the bounds and H d = 0
  const DirectionLp lp = lpOf(m, c);
  if (lp.objective.empty()) return FlatRay::kNone;  // the linear part is flat along them all
  bool solved = false;
  const std::vector<double> z = gop::rays::solveDirectionLp(lp, solved);
  if (!solved) return FlatRay::kUnknown;
  if (z.empty()) return FlatRay::kNone;
  const std::vector<double> d = stepsOf(m, c, z);
  double rate = 0.0;
  if (!keepsModel(m, d, rate) || !fallsAlong(m, base, d, rate)) return FlatRay::kUnknown;
  return FlatRay::kFound;
}

}  // namespace qorda
