// Facial reduction at rows v'Xv = 0 with v not a unit vector: finding such a row (its
// coefficients s v v', v read as the small fractions it approximates), the index whose row
// and column the others then fix, and the substitution of that relation into a row.
#include "sdp_face_rank.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "near_fraction.h"

namespace qorda {
namespace {

// Coefficients that agree with a rank-one s v v' to this share of each entry's products
// (A = [[1, 0], [0, -1e-12]] is no such row: X11 = 1e-12 X22 leaves X21 free).
constexpr double kRankShare = 1e-11;
// An entry of v within this share of a fraction of denominator at most kDenominator is
// that fraction (coefficients written scaled, 0.3 / 0.1, are integers read in floating point).
constexpr double kFractionShare = 1e-12;
constexpr std::int64_t kDenominator = 64;
// A merged coefficient within this share of the terms it sums is their rounding.
constexpr double kCancelShare = 1e-13;

// The matrix's columns by place (n x n, both triangles), -1 where its list has none.
std::vector<int> placesOf(const PosdRow& p) {
  std::vector<int> at(static_cast<size_t>(p.n) * p.n, -1);
  for (size_t e = 0; e < p.cols.size(); ++e) at[p.r[e] * p.n + p.c[e]] = at[p.c[e] * p.n + p.r[e]] = p.cols[e];
  return at;
}

bool held(const std::vector<double>& lo, const std::vector<double>& up, int j) { return lo[j] == up[j]; }

// The row's coefficients as the symmetric A of <A, X>; false when the row is not linear,
// has a constant, or a column (not held at 0) outside the matrix.
bool rowMatrix(const Model& m, int i, const PosdRow& p, const std::vector<int>& at,
               const std::vector<double>& lo, const std::vector<double>& up, std::vector<double>& a) {
  const RowParts& r = m.rows[i];
  if (!r.linear() || r.constant != 0.0 || r.cols.empty() || m.rowType[i] == 'N') return false;
  std::unordered_map<int, int> place;
  for (int k = 0; k < p.n * p.n; ++k)
    if (at[k] >= 0) place.emplace(at[k], k);
  a.assign(static_cast<size_t>(p.n) * p.n, 0.0);
  bool any = false;
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const int j = r.cols[k];
    if (r.coefs[k] == 0.0) continue;
    const auto it = place.find(j);
    if (it == place.end()) {
      if (held(lo, up, j) && lo[j] == 0.0) continue;
      return false;
    }
    const int s = it->second / p.n, t = it->second % p.n;
    const double half = s == t ? r.coefs[k] : 0.5 * r.coefs[k];
    a[s * p.n + t] += half;
    if (s != t) a[t * p.n + s] += half;
    any = true;
  }
  return any;
}

// v with A = s v v' (v at its largest diagonal place 1), entries snapped to small
// fractions; false when A is not of that form or the row's sense does not hold s v'Xv <= 0.
bool rankOneVector(int n, const std::vector<double>& a, char type, std::vector<double>& v) {
  int k = 0;
  for (int t = 1; t < n; ++t)
    if (std::fabs(a[t * n + t]) > std::fabs(a[k * n + k])) k = t;
  const double akk = a[k * n + k];
  if (akk == 0.0 || !std::isfinite(akk)) return false;
  if (!(type == 'E' || (type == 'L' && akk > 0.0) || (type == 'G' && akk < 0.0))) return false;
  for (int s = 0; s < n; ++s)
    for (int t = 0; t < n; ++t)
      if (std::fabs(a[s * n + t] * akk - a[s * n + k] * a[t * n + k]) >
          kRankShare * (std::fabs(a[s * n + t] * akk) + std::fabs(a[s * n + k] * a[t * n + k])))
        return false;
  v.assign(n, 0.0);
  for (int t = 0; t < n; ++t) {
    v[t] = a[t * n + k] / akk;
    const auto f = nearFraction(v[t], kDenominator, kFractionShare * std::max(1.0, std::fabs(v[t])));
    if (f) v[t] = static_cast<double>(f->num) / static_cast<double>(f->den);
  }
  return true;
}

// Whether every ratio v_t / v_p is a short binary fraction (exact in floating point).
bool exactPivot(const std::vector<double>& v, int p) {
  for (double e : v) {
    const double r = std::ldexp(e / v[p], 20);
    if (r != std::round(r)) return false;
  }
  return true;
}

// Whether column j may be substituted: free, continuous, and in no quadratic or
// nonlinear term of a row or the objective, nor in another matrix's list.
bool freeColumn(const Model& m, int j, const std::vector<double>& lo, const std::vector<double>& up,
                const std::vector<char>& otherMatrix) {
  if (!isInf(lo[j]) || !isInf(up[j]) || isIntegerType(m.varType[j]) || otherMatrix[j]) return false;
  const auto touches = [j](const RowParts& r) {
    for (const QTerm& q : r.quad)
      if (q.a == j || q.b == j) return true;
    return r.nonlinear && std::binary_search(r.nlCols.begin(), r.nlCols.end(), j);
  };
  if (touches(m.objective)) return false;
  for (int i = 0; i < m.nCons; ++i)
    if (touches(m.rows[i]) && !posdRowOf(m, i)) return false;
  return true;
}

// The relations of pivot p: each column of p's row and column as a sum of the others.
std::vector<FaceTerm> relationsOf(int n, const std::vector<int>& at, const std::vector<double>& v, int p) {
  std::vector<FaceTerm> terms;
  for (int i = 0; i < n; ++i) {
    FaceTerm t{at[i * n + p], {}};
    for (int j = 0; j < n; ++j) {
      if (j == p || v[j] == 0.0) continue;
      const double rj = v[j] / v[p];
      if (i != p) {
        t.sum.emplace_back(at[i * n + j], -rj);
        continue;
      }
      for (int l = 0; l <= j; ++l)
        if (l != p && v[l] != 0.0) t.sum.emplace_back(at[j * n + l], rj * (v[l] / v[p]) * (l == j ? 1.0 : 2.0));
    }
    terms.push_back(std::move(t));
  }
  return terms;
}

// A pivot of v whose row's columns may all be substituted, exact ratios first, then the
// largest |v_p|; -1 when none.
int pivotOf(const Model& m, int n, const std::vector<int>& at, const std::vector<double>& v,
            const std::vector<double>& lo, const std::vector<double>& up, const std::vector<char>& other) {
  int best = -1;
  for (int p = 0; p < n; ++p) {
    if (v[p] == 0.0) continue;
    bool ok = true;
    for (int i = 0; i < n && ok; ++i) ok = freeColumn(m, at[i * n + p], lo, up, other);
    if (!ok) continue;
    if (best < 0) { best = p; continue; }
    const bool e = exactPivot(v, p), eb = exactPivot(v, best);
    if ((e && !eb) || (e == eb && std::fabs(v[p]) > std::fabs(v[best]))) best = p;
  }
  return best;
}

// Per column, whether a @POSD row other than `row` lists it.
std::vector<char> inOtherMatrix(const Model& m, int row) {
  std::vector<char> other(m.nVars, 0);
  PosdRow q;
  for (int i = 0; i < m.nCons; ++i)
    if (i != row && posdRowOf(m, i, &q))
      for (int c : q.cols) other[c] = 1;
  return other;
}

bool stepAt(const Model& m, int b, const PosdRow& p, const std::vector<double>& lo,
            const std::vector<double>& up, FaceStep& step) {
  const std::vector<int> at = placesOf(p);
  if (p.n < 2 || std::count(at.begin(), at.end(), -1) > 0) return false;
  std::vector<double> a, v;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i) || !rowMatrix(m, i, p, at, lo, up, a)) continue;
    if (!rankOneVector(p.n, a, m.rowType[i], v)) continue;
    const int pivot = pivotOf(m, p.n, at, v, lo, up, inOtherMatrix(m, b));
    if (pivot < 0) continue;
    step = FaceStep{i, b, pivot, relationsOf(p.n, at, v, pivot)};
    return true;
  }
  return false;
}

}  // namespace

bool findRankOneStep(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     FaceStep& step) {
  PosdRow p;
  for (int b = 0; b < m.nCons; ++b)
    if (posdRowOf(m, b, &p) && stepAt(m, b, p, lo, up, step)) return true;
  return false;
}

bool substituteFace(const FaceStep& step, RowParts& r) {
  std::unordered_map<int, const FaceTerm*> term;
  for (const FaceTerm& t : step.terms) term.emplace(t.col, &t);
  for (const QTerm& q : r.quad)
    if (term.count(q.a) || term.count(q.b)) return false;
  for (int j : r.nlCols)
    if (term.count(j)) return false;
  if (std::none_of(r.cols.begin(), r.cols.end(), [&](int j) { return term.count(j) > 0; })) return true;
  std::vector<int> cols;
  std::vector<double> coefs, sizes;
  std::unordered_map<int, size_t> place;
  const auto add = [&](int j, double a) {
    const auto [it, fresh] = place.emplace(j, cols.size());
    if (fresh) cols.push_back(j), coefs.push_back(0.0), sizes.push_back(0.0);
    coefs[it->second] += a;
    sizes[it->second] += std::fabs(a);
  };
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const auto it = term.find(r.cols[k]);
    if (it == term.end()) {
      add(r.cols[k], r.coefs[k]);
      continue;
    }
    for (const auto& [j, w] : it->second->sum) add(j, r.coefs[k] * w);
  }
  r.cols.clear();
  r.coefs.clear();
  for (size_t k = 0; k < cols.size(); ++k)
    if (std::fabs(coefs[k]) > kCancelShare * sizes[k]) r.cols.push_back(cols[k]), r.coefs.push_back(coefs[k]);
  return true;
}

void completeFace(const FaceStep& step, std::vector<double>& x) {
  for (const FaceTerm& t : step.terms) {
    double v = 0.0;
    for (const auto& [j, w] : t.sum) v += w * x[j];
    x[t.col] = v;
  }
}

}  // namespace qorda
