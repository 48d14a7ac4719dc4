// A matrix short of its cone by rounding moved into it where no one diagonal entry can
// be raised (a trace row holds every diagonal entry, an integer column one of them):
// the least eigenvalue's gradient in the movable columns, projected onto the linear
// equality rows' null space so that each keeps its value, and Newton steps along it on
// the least eigenvalue (concave along any line, so the steps stop at the cone's edge
// from outside).
#include <algorithm>
#include <cmath>

#include "sdp_build.h"
#include "sdp_cone_step.h"
#include "sdp_dense.h"

namespace qorda {
namespace {

constexpr int kNewtonSteps = 40;
constexpr double kOvershoot = 1e-4;
// A projected gradient whose rate is below this share of the unprojected one leaves the
// rows no room to repair the matrix by a step the claim could bear.
constexpr double kLeastRate = 1e-8;

// The rate of the eigenvector v's Rayleigh quotient along a move d of the columns.
double rateAlong(const PosdRow& row, const std::vector<double>& v, const std::vector<double>& d) {
  double rate = 0.0;
  for (size_t e = 0; e < row.cols.size(); ++e)
    rate += (row.r[e] == row.c[e] ? 1.0 : 2.0) * v[row.r[e]] * v[row.c[e]] * d[row.cols[e]];
  return rate;
}

// Per column: whether a step may move it.
std::vector<char> movableColumns(const Model& m, const std::vector<double>& lo,
                                 const std::vector<double>& up) {
  std::vector<char> free(m.nVars, 0);
  for (int j = 0; j < m.nVars; ++j) free[j] = lo[j] < up[j] && !isIntegerType(m.varType[j]);
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] != 'E' || posdRowOf(m, i)) continue;
    for (const QTerm& q : m.rows[i].quad) free[q.a] = free[q.b] = 0;
    if (m.rows[i].nonlinear)
      for (int j : m.rows[i].cols) free[j] = 0;
  }
  return free;
}

// The linear equality rows' coefficients on the movable columns (those that have any).
std::vector<std::vector<std::pair<int, double>>> equalityNormals(const Model& m,
                                                                 const std::vector<char>& free) {
  std::vector<std::vector<std::pair<int, double>>> normals;
  for (int i = 0; i < m.nCons; ++i) {
    if (m.rowType[i] != 'E' || posdRowOf(m, i)) continue;
    std::vector<std::pair<int, double>> a;
    const RowParts& r = m.rows[i];
    for (size_t k = 0; k < r.cols.size(); ++k)
      if (free[r.cols[k]] && r.coefs[k] != 0.0) a.emplace_back(r.cols[k], r.coefs[k]);
    if (!a.empty()) normals.push_back(std::move(a));
  }
  return normals;
}

}  // namespace


namespace {

// d less its parts along the rows' normals (least squares): A d = 0 afterwards.
void project(const std::vector<std::vector<std::pair<int, double>>>& normals, std::vector<double>& d) {
  const size_t k = normals.size();
  if (k == 0) return;
  std::vector<double> g(k * k, 0.0), b(k, 0.0);
  std::vector<std::vector<double>> dense(k, std::vector<double>(d.size(), 0.0));
  for (size_t a = 0; a < k; ++a)
    for (const auto& [j, c] : normals[a]) dense[a][j] += c;
  for (size_t a = 0; a < k; ++a) {
    for (const auto& [j, c] : normals[a]) b[a] += c * d[j];
    for (size_t c2 = 0; c2 < k; ++c2)
      for (const auto& [j, c] : normals[a]) g[a * k + c2] += c * dense[c2][j];
  }
  const std::vector<double> z = solveSymmetric(k, std::move(g), std::move(b));
  for (size_t a = 0; a < k; ++a)
    for (const auto& [j, c] : normals[a]) d[j] -= z[a] * c;
}

// The projected gradient on the movable columns of the sum of the Rayleigh quotients of
// the eigenvectors near (those of the eigenvalues at 0 or below, one after another): a
// step along one least eigenvector alone lowers the others of a cluster at 0.
std::vector<double> direction(const Model& m, const PosdRow& row, const std::vector<double>& near,
                              const std::vector<char>& free, double& whole) {
  std::vector<double> d(m.nVars, 0.0);
  const size_t n = static_cast<size_t>(row.n);
  for (size_t at = 0; at + n <= near.size(); at += n)
    for (size_t e = 0; e < row.cols.size(); ++e)
      if (free[row.cols[e]])
        d[row.cols[e]] += (row.r[e] == row.c[e] ? 1.0 : 2.0) * near[at + row.r[e]] * near[at + row.c[e]];
  whole = 0.0;
  for (double a : d) whole += a * a;
  project(equalityNormals(m, free), d);
  return d;
}

// The direction, recomputed without each column it would push past a bound it lies on.
constexpr int kBoxRounds = 4;

std::vector<double> boxedDirection(const Model& m, const std::vector<double>& lo,
                                   const std::vector<double>& up, const PosdRow& row,
                                   const std::vector<double>& near, const std::vector<double>& x,
                                   double& whole) {
  std::vector<char> free = movableColumns(m, lo, up);
  std::vector<double> d;
  for (int round = 0; round < kBoxRounds; ++round) {
    d = direction(m, row, near, free, whole);
    bool blocked = false;
    for (int j = 0; j < m.nVars; ++j)
      if ((d[j] > 0.0 && x[j] >= up[j]) || (d[j] < 0.0 && x[j] <= lo[j])) {
        free[j] = 0;
        blocked = true;
      }
    if (!blocked) break;
  }
  return d;
}

}  // namespace

bool stepIntoCone(const Model& m, const std::vector<double>& lo, const std::vector<double>& up,
                  const PosdRow& row, bool (*test)(const PosdRow&, const std::vector<double>&),
                  std::vector<double>& x) {
  const int n = row.n;
  double least = 0.0, whole = 0.0;
  std::vector<double> v, near;
  if (!leastPair(n, denseAt(row, x), least, v, &near)) return false;
  const std::vector<double> d = boxedDirection(m, lo, up, row, near, x, whole);
  std::vector<double> y = x;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const std::vector<double> a = denseAt(row, y);
    double most = 0.0;
    for (double e : a) most = std::max(most, std::fabs(e));
    if (!leastPair(n, a, least, v)) return false;
    if (least >= -4.0 * n * 2.2e-16 * most) break;
    const double rate = rateAlong(row, v, d);
    if (!(rate > kLeastRate * whole)) return false;
    const double t = -least / rate * (1.0 + kOvershoot);
    for (int j = 0; j < m.nVars; ++j) {
      if (d[j] == 0.0) continue;
      y[j] += t * d[j];
      if (!(y[j] >= lo[j] && y[j] <= up[j])) return false;
    }
  }
  if (!test(row, y)) return false;
  x = std::move(y);
  return true;
}

}  // namespace qorda
