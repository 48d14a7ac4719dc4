// The bound a semidefinite answer's multipliers prove, with the multipliers kept on the
// face of the point: a two-asset bordered portfolio whose optimum is worked by hand.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/opcodes.h"
#include "../../qorda/src/sdp_bound_face.h"
#include "../../qorda/src/store.h"

namespace sdpport3_face_bound_test {

// Columns: the 3 x 3 matrix [I, v; v', T] by its lower triangle, the weights, T.
enum { M11, M21, M22, M31, M32, M33, W1, W2, T, kCols };

// By hand: v = L'W with L = [[0.3, 0.1], [-0.1, 0.2]], W1 + W2 = 1, so that
// T = |v|^2 = (0.4 W1 - 0.1)^2 + (0.2 - 0.1 W1)^2, least at W1 = 6/17 (inside [0, 1]):
// v = (0.7, 2.8) / 17, T = 8.33 / 289. Z = u u' for u = (v, -1) spans the null space.
const double kW1 = 6.0 / 17.0, kV1 = 0.7 / 17.0, kV2 = 2.8 / 17.0, kT = 8.33 / 289.0;

qorda::RowParts rowOf(std::vector<std::pair<int, double>> terms, double rhs) {
  qorda::RowParts r;
  r.constant = -rhs;
  for (const auto& [col, coef] : terms) {
    r.cols.push_back(col);
    r.coefs.push_back(coef);
  }
  return r;
}

qorda::Model portfolio() {
  qorda::Model m;
  m.nVars = kCols;
  m.lower.assign(kCols, -1e30);
  m.upper.assign(kCols, 1e30);
  m.varType.assign(kCols, 'C');
  m.lower[W1] = m.lower[W2] = 0.0;
  m.upper[W1] = m.upper[W2] = 1.0;
  m.objSense = 1;
  m.objective = rowOf({{T, 1.0}}, 0.0);
  m.code.push_back(0);
  const std::vector<qorda::RowParts> rows = {
      rowOf({{M11, 1.0}}, 1.0),          rowOf({{M21, 1.0}}, 0.0),
      rowOf({{M22, 1.0}}, 1.0),          rowOf({{M31, 1.0}, {W1, -0.3}, {W2, 0.1}}, 0.0),
      rowOf({{M32, 1.0}, {W1, -0.1}, {W2, -0.2}}, 0.0), rowOf({{M33, 1.0}, {T, -1.0}}, 0.0),
      rowOf({{W1, 1.0}, {W2, 1.0}}, 1.0)};
  for (const qorda::RowParts& r : rows) {
    m.rowBegin.push_back(static_cast<int>(m.code.size()));
    m.rowLength.push_back(1);
    m.code.push_back(0);
    m.rows.push_back(r);
    m.rowType.push_back('E');
  }
  m.rowBegin.push_back(static_cast<int>(m.code.size()));
  const std::vector<int> posd = {qorda::OP_POSD, 3, 6, M11, 0, 0, M21, 1, 0, M22, 1, 1,
                                 M31,            2, 0, M32, 2, 1, M33, 2, 2};
  m.code.insert(m.code.end(), posd.begin(), posd.end());
  m.rowLength.push_back(static_cast<int>(posd.size()));
  m.rows.emplace_back();
  m.rowType.push_back('E');
  m.nCons = static_cast<int>(m.rows.size());
  return m;
}

// The point a run ends at (its weights off by dw, T by dt) and Z = u u' + noise * I (in
// the cone, off the optimum's face), the rows' multipliers all 0.
qorda::SdpPricing answer(double dw, double dt, double noise) {
  const double w1 = kW1 + dw, v1 = 0.4 * w1 - 0.1, v2 = 0.2 - 0.1 * w1;
  qorda::SdpPricing p;
  p.x = {1.0, 0.0, 1.0, v1, v2, v1 * v1 + v2 * v2 + dt, 0.0, 1.0 - w1, v1 * v1 + v2 * v2 + dt};
  p.x[W1] = w1;
  p.y.assign(8, 0.0);
  p.posdRows = {7};
  const double u[3] = {kV1, kV2, -1.0};
  std::vector<double> z(9);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) z[i * 3 + j] = u[i] * u[j] + (i == j ? noise : 0.0);
  p.z = {z};
  return p;
}

struct Case {
  const char* what;
  double dw, dt, noise;
  double within;  // of the optimum, relative
};

// Every bound lies at or below the optimum. At the optimum Z's part off the face costs
// nothing (the run's own multipliers lose the noise times the trace, 7e-5 of T); at a
// point the solver's tolerance away the face itself is that far off, and the bound
// stays within the 1e-7 a claim allows.
TEST(Sdpport3FaceBound, BoundBelowAndNearTheOptimum) {
  const Case cases[] = {{"at the optimum", 0.0, 0.0, 1e-6, 1e-12},
                        {"Z off the face by 1e-3", 0.0, 0.0, 1e-3, 1e-12},
                        {"a point 1e-8 off, T 1e-10 below the cone", 1e-8, -1e-10, 1e-6, 1e-7},
                        {"a point 1e-8 off, T above", -1e-8, 1e-10, 1e-7, 1e-7}};
  const qorda::Model m = portfolio();
  for (const Case& c : cases) {
    double bound = 0.0;
    ASSERT_TRUE(qorda::provenSdpBound(m, answer(c.dw, c.dt, c.noise), m.lower, m.upper, bound)) << c.what;
    EXPECT_LE(bound, kT * (1.0 + 1e-12)) << c.what;
    EXPECT_GE(bound, kT * (1.0 - c.within)) << c.what << ": " << (kT - bound) / kT << " below";
  }
}

// A Z far from the optimum's (another direction) still proves only a bound below it.
TEST(Sdpport3FaceBound, AnyMultiplierProvesABoundBelow) {
  const qorda::Model m = portfolio();
  qorda::SdpPricing p = answer(0.1, 0.0, 0.0);
  p.z = {{1.0, 0.3, -0.2, 0.3, 2.0, 0.1, -0.2, 0.1, 0.5}};
  double bound = 0.0;
  if (qorda::provenSdpBound(m, p, m.lower, m.upper, bound)) EXPECT_LE(bound, kT * (1.0 + 1e-12));
}

}  // namespace sdpport3_face_bound_test
