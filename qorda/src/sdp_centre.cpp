// The objective's squares of a semidefinite problem taken about their centre, so that
// the solver sees the objective's own size (see sdp_centre.h). With the form
// Q = sum_r l_r l_r' (rows orthogonal, |l_r|^2 their eigenvalues) and b the linear
// part on its columns, x0 = -1/2 sum_r l_r (l_r'b) / |l_r|^4 gives
// x'Qx + b'x = |L'(x - x0)|^2 + (b - P b)'x - x0'Q x0, P b = sum_r l_r (l_r'b) / |l_r|^2.
#include <cmath>

#include "sdp_centre.h"

namespace qorda {
namespace {

// The farthest a centre may lie from the columns' data: past it the shift's own size
// would swamp the entries it sits beside.
constexpr double kCentreReach = 1e12;

// b on the squares' columns (minimising sense), the objective's linear part.
std::vector<double> linearOnSquares(const Model& m, const QuadBlock& q) {
  const std::vector<int>& cols = q.squares.cols;
  std::vector<double> b(cols.size(), 0.0);
  const RowParts& f = m.objective;
  for (size_t t = 0; t < f.cols.size(); ++t)
    for (size_t k = 0; k < cols.size(); ++k)
      if (cols[k] == f.cols[t]) b[k] += q.sign * f.coefs[t];
  return b;
}

// x0 and P b as above; false when x0 is not finite and within reach.
bool centreOf(const QuadSquares& q, const std::vector<double>& b, std::vector<double>& x0,
              std::vector<double>& taken) {
  const size_t n = q.cols.size();
  x0.assign(n, 0.0);
  taken.assign(n, 0.0);
  // The formula asks for orthogonal squares; those of a form balanced by its diagonal
  // (columns in unlike units) are not, and have no centre here.
  for (size_t r = 0; r < q.rows.size(); ++r)
    for (size_t s = 0; s < r; ++s) {
      double dot = 0.0, a = 0.0, b = 0.0;
      for (size_t k = 0; k < n; ++k) {
        dot += q.rows[r][k] * q.rows[s][k];
        a += q.rows[r][k] * q.rows[r][k];
        b += q.rows[s][k] * q.rows[s][k];
      }
      if (std::fabs(dot) > 1e-9 * std::sqrt(a * b)) return false;
    }
  bool any = false;
  for (const std::vector<double>& l : q.rows) {
    double along = 0.0, norm = 0.0;
    for (size_t k = 0; k < n; ++k) {
      along += l[k] * b[k];
      norm += l[k] * l[k];
    }
    if (!(norm > 0.0) || along == 0.0) continue;
    any = true;
    for (size_t k = 0; k < n; ++k) {
      x0[k] -= 0.5 * l[k] * along / (norm * norm);
      taken[k] += l[k] * along / norm;
    }
  }
  for (double v : x0)
    if (!(std::fabs(v) <= kCentreReach)) return false;
  return any;
}

}  // namespace

bool centreObjective(const Model& m, const SdpLayout& L, SdpProblem& p,
                     const std::vector<double>* point, double& epigraph,
                     std::vector<double>* centre) {
  const QuadBlock* q = nullptr;
  for (const QuadBlock& b : L.quads)
    if (b.row < 0) q = &b;
  if (!q || L.epigraph <= 0 || q->block < 0 || static_cast<size_t>(q->block) >= p.blocks.size())
    return false;
  std::vector<double> x0, taken;
  if (!centreOf(q->squares, linearOnSquares(m, *q), x0, taken)) return false;
  const std::vector<int>& cols = q->squares.cols;
  SdpBlock& block = p.blocks[q->block];
  const int r = static_cast<int>(q->squares.rows.size());
  epigraph = 0.0;
  for (int i = 0; i < r; ++i) {
    const std::vector<double>& l = q->squares.rows[i];
    double shift = 0.0, at = 0.0;
    for (size_t k = 0; k < cols.size(); ++k) {
      shift += l[k] * x0[k];
      if (point && static_cast<size_t>(cols[k]) < point->size()) at += l[k] * ((*point)[cols[k]] - x0[k]);
    }
    // F(x) = sum F_k x_k - F_0: the entry L'x less L'x0.
    if (shift != 0.0) block.entries.push_back({0, i + 1, r + 1, shift});
    epigraph += at * at;
  }
  mergeEntries(block);
  for (size_t k = 0; k < cols.size(); ++k) {
    const int v = L.var[cols[k]];
    if (v > 0) p.c[v - 1] -= taken[k];
  }
  if (centre) {
    centre->assign(p.nVars, 0.0);
    for (size_t k = 0; k < cols.size(); ++k) {
      const int v = L.var[cols[k]];
      if (v > 0 && v <= p.nVars) (*centre)[v - 1] = x0[k];
    }
  }
  return true;
}

double shiftVariables(SdpProblem& p, const std::vector<double>& shift) {
  const auto shiftOf = [&shift](int var) {
    return var > 0 && static_cast<size_t>(var) <= shift.size() ? shift[var - 1] : 0.0;
  };
  for (SdpBlock& b : p.blocks) {
    const size_t before = b.entries.size();
    for (size_t e = 0; e < before; ++e) {
      const SdpEntry x = b.entries[e];
      const double s = shiftOf(x.var);
      // F(x) = sum F_k x_k - F_0 = sum F_k z_k - (F_0 - sum F_k s_k).
      if (s != 0.0) b.entries.push_back({0, x.i, x.j, -x.value * s});
    }
    mergeEntries(b);
    std::erase_if(b.entries, [](const SdpEntry& e) { return e.value == 0.0; });
  }
  double lost = 0.0;
  for (size_t k = 0; k < p.c.size(); ++k) lost += p.c[k] * shiftOf(static_cast<int>(k) + 1);
  return lost;
}

}  // namespace qorda
