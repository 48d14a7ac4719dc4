// A dual certificate of emptiness taken from the solver's figures to the last digits.
// The certificates of an empty semidefinite model often lie on the cone's boundary
// alone (for an unstable Lyapunov system every one has rank one), so that moving the
// solver's answer into the cone and onto F_k . Y = 0 in turn never settles: each move
// undoes the other by about the solver's precision. Written as Y = V V' (V of the
// rank the answer shows) the cone holds by construction, and Gauss-Newton steps on V
// and the kept linear multipliers take the traces to rounding.
#include "sdp_farkas_refine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "exact_sum.h"

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                       double* w, double* work, const int* lwork, int* info);
extern "C" void dgelsd_(const int* m, const int* n, const int* nrhs, double* a, const int* lda,
                        double* b, const int* ldb, double* s, const double* rcond, int* rank,
                        double* work, const int* lwork, int* iwork, int* info);

namespace qorda {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr int kSteps = 40;
// The steps go on while a trace (summed to about 1e-32) lies above a unit of rounding
// of its terms' size; a dual whose traces end within kNearZero of it is handed on, for
// the certificate's test to price what is left.
constexpr double kSettled = kEps;
constexpr double kNearZero = 1e-13;
// The largest Jacobian (equations x unknowns) and normal system work taken on.
constexpr double kMostEntries = 5e7;
constexpr double kMostWork = 2e9;

struct Term {
  size_t block;
  int i, j;  // 0-based, i <= j
  double value;
};

// Per variable (0-based) its entries in the blocks.
std::vector<std::vector<Term>> termsOf(const SdpProblem& p) {
  std::vector<std::vector<Term>> t(p.nVars);
  for (size_t l = 0; l < p.blocks.size(); ++l)
    for (const SdpEntry& e : p.blocks[l].entries)
      if (e.var > 0) t[e.var - 1].push_back({l, e.i - 1, e.j - 1, e.value});
  return t;
}

// V (n x rank, row-major) of the eigenpairs of y above tiny times its largest.
bool factorOf(int n, std::vector<double> a, double tiny, std::vector<double>& v, int& rank) {
  const size_t m = static_cast<size_t>(n);
  for (size_t i = 0; i < m; ++i)
    for (size_t j = 0; j < i; ++j) a[i * m + j] = a[j * m + i] = 0.5 * (a[i * m + j] + a[j * m + i]);
  std::vector<double> w(m);
  int lwork = std::max(1, 3 * n), info = 0;
  std::vector<double> work(static_cast<size_t>(lwork));
  dsyev_("V", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  const double largest = w.back();
  std::vector<size_t> keep;
  for (size_t q = 0; q < m; ++q)
    if (largest > 0.0 && w[q] > tiny * largest) keep.push_back(q);
  rank = static_cast<int>(keep.size());
  v.assign(m * keep.size(), 0.0);
  for (size_t c = 0; c < keep.size(); ++c) {
    const double s = std::sqrt(w[keep[c]]);
    for (size_t i = 0; i < m; ++i) v[i * keep.size() + c] = a[keep[c] * m + i] * s;  // column-major
  }
  return true;
}

// The unknowns' place: per block its offset, and per diagonal place its index (-1 when
// held at 0).
struct Unknowns {
  std::vector<size_t> offset;
  std::vector<std::vector<long>> place;
  size_t count = 0;
};

Unknowns unknownsOf(const SdpProblem& p, const FactoredDual& d,
                    const std::vector<std::vector<char>>& kept) {
  Unknowns u;
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    u.offset.push_back(u.count);
    u.place.emplace_back();
    if (p.blocks[l].diagonal) {
      for (size_t e = 0; e < d.values[l].size(); ++e) {
        const bool free = kept[l][e] == kFreeSign || (kept[l][e] == kKept && d.values[l][e] > 0.0);
        u.place[l].push_back(free ? static_cast<long>(u.count++) : -1);
      }
    } else {
      u.count += d.values[l].size();
    }
  }
  return u;
}

ExactSum entryOf(const FactoredDual& d, const SdpProblem& p, const Term& t, double& size) {
  const std::vector<double>& v = d.values[t.block];
  ExactSum s;
  if (p.blocks[t.block].diagonal) {
    size = std::fabs(v[t.i]);
    s.add(v[t.i]);
    return s;
  }
  const size_t r = d.rank[t.block];
  size = 0.0;
  for (size_t q = 0; q < r; ++q) {
    s.addProduct(v[t.i * r + q], v[t.j * r + q]);
    size += std::fabs(v[t.i * r + q] * v[t.j * r + q]);
  }
  return s;
}

// The traces of the variables in vars, and the largest of them against its terms'
// size that lies above a unit of rounding of it (0 when none does).
double worstTrace(const SdpProblem& p, const FactoredDual& d, const std::vector<std::vector<Term>>& terms,
                  const std::vector<int>& vars, std::vector<double>& t) {
  t.assign(vars.size(), 0.0);
  double worst = 0.0;
  for (size_t a = 0; a < vars.size(); ++a) {
    ExactSum sum;
    double size = 0.0;
    for (const Term& e : terms[vars[a]]) {
      double s = 0.0;
      const double w = (e.i == e.j ? 1.0 : 2.0) * e.value;
      sum.addScaled(w, entryOf(d, p, e, s));
      size += std::fabs(w) * s;
    }
    t[a] = sum.value();
    if (std::fabs(t[a]) > kSettled * size) worst = std::max(worst, size > 0.0 ? std::fabs(t[a]) / size : INFINITY);
  }
  return worst;
}

// The Jacobian of the traces of vars in the unknowns, row-major.
std::vector<double> jacobian(const SdpProblem& p, const FactoredDual& d, const Unknowns& u,
                             const std::vector<std::vector<Term>>& terms, const std::vector<int>& vars) {
  std::vector<double> j(vars.size() * u.count, 0.0);
  for (size_t a = 0; a < vars.size(); ++a) {
    double* row = j.data() + a * u.count;
    for (const Term& e : terms[vars[a]]) {
      if (p.blocks[e.block].diagonal) {
        const long at = u.place[e.block][e.i];
        if (at >= 0) row[at] += e.value;
        continue;
      }
      const size_t r = d.rank[e.block], base = u.offset[e.block];
      const std::vector<double>& v = d.values[e.block];
      const double w = (e.i == e.j ? 1.0 : 2.0) * e.value;
      for (size_t q = 0; q < r; ++q) {
        row[base + e.i * r + q] += w * v[e.j * r + q];
        row[base + e.j * r + q] += w * v[e.i * r + q];
      }
    }
  }
  return j;
}

void applyStep(const SdpProblem& p, const Unknowns& u, const std::vector<std::vector<char>>& kept,
               const std::vector<double>& step, double scale, FactoredDual& d) {
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    std::vector<double>& v = d.values[l];
    if (p.blocks[l].diagonal) {
      for (size_t e = 0; e < v.size(); ++e) {
        if (u.place[l][e] < 0) continue;
        v[e] += scale * step[u.place[l][e]];
        if (kept[l][e] == kKept) v[e] = std::max(0.0, v[e]);
      }
    } else {
      for (size_t e = 0; e < v.size(); ++e) v[e] += scale * step[u.offset[l] + e];
    }
  }
}

// The least-norm Gauss-Newton step: J step = -t solved by LAPACK's SVD (the Jacobian
// becomes singular towards a certificate on the cone's boundary, and the normal
// equations would square that), its singular values below rcond times the largest
// taken as 0; empty when LAPACK fails. Near such a certificate the traces are
// quadratic in the distance along the directions of small singular values: a step
// along them computed from the traces' rounding goes far off, so steps that leave out
// more of them are tried too.
constexpr double kSingular[] = {1e-15, 1e-11, 1e-7, 1e-4};

std::vector<double> stepOf(const std::vector<double>& j, size_t rows, size_t cols,
                           const std::vector<double>& t, double rcond) {
  const int m = static_cast<int>(rows), n = static_cast<int>(cols), one = 1;
  const int ld = std::max(m, n);
  std::vector<double> a(rows * cols), b(static_cast<size_t>(ld), 0.0), sv(std::min(rows, cols) + 1);
  for (size_t r = 0; r < rows; ++r)
    for (size_t c = 0; c < cols; ++c) a[c * rows + r] = j[r * cols + c];  // column-major
  for (size_t r = 0; r < rows; ++r) b[r] = -t[r];
  int rank = 0, info = 0, lwork = -1, liwork = 0;
  double query = 0.0;
  dgelsd_(&m, &n, &one, a.data(), &m, b.data(), &ld, sv.data(), &rcond, &rank, &query, &lwork,
          &liwork, &info);
  if (info != 0) return {};
  lwork = static_cast<int>(query) + 1;
  std::vector<double> work(static_cast<size_t>(lwork));
  std::vector<int> iwork(static_cast<size_t>(std::max(1, 32 * (m + n) + 64)) * 8);
  dgelsd_(&m, &n, &one, a.data(), &m, b.data(), &ld, sv.data(), &rcond, &rank, work.data(),
          &lwork, iwork.data(), &info);
  if (info != 0) return {};
  b.resize(cols);
  return b;
}

// Whether a place of a diagonal block stays at 0 through the steps (held, or kept at
// or above 0 and already there).
bool placeAtZero(const FactoredDual& d, const std::vector<std::vector<char>>& kept, const Term& e) {
  return kept[e.block][e.i] != kFreeSign && d.values[e.block][e.i] == 0.0;
}

// A trace made only of diagonal entries Z_ii of dense blocks, all of one sign, is 0
// only where each of those entries is, and Z_ii = |V_i|^2 is 0 only with the factor's
// row i: those rows are set to 0 exactly. The steps cannot get there: such a trace is
// a sum of squares whose terms shrink with it, so it never lies within rounding of
// them (a completion whose X11 and X44 are free has a certificate with Z11 = Z44 = 0).
// The same rows are set to 0 again after each step, which would move them by its
// rounding.
void zeroForcedRows(const SdpProblem& p, const std::vector<std::vector<Term>>& terms,
                    const std::vector<int>& vars, const std::vector<std::vector<char>>& kept,
                    FactoredDual& d) {
  for (int k : vars) {
    int sign = 0;
    bool forced = !terms[k].empty();
    for (const Term& e : terms[k]) {
      if (p.blocks[e.block].diagonal) {
        forced = forced && placeAtZero(d, kept, e);
        continue;
      }
      const int s = e.value > 0.0 ? 1 : -1;
      forced = forced && e.i == e.j && (sign == 0 || sign == s);
      sign = s;
    }
    if (!forced || sign == 0) continue;
    for (const Term& e : terms[k]) {
      if (p.blocks[e.block].diagonal) continue;
      const size_t r = d.rank[e.block];
      std::fill_n(d.values[e.block].begin() + static_cast<long>(e.i * r), r, 0.0);
    }
  }
}

}  // namespace

bool refineDual(const SdpProblem& p, const std::vector<std::vector<double>>& y,
                const std::vector<std::vector<char>>& kept, const std::vector<char>& zero,
                double tiny, FactoredDual& out) {
  if (y.size() != p.blocks.size() || kept.size() != p.blocks.size()) return false;
  FactoredDual d;
  for (size_t l = 0; l < p.blocks.size(); ++l) {
    const SdpBlock& b = p.blocks[l];
    const size_t n = b.size;
    if (y[l].size() != (b.diagonal ? n : n * n)) return false;
    if (b.diagonal) {
      if (kept[l].size() != n) return false;
      std::vector<double> v = y[l];
      for (size_t e = 0; e < n; ++e) {
        if (kept[l][e] == kFreeSign && e + 1 < n) {  // its mirror next: one multiplier of either sign
          v[e] -= v[e + 1];
          v[e + 1] = 0.0;
          ++e;
        } else if (kept[l][e] != kKept || !(v[e] > 0.0)) {
          v[e] = 0.0;
        }
      }
      d.values.push_back(std::move(v));
      d.rank.push_back(1);
      continue;
    }
    std::vector<double> v;
    int rank = 0;
    if (!factorOf(b.size, y[l], tiny, v, rank)) return false;
    d.values.push_back(std::move(v));
    d.rank.push_back(rank);
  }
  std::vector<int> vars;
  for (int k = 0; k < p.nVars && k < static_cast<int>(zero.size()); ++k)
    if (zero[k]) vars.push_back(k);
  const auto terms = termsOf(p);
  zeroForcedRows(p, terms, vars, kept, d);
  const Unknowns u = unknownsOf(p, d, kept);
  const double rows = static_cast<double>(vars.size()), cols = static_cast<double>(u.count);
  if (rows * cols > kMostEntries || rows * rows * cols > kMostWork) return false;
  std::vector<double> t;
  double worst = worstTrace(p, d, terms, vars, t);
  for (int step = 0; step < kSteps && worst > 0.0; ++step) {
    const std::vector<double> j = jacobian(p, d, u, terms, vars);
    bool better = false;
    FactoredDual best;
    std::vector<double> bestTraces;
    for (double rcond : kSingular) {
      const std::vector<double> s = stepOf(j, vars.size(), u.count, t, rcond);
      if (s.empty()) continue;
      // The full step, twice it (at a root where the Jacobian vanishes in a direction
      // the step goes half the way there) and shorter ones: the best of them.
      for (double scale : {2.0, 1.0, 0.5, 0.25, 0.125}) {
        FactoredDual next = d;
        applyStep(p, u, kept, s, scale, next);
        zeroForcedRows(p, terms, vars, kept, next);
        std::vector<double> nt;
        const double w = worstTrace(p, next, terms, vars, nt);
        if (w < worst) {
          best = std::move(next);
          bestTraces = std::move(nt);
          worst = w;
          better = true;
        }
      }
    }
    if (better) {
      d = std::move(best);
      t = std::move(bestTraces);
    }
    if (!better) break;
  }
  if (!(worst <= kNearZero)) return false;
  out = std::move(d);
  return true;
}

}  // namespace qorda
