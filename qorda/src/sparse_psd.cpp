// Positive semidefiniteness of a quadratic form's Hessian without a dense
// eigenproblem of all its columns. The Hessian is gathered from the terms into sparse
// rows and put in its columns' own units (a unit diagonal), so that the verdict does
// not follow the columns' sizes. A diagonal that dominates every row proves it at once (Gershgorin's circles).
// Otherwise it splits into connected blocks: a small block keeps its exact eigenvalues
// (LAPACK), a large one is put in reverse Cuthill-McKee order and factored with the
// shift share * scale added to its diagonal, scale the largest eigenvalue's size (each
// large block's from below, by Rayleigh quotients): the factor exists exactly when no
// eigenvalue lies below -share * scale, and its fill stays within the band that order
// gives (a tridiagonal form costs its columns, a dense one n^3 / 6).
#include "sparse_psd.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* w, double* work, const int* lwork, int* info);

namespace qorda {

namespace {

// Blocks of up to this many columns get their eigenvalues (a dense problem).
constexpr std::size_t kDenseBlock = 250;
// Largest number of entries a large block's factor may hold (doubles): past it the
// form is not proven.
constexpr std::size_t kMaxFactor = std::size_t{1} << 26;
// Power steps for a large block's largest eigenvalue, and the relative change at
// which they stop.
constexpr int kPowerSteps = 60;
// A form shown definite has every eigenvalue above this share of its largest absolute
// row sum in its columns' own units: twice the share below which the flat-ray search
// takes an eigenvalue as 0, so that the two readings' rounding cannot part them.
constexpr double kDefiniteShare = 2e-11;
constexpr double kPowerSettled = 1e-4;

// The Hessian in sparse rows: per column its diagonal and its other entries (both
// triangles, each pair merged), columns numbered 0..n-1.
struct SparseHessian {
  std::vector<double> diag;
  std::vector<std::size_t> start;  // row r's entries are [start[r], start[r + 1])
  std::vector<int> col;
  std::vector<double> val;
  std::size_t size() const { return diag.size(); }
};

// Whether an entry summed from count terms of total size `size` is 0 but for the
// rounding of that sum (0.1 + 0.2 - 0.3 of one product): such an entry is taken as 0,
// since judged in its columns' own units its noise would weigh like a real entry.
bool cancelled(double v, double size, std::size_t count) {
  constexpr double kEps = std::numeric_limits<double>::epsilon();
  return std::fabs(v) <= 4.0 * kEps * static_cast<double>(count) * size;
}

// False for a coefficient that is not finite. The entries are placed by row in one
// pass (a count per row first), each row then put in column order and its duplicates
// merged: a sort of all the entries together took a third of a 400-column dense
// form's proof.
bool gather(const std::vector<QTerm>& terms, double sign, SparseHessian& h) {
  // The columns in ascending order, each with its place, marked in a table over the
  // columns' numbers (a dense form's 320,000 column reads sorted and searched took half
  // of its proof).
  int last = -1;
  for (const QTerm& t : terms) {
    if (t.a < 0 || t.b < 0) return false;
    last = std::max({last, t.a, t.b});
  }
  std::vector<int> place(static_cast<std::size_t>(last + 1), 0);
  for (const QTerm& t : terms) place[static_cast<std::size_t>(t.a)] = place[static_cast<std::size_t>(t.b)] = 1;
  int count = 0;
  for (int& p : place) p = p != 0 ? count++ : 0;
  const std::size_t n = static_cast<std::size_t>(count);
  auto at = [&](int c) { return static_cast<std::size_t>(place[static_cast<std::size_t>(c)]); };
  h.diag.assign(n, 0.0);
  std::vector<double> diagSize(n, 0.0);
  std::vector<std::size_t> diagTerms(n, 0);
  std::vector<std::size_t> fill(n + 1, 0);
  for (const QTerm& t : terms) {
    const double v = sign * t.coef;
    if (!std::isfinite(v)) return false;
    if (t.a != t.b && v != 0.0) ++fill[at(t.a) + 1], ++fill[at(t.b) + 1];
  }
  for (std::size_t r = 0; r < n; ++r) fill[r + 1] += fill[r];
  std::vector<std::pair<int, double>> off(fill[n]);
  for (const QTerm& t : terms) {
    const double v = sign * t.coef;
    const std::size_t a = at(t.a), b = at(t.b);
    if (a == b) {
      h.diag[a] += 2.0 * v;
      diagSize[a] += std::fabs(2.0 * v);
      ++diagTerms[a];
    } else if (v != 0.0) {
      off[fill[a]++] = {static_cast<int>(b), v};
      off[fill[b]++] = {static_cast<int>(a), v};
    }
  }
  // fill[r] now ends row r.
  auto byColumn = [](const std::pair<int, double>& p, const std::pair<int, double>& q) { return p.first < q.first; };
  h.start.assign(n + 1, 0);
  h.col.reserve(off.size());
  h.val.reserve(off.size());
  for (std::size_t r = 0, e = 0; r < n; ++r) {
    const auto rowBegin = off.begin() + static_cast<long>(e), rowEnd = off.begin() + static_cast<long>(fill[r]);
    if (!std::is_sorted(rowBegin, rowEnd, byColumn)) std::stable_sort(rowBegin, rowEnd, byColumn);
    while (e < fill[r]) {
      const int c = off[e].first;
      double v = 0.0, size = 0.0;
      std::size_t count = 0;
      for (; e < fill[r] && off[e].first == c; ++e) v += off[e].second, size += std::fabs(off[e].second), ++count;
      if (cancelled(v, size, count)) continue;
      h.col.push_back(c);
      h.val.push_back(v);
      ++h.start[r + 1];
    }
  }
  for (std::size_t r = 0; r < n; ++r) h.start[r + 1] += h.start[r];
  for (std::size_t r = 0; r < n; ++r)
    if (cancelled(h.diag[r], diagSize[r], diagTerms[r])) h.diag[r] = 0.0;
  return std::all_of(h.diag.begin(), h.diag.end(), [](double d) { return std::isfinite(d); });
}

// Puts h in its columns' own units: each column divided by the square root of its
// diagonal's size, so every diagonal entry becomes +1, -1 or 0 and the eigenvalues no
// longer follow the columns' sizes (a negative eigenvalue of a column in 1e-6 units
// beside one in 1e6 units keeps its weight). False when the form is indefinite at
// sight: a zero diagonal with an entry in its row (the 2x2 minor [[0, b], [b, d]] has
// determinant -b^2), or an entry that passes every size in these units.
bool inOwnUnits(SparseHessian& h) {
  std::vector<double> root(h.size(), 0.0);
  for (std::size_t r = 0; r < h.size(); ++r) {
    root[r] = std::sqrt(std::fabs(h.diag[r]));
    if (root[r] == 0.0 && h.start[r + 1] > h.start[r]) return false;
  }
  for (std::size_t r = 0; r < h.size(); ++r) {
    for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e) {
      h.val[e] = h.val[e] / root[r] / root[static_cast<std::size_t>(h.col[e])];
      if (!std::isfinite(h.val[e])) return false;
    }
    h.diag[r] = h.diag[r] > 0.0 ? 1.0 : (h.diag[r] < 0.0 ? -1.0 : 0.0);
  }
  return true;
}

// Whether every diagonal entry passes the sum of its row's other entries' sizes less
// share * max(1, largest diagonal size): each eigenvalue then lies above that bound
// (Gershgorin), and the largest eigenvalue's size is at least any diagonal entry's.
bool dominant(const SparseHessian& h, double share) {
  double most = 0.0;
  for (double d : h.diag) most = std::max(most, std::fabs(d));
  for (std::size_t r = 0; r < h.size(); ++r) {
    double off = 0.0;
    for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e) off += std::fabs(h.val[e]);
    if (h.diag[r] - off < -share * most) return false;
  }
  return true;
}

// The connected blocks of h, each in reverse Cuthill-McKee order: breadth first from a
// column of least degree, neighbours by rising degree, the whole order reversed.
std::vector<std::vector<int>> orderedBlocks(const SparseHessian& h) {
  const std::size_t n = h.size();
  auto degree = [&](int r) { return h.start[static_cast<std::size_t>(r) + 1] - h.start[static_cast<std::size_t>(r)]; };
  std::vector<int> byDegree(n);
  for (std::size_t r = 0; r < n; ++r) byDegree[r] = static_cast<int>(r);
  std::stable_sort(byDegree.begin(), byDegree.end(), [&](int p, int q) { return degree(p) < degree(q); });
  std::vector<char> seen(n, 0);
  std::vector<std::vector<int>> blocks;
  std::vector<int> next;
  for (int root : byDegree) {
    if (seen[static_cast<std::size_t>(root)]) continue;
    std::vector<int> order{root};
    seen[static_cast<std::size_t>(root)] = 1;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::size_t r = static_cast<std::size_t>(order[k]);
      next.clear();
      for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e)
        if (!seen[static_cast<std::size_t>(h.col[e])]) seen[static_cast<std::size_t>(h.col[e])] = 1, next.push_back(h.col[e]);
      std::stable_sort(next.begin(), next.end(), [&](int p, int q) { return degree(p) < degree(q); });
      order.insert(order.end(), next.begin(), next.end());
    }
    std::reverse(order.begin(), order.end());
    blocks.push_back(std::move(order));
  }
  return blocks;
}

// Smallest and largest eigenvalue of the block (dense, LAPACK); false when it fails.
bool blockEigenvalues(const SparseHessian& h, const std::vector<int>& block, std::vector<int>& place,
                      double& lo, double& hi) {
  int n = static_cast<int>(block.size()), info = 0;
  const std::size_t ns = block.size();
  for (std::size_t k = 0; k < ns; ++k) place[static_cast<std::size_t>(block[k])] = static_cast<int>(k);
  std::vector<double> a(ns * ns, 0.0), w(ns);
  for (std::size_t k = 0; k < ns; ++k) {
    const std::size_t r = static_cast<std::size_t>(block[k]);
    a[k * ns + k] = h.diag[r];
    for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e)
      a[k * ns + static_cast<std::size_t>(place[static_cast<std::size_t>(h.col[e])])] = h.val[e];
  }
  int lwork = std::max(1, 3 * n);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dsyev_("N", "U", &n, a.data(), &n, w.data(), work.data(), &lwork, &info);
  if (info != 0) return false;
  lo = w.front();
  hi = w.back();
  return true;
}

// A lower estimate of the block's largest eigenvalue size: |H v| for unit vectors v of
// the power method, never above it.
double largestSize(const SparseHessian& h, const std::vector<int>& block) {
  std::vector<double> v(h.size(), 0.0), hv(h.size(), 0.0);
  double norm = 0.0;
  for (std::size_t k = 0; k < block.size(); ++k) {
    const double e = 1.0 + 0.5 * std::sin(static_cast<double>(k));
    v[static_cast<std::size_t>(block[k])] = e;
    norm += e * e;
  }
  double best = 0.0, last = 0.0;
  for (int step = 0; step < kPowerSteps; ++step) {
    const double scale = 1.0 / std::sqrt(norm);
    norm = 0.0;
    for (int c : block) {
      const std::size_t r = static_cast<std::size_t>(c);
      double s = h.diag[r] * v[r];
      for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e) s += h.val[e] * v[static_cast<std::size_t>(h.col[e])];
      hv[r] = s * scale;
      norm += hv[r] * hv[r];
    }
    const double size = std::sqrt(norm);
    best = std::max(best, size);
    if (!(size > 0.0) || std::fabs(size - last) <= kPowerSettled * size) break;
    last = size;
    std::swap(v, hv);
  }
  return best;
}

// The dot product of a[0, n) and b[0, n) in four running sums (a dense block's factor
// is these products; one chain of additions waits on each before the next).
double dot(const double* a, const double* b, std::size_t n) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    s0 += a[i] * b[i];
    s1 += a[i + 1] * b[i + 1];
    s2 += a[i + 2] * b[i + 2];
    s3 += a[i + 3] * b[i + 3];
  }
  for (; i < n; ++i) s0 += a[i] * b[i];
  return (s0 + s1) + (s2 + s3);
}

// Whether the block plus shift on its diagonal has a Cholesky factor, computed within
// its envelope in the block's order (each row from its first entry to the diagonal).
// False also when the envelope passes kMaxFactor entries.
bool shiftedFactor(const SparseHessian& h, const std::vector<int>& block, std::vector<int>& place,
                   double shift) {
  const std::size_t n = block.size();
  for (std::size_t k = 0; k < n; ++k) place[static_cast<std::size_t>(block[k])] = static_cast<int>(k);
  std::vector<std::size_t> first(n), begin(n + 1, 0);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t r = static_cast<std::size_t>(block[k]);
    std::size_t f = k;
    for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e)
      f = std::min(f, static_cast<std::size_t>(place[static_cast<std::size_t>(h.col[e])]));
    first[k] = f;
    begin[k + 1] = begin[k] + (k - f);
    if (begin[k + 1] > kMaxFactor) return false;
  }
  std::vector<double> l(begin[n], 0.0), d(n, 0.0);  // row k's entry j at begin[k] + j - first[k]
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t r = static_cast<std::size_t>(block[k]);
    for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e) {
      const std::size_t j = static_cast<std::size_t>(place[static_cast<std::size_t>(h.col[e])]);
      if (j < k) l[begin[k] + j - first[k]] = h.val[e];
    }
    double* row = l.data() + begin[k];
    for (std::size_t j = first[k]; j < k; ++j) {
      const std::size_t from = std::max(first[k], first[j]);
      const double* other = l.data() + begin[j];
      row[j - first[k]] = (row[j - first[k]] - dot(row + (from - first[k]), other + (from - first[j]), j - from)) / d[j];
    }
    double pivot = h.diag[r] + shift;
    for (std::size_t j = first[k]; j < k; ++j) pivot -= row[j - first[k]] * row[j - first[k]];
    if (!(pivot > 0.0)) return false;
    d[k] = std::sqrt(pivot);
  }
  return true;
}

}  // namespace

namespace {

// Forms of this many terms and more have their last answer kept (per thread): a model is
// proven before a solve and again by the solve itself, and a dense 400-column form's
// proof took 3% of its run each time.
constexpr std::size_t kKeptForm = 10000;

// A form's content as two independent 64-bit digests of its terms, with its sign and
// share: equal digests stand for an equal form.
struct FormDigest {
  std::uint64_t one = 0, two = 0;
  std::size_t size = 0;
  double sign = 0.0, share = 0.0;
  bool operator==(const FormDigest&) const = default;
};

std::uint64_t mixed(std::uint64_t z) {  // splitmix64's finalizer
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

FormDigest digestOf(const std::vector<QTerm>& terms, double sign, double share) {
  FormDigest d;
  d.size = terms.size();
  d.sign = sign;
  d.share = share;
  std::uint64_t one = 0x9e3779b97f4a7c15ULL, two = 0x632be59bd9b4e019ULL;
  for (const QTerm& t : terms) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &t.coef, sizeof bits);
    const std::uint64_t cols = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(t.a)) << 32) |
                               static_cast<std::uint32_t>(t.b);
    one = mixed(one ^ cols) + bits;
    two = mixed(two + bits) ^ mixed(cols + 0x2545f4914f6cdd1dULL);
  }
  d.one = mixed(one);
  d.two = mixed(two);
  return d;
}

bool semidefiniteTested(const std::vector<QTerm>& terms, double sign, double share, bool* definite);

// The last kept form, its answer, and whether it was shown definite by kDefiniteShare.
struct KeptForm {
  FormDigest form;
  bool answer = false, definite = false;
};

KeptForm& keptForm() {
  thread_local KeptForm kept;
  return kept;
}

}  // namespace

bool semidefiniteForm(const std::vector<QTerm>& terms, double sign, double share) {
  if (terms.size() < kKeptForm) return semidefiniteTested(terms, sign, share, nullptr);
  KeptForm& kept = keptForm();
  const FormDigest d = digestOf(terms, sign, share);
  if (d == kept.form) return kept.answer;
  bool definite = false;
  kept.answer = semidefiniteTested(terms, sign, share, &definite);
  kept.definite = kept.answer && definite;
  kept.form = d;
  return kept.answer;
}

bool definiteFormKnown(const std::vector<QTerm>& terms, double sign) {
  const KeptForm& kept = keptForm();
  return terms.size() >= kKeptForm && kept.definite && digestOf(terms, sign, kept.form.share) == kept.form;
}

namespace {

// With definite given, a form that passes is also asked whether every eigenvalue lies
// above kDefiniteShare of its largest absolute row sum (a bound on every eigenvalue's
// size): a large block is factored with that shift taken off first, which settles both
// questions at the cost of one factor, and only where that fails with the tolerance
// added as before.
bool semidefiniteTested(const std::vector<QTerm>& terms, double sign, double share, bool* definite) {
  SparseHessian h;
  if (!gather(terms, sign, h) || !inOwnUnits(h)) return false;
  if (dominant(h, share)) return true;
  double rowSum = 0.0;
  for (std::size_t r = 0; definite && r < h.size(); ++r) {
    double sum = std::fabs(h.diag[r]);
    for (std::size_t e = h.start[r]; e < h.start[r + 1]; ++e) sum += std::fabs(h.val[e]);
    rowSum = std::max(rowSum, sum);
  }
  const double margin = kDefiniteShare * rowSum;
  bool shown = definite && rowSum > 0.0 && std::isfinite(rowSum);
  const std::vector<std::vector<int>> blocks = orderedBlocks(h);
  std::vector<int> place(h.size(), 0);
  std::vector<double> least(blocks.size(), 0.0);
  double scale = 0.0;
  for (double d : h.diag) scale = std::max(scale, std::fabs(d));
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    if (blocks[b].size() > kDenseBlock) {
      scale = std::max(scale, largestSize(h, blocks[b]));
      continue;
    }
    double lo = 0.0, hi = 0.0;
    if (!blockEigenvalues(h, blocks[b], place, lo, hi)) return false;
    least[b] = lo;
    shown = shown && lo > margin;
    scale = std::max({scale, std::fabs(lo), std::fabs(hi)});
  }
  const double tol = share * scale;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    if (blocks[b].size() <= kDenseBlock) {
      if (least[b] < -tol) return false;
      continue;
    }
    if (shown && shiftedFactor(h, blocks[b], place, -margin)) continue;
    shown = false;
    if (!shiftedFactor(h, blocks[b], place, tol)) return false;
  }
  if (definite) *definite = shown;
  return true;
}

}  // namespace

bool factorsWithShift(const std::vector<QTerm>& terms, double shift) {
  SparseHessian h;
  if (!gather(terms, 1.0, h)) return false;
  std::vector<int> place(h.size(), 0);
  for (const std::vector<int>& block : orderedBlocks(h))
    if (!shiftedFactor(h, block, place, shift)) return false;
  return true;
}

}  // namespace qorda
