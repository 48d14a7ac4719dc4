// A diagonal entry of a 2 x 2 matrix held at 0 by a row and the box of its other columns
// (a node of the integer search: M11 = 4 - X with X >= 4), directly or through a column a
// second row bounds (M11 = Z, Z = 4 - X), each case decided by hand; and
// the miss of the cone a stored point is reported with, against the eigenvalues by hand.
#include <cmath>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/opcodes.h"
#include "../../qorda/src/sdp_face.h"
#include "../../qorda/src/sdp_whole_miss.h"
#include "../../qorda/src/store.h"

namespace sdpint_face_rows_test {

// Columns: M11, M21, M22 of a 2 x 2 matrix (free), columns X and Z (free unless a row
// bounds it).
enum { M11, M21, M22, X, Z, kCols };

struct Case {
  const char* name;
  std::map<int, double> coefs;  // the row: sum coef * column + constant, type against 0
  double constant;
  char type;
  double lo, up;  // X's box
  bool m11, m22;  // forced to 0, by hand
  std::map<int, double> second = {};  // a second row, when any
  double secondConstant = 0.0;
  char secondType = 'E';
};

constexpr double kFree = 1e30;

std::vector<Case> cases() {
  return {
      // M11 = 4 - X: at most 0 once X >= 4.
      {"equality, X in [4, 10]", {{M11, 1.0}, {X, 1.0}}, -4.0, 'E', 4.0, 10.0, true, false},
      {"equality, X in [4, free)", {{M11, 1.0}, {X, 1.0}}, -4.0, 'E', 4.0, kFree, true, false},
      {"equality, X in [3, 10]: M11 up to 1", {{M11, 1.0}, {X, 1.0}}, -4.0, 'E', 3.0, 10.0, false, false},
      {"equality, X free below", {{M11, 1.0}, {X, 1.0}}, -4.0, 'E', -kFree, 10.0, false, false},
      // 1E-3 * (7 - X): the constant and the coefficient are decimals rounded apart.
      {"units 1e-3, X in [7, 10]", {{M11, 1.0}, {X, 1e-3}}, -7e-3, 'E', 7.0, 10.0, true, false},
      // 0.9 - 0.3 X: 0.3 * 3 rounds to 0.8999999999999999, an ulp short of 0.9.
      {"decimals, X in [3, 10]", {{M11, 1.0}, {X, 0.3}}, -0.9, 'E', 3.0, 10.0, true, false},
      {"units 1e-3, a side 1e-10 past", {{M11, 1.0}, {X, 1e-3}}, -7.0000001e-3, 'E', 7.0, 10.0, false, false},
      // M11 = 1E3 * (X - 4) written with the diagonal's sign negative: at most 0 for
      // X <= 4, at least 0 (nothing forced) for X >= 4.
      {"negative sign, X in [-10, 4]", {{M11, -1.0}, {X, 1e3}}, -4e3, 'E', -10.0, 4.0, true, false},
      {"negative sign, X in [4, 10]", {{M11, -1.0}, {X, 1e3}}, -4e3, 'E', 4.0, 10.0, false, false},
      // M11 <= 1E3 * (X - 4) holds it at most 0 for X <= 4; M11 >= 4 - X never does.
      {"at most, X in [-10, 4]", {{M11, 1.0}, {X, -1e3}}, 4e3, 'L', -10.0, 4.0, true, false},
      {"at most, X in [-10, 5]", {{M11, 1.0}, {X, -1e3}}, 4e3, 'L', -10.0, 5.0, false, false},
      {"at least, X in [4, 10]", {{M11, 1.0}, {X, 1.0}}, -4.0, 'G', 4.0, 10.0, false, false},
      {"at least, negative sign", {{M11, -1.0}, {X, -1.0}}, 4.0, 'G', 4.0, 10.0, true, false},
      // M11 + M22 = 4 - X: the whole matrix is 0.
      {"trace, X in [4, 10]", {{M11, 1.0}, {M22, 1.0}, {X, 1.0}}, -4.0, 'E', 4.0, 10.0, true, true},
      // M11 - M22 <= 4 - X: M22 may rise without end, so M11 with it.
      {"other diagonal of the other sign", {{M11, 1.0}, {M22, -1.0}, {X, 1.0}}, -4.0, 'L', 4.0, 10.0, false, false},
      // X11 <= -1 alone leaves no point: the solver proves that on the whole matrix.
      {"no point at all", {{M11, 1.0}}, 1.0, 'L', 4.0, 10.0, false, false},
      // M11 + 1E15 X = 1E15 + 2 at X = 1 is M11 = 2 (exact in doubles), not rounding.
      {"terms of 1e15 that cancel", {{M11, 1.0}, {X, 1e15}}, -1000000000000002.0, 'E', 1.0, 1.0, false, false},
      // M11 + M21 = 4 - X: the off-diagonal entry may be negative.
      {"off-diagonal entry in the row", {{M11, 1.0}, {M21, 1.0}, {X, 1.0}}, -4.0, 'E', 4.0, 10.0, false, false},
      // M11 = Z beside a second row Z = 4 - X, Z <= 4 - X or Z >= 4 - X.
      {"chain, Z = 4 - X, X in [4, 10]", {{M11, 1.0}, {Z, -1.0}}, 0.0, 'E', 4.0, 10.0, true, false,
       {{Z, 1.0}, {X, 1.0}}, -4.0, 'E'},
      {"chain, Z = 4 - X, X in [3, 10]", {{M11, 1.0}, {Z, -1.0}}, 0.0, 'E', 3.0, 10.0, false, false,
       {{Z, 1.0}, {X, 1.0}}, -4.0, 'E'},
      {"chain, Z <= 4 - X", {{M11, 1.0}, {Z, -1.0}}, 0.0, 'E', 4.0, 10.0, true, false,
       {{Z, 1.0}, {X, 1.0}}, -4.0, 'L'},
      {"chain, Z >= 4 - X", {{M11, 1.0}, {Z, -1.0}}, 0.0, 'E', 4.0, 10.0, false, false,
       {{Z, 1.0}, {X, 1.0}}, -4.0, 'G'},
      // M11 <= 1E3 Z, Z = 0.9 - 0.3 X: an ulp short of 0 at X = 3, carried through Z.
      {"chain, decimals", {{M11, 1.0}, {Z, -1e3}}, 0.0, 'L', 3.0, 10.0, true, false,
       {{Z, 1.0}, {X, 0.3}}, -0.9, 'E'},
      {"chain, decimals 1e-10 past", {{M11, 1.0}, {Z, -1e3}}, 0.0, 'L', 3.0, 10.0, false, false,
       {{Z, 1.0}, {X, 0.3}}, -0.9000000001, 'E'},
  };
}

void addRow(qorda::Model& m, qorda::RowParts r, char type, const std::vector<int>& words) {
  m.rowBegin.push_back(static_cast<int>(m.code.size()));
  m.code.insert(m.code.end(), words.begin(), words.end());
  m.rowLength.push_back(static_cast<int>(words.size()));
  m.rows.push_back(std::move(r));
  m.rowType.push_back(type);
  m.nCons = static_cast<int>(m.rows.size());
}

qorda::Model modelOf(const Case& c) {
  qorda::Model m;
  m.nVars = kCols;
  m.lower = {-kFree, -kFree, -kFree, c.lo, -kFree};
  m.upper = {kFree, kFree, kFree, c.up, kFree};
  m.varType.assign(kCols, 'C');
  m.code.push_back(0);  // the objective's list
  qorda::RowParts r;
  r.constant = c.constant;
  for (const auto& [col, coef] : c.coefs) {
    r.cols.push_back(col);
    r.coefs.push_back(coef);
  }
  addRow(m, r, c.type, {0});
  if (!c.second.empty()) {
    qorda::RowParts second;
    second.constant = c.secondConstant;
    for (const auto& [col, coef] : c.second) {
      second.cols.push_back(col);
      second.coefs.push_back(coef);
    }
    addRow(m, second, c.secondType, {0});
  }
  addRow(m, {}, 'E', {qorda::OP_POSD, 2, 3, M11, 0, 0, M21, 1, 0, M22, 1, 1});
  return m;
}

TEST(SdpintFaceRows, DiagonalHeldAtZeroOnlyWhereTheBoxForcesIt) {
  for (const Case& c : cases()) {
    const qorda::Model m = modelOf(c);
    qorda::SdpFaceZeros f;
    const bool any = qorda::findSdpFace(m, m.lower, m.upper, f);
    EXPECT_EQ(any, c.m11 || c.m22) << c.name;
    if (!any) continue;
    EXPECT_EQ(f.zeroCol[M11] != 0, c.m11) << c.name;
    EXPECT_EQ(f.zeroCol[M22] != 0, c.m22) << c.name;
    // The forced index's row and column go with it.
    EXPECT_TRUE(f.zeroCol[M21]) << c.name;
    EXPECT_FALSE(f.zeroCol[X]) << c.name;
    EXPECT_FALSE(f.zeroCol[Z]) << c.name;
  }
}

// [0, b | b, 1] has least eigenvalue (1 - sqrt(1 + 4 b^2)) / 2, about -b^2: the point
// an integer model's search once reported with no infeasibility at b = -2.58e-4.
TEST(SdpintFaceRows, StoredPointCarriesItsMatrixMiss) {
  qorda::Model m = modelOf(cases()[0]);
  struct Point {
    double m11, m21, m22, miss;
  };
  const double b = -2.58e-4;
  const std::vector<Point> points = {
      {0.0, b, 1.0, (std::sqrt(1.0 + 4.0 * b * b) - 1.0) / 2.0},
      {0.0, 0.0, 1.0, 0.0},
      {b * b, b, 1.0, 0.0},           // on the cone's boundary: rounding, no miss
      {-1e-3, 0.0, 3e5, 1e-3},        // a diagonal entry below 0 beside a large one
      {1.0, 2.0, 1.0, 1.0},           // eigenvalues 3 and -1
  };
  for (const Point& p : points) {
    m.sol = qorda::Solution{};
    m.sol.haveMip = true;
    m.sol.mx = {p.m11, p.m21, p.m22, 4.0, 0.0};
    m.sol.mipPrimalInfeas = 1e-12;  // the rows' miss
    qorda::storeMatricesMiss(m);
    EXPECT_NEAR(m.sol.mipPrimalInfeas, std::max(p.miss, 1e-12), 1e-9 * std::max(p.miss, 1e-9))
        << p.m11 << " " << p.m21 << " " << p.m22;
  }
  // No point stored: nothing to measure.
  m.sol = qorda::Solution{};
  qorda::storeMatricesMiss(m);
  EXPECT_EQ(m.sol.mipPrimalInfeas, 0.0);
}

}  // namespace sdpint_face_rows_test
