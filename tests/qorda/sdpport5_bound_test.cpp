// The bound multipliers prove over a 2 x 2 matrix whose optimum lies far out on the
// cone's curved face: MAX 2E-4 M21 - 1.6E-10 M11 - 62.4 M22 with M22 <= 0.05. By hand,
// at M22 = m the best M21 is t = 2E-4 m / (2 x 1.6E-10) with M11 = t^2 / m, which gives
// m (2E-4^2 / (4 x 1.6E-10) - 62.4) = 0.1 m: the optimum is 0.005 at M22 = 0.05,
// M21 = 31250, M11 = 1.953125E10. Minimising sense: -0.005.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/opcodes.h"
#include "../../qorda/src/sdp_build.h"
#include "../../qorda/src/store.h"

namespace sdpport5_bound_test {

enum { M11, M21, M22, kCols };
constexpr double kOptimum = -0.005;  // minimising sense

qorda::Model curve() {
  qorda::Model m;
  m.nVars = kCols;
  m.lower.assign(kCols, -1e30);
  m.upper.assign(kCols, 1e30);
  m.varType.assign(kCols, 'C');
  m.objSense = -1;  // MAX
  m.objective.cols = {M21, M11, M22};
  m.objective.coefs = {2e-4, -1.6e-10, -62.4};
  m.code.push_back(0);
  qorda::RowParts cap;  // M22 - 0.05 <= 0
  cap.cols = {M22};
  cap.coefs = {1.0};
  cap.constant = -0.05;
  m.rowBegin.push_back(static_cast<int>(m.code.size()));
  m.rowLength.push_back(1);
  m.code.push_back(0);
  m.rows.push_back(cap);
  m.rowType.push_back('L');
  m.rowBegin.push_back(static_cast<int>(m.code.size()));
  const std::vector<int> posd = {qorda::OP_POSD, 2, 3, M11, 0, 0, M21, 1, 0, M22, 1, 1};
  m.code.insert(m.code.end(), posd.begin(), posd.end());
  m.rowLength.push_back(static_cast<int>(posd.size()));
  m.rows.emplace_back();
  m.rowType.push_back('E');
  m.nCons = static_cast<int>(m.rows.size());
  return m;
}

// The multipliers a run that stalled at the point x leaves: the cap's y and Z with every
// slope of L 0 (Z11 = 1.6E-10, Z21 = -1E-4, Z22 = 62.4 - y in the minimising sense).
qorda::SdpPricing stalled(std::vector<double> x, double y) {
  qorda::SdpPricing p;
  p.x = std::move(x);
  p.y = {y, 0.0};
  p.posdRows = {1};
  p.z = {{1.6e-10, -1e-4, -1e-4, 62.4 - y}};
  return p;
}

// Every bound proven is at or below the optimum, whatever point and multipliers it is
// taken from. With y = 0, Z has a determinant of -1.6E-11 (an eigenvalue of -2.6E-13
// beside an entry of 62.4, but -8E-4 at a unit diagonal): it proves no bound near 0,
// as M11 may grow without end. With the cap's y = -0.1, Z is on the cone's face and
// proves the optimum itself.
TEST(Sdpport5Bound, NeverAboveTheCurvedOptimum) {
  struct Case {
    const char* what;
    std::vector<double> x;
    double y;
    bool proves;  // the bound is the optimum's, to 1e-9 of it
  };
  const Case cases[] = {{"at the origin, y 0", {0.0, 0.0, 0.0}, 0.0, false},
                        {"at a small point, y 0", {1e-6, 1e-9, 1e-12}, 0.0, false},
                        {"at the optimum, y 0", {1.953125e10, 31250.0, 0.05}, 0.0, false},
                        {"at the origin, y -0.1", {0.0, 0.0, 0.0}, -0.1, true},
                        {"at the optimum, y -0.1", {1.953125e10, 31250.0, 0.05}, -0.1, true}};
  const qorda::Model m = curve();
  for (const Case& c : cases) {
    double bound = 0.0;
    const bool proven = qorda::provenSdpBound(m, stalled(c.x, c.y), m.lower, m.upper, bound);
    if (proven) {
      EXPECT_LE(bound, kOptimum * (1.0 - 1e-12)) << c.what;
    }
    if (c.proves) {
      EXPECT_TRUE(proven) << c.what;
      EXPECT_GE(bound, kOptimum * (1.0 + 1e-9)) << c.what;
    }
  }
}

}  // namespace sdpport5_bound_test
