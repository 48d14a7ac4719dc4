// A face claim's point held in the model's own units: its linear rows to rounding of their
// terms and its matrices in the cone at their own unit diagonal, where a matrix's test
// against its largest entry lets a corner of 1e-16 beside entries of 1 lie 3e-4 of
// itself below the square of its border; a matrix short of the cone by rounding is raised
// into it along a diagonal entry.
#include "sdp_face_hold.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "sdp_build.h"
#include "sdp_dense.h"

namespace qorda {
namespace {

using Sum = long double;

// A claimed point holds each linear row to this share of its terms: rows held to 1e-7
// of terms that cancel moved a variance by 1e-6 of itself.
constexpr double kRowRounding = 1e-10;
constexpr double kFloorShare = 1e-6;
// A claimed point's matrices lie in the cone to this share of their own diagonals: a
// claim at a least eigenvalue of -2.4e-9 so scaled (L in units 1e-6) put T 4.7e-9 of
// itself below the optimum.
constexpr double kConeRounding = 1e-12;
// The most Newton steps a raise of a diagonal entry into the cone takes.
constexpr int kRaiseSteps = 8;

// Per unit raise of diagonal column c: the columns moved (c, and the one other column of
// each linear equality row holding c, so that the row keeps its value); false when some
// such row leaves no such column (in no matrix and no other equality row).
bool raiseMove(const Model& m, const std::vector<char>& inMatrix, const std::vector<int>& equalities, int c,
               std::vector<std::pair<int, double>>& move) {
  move.assign(1, {c, 1.0});
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (m.rowType[i] != 'E' || posdRowOf(m, i) ||
        std::find(r.cols.begin(), r.cols.end(), c) == r.cols.end())
      continue;
    if (!r.quad.empty() || r.cols.size() != 2) return false;
    const size_t own = r.cols[0] == c ? 0 : 1, other = 1 - own;
    const int j = r.cols[other];
    if (inMatrix[j] || equalities[j] != 1 || r.coefs[other] == 0.0) return false;
    move.emplace_back(j, -r.coefs[own] / r.coefs[other]);
  }
  return true;
}

}  // namespace

long double faceRowValue(const RowParts& r, const std::vector<double>& x, long double* size) {
  Sum v = r.constant, s = std::fabs(r.constant);
  for (size_t k = 0; k < r.cols.size(); ++k) {
    const Sum t = static_cast<Sum>(r.coefs[k]) * x[r.cols[k]];
    v += t;
    s += std::fabs(t);
  }
  for (const QTerm& q : r.quad) {
    const Sum t = static_cast<Sum>(q.coef) * x[q.a] * x[q.b];
    v += t;
    s += std::fabs(t);
  }
  if (size) *size = s;
  return v;
}

// Whether every linear row holds at x to kRowRounding of its terms, each column counted
// at least at kFloorShare of its size in the data (a border entry whose weights are all
// at 0 is rounding beside nothing).
bool rowsHeldToRounding(const Model& m, const std::vector<double>& x, const std::vector<double>& sizes) {
  std::vector<double> floor(x.size());
  for (size_t j = 0; j < x.size(); ++j) floor[j] = std::max(std::fabs(x[j]), kFloorShare * sizes[j]);
  for (int i = 0; i < m.nCons; ++i) {
    const char t = m.rowType[i];
    if (t == 'N' || posdRowOf(m, i)) continue;
    Sum size = 0;
    const Sum v = faceRowValue(m.rows[i], x);
    faceRowValue(m.rows[i], floor, &size);
    const Sum miss = std::max<Sum>({0, t == 'L' || t == 'E' ? v : 0, t == 'G' || t == 'E' ? -v : 0});
    if (miss > kRowRounding * size) return false;
  }
  return true;
}

// Whether every matrix at x lies in the cone to share (kConeRounding) once scaled to its own
// unit diagonal, however small an entry of that diagonal is beside the others (held to
// a share of the largest, a corner of 1e-16 beside entries of 1 passed 3e-4 of itself
// below the square of its border).
bool matricesInCone(const Model& m, const std::vector<double>& x, double share) {
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    const size_t n = static_cast<size_t>(row.n);
    std::vector<double> a = denseAt(row, x), scale(n);
    for (size_t k = 0; k < n; ++k) {
      if (!(a[k * n + k] >= 0.0)) return false;
      scale[k] = 1.0 / std::sqrt(std::max(a[k * n + k], std::numeric_limits<double>::min()));
    }
    for (size_t p = 0; p < n; ++p)
      for (size_t q = 0; q < n; ++q) a[p * n + q] *= scale[p] * scale[q];
    if (!(smallestEigenvalue(row.n, std::move(a)) >= -share)) return false;
  }
  return true;
}

// Each matrix that misses the cone at its own unit diagonal raised along the diagonal
// place its least eigenvector weighs most (Newton steps on that eigenvalue, the scaling
// held): the solver's rounding leaves a corner of 6e-10 a part in 1e11 short of the square
// of its border, which no test against the matrix's largest entry sees.
void raiseIntoCone(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                   std::vector<double>& x) {
  std::vector<char> inMatrix(x.size(), 0);
  std::vector<int> equalities(x.size(), 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (posdRowOf(m, i, &row)) {
      for (int j : row.cols) inMatrix[j] = 1;
    } else if (m.rowType[i] == 'E') {
      for (int j : m.rows[i].cols) ++equalities[j];
    }
  }
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    const size_t n = static_cast<size_t>(row.n);
    for (int step = 0; step < kRaiseSteps; ++step) {
      std::vector<double> a = denseAt(row, x), scale(n), v;
      for (size_t k = 0; k < n; ++k) {
        if (!(a[k * n + k] > 0.0)) return;
        scale[k] = 1.0 / std::sqrt(a[k * n + k]);
      }
      for (size_t p = 0; p < n; ++p)
        for (size_t q = 0; q < n; ++q) a[p * n + q] *= scale[p] * scale[q];
      double least = 0.0;
      if (!leastPair(row.n, a, least, v) || least >= -kConeRounding / 2) break;
      int best = -1;
      std::vector<std::pair<int, double>> move, bestMove;
      for (size_t e = 0; e < row.cols.size(); ++e)
        if (row.r[e] == row.c[e] && (best < 0 || v[row.r[e]] * v[row.r[e]] > v[best] * v[best]) &&
            lo[row.cols[e]] < up[row.cols[e]] && raiseMove(m, inMatrix, equalities, row.cols[e], move)) {
          best = row.r[e];
          bestMove = move;
        }
      if (best < 0 || !(v[best] * v[best] > 0.0)) return;
      const double raise = -least * (1.0 + 1e-3) / (v[best] * v[best] * scale[best] * scale[best]);
      for (const auto& [j, rate] : bestMove) x[j] = std::clamp(x[j] + raise * rate, lo[j], up[j]);
    }
  }
}

}  // namespace qorda
