// Global claims on two nonconvex quadratic forms with free columns: the projection of a
// point onto the outside of a ball (answer s (r - |a - z|)^2 by hand, in 50 digits) and
// the trust-region problem (a quadratic over a ball), whose claimed point is checked by
// the conditions that make a point of it globally optimal: y = x - z with |y| <= r and
// (Q + l I) y = -c, l >= 0, l (r - |y|) = 0 and Q + l I positive semidefinite (the
// eigenvalues by Jacobi rotations here).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "gop_claims.h"
#include "nlp_fixture.h"
#include "qorda_fixture.h"

namespace outball_test {

using Real = boost::multiprecision::cpp_bin_float_50;
using qtest::Nlp;

std::string number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Sum over j of (x_j - p_j)^2 as postfix text.
std::string squaresAbout(const std::vector<double>& p) {
  std::string t;
  for (size_t j = 0; j < p.size(); ++j) {
    t += "x" + std::to_string(j) + " " + number(p[j]) + " - sqr ";
    if (j > 0) t += "+ ";
  }
  return t;
}

struct Result {
  int rc = 0, status = 0;
  std::vector<double> x;
  double value = 0.0, bound = 0.0;
};

class OutBall : public qtest::ModelFixture {
 protected:
  Result solve(const Nlp& p) {
    KXdeleteModel(&model);
    int err = 0;
    model = KXcreateModel(env, &err);
    EXPECT_EQ(p.load(model), 0);
    Result r;
    r.rc = qtest::solveGlobalAsZolma(model, r.status);
    r.x.assign(static_cast<size_t>(p.nVars), 0.0);
    if (r.status == QORDA_STATUS_OPTIMAL || r.status == QORDA_STATUS_LOCAL_OPT || r.status == QORDA_STATUS_FEASIBLE) {
      EXPECT_EQ(KXgetPrimalSolution(model, r.x.data()), 0);
      EXPECT_EQ(KXgetInfo(model, QORDA_INFO_LP_OBJECTIVE, &r.value), 0);
    }
    if (r.status == QORDA_STATUS_OPTIMAL) KXgetInfo(model, QORDA_INFO_GOP_BOUND, &r.bound);
    return r;
  }
};

// MIN s |x - a|^2 with |x - z|^2 >= r^2, free columns, a inside the ball at rho < r
// from z: the optimum is s (r - rho)^2. Below it by more than the doubles about z
// allow (each column one unit of its last place off the sphere, the objective's slope
// there times that) is a point inside the ball; above it by more than the gap asked
// is a claim that stopped short.
TEST_F(OutBall, ProjectionsOutsideABallAreClaimedAtTheirOptimum) {
  // Before the level set bounded the free columns none of these was claimed; two were
  // then left "Local optimal" at their optimum, where the search's relaxation of 1e5 (x -
  // 13.4)^2 does not close its gap: weights fitted at the point prove it.
  // A radius of 1e-3 about 3.2e7 is not claimed: the doubles there lie 3.7e-9 apart, the
  // point mapped back from the search's shifted columns rounds 5e-12 inside the ball, and
  // moved back onto its row it no longer meets the bound, so it ends "Feasible".
  struct Case { int n; double z, r, s; bool claimable = true; };
  const std::vector<Case> cases = {
      {2, 0.0, 1e-3, 1.0},   {2, 13.4, 0.0288, 1e5}, {3, 13.4, 1.0, 0.01}, {4, 13.4, 0.0288, 1e5},
      {4, 0.0, 100.0, 1.0},  {5, 1e3, 0.0288, 1.0},  {6, 0.0, 1.0, 1e5},   {3, 1e6, 0.0288, 1e5},
      {2, 1e6, 1.0, 0.01},   {4, 3.2e7, 0.339, 0.01}, {2, 3.2e7, 1e-3, 0.01, false}, {3, 1e3, 100.0, 0.01}};
  std::mt19937 rng(7101);
  std::normal_distribution<double> gauss;
  std::uniform_real_distribution<double> share(0.2, 0.9);
  for (const Case& c : cases) {
    std::vector<double> a(static_cast<size_t>(c.n)), d(a.size());
    double norm = 0.0;
    for (double& v : d) {
      v = gauss(rng);
      norm += v * v;
    }
    const double rho = c.r * share(rng);
    for (size_t j = 0; j < a.size(); ++j) a[j] = c.z + rho * d[j] / std::sqrt(norm);
    const double r2 = c.r * c.r;
    Nlp p;
    p.nVars = c.n;
    p.objective = squaresAbout(a) + number(c.s) + " *";
    p.row(squaresAbout(std::vector<double>(a.size(), c.z)) + number(r2) + " -", 'G');
    p.lower.assign(a.size(), -1e30);
    p.upper.assign(a.size(), 1e30);
    Real dist2 = 0;
    for (const double aj : a) dist2 += (Real(aj) - Real(c.z)) * (Real(aj) - Real(c.z));
    const Real gapToSphere = sqrt(Real(r2)) - sqrt(dist2);
    const double answer = static_cast<double>(Real(c.s) * gapToSphere * gapToSphere);
    const double grid = 8.0 * c.s * static_cast<double>(gapToSphere) * std::max(1.0, c.z) * 0x1p-52 * c.n;
    const Result r = solve(p);
    SCOPED_TRACE("n " + std::to_string(c.n) + " z " + number(c.z) + " r " + number(c.r) + " s " + number(c.s));
    ASSERT_EQ(r.rc, 0);
    EXPECT_GE(r.value, answer - grid - 1e-9 * answer) << "a point inside the ball";
    if (c.claimable) EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
    if (r.status != QORDA_STATUS_OPTIMAL) continue;
    EXPECT_LE(r.value, answer + 1e-6 * answer + grid);
    EXPECT_LE(r.bound, answer + grid);
  }
}

// Projections a search left "Local optimal" at their optimum (its boxes about a centre
// of 1e6 or 3.2e7 too narrow to close, or 1e5 (x - 13.4)^2 relaxed too loosely), one
// with the columns' bounds written: each is claimed, its value the hand answer to 1e-7
// (and the doubles' grid about z), its bound not above it. (A radius of 0.0288 about
// 3.2e7 is left out: the doubles there lie 3.7e-9 apart, and the nearest of them to the
// sphere may miss the optimum by 1e-6 of it, which no claim to 1e-7 can meet.)
TEST_F(OutBall, ProjectionsLeftLocalAreClaimed) {
  struct Case { int n; double z, r, s; std::vector<double> a; double lo, hi; };
  const double free = 1e30;
  const std::vector<Case> cases = {
      {2, 13.4, 0.0288, 1e5, {13.380716518509262, 13.416264557554189}, -free, free},
      {2, 13.4, 0.0288, 1e5, {13.380716518509262, 13.416264557554189}, 13.3, 13.5},
      {4, 13.4, 0.0288, 0.01, {13.411882897098568, 13.385412659187738, 13.383876581842664, 13.401547898231655},
       -free, free},
      {6, 0.0, 100.0, 1e5,
       {-22.959308813505189, 25.805320578424382, 0.28864163428335943, 6.5564823483233381, -15.9228868810882,
        -4.9398727942316736},
       -free, free},
      {6, 1e6, 1.0, 1.0,
       {1000000.1388220193, 999999.93770101515, 999999.82123456453, 999999.88858965097, 1000000.0442660354,
        1000000.0636059748},
       -free, free},
      {6, 1e6, 100.0, 0.01,
       {1000024.6600794522, 1000011.2457276147, 999982.30796783196, 999986.20578374818, 999993.52445183427,
        1000002.6790175898},
       -free, free},
      {6, 3.2e7, 100.0, 1e5,
       {31999985.728262652, 32000000.494361147, 32000016.611484889, 31999996.140316218, 31999987.778001487,
        32000016.475941312},
       -free, free}};
  for (const Case& c : cases) {
    const double r2 = c.r * c.r;
    Nlp p;
    p.nVars = c.n;
    p.objective = squaresAbout(c.a) + number(c.s) + " *";
    p.row(squaresAbout(std::vector<double>(c.a.size(), c.z)) + number(r2) + " -", 'G');
    p.lower.assign(c.a.size(), c.lo);
    p.upper.assign(c.a.size(), c.hi);
    Real dist2 = 0;
    for (const double aj : c.a) dist2 += (Real(aj) - Real(c.z)) * (Real(aj) - Real(c.z));
    const Real gapToSphere = sqrt(Real(r2)) - sqrt(dist2);
    const double answer = static_cast<double>(Real(c.s) * gapToSphere * gapToSphere);
    const double grid = 8.0 * c.s * static_cast<double>(gapToSphere) * std::max(1.0, c.z) * 0x1p-52 * c.n;
    const Result r = solve(p);
    SCOPED_TRACE("n " + std::to_string(c.n) + " z " + number(c.z) + " r " + number(c.r) + " s " + number(c.s));
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(r.status, QORDA_STATUS_OPTIMAL);
    EXPECT_NEAR(r.value, answer, 1e-7 * answer + grid);
    EXPECT_LE(r.bound, answer + grid);
  }
}

// Least eigenvalue of the symmetric n x n matrix a (row-major) by cyclic Jacobi.
double leastEigenvalue(std::vector<double> a, int n) {
  const auto at = [&](int i, int j) -> double& { return a[static_cast<size_t>(i * n + j)]; };
  for (int sweep = 0; sweep < 60; ++sweep) {
    double off = 0.0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) off += at(i, j) * at(i, j);
    if (off < 1e-30) break;
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        if (at(p, q) == 0.0) continue;
        const double theta = (at(q, q) - at(p, p)) / (2.0 * at(p, q));
        const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double cs = 1.0 / std::sqrt(t * t + 1.0), sn = t * cs;
        for (int k = 0; k < n; ++k) {
          const double akp = at(k, p), akq = at(k, q);
          at(k, p) = cs * akp - sn * akq;
          at(k, q) = sn * akp + cs * akq;
        }
        for (int k = 0; k < n; ++k) {
          const double apk = at(p, k), aqk = at(q, k);
          at(p, k) = cs * apk - sn * aqk;
          at(q, k) = sn * apk + cs * aqk;
        }
      }
  }
  double least = at(0, 0);
  for (int i = 1; i < n; ++i) least = std::min(least, at(i, i));
  return least;
}

struct Trs {
  int n;
  std::vector<double> q, c;  // q row-major
  double z, r;
};

Nlp trsModel(const Trs& t) {
  Nlp p;
  p.nVars = t.n;
  std::string f;
  bool first = true;
  for (int i = 0; i < t.n; ++i) {
    const std::string yi = "x" + std::to_string(i) + " " + number(t.z) + " - ";
    for (int j = 0; j < t.n; ++j) {
      const std::string yj = "x" + std::to_string(j) + " " + number(t.z) + " - ";
      f += number(0.5 * t.q[static_cast<size_t>(i * t.n + j)]) + " " + yi + "* " + yj + "* " + (first ? "" : "+ ");
      first = false;
    }
    f += number(t.c[static_cast<size_t>(i)]) + " " + yi + "* + ";
  }
  p.objective = f;
  p.row(squaresAbout(std::vector<double>(static_cast<size_t>(t.n), t.z)) + number(t.r * t.r) + " -", 'L');
  p.lower.assign(static_cast<size_t>(t.n), -1e30);
  p.upper.assign(static_cast<size_t>(t.n), 1e30);
  return p;
}

// The claimed point meets the conditions of the global optimum to the rounding the
// doubles about z allow, and the value and bound agree with it.
void expectTrsOptimum(const Trs& t, const Result& r) {
  const int n = t.n;
  std::vector<long double> y(static_cast<size_t>(n)), g(static_cast<size_t>(n));
  long double norm2 = 0, value = 0;
  for (int i = 0; i < n; ++i) {
    y[i] = static_cast<long double>(r.x[i]) - t.z;
    norm2 += y[i] * y[i];
  }
  for (int i = 0; i < n; ++i) {
    g[i] = t.c[i];
    for (int j = 0; j < n; ++j) g[i] += t.q[i * n + j] * y[j];
    value += (0.5L * (g[i] + t.c[i])) * y[i];
  }
  const double slack = 1e-6 * std::max(1.0, t.r);
  const double unit = std::max(1.0, std::fabs(t.z)) * 0x1p-52 * 8 / t.r;  // relative grid
  EXPECT_LE(std::sqrt(static_cast<double>(norm2)), t.r * (1 + unit + 1e-12));
  long double lambda = 0;
  if (std::sqrt(static_cast<double>(norm2)) > t.r * (1 - 1e-6)) {
    long double yg = 0;
    for (int i = 0; i < n; ++i) yg += y[i] * g[i];
    lambda = -yg / norm2;
  }
  double residual = 0.0, scale = 1.0;
  for (int i = 0; i < n; ++i) {
    residual = std::max(residual, static_cast<double>(std::fabs(g[i] + lambda * y[i])));
    scale = std::max(scale, std::fabs(t.c[i]));
  }
  EXPECT_LE(residual, 1e-5 * scale + 1e3 * unit * scale);
  EXPECT_GE(static_cast<double>(lambda), -slack);
  std::vector<double> shifted = t.q;
  for (int i = 0; i < n; ++i) shifted[static_cast<size_t>(i * n + i)] += static_cast<double>(lambda);
  EXPECT_GE(leastEigenvalue(shifted, n), -1e-5 - 1e3 * unit);
  EXPECT_NEAR(r.value, static_cast<double>(value), 1e-7 * std::max(1.0, std::fabs(r.value)) + 1e3 * unit);
  EXPECT_LE(r.bound, r.value + 1e-9);
  EXPECT_GE(r.bound, r.value - 1e-6 * std::max(1.0, std::fabs(r.value)));
}

// Trust regions n 2..5 about centres 0 .. -1e7, radii 1e-2 .. 1e2, random indefinite Q:
// each claimed at a point the optimality conditions hold at (before the decomposition
// solved them, n 5 about far centres took seconds and some were left unclaimed).
TEST_F(OutBall, TrustRegionsAreClaimedAtPointsMeetingTheOptimalityConditions) {
  std::mt19937 rng(7102);
  std::normal_distribution<double> gauss;
  int claimed = 0, cases = 0;
  for (const int n : {2, 3, 5})
    for (const double z : {0.0, 1e6, -1e7})
      for (const double radius : {1e-2, 1.3, 100.0}) {
        Trs t{n, std::vector<double>(static_cast<size_t>(n * n)), std::vector<double>(static_cast<size_t>(n)), z, radius};
        for (int i = 0; i < n; ++i)
          for (int j = 0; j <= i; ++j) t.q[i * n + j] = t.q[j * n + i] = std::round(1e4 * gauss(rng)) / 1e4;
        for (double& ci : t.c) ci = std::round(1e4 * gauss(rng)) / 1e4;
        t.q[0] = -std::fabs(t.q[0]) - 0.5;  // a negative diagonal entry: Q is indefinite
        const Result r = solve(trsModel(t));
        SCOPED_TRACE("n " + std::to_string(n) + " z " + number(z) + " r " + number(radius));
        ASSERT_EQ(r.rc, 0);
        ++cases;
        if (r.status != QORDA_STATUS_OPTIMAL) continue;
        ++claimed;
        expectTrsOptimum(t, r);
      }
  EXPECT_EQ(claimed, cases);
}

// Hand cases: the hard case (c = 0 along the least eigenvalue's vector: any point of the
// sphere along it: Q = diag(-2, 1), c = 0, value -r^2), an interior
// minimum (Q = diag(1, 2), c = (-1, -1): y = (1, 0.5), -0.75) and a boundary one with a
// positive definite Q (the same with r = 0.5: y on the sphere).
TEST_F(OutBall, TrustRegionHandCases) {
  const double z = 1e6;
  Trs hard{2, {-2.0, 0.0, 0.0, 1.0}, {0.0, 0.0}, z, 3.0};
  Result r = solve(trsModel(hard));
  ASSERT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(r.value, -9.0, 1e-7);
  expectTrsOptimum(hard, r);
  Trs inside{2, {1.0, 0.0, 0.0, 2.0}, {-1.0, -1.0}, z, 5.0};
  r = solve(trsModel(inside));
  ASSERT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  EXPECT_NEAR(r.value, -0.75, 1e-8);
  EXPECT_NEAR(r.x[0] - z, 1.0, 1e-8);
  EXPECT_NEAR(r.x[1] - z, 0.5, 1e-8);
  Trs edge = inside;
  edge.r = 0.5;
  r = solve(trsModel(edge));
  ASSERT_EQ(r.status, QORDA_STATUS_OPTIMAL);
  expectTrsOptimum(edge, r);
}

}  // namespace outball_test
