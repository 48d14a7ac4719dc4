// A stored point of an integer semidefinite model outside its matrix's cone, moved onto
// the face or into the cone through the continuous entries (each case by hand): M11 =
// -1.34e-3 beside M22 = 1e3 goes to the face M11 = M21 = 0; a row that holds M21 keeps
// the face from it and the least eigenpair raises the matrix instead; an integer entry
// or a point in the cone stays as it is; an optimum whose objective moves past its
// bound's share is stored as a point without a claim.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../../qorda/src/opcodes.h"
#include "../../qorda/src/sdp_whole_face.h"
#include "../../qorda/src/store.h"

namespace sdpint3_whole_face_test {

enum { M11, M21, M22, K, kCols };
constexpr double kFree = 1e30;

// The 2 x 2 matrix at x semidefinite to 1e-9 of its own diagonal.
bool inCone(const std::vector<double>& x) {
  return x[M11] >= 0.0 && x[M22] >= 0.0 && x[M11] * x[M22] - x[M21] * x[M21] >= -1e-9 * x[M11] * x[M22];
}

void addRow(qorda::Model& m, qorda::RowParts r, char type, const std::vector<int>& words) {
  m.rowBegin.push_back(static_cast<int>(m.code.size()));
  m.code.insert(m.code.end(), words.begin(), words.end());
  m.rowLength.push_back(static_cast<int>(words.size()));
  m.rows.push_back(std::move(r));
  m.rowType.push_back(type);
  m.nCons = static_cast<int>(m.rows.size());
}

// A 2 x 2 matrix of free columns and a whole column K in [0, 5]; with tied, the row
// M21 = 1; with wholeCorner, M11 itself whole.
qorda::Model modelOf(bool tied, bool wholeCorner = false) {
  qorda::Model m;
  m.nVars = kCols;
  m.lower = {-kFree, -kFree, -kFree, 0.0};
  m.upper = {kFree, kFree, kFree, 5.0};
  m.varType = {wholeCorner ? 'I' : 'C', 'C', 'C', 'I'};
  m.code.push_back(0);  // the objective's list
  m.objective.cols = {M22, K};
  m.objective.coefs = {1.0, 1.0};
  m.objSense = 1;
  if (tied) {
    qorda::RowParts r;
    r.cols = {M21};
    r.coefs = {1.0};
    r.constant = -1.0;
    addRow(m, r, 'E', {0});
  }
  addRow(m, {}, 'E', {qorda::OP_POSD, 2, 3, M11, 0, 0, M21, 1, 0, M22, 1, 1});
  return m;
}

TEST(SdpintWholeFace, OffTheFaceMovedOntoIt) {
  const qorda::Model m = modelOf(false);
  std::vector<double> x = {-1.34e-3, 2e-5, 1e3, 2.0};
  ASSERT_TRUE(qorda::wholePointOnFace(m, x, 1e-6));
  EXPECT_EQ(x, (std::vector<double>{0.0, 0.0, 1e3, 2.0}));
}

// M21 = 1 with M11 M22 = 0.9: the face would break the row; the least eigenvalue,
// about -1e-4, is dropped, which moves M21 by about 1e-7 of the row and M11 up to about
// 1e-3, and the row still holds to 1e-6 of its size.
TEST(SdpintWholeFace, TiedEntryRaisedIntoTheCone) {
  const qorda::Model m = modelOf(true);
  std::vector<double> x = {0.9e-3, 1.0, 1e3, 2.0};
  ASSERT_TRUE(qorda::wholePointOnFace(m, x, 1e-6));
  EXPECT_TRUE(inCone(x));
  EXPECT_NEAR(x[M21], 1.0, 1e-6);
  EXPECT_NEAR(x[M11] * x[M22], x[M21] * x[M21], 1e-6);
  EXPECT_EQ(x[K], 2.0);
}

TEST(SdpintWholeFace, WholeEntryOrPointInTheConeStays) {
  const qorda::Model whole = modelOf(false, true);
  std::vector<double> x = {-1.0, 0.0, 1e3, 2.0};
  const std::vector<double> before = x;
  EXPECT_FALSE(qorda::wholePointOnFace(whole, x, 1e-6));
  EXPECT_EQ(x, before);
  const qorda::Model m = modelOf(false);
  std::vector<double> inside = {1.0, 0.5, 1.0, 2.0};
  EXPECT_FALSE(qorda::wholePointOnFace(m, inside, 1e-6));
  EXPECT_EQ(inside, (std::vector<double>{1.0, 0.5, 1.0, 2.0}));
}

// MIN M22 + K claimed at 1002 with bound 1002: M11 moved from -1e-3 to 0 moves no
// objective term, and the claim stands; a point whose move changes M22 past the bound's
// share loses its claim.
TEST(SdpintWholeFace, ClaimKeptOnlyWhereTheMovedObjectiveMeetsItsBound) {
  qorda::Model m = modelOf(false);
  m.sol.haveMip = true;
  m.sol.mipStatus = QORDA_STATUS_OPTIMAL;
  m.sol.mx = {-1e-3, 0.0, 1e3, 2.0};
  m.sol.mipObjective = 1002.0;
  m.sol.mipBound = 1002.0;
  int status = QORDA_STATUS_OPTIMAL;
  qorda::storeWholePointOnFace(m, status);
  EXPECT_EQ(status, QORDA_STATUS_OPTIMAL);
  EXPECT_EQ(m.sol.mx[M11], 0.0);
  EXPECT_EQ(m.sol.mipObjective, 1002.0);

  m.sol.mx = {1.0, 2.0, 1.0, 2.0};  // eigenvalues 3 and -1: raised, M22 moves
  m.sol.mipObjective = 3.0;
  m.sol.mipBound = 3.0;
  m.sol.mipStatus = status = QORDA_STATUS_OPTIMAL;
  qorda::storeWholePointOnFace(m, status);
  EXPECT_EQ(status, QORDA_STATUS_FEASIBLE);
  EXPECT_EQ(m.sol.mipStatus, QORDA_STATUS_FEASIBLE);
  EXPECT_TRUE(inCone(m.sol.mx));
  EXPECT_NEAR(m.sol.mipObjective, m.sol.mx[M22] + 2.0, 1e-12);
}

}  // namespace sdpint3_whole_face_test
