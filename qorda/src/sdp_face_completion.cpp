// Matrices completed onto the face of their cone that their held entries fix. Where
// integer columns or equality rows hold a matrix's diagonal and border (a binary program
// in Shor form: Y = [X z; z' 1] with X_ii = z_i whole), the matrix is in the cone only at
// one value of each free entry (X_ij = z_i z_j), and no raise of a diagonal can mend the
// solver's rounding of those entries: a relaxation ending at Y11 = Y22 = 0 with Y21 =
// 2e-12, or at a rank-one Y with entries 1e-8 off, stood for no point of the model and
// its node's optimum was never claimed. The free entries are set from the pivots of a
// pivoted elimination instead, so the matrix's remainder on those places is its
// diagonal's rounding alone.
#include "sdp_face_completion.h"

#include <algorithm>
#include <cmath>

#include "sdp_polish.h"

namespace qorda {
namespace {

// A diagonal entry at most this share of the matrix's largest is taken for 0, and an
// entry of its row off 0 by at most this share of the largest for the solver's rounding.
constexpr double kZeroShare = 1e-9;
// A pivot's remainder at most this share of its own diagonal is rounding of 0 (a face).
constexpr double kZeroPivot = 1e-8;
// Pivots are chosen among the remainders within this share of the largest.
constexpr double kPivotShare = 1e-2;
// A free entry is moved by at most this share of its places' own diagonals.
constexpr double kMoveShare = 1e-5;

// Per column, how many places of the model read it: matrix entries and the linear,
// quadratic or nonlinear rows beside them (the objective is not counted; callers price
// the point again).
std::vector<int> placesOf(const Model& m) {
  std::vector<int> count(m.nVars, 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) ++count[j];
      continue;
    }
    const RowParts& r = m.rows[i];
    std::vector<int> cols = r.cols;
    for (const QTerm& q : r.quad) cols.insert(cols.end(), {q.a, q.b});
    if (r.nonlinear) return std::vector<int>(m.nVars, 2);  // its columns are not known here
    std::sort(cols.begin(), cols.end());
    cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
    for (int j : cols) ++count[j];
  }
  return count;
}

struct Matrix {
  size_t n = 0;
  std::vector<double> a;    // n x n, both triangles
  std::vector<int> column;  // n x n: the column at each place, -1 for a constant 0
};

Matrix matrixAt(const PosdRow& row, const std::vector<double>& x) {
  Matrix out;
  out.n = static_cast<size_t>(row.n);
  out.a.assign(out.n * out.n, 0.0);
  out.column.assign(out.n * out.n, -1);
  for (size_t e = 0; e < row.cols.size(); ++e) {
    const size_t r = static_cast<size_t>(row.r[e]), c = static_cast<size_t>(row.c[e]);
    out.a[r * out.n + c] = out.a[c * out.n + r] = x[row.cols[e]];
    out.column[r * out.n + c] = out.column[c * out.n + r] = row.cols[e];
  }
  return out;
}

class Completion {
 public:
  Completion(const Model& m, const std::vector<double>& lo, const std::vector<double>& up)
      : m_(m), lo_(lo), up_(up), places_(placesOf(m)) {}

  void complete(const PosdRow& row, std::vector<double>& x) const {
    const Matrix mat = matrixAt(row, x);
    const size_t n = mat.n;
    double most = 0.0;
    for (size_t i = 0; i < n; ++i) most = std::max(most, mat.a[i * n + i]);
    if (!(most > 0.0) || !std::isfinite(most)) return;
    std::vector<char> zero(n, 0);
    for (size_t i = 0; i < n; ++i) zero[i] = mat.a[i * n + i] <= kZeroShare * most;
    clearZeroRows(mat, zero, kZeroShare * most, x);
    completePivots(mat, zero, x);
  }

 private:
  // Whether column j may move to v: continuous, read at one place only, v in its box.
  bool freeTo(int j, double v) const {
    return j >= 0 && places_[j] == 1 && !isIntegerType(m_.varType[j]) && lo_[j] < up_[j] &&
           v >= lo_[j] && v <= up_[j] && std::isfinite(v);
  }

  void clearZeroRows(const Matrix& mat, const std::vector<char>& zero, double rounding,
                     std::vector<double>& x) const {
    const size_t n = mat.n;
    for (size_t p = 0; p < n; ++p)
      for (size_t q = 0; q < p; ++q) {
        const int j = mat.column[p * n + q];
        if ((zero[p] || zero[q]) && j >= 0 && std::fabs(x[j]) <= rounding && freeTo(j, 0.0)) x[j] = 0.0;
      }
  }

  // The next pivot of the elimination (k when none is left above rounding): of the
  // remainders within kPivotShare of the largest, the one whose row holds the fewest free
  // entries among the places left, the largest first among equals. A row of held entries
  // (the border z of [X z; z' 1]) leaves the free entries exactly their remainders; a
  // pivot on a row of free entries would spread their rounding onto the held ones.
  size_t nextPivot(const Matrix& mat, const std::vector<size_t>& live, const std::vector<double>& r,
                   const std::vector<char>& done) const {
    const size_t k = live.size(), n = mat.n;
    double largest = 0.0;
    for (size_t i = 0; i < k; ++i)
      if (!done[i]) largest = std::max(largest, r[i * k + i]);
    if (!(largest > kZeroPivot)) return k;
    size_t pick = k, pickFree = 0;
    for (size_t i = 0; i < k; ++i) {
      if (done[i] || !(r[i * k + i] >= kPivotShare * largest) || !(r[i * k + i] > kZeroPivot)) continue;
      size_t free = 0;
      for (size_t j = 0; j < k; ++j) {
        const int col = mat.column[live[i] * n + live[j]];
        free += j != i && !done[j] && col >= 0 && places_[col] == 1 && !isIntegerType(m_.varType[col]);
      }
      if (pick == k || free < pickFree || (free == pickFree && r[i * k + i] > r[pick * k + pick])) {
        pick = i;
        pickFree = free;
      }
    }
    return pick;
  }

  // The elimination over the places of positive diagonal, in units of the diagonal, the
  // largest remainder first; the places whose remainder is rounding of 0 then have their
  // free entries set so that their remainders off the diagonal are 0.
  void completePivots(const Matrix& mat, const std::vector<char>& zero, std::vector<double>& x) const {
    const size_t n = mat.n;
    std::vector<size_t> live;
    for (size_t i = 0; i < n; ++i)
      if (!zero[i]) live.push_back(i);
    const size_t k = live.size();
    std::vector<double> scale(k), r(k * k);
    for (size_t i = 0; i < k; ++i) scale[i] = 1.0 / std::sqrt(mat.a[live[i] * n + live[i]]);
    for (size_t i = 0; i < k; ++i)
      for (size_t j = 0; j < k; ++j) r[i * k + j] = mat.a[live[i] * n + live[j]] * scale[i] * scale[j];
    std::vector<char> done(k, 0);
    for (size_t step = 0; step < k; ++step) {
      const size_t p = nextPivot(mat, live, r, done);
      if (p == k) break;
      const double pivot = r[p * k + p];
      done[p] = 1;
      for (size_t i = 0; i < k; ++i) {
        if (done[i]) continue;
        for (size_t j = 0; j < k; ++j)
          if (!done[j]) r[i * k + j] -= r[i * k + p] * r[p * k + j] / pivot;
      }
    }
    for (size_t i = 0; i < k; ++i)
      for (size_t j = 0; j < i; ++j) {
        if (done[i] || done[j] || !(std::fabs(r[i * k + j]) <= kMoveShare)) continue;
        const int col = mat.column[live[i] * n + live[j]];
        if (col < 0) continue;
        const double v = x[col] - r[i * k + j] / (scale[i] * scale[j]);
        if (freeTo(col, v)) x[col] = v;
      }
  }

  const Model& m_;
  const std::vector<double>& lo_;
  const std::vector<double>& up_;
  std::vector<int> places_;
};

}  // namespace

void completeOnFaces(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                     std::vector<double>& x) {
  const size_t n = static_cast<size_t>(m.nVars);
  if (x.size() != n || lo.size() != n || up.size() != n) return;
  const Completion completion(m, lo, up);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i)
    if (posdRowOf(m, i, &row) && !matrixHeldOwn(row, x)) completion.complete(row, x);
}

}  // namespace qorda
