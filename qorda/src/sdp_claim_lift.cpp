// A claim's matrices lifted into the cone along one column outside them. A column that
// equality rows tie to several diagonal entries at once (X11, X22, X33 and X44 each a
// multiple of XV plus a constant, the objective XV) raises them all together: no single
// diagonal entry moves alone, and its claim 4.4e-8 below the optimum lay 5.9e-8 outside
// the cone at its own unit diagonal. The least step along that column that puts the
// matrices into the cone is found by doubling and then halving the step.
#include "sdp_claim_lift.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sdp_face_hold.h"

namespace qorda {
namespace {

// The step's doubling starts at this share of the column's size (its value, at least 1)
// and stops after kMostDoublings; halving then closes the step to kHalvings parts.
constexpr double kFirstStep = 1e-14;
constexpr int kMostDoublings = 80;
constexpr int kHalvings = 45;

using Move = std::vector<std::pair<int, double>>;

// The diagonal columns of the model's matrices.
std::vector<char> diagonalColumns(const Model& m, std::vector<char>& inMatrix) {
  std::vector<char> diagonal(static_cast<size_t>(m.nVars), 0);
  inMatrix.assign(diagonal.size(), 0);
  PosdRow row;
  for (int i = 0; i < m.nCons; ++i) {
    if (!posdRowOf(m, i, &row)) continue;
    for (size_t e = 0; e < row.cols.size(); ++e) {
      inMatrix[row.cols[e]] = 1;
      if (row.r[e] == row.c[e]) diagonal[row.cols[e]] = 1;
    }
  }
  return diagonal;
}

// Per unit step of column j: j itself and each diagonal entry an equality row of two
// columns ties to it. Empty when j is in a matrix, in no such row, in an equality row of
// another shape, or when the entries would not all rise together.
Move liftMove(const Model& m, const std::vector<char>& inMatrix, const std::vector<char>& diagonal, int j) {
  if (inMatrix[j]) return {};
  Move move{{j, 1.0}};
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    if (m.rowType[i] != 'E' || posdRowOf(m, i) || std::find(r.cols.begin(), r.cols.end(), j) == r.cols.end())
      continue;
    if (!r.quad.empty() || r.cols.size() != 2) return {};
    const size_t own = r.cols[0] == j ? 0 : 1, other = 1 - own;
    const int d = r.cols[other];
    if (!diagonal[d] || r.coefs[other] == 0.0) return {};
    move.emplace_back(d, -r.coefs[own] / r.coefs[other]);
  }
  if (move.size() < 2) return {};
  const bool up = move[1].second > 0.0;
  for (size_t k = 1; k < move.size(); ++k)
    if ((move[k].second > 0.0) != up) return {};
  if (!up)
    for (auto& [col, rate] : move) rate = -rate;
  return move;
}

std::vector<double> stepped(const std::vector<double>& x, const Move& move, double t) {
  std::vector<double> y = x;
  for (const auto& [col, rate] : move) y[col] = x[col] + t * rate;
  return y;
}

bool withinBox(const std::vector<double>& lo, const std::vector<double>& up, const std::vector<double>& y,
               const Move& move) {
  for (const auto& [col, rate] : move)
    if (y[col] < lo[col] || y[col] > up[col]) return false;
  return true;
}

// The least step along move (to kHalvings parts) whose point lies in the cone to share,
// or NaN when none within the box does.
double leastStep(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                 const std::vector<double>& x, const Move& move, double share) {
  const int j = move.front().first;
  double fail = 0.0, t = kFirstStep * std::max(1.0, std::fabs(x[j]));
  for (int k = 0;; ++k, t *= 2.0) {
    const std::vector<double> y = stepped(x, move, t);
    if (k >= kMostDoublings || !withinBox(lo, up, y, move)) return std::nan("");
    if (matricesInCone(m, y, share)) break;
    fail = t;
  }
  for (int k = 0; k < kHalvings; ++k) {
    const double mid = 0.5 * (fail + t);
    if (matricesInCone(m, stepped(x, move, mid), share)) t = mid;
    else fail = mid;
  }
  return t;
}

}  // namespace

bool liftIntoCone(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  std::vector<double>& x, double share) {
  if (x.size() != static_cast<size_t>(m.nVars) || lo.size() != x.size() || up.size() != x.size()) return false;
  std::vector<char> inMatrix;
  const std::vector<char> diagonal = diagonalColumns(m, inMatrix);
  for (int j = 0; j < m.nVars; ++j) {
    const Move move = liftMove(m, inMatrix, diagonal, j);
    if (move.empty()) continue;
    const double t = leastStep(m, lo, up, x, move, share);
    if (!std::isfinite(t)) continue;
    x = stepped(x, move, t);
    return true;
  }
  return false;
}

}  // namespace qorda
