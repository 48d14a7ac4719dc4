// A semidefinite problem equilibrated by its coefficients: the compact form of Lyapunov
// rows A'P + PA + S = -I written in mixed units (each matrix place, each row and the
// objective in units of its own) comes back as balanced as the same rows in plain
// units, and the scaling is a change of variables that the answer is mapped back
// through exactly (checked on a point and its matrices computed by hand).
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/sdp_equilibrate.h"

namespace sdpunits_equilibrate_test {

using qorda::SdpBlock;
using qorda::SdpProblem;
using qorda::SdpResult;

constexpr int kN = 3;
// A stable 3 x 3 matrix (eigenvalues -1.3, -1.0 +- 0.47i by numpy).
const double kA[kN][kN] = {{-1.2, 0.4, 0.3}, {-0.5, -1.1, 0.6}, {0.2, -0.3, -1.0}};

// The compact form: block 1 holds P, block 2 holds S (both Y of the solver), one
// constraint per row (i, j), i >= j: S_ij + sum_k a_ki P_kj + a_kj P_ik = -[i == j], its
// right-hand side the cost c_k; F_0 the objective, min trace P written as max -trace P.
// Place i of P has unit dP[i], of S unit dS[i]; row k is multiplied by rows[k] and the
// objective by weight. Entry (i, j) of a block is 1-based with i <= j, off-diagonal
// coefficients halved as the compact form writes them.
SdpProblem lyapunov(const double* dP, const double* dS, const std::vector<double>& rows, double weight) {
  SdpProblem p;
  p.blocks.resize(2);
  for (SdpBlock& b : p.blocks) b.size = kN;
  int k = 0;
  for (int i = 0; i < kN; ++i)
    for (int j = 0; j <= i; ++j) {
      ++k;
      const double r = rows[k - 1];
      const double half = i == j ? 1.0 : 0.5;
      p.blocks[1].entries.push_back({k, j + 1, i + 1, r * half / (dS[i] * dS[j])});
      std::vector<double> coef(kN * kN, 0.0);  // P's coefficient per place (a, b), both triangles
      for (int q = 0; q < kN; ++q) {
        coef[q * kN + j] += kA[q][i];
        coef[i * kN + q] += kA[q][j];
      }
      for (int a = 0; a < kN; ++a)
        for (int b = a; b < kN; ++b) {
          const double c = a == b ? coef[a * kN + a] : 0.5 * (coef[a * kN + b] + coef[b * kN + a]);
          if (c != 0.0) p.blocks[0].entries.push_back({k, a + 1, b + 1, r * c / (dP[a] * dP[b])});
        }
      p.c.push_back(r * (i == j ? -1.0 : 0.0));
    }
  p.nVars = k;
  for (int i = 0; i < kN; ++i) p.blocks[0].entries.push_back({0, i + 1, i + 1, -weight / (dP[i] * dP[i])});
  return p;
}

// The largest over the least size of the variables' coefficients (F_0 set aside).
double spread(const SdpProblem& p) {
  double least = INFINITY, most = 0.0;
  for (const SdpBlock& b : p.blocks)
    for (const qorda::SdpEntry& e : b.entries)
      if (e.var > 0 && e.value != 0.0) {
        least = std::min(least, std::fabs(e.value));
        most = std::max(most, std::fabs(e.value));
      }
  return most / least;
}

// sum_k F_k x_k - F_0 of block b, n x n row-major, both triangles.
std::vector<double> matrixAt(const SdpProblem& p, size_t b, const std::vector<double>& x) {
  const int n = p.blocks[b].size;
  std::vector<double> m(static_cast<size_t>(n * n), 0.0);
  for (const qorda::SdpEntry& e : p.blocks[b].entries) {
    const double v = e.var == 0 ? -e.value : e.value * x[e.var - 1];
    m[(e.i - 1) * n + (e.j - 1)] += v;
    if (e.i != e.j) m[(e.j - 1) * n + (e.i - 1)] += v;
  }
  return m;
}

const double kPlain[kN] = {1.0, 1.0, 1.0};

TEST(Equilibrate, MixedUnitsComeBackAsBalancedAsPlainOnes) {
  const std::vector<double> ones(6, 1.0);
  SdpProblem plain = lyapunov(kPlain, kPlain, ones, 1.0);
  const double plainSpread = spread(plain);
  struct Units {
    const char* what;
    double dP[kN], dS[kN];
    std::vector<double> rows;
    double weight;
  };
  const Units cases[] = {
      {"plain", {1, 1, 1}, {1, 1, 1}, ones, 1.0},
      {"diagonals 1e-3..1e3", {1e-3, 1.0, 1e3}, {1e2, 1e-2, 3.0}, ones, 1.0},
      {"rows 1e-6..1e6", {1, 1, 1}, {1, 1, 1}, {1e-6, 3e4, 1.0, 1e6, 2e-3, 7.0}, 1e4},
      {"both (as a user's mixed units)", {4e-3, 20.0, 7e2}, {3e2, 1e-3, 0.5}, {1e6, 2e-5, 3.0, 1e-4, 8e5, 0.02}, 3e-4},
  };
  for (const Units& u : cases) {
    SdpProblem p = lyapunov(u.dP, u.dS, u.rows, u.weight);
    ASSERT_GT(spread(p), u.rows == ones && u.dP[0] == 1.0 ? 0.0 : 1e3 * plainSpread) << u.what;
    qorda::equilibrateProblem(p);
    // Each factor a power of 2 off the one that undoes the units: an entry at most 2^3
    // off either way, so the spread at most 2^6 past the plain rows' own.
    EXPECT_LE(spread(p), 64.0 * plainSpread) << u.what;
  }
}

TEST(Equilibrate, AnswerMapsBackThroughTheScaling) {
  const double dP[kN] = {4e-3, 20.0, 7e2}, dS[kN] = {3e2, 1e-3, 0.5};
  const std::vector<double> rows = {1e6, 2e-5, 3.0, 1e-4, 8e5, 0.02};
  const SdpProblem p = lyapunov(dP, dS, rows, 3e-4);
  for (bool raise : {false, true}) {
    SdpProblem q = p;
    const qorda::SdpScaling s = qorda::equilibrateProblem(q, raise);
    std::mt19937 gen(41);
    std::uniform_real_distribution<double> draw(-2.0, 2.0);
    std::vector<double> x(static_cast<size_t>(p.nVars));
    for (double& v : x) v = draw(gen);
    // The scaled problem at x~ = x / t has the matrices factor * X(x), and its costs c~'x~
    // are cost * c'x: what unscaleResult undoes.
    SdpResult r;
    for (size_t k = 0; k < x.size(); ++k) r.x.push_back(x[k] / s.var[k]);
    double cx = 0.0, cxScaled = 0.0;
    for (size_t k = 0; k < x.size(); ++k) {
      cx += p.c[k] * x[k];
      cxScaled += q.c[k] * r.x[k];
    }
    EXPECT_NEAR(cxScaled, s.cost * cx, 1e-12 * std::fabs(s.cost * cx) + 1e-300);
    r.primalObjective = r.dualObjective = cxScaled;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
      const std::vector<double> own = matrixAt(p, b, x), scaled = matrixAt(q, b, r.x);
      ASSERT_EQ(s.block[b].size(), own.size());
      for (size_t e = 0; e < own.size(); ++e)
        EXPECT_NEAR(scaled[e], s.block[b][e] * own[e], 1e-12 * std::fabs(s.block[b][e] * own[e]) + 1e-300);
      r.xMat.push_back(scaled);
      r.y.push_back(std::vector<double>(own.size(), 0.0));
    }
    qorda::unscaleResult(s, r);
    for (size_t k = 0; k < x.size(); ++k) EXPECT_NEAR(r.x[k], x[k], 1e-14 * std::fabs(x[k]));
    EXPECT_NEAR(r.primalObjective, cx, 1e-12 * std::fabs(cx));
    for (size_t b = 0; b < p.blocks.size(); ++b) {
      const std::vector<double> own = matrixAt(p, b, x);
      for (size_t e = 0; e < own.size(); ++e) EXPECT_NEAR(r.xMat[b][e], own[e], 1e-12 * std::fabs(own[e]) + 1e-300);
    }
  }
}

}  // namespace sdpunits_equilibrate_test
